#include "game/core/IOSAppSettings.h"

#include "game/core/ScriptableObjectModifier.h"

namespace game {

IOSAppSettings* IOSAppSettings::Instance() {
    if (!instance)
        instance = engine::Ref<IOSAppSettings>(ScriptableObjectModifier::GetResourceInstance<IOSAppSettings>(
            "_FPSProject/Scripts/iOS", "Resources", "iOSAppSettings", "asset"));
    return instance.get();
}

}  // namespace game
