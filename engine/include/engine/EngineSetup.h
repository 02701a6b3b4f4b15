#pragma once

namespace engine {

class Engine;
class TypeRegistry;

/// Installs every engine system, in the order the frame runs them: input and UI events, scene
/// loading, 3D and 2D physics, navigation, animation, audio, particles, render state, the GUI.
void InstallEngineSystems(Engine& engine);

}  // namespace engine
