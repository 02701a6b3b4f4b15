// The survival yard's HUD as its scene sets it: the wave layout hides the HUD radar and the stick,
// the older radar drawn on the screen shows the spawned enemies instead, and the yard's scope
// button takes the mission zoom's place (on the desktop the right mouse button does its job).
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/Radar.h"
#include "game/flow/UIManager.h"
#include "game/player/InputControl.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;

class YardHudScenario : public testing_support::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::SceneManager::LoadScene("Sniper1");
        Step(2);
        mode = engine::FindObjectOfType<game::ABTest_HordeModeManager>();
        ASSERT_NE(mode, nullptr);
        container = mode->enemyManagerObject->GetComponent<game::EnemyManager>();
        ASSERT_NE(container, nullptr);
    }
    void TearDown() override { engine::Screen::Reset(); }

    game::ABTest_HordeModeManager* mode = nullptr;
    game::EnemyManager* container = nullptr;
};

TEST_F(YardHudScenario, TheOlderRadarShowsTheSpawnedEnemiesWhereTheStickWas) {
    for (int frame = 0; frame < 1500 && container->Children() == 0; ++frame) Step();
    ASSERT_GT(container->Children(), 0) << "the first wave spawned";
    RunFor(0.5f);
    auto* radar = engine::FindObjectOfType<game::Radar>();
    ASSERT_NE(radar, nullptr);
    const float size = radar->Size;
    EXPECT_EQ(size, static_cast<float>(engine::Screen::width() / 4));
    const engine::Rect square(radar->inposition.x, radar->inposition.y, size, size);
    EXPECT_GE(square.x, 0.0f);
    EXPECT_LE(square.yMax(), static_cast<float>(engine::Screen::height())) << "on screen";
    EXPECT_GT(square.y, engine::Screen::height() * 0.1f) << "clear of the bars along the top";

    engine::Texture* blip = radar->Navtexture.at(0).Alive();
    ASSERT_NE(blip, nullptr);
    int blips = 0;
    for (const auto& item : engine::GUISystem::Current().Items())
        if (item.kind == engine::GUIDrawKind::Texture && item.texture.Alive() == blip) {
            ++blips;
            EXPECT_TRUE(square.Contains(item.rect.center())) << "inside the radar";
        }
    EXPECT_GT(blips, 0) << "a spawned enemy near the player shows";

    for (const char* part : {"joystick_bottom", "joystick_top_a"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(GameObject::Find(part), nullptr) << "the yard hides the stick";
    }
}

TEST_F(YardHudScenario, TheWaveLayoutSwapsInTheScopeButtonWhichTheDesktopLeavesToTheRightMouse) {
    RunFor(1.0f);
    auto* ui = engine::FindObjectOfType<game::UIManager>();
    ASSERT_NE(ui, nullptr);
    engine::Transform* controls = ui->m_OnScreenControls.Alive()->transform();
    engine::Transform* scope = controls->Find("ZoomButton2");
    engine::Transform* zoom = controls->Find("GamePlayButtons/Zoom");
    ASSERT_NE(scope, nullptr);
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(scope->gameObject()->activeSelf()) << "shown by the wave layout";
    EXPECT_FALSE(zoom->gameObject()->activeSelf()) << "in place of the mission zoom";
    // A click on it would toggle the sights only until the keyboard source's next update, so the
    // desktop does not draw it: the right mouse button raises the sights.
    EXPECT_FALSE(scope->gameObject()->activeInHierarchy());
    auto* input = engine::FindObjectOfType<game::InputControl>();
    ASSERT_NE(input, nullptr);
    engine::Input::InjectMouseButton(1, true);
    Step(2);
    EXPECT_TRUE(input->zoomHold);
    engine::Input::InjectMouseButton(1, false);
    Step(2);
    EXPECT_FALSE(input->zoomHold);
}

}  // namespace
