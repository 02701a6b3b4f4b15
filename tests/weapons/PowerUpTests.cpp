// The power-up choice, the daily popup with its "last chance" and the older start offer.
#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Graphic.h"
#include "game/core/BackButton.h"
#include "game/core/CoreTypes.h"
#include "game/core/Locator.h"
#include "game/player/PlayerTypes.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/PowerUpManager.h"
#include "game/weapons/PowerUpSwapScript.h"
#include "weapons/WeaponRig.h"

namespace {

using game::PowerUp;
using Type = game::PowerUp::Type;

constexpr int kToday = 123;

class PowerUpTest : public testing_support::EngineFixture {
protected:
    PowerUpTest() {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterCoreTypes(registry);
        game::RegisterPlayerTypes(registry);
        registry.Register<testing_support::FakeProbe>();
        Make("Locator")->AddComponent<game::Locator>();
        probe = Make("InternetPing")->AddComponent<testing_support::FakeProbe>();
        PowerUp::clock = [] { return kToday; };
        ResetStatics();
    }
    ~PowerUpTest() override {
        ResetStatics();
        PowerUp::clock = nullptr;
        PowerUp::button = nullptr;
    }
    static void ResetStatics() {
        PowerUp::bullet = PowerUp::bulletRIP = PowerUp::armor = PowerUp::speed = 0;
        PowerUp::buttonPressed = PowerUp::powerUpChosen = false;
        PowerUp::congratsStartTime = 0.0f;
        PowerUp::m_WaitedForPlay = false;
    }
    static void Own(int bullet, int rip, int armor, int speed) {
        PowerUp::bullet = bullet, PowerUp::bulletRIP = rip, PowerUp::armor = armor, PowerUp::speed = speed;
        PowerUp::Save();
    }
    /// The popup, built inactive; Open() shows it.
    game::PowerUpManager* Popup() {
        engine::GameObject* g = Make("PowerUpPopup");
        g->SetActive(false);
        popup = g->AddComponent<game::PowerUpManager>();
        popup->title = Child("Title")->AddComponent<engine::Text>();
        popup->title->text = "power-up";
        popup->image = Child("Image")->AddComponent<engine::Image>();
        popup->panelCongratulations = Child("Congratulations");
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
    bool Open() {
        popup->gameObject()->SetActive(true);
        return popup->gameObject()->activeSelf();
    }

    testing_support::FakeProbe* probe = nullptr;
    game::PowerUpManager* popup = nullptr;
};

TEST_F(PowerUpTest, TheChoiceDrawsOnlyUnownedPowerUpsByWeight) {
    Own(1, 0, 1, 0);
    std::map<Type, int> drawn;
    for (int i = 0; i < 3000; ++i) ++drawn[PowerUp::ChoosePowerUp(false)];
    EXPECT_EQ(drawn[Type::bullet] + drawn[Type::armor], 0);
    EXPECT_NEAR(drawn[Type::bulletRIP] / 3000.0, 10.0 / 30.01, 0.03);
    EXPECT_NEAR(drawn[Type::speed] / 3000.0, 20.0 / 30.01, 0.03);

    Own(1, 1, 1, 1);
    EXPECT_EQ(PowerUp::ChoosePowerUp(false), Type::none);
    Own(0, 0, 0, 0);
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
    EXPECT_FALSE(engine::Prefs::HasKey("LastChanceDay"));

    ASSERT_TRUE(Open());
    EXPECT_EQ(popup->title->text, "last chance");
    game::BackButton::Press();  // the back key declines
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("LastChanceDay"), kToday);

    EXPECT_FALSE(Open());
}

TEST_F(PowerUpTest, EarningGrantsAtOnceEndsTheDaysOffersAndClosesAfterTenSeconds) {
    Popup();
    ASSERT_TRUE(Open());
    Type offered = popup->powerupType;
    popup->EarnPowerUp();
    EXPECT_TRUE(PowerUp::Owned(offered));
    PowerUp::bullet = PowerUp::bulletRIP = PowerUp::armor = PowerUp::speed = 0;
    PowerUp::Load();
    EXPECT_TRUE(PowerUp::Owned(offered));  // stored
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    EXPECT_EQ(engine::Prefs::GetInt("LastChanceDay"), kToday);
    EXPECT_TRUE(popup->panelCongratulations->activeSelf());
    EXPECT_FALSE(popup->panelEarn.main->activeSelf());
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
    EXPECT_FALSE(engine::Prefs::HasKey("LastPowerUpDay"));
    EXPECT_FALSE(engine::Prefs::HasKey("LastChanceDay"));
}

TEST_F(PowerUpTest, WithoutInternetOnlyTheNoticeAndTheCloseButtonShow) {
    probe->online = false;
    Popup();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(popup->panelEarn.buttonGameObject->activeSelf());
    EXPECT_FALSE(popup->panelEarn.noThanksGameObject->activeSelf());
    EXPECT_TRUE(popup->panelEarn.noInternetGameObject->activeSelf());
    EXPECT_TRUE(popup->closeButton->activeSelf());
}

TEST_F(PowerUpTest, TheIconShowsWhetherItsPowerUpIsOwned) {
    auto* grey = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
    auto* colour = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
    for (int owned : {0, 1}) {
        SCOPED_TRACE(owned);
        PowerUp::armor = owned;
        engine::GameObject* g = Make("Icon");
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

class StartOfferTest : public PowerUpTest {
protected:
    StartOfferTest() {
        PowerUp::m_WaitedForPlay = true;
        PowerUp::button = [this](const engine::Rect&, const std::string& label) {
            labels.push_back(label);
            return label == press;
        };
    }
    std::vector<std::string> labels;
    std::string press;
};

TEST_F(StartOfferTest, TheOfferEndsAtOnceWhenItIsNotDue) {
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
        PowerUp::m_WaitedForPlay = true;
        engine::Prefs::DeleteAll();
        ResetStatics();
        PowerUp::m_WaitedForPlay = true;
        c.setup();
        labels.clear();
        EXPECT_TRUE(PowerUp::OfferStartPowerUp());
        EXPECT_TRUE(labels.empty());
    }
}

TEST_F(StartOfferTest, EarningWaitsTenSecondsThenGrantsAndSavesOnce) {
    for (int pass = 0; pass < 5; ++pass) EXPECT_FALSE(PowerUp::OfferStartPowerUp());
    EXPECT_EQ(labels.front(), "JUST TO COMPILE");
    // Passes that change nothing write nothing.
    EXPECT_FALSE(engine::Prefs::HasKey("bulletBonus"));
    Type offered = PowerUp::powerUpOffered;
    press = "JUST TO COMPILE";
    EXPECT_FALSE(PowerUp::OfferStartPowerUp());
    press.clear();
    bool over = false;
    float start = engine::Time::timeSinceLevelLoad();
    while (!over && engine::Time::timeSinceLevelLoad() < start + 12.0f) {
        Step();
        over = PowerUp::OfferStartPowerUp();
    }
    ASSERT_TRUE(over);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad() - start, 10.0f, 0.1f);
    EXPECT_TRUE(PowerUp::Owned(offered));
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    EXPECT_EQ(PowerUp::congratsStartTime, 0.0f);  // a later offer waits its own 10 s
}

TEST_F(StartOfferTest, NoThanksMarksTheDay) {
    press = "No Thanks";
    EXPECT_TRUE(PowerUp::OfferStartPowerUp());
    EXPECT_EQ(engine::Prefs::GetInt("LastPowerUpDay"), kToday);
    EXPECT_FALSE(PowerUp::Owned(PowerUp::powerUpOffered));
}

}  // namespace
