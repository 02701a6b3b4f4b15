/*
 * Declares a settings asset holding six path strings and a shared accessor for it. The paths are
 * plain data and stay empty unless the asset fills them.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"

namespace game {

/// Store-build switch paths, from the resource "SwitcherSettings".
class SwitcherSettings : public engine::ScriptableObject {
    VANTREL_TYPE(SwitcherSettings, engine::ScriptableObject)

    std::string originPath;
    std::string destinationAmazonPath;
    std::string destinationGooglePath;
    std::string originPathGoogle;
    std::string destinationAmazonPathGoogle;
    std::string destinationGooglePathGoogle;

    // Does the lookup only while the cached reference is unset; callers share one object, so a
    // change made through the pointer is seen by all of them.
    static SwitcherSettings* Instance();

    // A new path needs its own entry here, or reflection will not know it.
    static void Describe(engine::TypeBuilder<SwitcherSettings>& t) {
        t.Field("originPath", &SwitcherSettings::originPath)
            .Field("destinationAmazonPath", &SwitcherSettings::destinationAmazonPath)
            .Field("destinationGooglePath", &SwitcherSettings::destinationGooglePath)
            .Field("originPathGoogle", &SwitcherSettings::originPathGoogle)
            .Field("destinationAmazonPathGoogle", &SwitcherSettings::destinationAmazonPathGoogle)
            .Field("destinationGooglePathGoogle", &SwitcherSettings::destinationGooglePathGoogle);
    }

private:
    static inline engine::Ref<SwitcherSettings> instance;
};

}  // namespace game
