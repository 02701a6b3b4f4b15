/*
 * Fills the privacy screens' labels with fixed texts. UIPrivacyPolicy formats its policy text with
 * a studio name and contact address, taken from the studio settings or passed in by the caller.
 * NewPrivacyPolicyController works alone: its Start writes two sections into two labels.
 */
#include "game/screens/UIPrivacyPolicy.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

namespace {
const char* const kPolicy =
    "Privacy policy\n\nThis game keeps your progress, settings and scores on this device. When you "
    "play online it sends a player identifier, your scores and balances to our game service, and "
    "it shows advertisements whose providers may use a device identifier to choose them. We do not "
    "sell personal data. You can ask us to delete the data held for your player identifier at any "
    "time through the contact address in the settings.";
const char* const kSecondFirst =
    "Information we collect\n\nGame progress, purchases of in-game items with in-game currency, "
    "crash reports and the device's model and system version, so that we can keep the game working.";
const char* const kSecondRest =
    "Your choices\n\nYou can switch off personalised advertisements in your device settings. Removing "
    "the game removes the data it keeps on the device.";
}  // namespace

// The built-in text is only the starting value; both Set methods read the field, so a replaced
// text is the one shown.
UIPrivacyPolicy::UIPrivacyPolicy() : privacyPolicy(kPolicy) {}

void UIPrivacyPolicy::Set() {
    // The settings are fetched on first use; if there are none, the label keeps the text it had.
    if (!settings) settings = StudioSettings::Instance();
    if (!settings) return;
    if (engine::Text* text = label.Alive())
        text->text = engine::Fmt::Format(privacyPolicy, StudioSettings::Name(), StudioSettings::ContactEmail());
}

void UIPrivacyPolicy::Set(const std::string& studioName, const std::string& studioContactEmail) {
    engine::Log::Info("<color=magenta> UIPrivacyPolicy.Set(" + studioName + ", " + studioContactEmail + ") </color>",
                      this);
    // The policy is itself the format string: {0} stands for the studio name and {1} for the
    // contact address, so literal braces in it need care.
    if (engine::Text* text = label.Alive())
        text->text = engine::Fmt::Format(privacyPolicy, studioName, studioContactEmail);
}

void NewPrivacyPolicyController::Start() {
    // The first label is the text on this same object, while the second is a separate reference;
    // each is checked alone, so one missing label does not stop the other.
    privacyPolicyInfo = GetComponent<engine::Text>();
    info = kSecondFirst;
    info2 = kSecondRest;
    if (engine::Text* first = privacyPolicyInfo.Alive()) first->text = info;
    if (engine::Text* second = privacyPolicyInfo2.Alive()) second->text = info2;
}

}  // namespace game
