/*
 * Two components pair policy text with the labels that show it. The first begins its own work from
 * Start through the argument-free Set, while the other overload takes the name and address from
 * its caller. Each registers fields by name in Describe.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/StudioSettings.h"

namespace game {

/// The privacy-policy label, filled with the studio's name ({0}) and contact address ({1}).
class UIPrivacyPolicy : public engine::MonoBehaviour {
    VANTREL_TYPE(UIPrivacyPolicy, engine::MonoBehaviour)

    engine::Ref<StudioSettings> settings;
    engine::Ref<engine::Text> label;
    std::string privacyPolicy;

    UIPrivacyPolicy();
    void Set();
    void Set(const std::string& studioName, const std::string& studioContactEmail);

    // The quoted names stand apart from the C++ names: renaming a member leaves its registered
    // name as it was until the string is edited too.
    static void Describe(engine::TypeBuilder<UIPrivacyPolicy>& t) {
        t.Field("settings", &UIPrivacyPolicy::settings)
            .Field("label", &UIPrivacyPolicy::label)
            .Field("privacyPolicy", &UIPrivacyPolicy::privacyPolicy);
    }

private:
    // Picks the overload without arguments, so no other object has to call in first.
    void Start() override { Set(); }
};

/// The second privacy-policy screen: one text in two parts, one per label.
class NewPrivacyPolicyController : public engine::MonoBehaviour {
    VANTREL_TYPE(NewPrivacyPolicyController, engine::MonoBehaviour)

    std::string info, info2;
    engine::Ref<engine::Text> privacyPolicyInfo, privacyPolicyInfo2;

    static void Describe(engine::TypeBuilder<NewPrivacyPolicyController>& t) {
        t.Field("privacyPolicyInfo2", &NewPrivacyPolicyController::privacyPolicyInfo2);
    }

private:
    void Start() override;
};

}  // namespace game
