// The power-up choice, the daily popup with its "last chance" and the older start offer.
#include <gtest/gtest.h>

#include <map>

#include "engine/imgui/GUISystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/BackButton.h"
#include "game/core/CoreTypes.h"
#include "game/core/Locator.h"
#include "game/player/PlayerTypes.h"
#include "game/weapons/IPowerUpVideos.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/PowerUpManager.h"
#include "game/weapons/PowerUpSwapScript.h"
#include "weapons/WeaponRig.h"

namespace testing_support {

/// The analytics recorder as the offers reach it: how many power-up videos were counted.
class CountedVideos : public engine::MonoBehaviour, public game::IPowerUpVideos {
    VANTREL_TYPE(CountedVideos, engine::MonoBehaviour)
    int watched = 0;
    void PowerUpVideoWatched() override { ++watched; }
    static void Describe(engine::TypeBuilder<CountedVideos>&) {}

private:
    // Awake offers the counter to the interface, so it is in place as soon as the component is
    // added to an active object.
    void Awake() override { game::IPowerUpVideos::Offer(this); }
};

}  // namespace testing_support

namespace {

using game::PowerUp;
using Type = game::PowerUp::Type;

// The day the replaced clock returns. A fixed number keeps a test from crossing midnight and lets
// the stored days be compared with a constant.
constexpr int kToday = 123;

// PowerUp keeps its counts and offer state in statics that outlive a test, so the fixture resets
// them on both sides of each one. The popup is optional: tests that need it call Popup() and then
// Open().
class PowerUpTest : public testing_support::EngineFixture {
protected:
    PowerUpTest() {
        // The types are registered before the first AddComponent that uses them.
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterCoreTypes(registry);
        game::RegisterPlayerTypes(registry);
        registry.Register<testing_support::FakeProbe>();
        registry.Register<testing_support::CountedVideos>();
        Make("Locator")->AddComponent<game::Locator>();
        probe = Make("InternetPing")->AddComponent<testing_support::FakeProbe>();
        videos = Make("Analytics")->AddComponent<testing_support::CountedVideos>();
        PowerUp::clock = [] { return kToday; };
        ResetStatics();
    }
    // Also drops the fixed clock, so tests that run later in the same process don't inherit this
    // day.
    ~PowerUpTest() override {
        ResetStatics();
        PowerUp::clock = nullptr;
    }
    // Clears memory only. Stored values stay in Prefs, so a test that needs a clean store must
    // delete them too.
    static void ResetStatics() {
        PowerUp::bullet = PowerUp::bulletRIP = PowerUp::armor = PowerUp::speed = 0;
        PowerUp::buttonPressed = PowerUp::powerUpChosen = false;
        PowerUp::congratsStartTime = 0.0f;
        PowerUp::m_WaitedForPlay = false;
    }
    // Takes 1 for owned and 0 for not owned. Saving as well keeps a later Load() from bringing
    // back older counts.
    static void Own(int bullet, int rip, int armor, int speed) {
        PowerUp::bullet = bullet, PowerUp::bulletRIP = rip, PowerUp::armor = armor, PowerUp::speed = speed;
        PowerUp::Save();
    }
    /// The popup, built inactive; Open() shows it.
    game::PowerUpManager* Popup() {
        engine::GameObject* g = Make("PowerUpPopup");
        // Switched off before the component is added, so the popup's start-up code waits until the
        // fields below are filled in.
        g->SetActive(false);
        // Stored in the member before the first Child() call, because Child() hangs its objects
        // under popup.
        popup = g->AddComponent<game::PowerUpManager>();
        popup->title = Child("Title")->AddComponent<engine::Text>();
        // A marker text: an ordinary offer leaves it alone, while the second offer of the day
        // replaces it with "last chance".
        popup->title->text = "power-up";
        popup->image = Child("Image")->AddComponent<engine::Image>();
        popup->panelCongratulations = Child("Congratulations");
        // Starts hidden, so finding it visible later proves that the popup turned it on.
        popup->closeButton = Child("Close", false);
        popup->panelEarn.main = Child("Earn");
        popup->panelEarn.buttonGameObject = Child("EarnButton");
        popup->panelEarn.noThanksGameObject = Child("NoThanks");
        popup->panelEarn.noInternetGameObject = Child("NoInternet");
        return popup;
    }
    engine::GameObject* Child(const std::string& name, bool active = true) {
        engine::GameObject* c = Make(name);
        c->transform()->SetParent(popup->transform(), false);
        c->SetActive(active);
        return c;
    }
    template <typename P>
    bool RunUntil(P predicate, float seconds) {
        // Measured in unscaled time, so a stopped or slowed game can't keep the loop from ending.
        // The predicate is tested before each step and once more after the deadline, so a change
        // on the last frame still counts.
        float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }
    // The popup may switch itself off while it is being activated, which is how it refuses an
    // offer. False therefore means that nothing was offered.
    bool Open() {
        popup->gameObject()->SetActive(true);
        return popup->gameObject()->activeSelf();
    }

