// The weapon shop with the real scenes: from the menu the player opens "WeaponUpgrade", swipes
// through the carousel, buys a weapon with cubes and goes back to the menu; after a restart of the
// program the weapon is still owned and the cubes still spent. A purchase the cubes do not cover
// changes nothing. The player acts through mouse clicks and drags.
#include "GameTypes.h"
#include "game/online/OnlineTypes.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreTypes.h"
#include "game/core/Data.h"
#include "game/core/Finder.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/player/PlayerTypes.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "game/screens/WeaponWorldSpacePage.h"
#include "game/screens/DailyRewardManager.h"
#include "game/weapons/BlockCurrency.h"
#include "platform/touch/TouchTypes.h"
#include "support/EngineFixture.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using game::WeaponID;

// Each test first stores what the player owns, then walks to the shop and acts through the widgets
// on screen. Restarting the program afterwards shows what was really saved, as opposed to what the
// shop merely displayed.
class WeaponShopScenario : public testing_support::EngineFixture {
protected:
    WeaponShopScenario() {
        testing_support::RegisterGameTypes();
        // Today's gift of the menu was given already, so only purchases move the balance.
        game::DailyRewardManager::clock = [] { return engine::DateTime(2026, 12, 29, 12); };
        // This date must be the day the clock above returns. If only one of them is changed, the
        // menu may find a gift due and add its cubes, and the exact balances the tests expect no
        // longer hold.
        engine::Prefs::SetString(game::DailyRewardManager::kRewardedDate, "2026-12-29");
        engine::Prefs::SetInt(game::DailyRewardManager::kDayCounter, 1);
        Start();
    }
    ~WeaponShopScenario() override {
        // The clock, the input state and the time scale are shared by the whole test program, so
        // they are put back here for the tests that follow.
        game::DailyRewardManager::clock = nullptr;
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }
    void Start() {
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
    }
    /// A new program on the same data folder: what was not saved is gone.
    void RestartProgram() { testing_support::RestartProgram(engine, prefsFolder); }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // The condition is asked before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts. The default of 600 frames
    // is 10 s of play.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1, 1.0f / 60.0f);
        }
        return done();
    }
    engine::Vector2 Centre(const std::string& name) {
        engine::Vector2 at;
        // ASSERT cannot be used in a function that returns a value. After a failure here the test
        // goes on, and a click lands wherever `at` points.
        EXPECT_TRUE(testing_support::Reachable(GameObject::Find(name), &at));
        return at;
    }
    /// The mouse pressed at `from` and released at `to`, a frame apart.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        // Press and release fall in separate frames, so the interface sees the button down before
        // it goes up. With equal points this is a plain click, which is how Click uses it.
        engine::Input::InjectMousePosition(from);
        engine::Input::InjectMouseButton(0, true);
        Step(1, 1.0f / 60.0f);
        engine::Input::InjectMousePosition(to);
        engine::Input::InjectMouseButton(0, false);
        Step(1, 1.0f / 60.0f);
    }
    void Click(const std::string& name) {
        engine::Vector2 at = Centre(name);
        Drag(at, at);
    }
    /// The carousel slid one model on, to the right of the one shown.
    void SwipeToNext() {
        engine::Vector2 at = Centre("SwipeArea");
        // The pointer travels 400 pixels to the left, pulling in the model that waits on the
        // right.
        Drag({at.x + 200, at.y}, {at.x - 200, at.y});
        // Labels read while the carousel is still sliding could belong to either model, so the
        // swipe waits up to 2 s for it to rest.
        ASSERT_TRUE(RunUntil([&] { return !Carousel()->scrolling; }, 120));
    }
    void BootToShop() {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        ASSERT_TRUE(RunUntil([&] { return Active() == "Menu"; }, 240)) << "still in " << Active();
        Step(10);
        // The overlay and the two notices have to go before the click, because Centre demands that
        // the button can be reached. The notices may be absent, as after a restart, and are closed
        // only if shown.
        ASSERT_TRUE(testing_support::WaitUntilGone(*engine, "LoadingCanvas")) << "the sign-in overlay";
        ASSERT_TRUE(testing_support::CloseIfShown(*engine, "TutorialPanel")) << "the first run's online notice";
        ASSERT_TRUE(testing_support::CloseIfShown(*engine, "EarnSatPanel")) << "the first start's earning notice";
        Click("Weapons");
        // The scene can already be active while the loading screen still covers it, so both
        // conditions are needed before the widgets are used.
        ASSERT_TRUE(RunUntil([&] {
            return Active() == "WeaponUpgrade" && !game::UIManager::instance->loader->gameObject()->activeSelf();
        })) << "still in " << Active();
        Step(5);
    }
    game::WeaponWorldSpacePage* Carousel() { return engine::FindObjectOfType<game::WeaponWorldSpacePage>(); }
    std::string Label(const std::string& name) { return GameObject::Find(name)->GetComponent<engine::Text>()->text; }
    bool Shown(const std::string& name) {
        // A missing object counts as not shown, so a misspelt name would satisfy every check that
        // expects a widget to be hidden.
        GameObject* g = GameObject::Find(name);
        return g && g->activeInHierarchy();
    }
    // Returns the error texts themselves so that a failed comparison with an empty string prints
    // what went wrong.
    std::string Errors() {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
    void StoreCubes(int cubes) {
        game::BlockCurrency::Balance(cubes);
        // Without saving, the amount would be lost when the program restarts.
        engine::Prefs::Save();
    }
};

