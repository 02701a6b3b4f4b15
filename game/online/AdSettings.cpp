#include "game/online/AdSettings.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/SettingsFallbacks.h"
#include "platform/settings/SecretSettings.h"

namespace game {

AdSettings* AdSettings::Load() {
    if (AdSettings* settings = engine::Resources::Load<AdSettings>("AdSettings")) return settings;
    engine::Log::Error("AdSettings: the resource \"AdSettings\" is missing; ads run without a key or units");
    return SettingsFallbacks::Make<AdSettings>();
}

std::string AdSettings::SdkKey() {
    if (const char* env = std::getenv("VANTREL_ADS_SDK_KEY"); env && *env) return env;
    if (auto configured = platform::SecretSettings::Get("adsSdkKey"); !configured.empty()) return configured;
    // An ads SDK key names the game to the ad network and is not a secret; an install may still set its own.
    return "pTyGJMuHbEL31IeL2HPcHyGcFRl1SPnXNYvMIHa_2o76umfXfKm_r5kJP1VrT-1FJors_6ILi8IHn5kxsC7tVO";
}

}  // namespace game
