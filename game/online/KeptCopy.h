#pragma once

namespace engine {
class Component;
}

namespace game {

/// A component kept across scene loads meets a later copy in each newly loaded scene, which goes
/// at once. Before it goes, the copy hands that scene's wiring to the kept one: the references it
/// holds to objects outside its own object tree (the new scene's panels and texts) fill the kept
/// one's references that died with the scene it came from, and the scene's event bindings that
/// target the copy target the kept one instead. So the screens of a scene loaded a second time work
/// as they did the first time.
void HandOverSceneWiring(engine::Component& copy, engine::Component& kept);

}  // namespace game
