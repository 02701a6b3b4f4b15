#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// The main menu's header: the balances, the tournament countdown and the buttons to the online panels.
class fetchBalance : public engine::MonoBehaviour {
    VANTREL_TYPE(fetchBalance, engine::MonoBehaviour)

    static inline engine::Ref<fetchBalance> instance;

    /// May be absent.
    engine::Ref<engine::Text> MenuSatValueTxt;
    engine::Ref<engine::Text> tavroText;
    engine::Ref<engine::Animator> anim;
    // Written by the tournament board's countdown.
    engine::Ref<engine::Text> _menudaysText;
    engine::Ref<engine::Text> _menuHoursText;
    engine::Ref<engine::Text> _menuMinutesText;
    engine::Ref<engine::Text> _menuSecondsText;
    engine::Ref<engine::GameObject> LeaderboardTimerBtn;

    void updateHeaderScores();
    void OpenTournament();
    void TournamentBtn();
    void RedeemPanel();
    void LuckyPanel();
    void SharePanel();
    void LeaderboardPanel();
    void OpenReferrelPanel();
    void FollowAndWinPanel();
    void OpenLink(std::string url);

    /// The tournament button of the header and the strip: the board's tutorial shows a second time
    /// before the board opens directly.
    static void TournamentWithTutorialGate(const engine::Object* from);

    static void Describe(engine::TypeBuilder<fetchBalance>& t);

private:
    void Awake() override;
    void Start() override { updateHeaderScores(); }
    void Update() override { updateHeaderScores(); }
    void OnDisable() override;
};

}  // namespace game
