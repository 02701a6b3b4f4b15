#include <gtest/gtest.h>

#include <limits>

#include <optional>

#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Data.h"
#include "game/flow/Death.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/KillOnExit.h"
#include "game/flow/UIManager.h"
#include "game/online/EarnAmmoScript.h"
#include "game/weapons/IBalanceSettings.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/UIRemoveAdsGameplay.h"
#include "game/online/UISaveMe.h"
#include "game/weapons/IConnectivity.h"
#include "online/AdsFixture.h"
#include "player/PlayerRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using platform::AdEnding;
using platform::AdKind;
using platform::AdsSdk;
using testing_support::rig_detail::Child;
using testing_support::rig_detail::ChildObject;

// Offers itself as the game's connection when it awakes; tests flip online afterwards, and the
// next query sees the new value.
struct FakeConnection : engine::MonoBehaviour, game::IConnectivity {
    VANTREL_TYPE(FakeConnection, engine::MonoBehaviour)
    bool online = true;
    bool InternetAvailable() const override { return online; }
    static void Describe(engine::TypeBuilder<FakeConnection>&) {}

private:
    void Awake() override { game::IConnectivity::Offer(this); }
};

/// The player in a small level with the save-me popup and the second death popup under the UI
/// root, the ads manager on the SDK stand-in and a connection that is up.
class SaveMeTest : public testing_support::PlayerFixture {
protected:
    /// The save-me road without a ready ad: no continue is offered and a decline leaves the level.
    void DeclineRoad(bool online) {
        // The flag is static, and this road ends by setting it, so it has to start out false for
        // the later checks to mean anything.
        game::PowerUp::m_PlayerDied = false;
        connection->online = online;
        // The ad on hand is used up and its reload fails.
        ads.Rewarded().loads = {-1009};
        ads.Rewarded().otherLoads = -1009;
        // Showing the ad on hand uses it up. The fatal hit must come after that, because the popup
        // would otherwise open with a continue to offer.
        ASSERT_TRUE(home->ShowRewardedAd());
        Step(2);
        ASSERT_FALSE(home->IsRewardedAdReady());
        FatalHit();
        ASSERT_TRUE(Open());
        EXPECT_FALSE(ContinueButton()->activeSelf());
        // The missing ad hides the continue button in both runs; the notice depends on the
        // connection alone.
        EXPECT_EQ(saveMe->noInternetGameObject->activeSelf(), !online);

        int interstitials = AdsSdk::Shows(AdKind::Interstitial);
        save->SaveLife();  // a stale binding: it must not kill
        RunFor(0.5f);
        save->DontSave();  // within the first second: an interstitial, nothing else
        EXPECT_TRUE(Open());
        EXPECT_FALSE(Dead());
        EXPECT_EQ(AdsSdk::Shows(AdKind::Interstitial), interstitials + 1);

        // Together with the half second above, the popup has now been open for 1.5 s, so this
        // decline counts where the first one did not.
        RunFor(1.0f);
        save->DontSave();
        EXPECT_FALSE(Open());
        EXPECT_TRUE(Dead());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // The decline asks for the level select (the request waits for a scene system this rig has not).
        EXPECT_FALSE(log->Contains("not in the build list"));
    }
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        // The types are registered before any component of theirs is added.
        game::RegisterFlowTypes(registry);
        registry.Register<FakeConnection>();
        // A slab 1 thick centred at y -0.5 has its top at y 0, where the player is placed. It
        // reaches 20 units each way, so x 60 is well off its edge.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        ui = rig.hud->gameObject()->AddComponent<game::UIManager>();

        GameObject* popup = rig.hud->SaveMe();
        save = popup->AddComponent<game::SaveLifeScript>();
        saveMe = popup->AddComponent<game::UISaveMe>();
        saveMe->saveButtonGameObject = ChildObject(popup, "Continue");
        saveMe->noInternetGameObject = ChildObject(popup, "NoInternet");
        saveMe->selfDestructLabel = Child<engine::Text>(popup, "SelfDestruct");
        rig.hud->saveLife = save;

