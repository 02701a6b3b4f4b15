#pragma once
#include <vector>

namespace engine {

class GameObject;
class Scene;

/// Builds the scene's navigation mesh from its static colliders (and any walkable-geometry
/// components) when the new objects include agents or navigation geometry; other scenes pay
/// nothing. Called after a scene's objects are placed and before they wake.
void BuildSceneNavigation(Scene& scene, const std::vector<GameObject*>& placed);

}  // namespace engine
