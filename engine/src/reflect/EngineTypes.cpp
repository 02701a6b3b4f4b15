#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<Transform>();
}

}  // namespace engine
