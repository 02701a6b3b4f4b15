#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/ScriptableObject.h"

namespace game {

/// The studio identity, from the resource "StudioSettings" (an empty asset when it is missing).
class StudioSettings : public engine::ScriptableObject {
    VANTREL_TYPE(StudioSettings, engine::ScriptableObject)

    enum class Studio { A_PellandorStudio = 0 };

    Studio studio = Studio::A_PellandorStudio;

    /// Loaded once and cached, the empty fallback included.
    static StudioSettings* Instance();
    static std::string Name() { return "Pellandor Studio"; }
    /// The studio's feedback address.
    static std::string Email() { return "feedback@pellandor.studio"; }
    static std::string ContactEmail() { return Email(); }

    static void Describe(engine::TypeBuilder<StudioSettings>& t) {
        t.Field("studio", &StudioSettings::studio);
    }

private:
    static inline engine::Ref<StudioSettings> instance;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::StudioSettings::Studio, {0, "A_PellandorStudio"})
