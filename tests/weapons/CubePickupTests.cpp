/*
 * Follows collectable cubes from the burst that spawns them to the counter that shows the balance.
 * CubePickupManager::SpawnBlocks takes inactive cubes from its pool or makes new ones and colours
 * them from a skin; a cube then expires or flies to the player and adds one to BlockCurrency. The
 * HUD counter and the static label read that same balance. Cubes from the rig needs a Step or
 * Settle before the first burst, so that the manager has had its first frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/CubePickupUI.h"
#include "game/weapons/CubesAmountText.h"
#include "weapons/CombatRig.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class CubeTest : public testing_support::CombatFixture {};

// A burst is ten cubes: the four pooled ones are reused and six are made, which brings the pool to
// ten.
TEST_F(CubeTest, ABurstReusesInactivePooledCubesBeforeMakingNewOnes) {
    game::CubePickupManager* cubes = Cubes(4);
    Step();
    ASSERT_EQ(cubes->pool.size(), 4u);
    cubes->SpawnBlocks({0, 50, 0}, nullptr);
    EXPECT_EQ(cubes->pool.size(), 10u);
    EXPECT_EQ(ActiveCubes(cubes), 10);
    for (auto& cube : cubes->pool) EXPECT_EQ(cube->manager.get(), cubes);
    EXPECT_EQ(cubes->poolTransform->childCount(), 10);

    // A second kill at once: every pooled cube is flying, so ten more are made.
    cubes->SpawnBlocks({0, 50, 0}, nullptr);
    EXPECT_EQ(cubes->pool.size(), 20u);
    EXPECT_EQ(ActiveCubes(cubes), 20);
}

TEST_F(CubeTest, CubesNobodyApproachesExpireAfterFiveToNineSecondsOfGameTime) {
    game::CubePickupManager* cubes = Cubes(0);
    Step();
    cubes->SpawnBlocks({0, 50, 0}, nullptr);
    for (auto& cube : cubes->pool) {
        EXPECT_GE(cube->lifetime, 5.0f);
        EXPECT_LE(cube->lifetime, 9.0f);
    }
    // 4.9 s lies just below the shortest lifetime. The 4.2 s after the pause bring game time to
    // 9.1 s, just past the longest.
    RunFor(4.9f);
    EXPECT_EQ(ActiveCubes(cubes), 10);
    // Paused, nothing expires.
    engine::Time::SetTimeScale(0.0f);
    RunFor(10.0f);
    EXPECT_EQ(ActiveCubes(cubes), 10);
    engine::Time::SetTimeScale(1.0f);
    RunFor(4.2f);
    EXPECT_EQ(ActiveCubes(cubes), 0);
    // Expired cubes are reused by the next burst.
    cubes->SpawnBlocks({0, 50, 0}, nullptr);
    EXPECT_EQ(cubes->pool.size(), 10u);
}

TEST_F(CubeTest, CubesNearThePlayerHomeInAndEachAddsOneCubeUpToTheCap) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    BuildPlayer({0, 0, 0});
    auto* score = Make("Score")->AddComponent<testing_support::FakeScore>();
    game::CubePickupManager* cubes = Cubes(0);
    cubes->pickupSound = engine::AudioClip::CreateSeconds("pickup", 0.05f);
    Settle();
    struct Case {
        int before;
        int after;
    };
    // Ten cubes add one each, so 9995 reaches the cap after four; the other six are still
    // collected, scored and heard.
    const Case cases[] = {{100, 110}, {9995, 9999}};
    int burst = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Prefs::SetInt("CubesPickup", c.before);
        // Earlier sounds have to go, or the second case would count the first burst's pickups too.
        engine::AudioSystem::Current().ClearOneShots();
        // At the player's feet, so every cube starts within the grab distance.
        cubes->SpawnBlocks(rig.player->transform()->position() - Vector3(0, 1, 0), nullptr);
        ++burst;
        // The 3 s limit is below the shortest lifetime of 5 s, so cubes that vanish in time were
        // collected and didn't expire.
        ASSERT_TRUE(RunUntil([&] { return ActiveCubes(cubes) == 0; }, 3.0f));
        EXPECT_EQ(game::BlockCurrency::Balance(), c.after);
        // The score keeper lives through both cases, so its count adds up: 10, then 20.
        EXPECT_EQ(score->blocks, 10 * burst);
        int pickups = 0;
        for (auto& s : engine::AudioSystem::Current().OneShots()) pickups += s.clip == "pickup";
        EXPECT_EQ(pickups, 10);
    }
}

// No FakeScore is made here, so collecting has to work when the locator has no score keeper to
// offer.
TEST_F(CubeTest, WithoutAScoreKeeperCollectedCubesStillCount) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    BuildPlayer({0, 0, 0});
    game::CubePickupManager* cubes = Cubes(0);
    Settle();
    cubes->SpawnBlocks(rig.player->transform()->position() - Vector3(0, 1, 0), nullptr);
    ASSERT_TRUE(RunUntil([&] { return ActiveCubes(cubes) == 0; }, 3.0f));
    EXPECT_EQ(game::BlockCurrency::Balance(), 10);
}

// A 64 x 64 skin (cells of 1 x 2 texels) whose every block of 8 x 8 cells has its own colour.
engine::Texture2D* BlockSkin() {
    auto* skin = engine::Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // A cell is two texels high, so y is halved before it is grouped by eight. Texel (20,
            // 37) falls in column 2 and row 2 and gets red 0.25 and green 0.5.
            int blockColumn = x / 8, blockRow = (y / 2) / 8;
            skin->SetPixel(x, y, Color(blockColumn / 8.0f, blockRow / 4.0f, 0.0f, 1.0f));
        }
    return skin;
}

// Turns a BlockSkin colour back into (row, column). Adding 0.5 rounds to the nearest block, so a
// red of 0.6235, slightly below 5/8, still gives column 5.
std::pair<int, int> BlockOf(const Color& c) {
    return {static_cast<int>(c.g * 4.0f + 0.5f), static_cast<int>(c.r * 8.0f + 0.5f)};
}

TEST_F(CubeTest, ColoursComeOnlyFromTheBodyBlocksOfTheSkin) {
    engine::Texture2D* skin = BlockSkin();
    std::set<std::pair<int, int>> seen;
    // Comparing the set of many draws with the expected one works both ways: no colour may come
    // from another block, and each listed block must turn up.
    for (int i = 0; i < 3000; ++i) seen.insert(BlockOf(game::CubePickupManager::GetColorFromTexture(skin, 1, 2)));
    const std::set<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {3, 0},
                                                     {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(game::CubePickupManager::GetColorFromTexture(nullptr, 1, 2), Color::white());
}

TEST_F(CubeTest, ABurstColoursItsCubesFromTheMaterialsSkinOrWhiteWithout) {
    game::CubePickupManager* cubes = Cubes(0);
    Step();
    auto* material = engine::Material::Create();
    material->SetMainTexture(BlockSkin());
    cubes->SpawnBlocks({0, 50, 0}, material);
    for (auto& cube : cubes->pool) {
        auto [row, column] = BlockOf(cube->material->color());
        EXPECT_NE(row, 2);
        EXPECT_LT(column, 6);
    }
    // 9.5 s outlast the longest lifetime, so the second burst recolours these same ten cubes. Were
    // some still flying, the pool would keep skin colours and the check for white would fail.
    RunFor(9.5f);
    cubes->SpawnBlocks({0, 50, 0}, engine::Material::Create());
    for (auto& cube : cubes->pool) EXPECT_EQ(cube->material->color(), Color::white());
}

TEST_F(CubeTest, TheHudCounterRunsTowardTheBalanceInColourAndSize) {
    engine::Prefs::SetInt("CubesPickup", 100);
    GameObject* hud = Make("CubeCounter");
    auto* audio = hud->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    auto* label = testing_support::rig_detail::Child<engine::Text>(hud, "Label");
    label->color = Color(0.2f, 0.2f, 0.2f, 1.0f);
    GameObject* panelObj = testing_support::rig_detail::ChildObject(hud, "Panel");
    auto* counter = hud->AddComponent<game::CubePickupUI>();
    counter->label = label;
    counter->panel = panelObj->AddComponent<engine::RectTransform>();
    counter->EarningSound = engine::AudioClip::CreateSeconds("earn", 0.1f);
    // The first frame lets the counter take over the stored 100, so the credit below is seen as a
    // change.
    Step();
    EXPECT_EQ(label->text, "x 100");

    engine::AudioSystem::Current().ClearOneShots();
    game::BlockCurrency::Add(10);
    // Three frames catch the counter in mid-run, strictly between 100 and 110.
    Step(3);
    EXPECT_EQ(label->color, Color::green());
    EXPECT_GT(panelObj->transform()->localScale().x, 1.0f);
    EXPECT_GT(counter->currentBalance, 100.0f);
    EXPECT_LT(counter->currentBalance, 110.0f);
    // The comparison is exact on purpose: the running value has to land on the balance, not just
    // come close to it.
    ASSERT_TRUE(RunUntil([&] { return counter->currentBalance == 110.0f; }, 3.0f));
    EXPECT_EQ(label->text, "x 110");
    EXPECT_EQ(label->color, Color(0.2f, 0.2f, 0.2f, 1.0f));
    EXPECT_FLOAT_EQ(counter->velocity, 0.0f);
    int earned = 0;
    for (auto& s : engine::AudioSystem::Current().OneShots()) earned += s.clip == "earn";
    // One sound belongs to the whole run, not to each step of the number.
    EXPECT_EQ(earned, 1);
    // The panel may still be shrinking when the number arrives, so its size gets another second.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(panelObj->transform()->localScale().x, 1.0f);
}

}  // namespace

namespace {

TEST_F(CubeTest, TheStaticLabelShowsTheBalanceEachTimeItIsEnabled) {
    engine::Prefs::SetInt("CubesPickup", 42);
    GameObject* g = Make("CubesLabel");
    // Switched off first, so that enabling happens once both components are in place.
    g->SetActive(false);
    auto* text = g->AddComponent<engine::Text>();
    g->AddComponent<game::CubesAmountText>();
    g->SetActive(true);
    EXPECT_EQ(text->text, "x 42");
    game::BlockCurrency::Add(8);
    // The label doesn't follow the balance while enabled; the credit shows after the next off and
    // on.
    EXPECT_EQ(text->text, "x 42");
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(text->text, "x 50");
}

}  // namespace