    testing_support::FakeProbe* probe = nullptr;
    testing_support::CountedVideos* videos = nullptr;
    game::PowerUpManager* popup = nullptr;
};

TEST_F(PowerUpTest, TheChoiceDrawsOnlyUnownedPowerUpsByWeight) {
    // Bullet and armor are owned, which leaves bulletRIP with weight 10 and speed with weight 20
    // out of 30.01. That is about 1000 and 2000 of the 3000 draws, and the tolerance of 0.03
    // allows 90 draws either way.
    Own(1, 0, 1, 0);
    std::map<Type, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[PowerUp::ChoosePowerUp(false)];
    // Reading a type that was never drawn creates a zero entry in the map, so the sum is still
    // correct.
    EXPECT_EQ(drawn[Type::bullet] + drawn[Type::armor], 0);
    EXPECT_NEAR(drawn[Type::bulletRIP] / 3000.0, 10.0 / 30.01, 0.03);
    EXPECT_NEAR(drawn[Type::speed] / 3000.0, 20.0 / 30.01, 0.03);

    Own(1, 1, 1, 1);
    EXPECT_EQ(PowerUp::ChoosePowerUp(false), Type::none);
    Own(0, 0, 0, 0);
    // Nothing is owned now, yet both days equal today: the offer and the last chance are spent, so
    // the choice is empty.
    engine::Prefs::SetInt("LastPowerUpDay", kToday);
    engine::Prefs::SetInt("LastChanceDay", kToday);
    EXPECT_EQ(PowerUp::ChoosePowerUp(false), Type::none);
}

TEST_F(PowerUpTest, ADeclineLeavesALastChanceThenNoMoreOffersThatDay) {
    Popup();
    ASSERT_TRUE(Open());
    EXPECT_EQ(popup->title->text, "power-up");
    EXPECT_NE(popup->powerupType, Type::none);
    popup->NoThanks();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    // The first decline must leave this key unset, since its absence is what still allows the
    // second offer.
    EXPECT_FALSE(engine::Prefs::HasKey("LastChanceDay"));

    ASSERT_TRUE(Open());
    EXPECT_EQ(popup->title->text, "last chance");
    game::BackButton::Press();  // the back key declines
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("LastChanceDay"), kToday);
    EXPECT_EQ(videos->watched, 0) << "a decline counts no video";

    // With both days stored, the popup closes itself during activation.
    EXPECT_FALSE(Open());
}

