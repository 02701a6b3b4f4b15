/*
 * Declares the component that copies the stored name and balances into text labels, and the
 * handlers its buttons call by name; the strings in Describe tie the scene to these members.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The main menu's strip: the player's name and the two balances.
class MainMenuLeaderboard : public engine::MonoBehaviour {
    VANTREL_TYPE(MainMenuLeaderboard, engine::MonoBehaviour)

    engine::Ref<engine::Text> userProfileName;
    // Either label may be unset; the refresh then skips it.
    engine::Ref<engine::Text> txt_tavro;
    engine::Ref<engine::Text> txt_sats;

    void CheckName();
    void UpdateSatsTavra();
    void OpenTournament();
    void OpenURL(std::string url);
    void OpenConversion() {}
    void OpenWithdrawal() {}
    void OpenShareEarn() {}
    void OpenInviteEarn() {}
    void OpenWheel() {}

    static void Describe(engine::TypeBuilder<MainMenuLeaderboard>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
