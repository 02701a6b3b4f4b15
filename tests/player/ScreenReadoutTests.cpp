// The screen readouts as the HUD and the player's templates place them: each draws its line at its
// fraction of the screen, in a font sized by the screen's height, and redraws when its value
// changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/imgui/GUISystem.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "game/player/AmmoText.h"
#include "game/player/HealthText.h"
#include "game/player/HungerText.h"
#include "game/player/PlayerTypes.h"
#include "game/player/ThirstText.h"
#include "support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::TextAnchor;

class ScreenReadoutTest : public testing_support::EngineFixture {
protected:
    ScreenReadoutTest() { game::RegisterPlayerTypes(engine::TypeRegistry::Instance()); }
    ~ScreenReadoutTest() override { engine::Screen::Reset(); }

    const engine::GUIDrawItem* Drawn(const std::string& text) {
        return engine::GUISystem::Current().FindLabel(text);
    }
};

TEST_F(ScreenReadoutTest, EachReadoutDrawsItsValueAtItsFractionOfEveryScreen) {
    struct Case {
        int width, height;
    };
    for (const Case& screen : {Case{1920, 1080}, Case{1280, 720}, Case{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        engine::Screen::SetResolution(screen.width, screen.height);
        const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        auto* health = Make("Health")->AddComponent<game::HealthText>();
        auto* ammo = Make("Ammo")->AddComponent<game::AmmoText>();
        engine::GameObject* hunger =
            engine::GameObject::Instantiate(engine::Prefabs::Load("HungerReadout")->root());
        game::HealthText::ShowAll(87.0f);
        game::AmmoText::ShowAll(12, 60);
        hunger->GetComponent<game::HungerText>()->hungerGui = 42.0f;
        Step();

        const auto* healthLine = Drawn("Health : 87");
        ASSERT_NE(healthLine, nullptr);
        // Grows up and to the right from its point, so a long line stays on screen.
        EXPECT_EQ(healthLine->rect, Rect(0.0425f * w, 0, w - 0.0425f * w, h - 0.075f * h));
        EXPECT_EQ(healthLine->style.alignment, TextAnchor::LowerLeft);
        EXPECT_EQ(healthLine->style.fontSize, static_cast<int>(0.032f * h + 0.5f));

        const auto* ammoLine = Drawn("Ammo : 12 / 60");
        ASSERT_NE(ammoLine, nullptr);
        // Right-aligned at its point near the right edge.
        EXPECT_EQ(ammoLine->rect, Rect(0, 0, 0.95f * w, h - 0.075f * h));
        EXPECT_EQ(ammoLine->style.alignment, TextAnchor::LowerRight);

        const auto* hungerLine = Drawn("Hunger : 42");
        ASSERT_NE(hungerLine, nullptr) << "the shipped template draws";
        EXPECT_EQ(hungerLine->rect.x, 0.33f * w) << "in the health readout's column";
        EXPECT_LT(hungerLine->rect.yMax(), h - 0.075f * h) << "above the health line";

        for (engine::GameObject* g : {health->gameObject(), ammo->gameObject(), hunger})
            engine::Object::Destroy(g);
        Step();
    }
}

TEST_F(ScreenReadoutTest, AValueRedrawsOnlyWhenItChangesAndNegativeHealthFollowsItsSwitch) {
    auto* shows = Make("Shows")->AddComponent<game::HealthText>();
    auto* clamps = Make("Clamps")->AddComponent<game::HealthText>();
    clamps->showNegativeHP = false;
    game::HealthText::ShowAll(-5.0f);
    Step();
    EXPECT_EQ(shows->text, "Health : -5");
    EXPECT_EQ(clamps->text, "Health : 0");

    // The point is taken again only with a new value: a resize alone keeps the line where it was.
    const float x = shows->pixelOffset.x;
    engine::Screen::SetResolution(engine::Screen::width() * 2, engine::Screen::height());
    Step();
    EXPECT_EQ(shows->pixelOffset.x, x);
    game::HealthText::ShowAll(30.5f);
    Step();
    EXPECT_EQ(shows->text, "Health : 30.5");
    EXPECT_EQ(shows->pixelOffset.x, 2.0f * x);

    // A readout enabled after the player wrote its health starts from that health.
    auto* late = Make("Late")->AddComponent<game::HealthText>();
    Step();
    EXPECT_EQ(late->text, "Health : 30.5");
}

}  // namespace