TEST_F(PowerUpTest, EarningGrantsAtOnceEndsTheDaysOffersAndClosesAfterTenSeconds) {
    Popup();
    ASSERT_TRUE(Open());
    // Copied before earning, so the checks below don't depend on what the popup does with its
    // field afterwards.
    Type offered = popup->powerupType;
    popup->EarnPowerUp();
    EXPECT_TRUE(PowerUp::Owned(offered));
    EXPECT_EQ(videos->watched, 1) << "taking the offer counts its video";
    // Wipes the counts in memory so that Load() can only restore the grant from the stored values.
    PowerUp::bullet = PowerUp::bulletRIP = PowerUp::armor = PowerUp::speed = 0;
    PowerUp::Load();
    EXPECT_TRUE(PowerUp::Owned(offered));  // stored
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    // Earning uses up the last chance too, unlike a first decline, which marks only
    // LastPowerUpDay.
    EXPECT_EQ(engine::Prefs::GetInt("LastChanceDay"), kToday);
    EXPECT_TRUE(popup->panelCongratulations->activeSelf());
    EXPECT_FALSE(popup->panelEarn.main->activeSelf());
    // 9.9 s and then 0.2 s more place the two checks on either side of the ten-second close.
    RunFor(9.9f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(Open());  // no further offer today
}

TEST_F(PowerUpTest, AllOwnedClosesAtOnceWithoutTouchingTheDays) {
    Own(1, 1, 1, 1);
    Popup();
    EXPECT_FALSE(Open());
    // Neither day is marked when there was nothing to offer, so the day's offer is not used up.
    EXPECT_FALSE(engine::Prefs::HasKey("LastPowerUpDay"));
    EXPECT_FALSE(engine::Prefs::HasKey("LastChanceDay"));
}

TEST_F(PowerUpTest, WithoutInternetOnlyTheNoticeAndTheCloseButtonShow) {
    // Set before Open(), because the popup picks which parts to show when it opens. Being offline
    // does not close it, unlike having nothing to offer.
    probe->online = false;
    Popup();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(popup->panelEarn.buttonGameObject->activeSelf());
    EXPECT_FALSE(popup->panelEarn.noThanksGameObject->activeSelf());
    EXPECT_TRUE(popup->panelEarn.noInternetGameObject->activeSelf());
    EXPECT_TRUE(popup->closeButton->activeSelf());
}

TEST_F(PowerUpTest, TheIconShowsWhetherItsPowerUpIsOwned) {
    // The two sprites have the same size and no texture, so only their addresses tell them apart.
    auto* grey = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
    auto* colour = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
    for (int owned : {0, 1}) {
        SCOPED_TRACE(owned);
        PowerUp::armor = owned;
        engine::GameObject* g = Make("Icon");
        // The object stays off until the count, the type and both sprites are set, because the
        // icon must already show the right sprite once it is activated.
        g->SetActive(false);
        auto* image = g->AddComponent<engine::Image>();
        auto* icon = g->AddComponent<game::PowerUpSwapScript>();
        icon->m_Type = Type::armor;
        icon->m_Colour = colour;
        icon->m_Grey = grey;
        g->SetActive(true);
        EXPECT_EQ(image->sprite.Alive(), owned ? colour : grey);
    }
}

/// The older menu's screen: asks for the start offer on every GUI pass until it is over.
class OfferScreen : public engine::MonoBehaviour {
    VANTREL_TYPE(OfferScreen, engine::MonoBehaviour)
    bool pending = true;
    int passes = 0;
    static void Describe(engine::TypeBuilder<OfferScreen>&) {}

private:
    void OnGUI() override {
        if (!pending) return;
        ++passes;
        // True means the offer is over, whether taken, declined or not due. Until then the call is
        // repeated on every pass, so it must cope with running many times while nothing is
        // pressed.
        if (PowerUp::OfferStartPowerUp()) pending = false;
    }
};

class StartOfferTest : public PowerUpTest {
protected:
    // The base constructor has just reset this flag to false, so it is raised here, after it.
    // Without it the offer would end at once.
    StartOfferTest() {
        engine::TypeRegistry::Instance().Register<OfferScreen>();
        PowerUp::m_WaitedForPlay = true;
    }
    OfferScreen* Screen() { return Make("GuiTemp")->AddComponent<OfferScreen>(); }
    /// Clicks the centre of the button the last frame drew with that label.
    bool Press(const std::string& label) {
        // The button is looked up in what the last frame drew, so at least one Step() must come
        // between creating the screen and pressing.
        const engine::GUIDrawItem* b = engine::GUISystem::Current().FindButton(label);
        if (!b) return false;
        // A rect with x 100 and width 40 is clicked at 120. The Step() that follows lets the GUI
        // handle the click before the caller checks its effect.
        engine::GUISystem::InjectClick({b->rect.x + b->rect.width / 2, b->rect.y + b->rect.height / 2});
        Step();
        return true;
    }
};

TEST_F(StartOfferTest, TheOfferEndsAtOnceWhenItIsNotDue) {
    // Each case starts from a state in which the offer is due and changes one condition, so that
    // condition alone must end it.
    struct Case {
        const char* name;
        std::function<void()> setup;
    } cases[] = {
        {"not waited for play", [] { PowerUp::m_WaitedForPlay = false; }},
        {"switched off", [] { engine::Prefs::SetInt("NoStartPowerUp", 1); }},
        {"already offered today", [] { engine::Prefs::SetInt("LastPowerUpDay", kToday); }},
        {"all owned", [] { Own(1, 1, 1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one engine, so the store and the statics are cleared by hand. The reset
        // also lowers the play flag, so it is raised again before the case's own setup.
        engine::Prefs::DeleteAll();
        ResetStatics();
        PowerUp::m_WaitedForPlay = true;
        c.setup();
        OfferScreen* screen = Screen();
        Step();
        EXPECT_FALSE(screen->pending);
        EXPECT_EQ(engine::GUISystem::Current().FindButton("JUST TO COMPILE"), nullptr);
        engine::Object::Destroy(screen->gameObject());
        // Destroy is deferred, so one frame passes before the next case adds its screen.
        Step();
    }
}

TEST_F(StartOfferTest, EarningWaitsTenSecondsThenGrantsAndSavesOnce) {
    OfferScreen* screen = Screen();
    Step(5);
    ASSERT_TRUE(screen->pending);
    ASSERT_NE(engine::GUISystem::Current().FindButton("No Thanks"), nullptr);
    // Passes that change nothing write nothing.
    EXPECT_FALSE(engine::Prefs::HasKey("bulletBonus"));
    // Remembered before the press, so the grant is compared with what was actually on offer.
    Type offered = PowerUp::powerUpOffered;
    ASSERT_NE(offered, Type::none);
    ASSERT_TRUE(Press("JUST TO COMPILE"));
    EXPECT_EQ(videos->watched, 1) << "the earn press counts the video, once";
    float start = engine::Time::timeSinceLevelLoad();
    Step();
    // The earn button goes away during the wait, so it can't be pressed and counted again.
    EXPECT_EQ(engine::GUISystem::Current().FindButton("JUST TO COMPILE"), nullptr);
    // Twelve seconds leave room for the ten-second wait while still ending the test if the grant
    // never comes. Here the grant follows the wait; in the popup it comes first.
    ASSERT_TRUE(RunUntil([&] { return !screen->pending; }, 12.0f));
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad() - start, 10.0f, 0.1f);
    EXPECT_TRUE(PowerUp::Owned(offered));
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    EXPECT_EQ(PowerUp::congratsStartTime, 0.0f);  // a later offer waits its own 10 s
}

TEST_F(StartOfferTest, NoThanksMarksTheDay) {
    OfferScreen* screen = Screen();
    Step();
    ASSERT_TRUE(Press("No Thanks"));
    // No wait after a decline: the frame run inside Press() already ends the offer.
    EXPECT_FALSE(screen->pending);
    EXPECT_EQ(videos->watched, 0);
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    EXPECT_FALSE(PowerUp::Owned(PowerUp::powerUpOffered));
}

}  // namespace