TEST_F(WeaponShopScenario, AWeaponBoughtWithCubesStaysOwnedAndPaidForAcrossARestart) {
    StoreCubes(1000);
    ASSERT_NO_FATAL_FAILURE(BootToShop());
    ASSERT_EQ(Carousel()->Count(), 6) << "a model for every weapon template but the empty hand";
    EXPECT_EQ(Label("WeaponName"), "Machete");
    EXPECT_EQ(Label("Cubes"), "1000");
    // The carousel opens on the first model, the Machete. Three swipes lead to the fourth, the
    // MP5.
    SwipeToNext();
    SwipeToNext();
    SwipeToNext();
    ASSERT_EQ(Label("WeaponName"), "MP5");
    EXPECT_EQ(Label("WeaponCost"), "600");
    ASSERT_TRUE(Shown("BuyWeaponButton"));
    EXPECT_FALSE(Shown("BuyUpgradeButton")) << "no upgrades for a weapon not owned";

    Click("BuyWeaponButton");
    // 1000 cubes less the price of 600.
    EXPECT_EQ(Label("Cubes"), "400");
    EXPECT_FALSE(Shown("BuyWeaponButton"));
    EXPECT_TRUE(Shown("BuyUpgradeButton"));
    EXPECT_EQ(Label("BuyUpgradeText"), "Buy Clip");
    EXPECT_FALSE(Shown("CubesPopup"));

    Click("CloseButton");
    ASSERT_TRUE(RunUntil([&] { return Active() == "Menu"; })) << "still in " << Active();
    ASSERT_TRUE(RunUntil([&] { return game::UIManager::instance->m_MenuCanvas->activeSelf(); }));
    EXPECT_EQ(Errors(), "");

    RestartProgram();
    // These values are read before any scene is loaded, so they come from the saved data and not
    // from something the shop set up again.
    EXPECT_EQ(game::BlockCurrency::Balance(), 400);
    EXPECT_TRUE(game::Data::WeaponUnlocked(WeaponID::MP5));
    EXPECT_EQ(game::Data::LastWeapon(), WeaponID::MP5) << "the bought weapon is the one in hand";
    ASSERT_NO_FATAL_FAILURE(BootToShop());
    EXPECT_EQ(Label("Cubes"), "400");
    for (int i = 0; i < 3; ++i) SwipeToNext();
    ASSERT_EQ(Label("WeaponName"), "MP5");
    EXPECT_FALSE(Shown("BuyWeaponButton"));
    EXPECT_EQ(Errors(), "");
}

TEST_F(WeaponShopScenario, APurchaseTheCubesDoNotCoverChangesNothing) {
    // One cube short of the Machete's price of 300, the closest balance that must still be
    // refused.
    StoreCubes(299);
    ASSERT_NO_FATAL_FAILURE(BootToShop());
    ASSERT_EQ(Label("WeaponName"), "Machete");
    EXPECT_EQ(Label("WeaponCost"), "300");
    EXPECT_TRUE(Shown("FreeCubesButton")) << "short of the price";
    // The button can be clicked even when the cubes fall short. The click then opens the popup and
    // leaves the balance alone.
    Click("BuyWeaponButton");
    EXPECT_TRUE(Shown("CubesPopup"));
    EXPECT_EQ(Label("Cubes"), "299");
    Click("PopupCloseButton");
    EXPECT_FALSE(Shown("CubesPopup"));
    EXPECT_TRUE(Shown("BuyWeaponButton"));

    RestartProgram();
    EXPECT_EQ(game::BlockCurrency::Balance(), 299);
    EXPECT_FALSE(game::Data::WeaponUnlocked(WeaponID::Machete));
    // Asking for the key itself shows that no weapon was stored as equipped, which reading a value
    // with a default could hide.
    EXPECT_FALSE(engine::Prefs::HasKey("EquipedWeapon"));
    EXPECT_EQ(Errors(), "");
}

}  // namespace
