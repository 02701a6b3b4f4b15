#include "game/online/AdSettings.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/SettingsFallbacks.h"

namespace game {

AdSettings* AdSettings::Load() {
    if (AdSettings* settings = engine::Resources::Load<AdSettings>("AdSettings")) return settings;
    engine::Log::Error("AdSettings: the resource \"AdSettings\" is missing; ads run without a key or units");
    return SettingsFallbacks::Make<AdSettings>();
}

}  // namespace game
