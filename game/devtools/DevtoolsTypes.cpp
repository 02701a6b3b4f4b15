#include "game/devtools/DevtoolsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/devtools/FPSDisplay.h"
#include "game/devtools/README.h"
#include "game/devtools/SendLog.h"
#include "game/devtools/SendToGoogle.h"
#include "game/devtools/TestButtonScript.h"

namespace game {

void RegisterDevtoolsTypes(engine::TypeRegistry& registry) {
    registry.Register<SendLog>();
    registry.Register<SendToGoogle>();
    registry.Register<FPSDisplay>();
    registry.Register<TestButtonScript>();
    registry.Register<README>();
}

}  // namespace game
