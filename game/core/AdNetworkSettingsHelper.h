#pragma once
#include <string>

#include "engine/resources/Resources.h"
#include "game/core/SettingsFallbacks.h"

namespace game {

/// Loads a settings asset by resource name; when it is missing or of another class, a new empty
/// asset that is saved nowhere. The folder and extension arguments are not used.
class AdNetworkSettingsHelper {
public:
    template <typename T>
    static T* GetResourceInstance(const std::string& settingsPathExceptFinalFolder,
                                  const std::string& settingsFinalFolder, const std::string& resourceName,
                                  const std::string& extension) {
        (void)settingsPathExceptFinalFolder;
        (void)settingsFinalFolder;
        (void)extension;
        if (T* asset = engine::Resources::Load<T>(resourceName)) return asset;
        return SettingsFallbacks::Make<T>();
    }
};

}  // namespace game
