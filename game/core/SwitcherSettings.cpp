/*
 * Finds the switcher settings asset on first use and keeps a reference to it, so later calls skip
 * the lookup.
 */
#include "game/core/SwitcherSettings.h"

#include "game/core/AdNetworkSettingsHelper.h"

namespace game {

SwitcherSettings* SwitcherSettings::Instance() {
    if (!instance)
        instance =
            engine::Ref<SwitcherSettings>(AdNetworkSettingsHelper::GetResourceInstance<SwitcherSettings>(
                "_FPSProject/Scripts/AmazonSwitch", "Resources", "SwitcherSettings", "asset"));
    return instance.get();
}

}  // namespace game