        GameObject* second = rig.hud->RemoveAds();
        // Turning this popup on stops time and counts a death, as the back key test shows, so it
        // stays inactive until a test wants that.
        second->SetActive(false);
        removeAds = second->AddComponent<game::UIRemoveAdsGameplay>();
        removeAds->saveLife = save;
        removeAds->watchVideo = Child<engine::Button>(second, "WatchVideoButton");

        connection = Make("Connection")->AddComponent<FakeConnection>();
        home = ads.Start();
        Settle();
    }
    // The time scale is global, and a test may end with a popup still holding it at 0; the next
    // test would then start frozen.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The frame after the hit gives the popup time to open, so callers can check Open() straight
    // away.
    void FatalHit() {
        rig.fps->ApplyDamage(500);
        Step();
    }
    bool Open() const { return saveMe->gameObject()->activeSelf(); }
    // The fatal hit does not set this flag. It stays false while the popup is open and turns true
    // once the continue is declined.
    bool Dead() const { return game::PowerUp::m_PlayerDied; }
    GameObject* ContinueButton() const { return saveMe->saveButtonGameObject.Alive(); }

    testing_support::ScopedAds ads;
    game::UIManager* ui = nullptr;
    game::SaveLifeScript* save = nullptr;
    game::UISaveMe* saveMe = nullptr;
    game::UIRemoveAdsGameplay* removeAds = nullptr;
    FakeConnection* connection = nullptr;
    game::HomeScreen* home = nullptr;
};

TEST_F(SaveMeTest, AContinueWithAReadyAdRevivesWithFullHealthAndAShieldOnlineOrNot) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline: the stand-in's ad needs no network");
        // Both rounds share one scene, so deaths, shown ads and adsCount run on: 0 to 1 in the
        // first round, 1 to 2 in the second.
        int before = online ? 0 : 1;
        connection->online = online;
        // The second round depends on a new ad having loaded after the first one was shown.
        ASSERT_TRUE(home->IsRewardedAdReady());
        FatalHit();
        ASSERT_TRUE(Open());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(engine::Prefs::GetInt("Deaths"), before + 1);
        EXPECT_TRUE(ContinueButton()->activeSelf());
        EXPECT_FALSE(saveMe->noInternetGameObject->activeSelf());
        EXPECT_LT(rig.fps->hitPoints, 1.0f);

        RunFor(0.5f);
        save->SaveLife();
        Step(3);
        EXPECT_FALSE(Open());
        EXPECT_FALSE(Dead());
        EXPECT_GE(rig.fps->hitPoints, 100.0f) << "whatever the fatal hit left";
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(ui->adsCount, before + 1);
        EXPECT_EQ(AdsSdk::Shows(AdKind::Rewarded), before + 1);

        // Invulnerable for the shield's 3 s of game time, then hurt again.
        float health = rig.fps->hitPoints;
        rig.fps->ApplyDamage(50);
        // Compared with a snapshot, because the continue promises at least 100 hit points and not
        // an exact number.
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, health);
        // The extra half second takes the run clear of the shield's end, so the same 50 damage now
        // counts in full.
        RunFor(3.5f);
        rig.fps->ApplyDamage(50);
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, health - 50.0f);
        EXPECT_FALSE(Open());
    }
}

