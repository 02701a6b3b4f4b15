/*
 * Forwards a typed settings lookup to AdNetworkSettingsHelper and adds no logic of its own, so
 * both loaders give the same result for the same arguments.
 */
#pragma once
#include <string>

#include "game/core/AdNetworkSettingsHelper.h"

namespace game {

/// The same loader as AdNetworkSettingsHelper, for the iOS settings.
class ScriptableObjectModifier {
public:
    template <typename T>
    static T* GetResourceInstance(const std::string& settingsPathExceptFinalFolder,
                                  const std::string& settingsFinalFolder, const std::string& resourceName,
                                  const std::string& extension) {
        // All four arguments are strings, so passing them in the wrong order would still compile.
        return AdNetworkSettingsHelper::GetResourceInstance<T>(settingsPathExceptFinalFolder,
                                                               settingsFinalFolder, resourceName, extension);
    }
};

}  // namespace game
