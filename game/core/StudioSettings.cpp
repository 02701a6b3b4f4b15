/*
 * Loads the studio settings on first use and returns the cached reference afterwards.
 */
#include "game/core/StudioSettings.h"

#include "game/core/AdNetworkSettingsHelper.h"

namespace game {

StudioSettings* StudioSettings::Instance() {
    // Loads again whenever the reference tests false.
    if (!instance)
        instance = engine::Ref<StudioSettings>(AdNetworkSettingsHelper::GetResourceInstance<StudioSettings>(
            "_Scripts/Advertising", "Resources", "StudioSettings", "asset"));
    return instance.get();
}

}  // namespace game