TEST_F(SaveMeTest, AContinueAfterAFallOutOfTheLevelReturnsToTheStartOnce) {
    struct Case {
        const char* what;
        bool leaveVolume;
    } cases[] = {{"into the fall-death volume", false}, {"out of the volume the player must not leave", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The volume to stay in covers x and z from -15 to 15 and y from -2 to 6, so the player
        // starts inside it. The deadly one covers x from 50 to 70 and y from -17 to -13, right
        // below the drop point at x 60.
        GameObject* volume = Box("Volume", c.leaveVolume ? Vector3(0, 2, 0) : Vector3(60, -15, 0),
                                 c.leaveVolume ? Vector3(30, 8, 30) : Vector3(20, 4, 20));
        volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        if (c.leaveVolume)
            volume->AddComponent<game::KillOnExit>();
        else
            volume->AddComponent<game::Death>();
        // Lets physics register the player inside the volume first; leaving it can be noticed only
        // after that.
        Step(2);
        // Off the edge of the floor.
        rig.body->SetPosition({60, 1, 0});
        // The player needs time to fall as far as y -13 in the first case, hence a wait with a
        // limit in place of a fixed number of frames.
        ASSERT_TRUE(RunUntil([&] { return Open(); }, 5.0f));
        RunFor(0.5f);
        save->SaveLife();
        Step(3);
        ASSERT_FALSE(Open());
        engine::Vector3 start = game::Data::PlayerSpawnPoint();
        EXPECT_NEAR(rig.player->transform()->position().x, start.x, 0.5f);
        EXPECT_GT(rig.player->transform()->position().y, start.y - 2.0f);

        // A later death where the player stands is continued where he stands.
        engine::Object::Destroy(volume);
        // x 8 is on the floor and far enough from the start for the 0.5 tolerance to tell the two
        // places apart. A return to the start that was still pending would show up here.
        rig.body->SetPosition({8, 1, 0});
        RunFor(4.0f);  // past the shield
        FatalHit();
        ASSERT_TRUE(Open());
        RunFor(0.5f);
        save->SaveLife();
        Step(3);
        EXPECT_NEAR(rig.player->transform()->position().x, 8.0f, 0.5f);
        // Lets the shield of this continue run out, so the next round begins without it.
        RunFor(4.0f);
    }
}

TEST_F(SaveMeTest, OfflineWithoutAReadyAdTheNoticeShowsAndADeclineLeavesTheLevel) { DeclineRoad(false); }

TEST_F(SaveMeTest, WithoutAReadyAdTheContinueIsNotOfferedAndADeclineLeavesTheLevel) { DeclineRoad(true); }

TEST_F(SaveMeTest, TheCountdownDeclinesAtItsEndButWaitsWhileTheAdIsOnScreen) {
    // With no ending set, the ad stays on screen until Finish is called, which lets the test hold
    // it there for 20 s.
    ads.Rewarded().ending = std::nullopt;
    FatalHit();
    // A reference, so later checks read the label as it changes; the copy named watching keeps the
    // old text to compare with.
    const std::string& label = saveMe->selfDestructLabel->text;
    EXPECT_EQ(label, "This message will self-destruct in 15 Seconds");
    RunFor(2.0f);
    save->SaveLife();
    std::string watching = label;
    // Longer than the whole 15 s countdown, so a timer still running behind the ad would have
    // closed the popup.
    RunFor(20.0f);
    EXPECT_TRUE(Open()) << "the countdown holds while the player watches";
    EXPECT_EQ(label, watching);
    ASSERT_TRUE(AdsSdk::Finish(AdKind::Rewarded, AdEnding::ClosedEarly));
    Step(2);
    EXPECT_TRUE(Open()) << "closed early: no continue";
    EXPECT_LT(rig.fps->hitPoints, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the popup's stop stays in force";
    // About 13 s were left when the ad opened, so 14 s is enough to reach 0. The countdown moves
    // although the time scale is 0, so it cannot run on scaled game time.
    ASSERT_TRUE(RunUntil([&] { return label == "This message will self-destruct in 0 Seconds"; }, 14.0f));
    EXPECT_TRUE(Open());
    EXPECT_FALSE(Dead());
    // The label shows 0 while the popup is still open; the decline follows within this further 1.2
    // s.
    RunFor(1.2f);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Dead());
}

TEST_F(SaveMeTest, TheBackKeyOnTheSecondDeathPopupEndsTheRunAndRestartsTime) {
    GameObject* popup = removeAds->gameObject();
    // Activation alone stops time, counts the death and makes this the top popup, which is what
    // the back key then closes.
    popup->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Prefs::GetInt("Deaths"), 1);
    ASSERT_EQ(game::BackButton::TopPopup(), removeAds);
    game::BackButton::Press();
    Step();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(Dead());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

namespace {

TEST_F(SaveMeTest, EarnAmmoReplacesTheReserveOfTheWeaponInHand) {
    struct Case {
        int clip;
        std::optional<float> clipsPercent;
        int ammo;
    };
    // The reserve becomes one clip plus the given percentage of a clip, rounded down: 33 and 50
    // give 33 + 16.5 = 49.5, so 49. Without a hook the extra share is 0. A clip of 1 yields 4
    // either way.
    for (const Case& c : {Case{30, std::nullopt, 30},
                          {30, 50.0f, 45},
                          {33, 50.0f, 49},
                          {1, 50.0f, 4},
                          {1, std::nullopt, 4}}) {
        SCOPED_TRACE(c.clip);
        // An empty std::function means no hook is set. The lambda copies the case, so it does not
        // depend on the loop variable.
        game::EarnAmmoScript::clipsPercentage = c.clipsPercent
                                                    ? std::function<float()>([c] { return *c.clipsPercent; })
                                                    : std::function<float()>();
        auto* earn = Make("EarnAmmo")->AddComponent<game::EarnAmmoScript>();
        rig.weapon->bulletsPerClip = c.clip;
        // Starting from 7 separates replacing from adding: 45 is expected, not 52.
        rig.weapon->ammo = 7;
        earn->RewardAmmo();
        EXPECT_EQ(rig.weapon->ammo, c.ammo);
        EXPECT_EQ(earn->m_WeaponToReward.get(), rig.weapon);
        engine::Object::Destroy(earn->gameObject());
    }
    // The hook is static and would otherwise go on feeding its percentage to later tests.
    game::EarnAmmoScript::clipsPercentage = {};
}

}  // namespace

namespace testing_support {

/// Stand-in for the downloaded balance settings.
class ClipsBalance : public engine::MonoBehaviour, public game::IBalanceSettings {
    VANTREL_TYPE(ClipsBalance, engine::MonoBehaviour)
    float clips = 0.0f;
    // The refill does not depend on this value, but the interface requires the method.
    float GetAmmoDrops() const override { return 0.0f; }
    float GetNumberOfClips() const override { return clips; }
};

}  // namespace testing_support

namespace {

using testing_support::ClipsBalance;

TEST_F(SaveMeTest, WithoutAHookTheRefillTakesTheBalanceClipsShareAndOutsideValuesSaturate) {
    engine::TypeRegistry::Instance().Register<ClipsBalance>();
    auto* balance = Make("Balance")->AddComponent<ClipsBalance>();
    game::IBalanceSettings::Offer(balance);
    game::EarnAmmoScript::clipsPercentage = {};
    auto* earn = Make("EarnAmmo")->AddComponent<game::EarnAmmoScript>();
    struct Case {
        float clips;
        // The number of clips is used as a percentage, like the hook's value: 50 gives 30 + 15 =
        // 45. 1e30 goes far past the int range, where a plain conversion is undefined in C++, so
        // the result has to be limited to the largest int.
        int ammo;
    } cases[] = {{50.0f, 45}, {0.0f, 30}, {1e30f, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips);
        // One component serves all rounds, so RewardAmmo has to read the settings on each call and
        // not keep the first value.
        balance->clips = c.clips;
        rig.weapon->bulletsPerClip = 30;
        rig.weapon->ammo = 7;
        earn->RewardAmmo();
        EXPECT_EQ(rig.weapon->ammo, c.ammo);
    }
}

}  // namespace
