/*
 * Checks two radars against hand-worked positions: one that keeps a scene object as blip for each
 * enemy, and an immediate-mode one that turns world positions into points on a square. In the
 * first fixture the radar survives scene loads while the player and the enemy container do not, so
 * a test that enters another scene must call Level() before it adds enemies. Blips come after the
 * wait that follows a load, or at once through ConfigureTheRadar(), and later frames move, turn or
 * hide them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "flow/TutorialRig.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/NavBlipReference.h"
#include "game/flow/NewRadarScript.h"
#include "game/flow/Radar.h"
#include "game/flow/RadarScalingScript.h"

namespace {

using engine::Vector3;

// Each call makes a new sprite, so pictures of the same size can still be told apart by address.
engine::Sprite* Picture() { return engine::Sprite::Create(nullptr, engine::Rect(0, 0, 8, 8)); }

/// A mission level's player and enemy container, and the HUD radar kept across scenes as the
/// interface root keeps it.
class RadarTest : public testing_support::FlowScenesFixture {
protected:
    RadarTest() {
        Enter("Level4");
        engine::GameObject* holder = Make("radar_panel");
        // The disc and the compass hang under this object and survive a load with it, which keeps
        // the fixture's radar and compass pointers valid after Enter().
        engine::Object::DontDestroyOnLoad(holder);
        engine::GameObject* disc = Child(holder, "Radar");
        auto* image = disc->AddComponent<engine::Image>();
        compass = Child(holder, "Compass")->AddComponent<engine::Image>();
        blip = Picture();
        up = Picture();
        down = Picture();
        radar = disc->AddComponent<game::NewRadarScript>();
        radar->navRadar = image;
        radar->navCompass = compass;
        radar->navSprites = blip;
        radar->upArrow = up;
        radar->downArrow = down;
        radar->distance = 30;
        radar->heightToCheck = 5.0f;
        radar->timeForChecking = 0.25f;
        radar->mapRotation = true;
        Level();
    }
    /// The level's own objects: the player at the origin and an empty container.
    void Level() {
        player = Make("Player")->AddComponent<game::FPSPlayer>();
        // The script is off, so the player serves as a position and a heading that the tests set
        // by hand.
        player->SetEnabled(false);
        container = Make("Enemies")->AddComponent<game::EnemyManager>();
    }
    // The radar finds its targets among the container's children, so an enemy has to be made under
    // it. While the player stands at the origin, the world position is also the offset the radar
    // shows.
    engine::GameObject* Enemy(const std::string& name, const Vector3& at) {
        engine::GameObject* e = Child(container->gameObject(), name);
        e->transform()->SetPosition(at);
        return e;
    }
    // A blip carries its target's name, so names must differ within a test. The result is null
    // when the radar has no such blip.
    engine::Transform* BlipOf(const std::string& target) {
        return radar->transform()->Find("NavMesh_" + target);
    }
    /// Past the radar's 1 s wait after the load.
    void Configure() { RunFor(1.1f); }

    engine::Image* compass = nullptr;
    engine::Sprite *blip = nullptr, *up = nullptr, *down = nullptr;
    game::NewRadarScript* radar = nullptr;
    game::FPSPlayer* player = nullptr;
    game::EnemyManager* container = nullptr;
};

TEST_F(RadarTest, OneBlipPerEnemyAroundThePlayerOnceTheWaitIsOver) {
    Enemy("Soldier", {10, 0, 20});
    Enemy("Spider", {-5, 1, -3});
    // 0.9 s falls short of the 1 s wait, and the further 1.1 s in Configure() goes well past it.
    RunFor(0.9f);
    EXPECT_EQ(radar->transform()->childCount(), 0);
    EXPECT_FALSE(radar->activeRadar);
    Configure();
    ASSERT_TRUE(radar->activeRadar);
    engine::Transform* soldier = BlipOf("Soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->localPosition(), Vector3(10, 20, 0)) << "x to the right, the world's z upward";
    EXPECT_EQ(soldier->localScale(), Vector3(0.05f, 0.05f, 0.05f));
    auto* picture = soldier->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite.Alive(), blip);
    auto* reference = soldier->gameObject()->GetComponent<game::NavBlipReference>();
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->m_NavBlipReference.Alive(), container->transform()->Find("Soldier"));
    engine::Transform* arrow = soldier->Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    // The Spider's height of 1 plays no part in the place of its blip: x -5 and z -3 become x -5
    // and y -3.
    EXPECT_EQ(BlipOf("Spider")->localPosition(), Vector3(-5, -3, 0));
}

TEST_F(RadarTest, OutOfRangeBlipsSitOnTheRimOrHide) {
    struct Case {
        const char* name;
        bool edge;
        Vector3 at;
        bool shown;
        Vector3 onRadar;
    };
    // A pinned blip keeps its direction and is pulled in to the range of 30. For example (-40,
    // -30) is 50 long, and times 30/50 it becomes (-24, -18).
    const Case cases[] = {
        {"within range", false, {6, 0, 8}, true, {6, 8, 0}},
        {"past the range, pinned", true, {0, 0, 50}, true, {0, 30, 0}},
        {"past the range, diagonal", true, {-40, 0, -30}, true, {-24, -18, 0}},
        {"past the range, not pinned", false, {0, 0, 50}, false, {}},
    };
    Step();  // the radar's own start
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        radar->shouldEdge = c.edge;
        // A new name for each case keeps BlipOf() from finding the blip of an earlier target.
        std::string name = "E" + std::to_string(n++);
        // The target is in range while the radar is configured and moves afterwards, so the case
        // covers the update of a blip that already exists.
        engine::GameObject* target = Enemy(name, {0, 0, 5});
        radar->ConfigureTheRadar();
        target->transform()->SetPosition(c.at);
        Step();
        engine::Transform* b = BlipOf(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gameObject()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(b->localPosition().x, c.onRadar.x, 1e-4f);
            EXPECT_NEAR(b->localPosition().y, c.onRadar.y, 1e-4f);
        }
        engine::Object::Destroy(target);
        // The blip is hidden and not destroyed when its target goes, so b can still be read after
        // this step.
        Step();
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "a blip whose target is gone hides";
    }
}

TEST_F(RadarTest, TargetsFarAboveOrBelowShowAsArrows) {
    // With a height limit of 5, the targets 10 above and 10 below turn into arrows and the one 3
    // above does not.
    Enemy("High", {0, 10, 5});
    Enemy("Near", {3, 3, 5});
    Enemy("Low", {-3, -10, 5});
    Configure();
    // The fixture sets timeForChecking to 0.25 s, so 0.3 s leaves room for a height check.
    RunFor(0.3f);
    // The arrow is a child of the blip and would vanish with it. So the blip object stays active,
    // and the switch turns the arrow object on and the blip's own image component off.
    auto arrowOf = [&](const char* name) { return BlipOf(name)->Find("Arrow")->gameObject(); };
    auto pictureOf = [&](const char* name) {
        return BlipOf(name)->gameObject()->GetComponent<engine::Image>();
    };
    EXPECT_TRUE(arrowOf("High")->activeSelf());
    EXPECT_FALSE(pictureOf("High")->enabled());
    EXPECT_EQ(arrowOf("High")->GetComponent<engine::Image>()->sprite.Alive(), up);
    EXPECT_FALSE(arrowOf("Near")->activeSelf()) << "3 units above stays a blip";
    EXPECT_TRUE(pictureOf("Near")->enabled());
    EXPECT_TRUE(arrowOf("Low")->activeSelf());
    EXPECT_EQ(arrowOf("Low")->GetComponent<engine::Image>()->sprite.Alive(), down);
    // The player climbs up to the high one: a blip again.
    player->transform()->SetPosition({0, 9, 0});
    // At height 9 the player is 1 unit below High, which is within the limit of 5.
    RunFor(0.3f);
    EXPECT_FALSE(arrowOf("High")->activeSelf());
    EXPECT_TRUE(pictureOf("High")->enabled());
}

TEST_F(RadarTest, TheRadarTurnsWithThePlayerAndBlipsStayUpright) {
    Enemy("Soldier", {0, 0, 10});
    Configure();
    player->transform()->SetEulerAngles({0, 90, 0});
    Step();
    EXPECT_NEAR(radar->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // The blip hangs under the disc that has just turned by 90 degrees, so a world angle of 0
    // means that it was turned back by the same amount.
    EXPECT_NEAR(BlipOf("Soldier")->eulerAngles().z, 0.0f, 1e-3f);
    radar->mapRotation = false;
    Step();
    // A turn of -90 degrees reads back as 270.
    EXPECT_NEAR(compass->transform()->eulerAngles().z, 270.0f, 1e-3f) << "the compass turns the other way";
}

TEST_F(RadarTest, OnlyMissionTutorialAndExtensionScenesGetBlips) {
    struct Case {
        const char* scene;
        bool blips;
    };
    // The scenes without a radar come first: the radar leaves earlier blips alone there.
    for (const Case& c : {Case{"Menu", false}, Case{"LevelSelect", false}, Case{"LevelExt-3", true},
                          Case{"Tutorial", true}, Case{"Level1", true}}) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        // The former player and container went with the former scene, so both pointers must be
        // renewed before Enemy() uses the container.
        Level();
        Enemy("Soldier", {1, 0, 1});
        Configure();
        EXPECT_EQ(radar->activeRadar, c.blips);
        EXPECT_EQ(BlipOf("Soldier") != nullptr, c.blips);
    }
}

TEST_F(RadarTest, EachLoadStartsOverAndClearsTheOldBlips) {
    Enemy("Old", {1, 0, 1});
    Configure();
    ASSERT_NE(BlipOf("Old"), nullptr);
    Enter("LevelExt-3");
    EXPECT_FALSE(radar->activeRadar);
    Level();
    Enemy("New", {2, 0, 2});
    Configure();
    EXPECT_EQ(BlipOf("Old"), nullptr);
    EXPECT_NE(BlipOf("New"), nullptr);
    // A single child shows that the old blip was removed and not just hidden.
    EXPECT_EQ(radar->transform()->childCount(), 1);
}

TEST_F(RadarTest, WithoutAPlayerTheRadarStaysInactive) {
    // The player goes before the wait is over, so the radar finds none when it comes to set itself
    // up, although an enemy is there.
    engine::Object::Destroy(player->gameObject());
    Enemy("Soldier", {1, 0, 1});
    Configure();
    EXPECT_FALSE(radar->activeRadar);
    EXPECT_EQ(radar->transform()->childCount(), 0);
}

TEST_F(RadarTest, TheRangeFollowsTheScreenWidth) {
    struct Case {
        int width;
        int range;
    };
    // The expected ranges fit a factor of width / 414 cut to one decimal: 1080 / 414 = 2.608 gives
    // 2.6 × 30 = 78, and 320 / 414 = 0.773 gives 0.7 × 30 = 21.
    for (const Case& c : {Case{414, 30}, Case{1080, 78}, Case{320, 21}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, 800);
        // Back to 30 for each case, so that the result of one width is not the base of the next.
        radar->distance = 30;
        auto* scaling = Make("Scaling")->AddComponent<game::RadarScalingScript>();
        scaling->m_RadarDistance = radar;
        Step();
        EXPECT_EQ(radar->Distance(), c.range);
    }
}

/// The older radar drawn with the immediate-mode GUI.
class ImmediateRadarTest : public testing_support::FlowScenesFixture {
protected:
    ImmediateRadarTest() {
        engine::Screen::SetResolution(1000, 800);
        player = Make("Player");
        // The player stands away from the origin, so a conversion that left out its position would
        // give wrong points.
        player->transform()->SetPosition({10, 0, 10});
        radar = Make("Radar")->AddComponent<game::Radar>();
        radar->Player = player;
    }
    engine::GameObject* player = nullptr;
    game::Radar* radar = nullptr;
};

TEST_F(ImmediateRadarTest, TheSquareSitsWhereItsAlignmentSays) {
    using A = game::Radar::Alignment;
    struct Case {
        A alignment;
        engine::Vector2 corner;
    };
    // On a screen of 1000 by 800 the square is 250 wide, and the offset is added to the aligned
    // corner. Right gives 1000 - 250 + 5 = 755, bottom 800 - 250 + 7 = 557 and middle 500 - 125 +
    // 5 = 380.
    const Case cases[] = {{A::None, {5, 7}},         {A::LeftTop, {5, 7}},      {A::RightTop, {755, 7}},
                          {A::LeftBot, {5, 557}},    {A::RightBot, {755, 557}}, {A::MiddleTop, {380, 7}},
                          {A::MiddleBot, {380, 557}}};
    radar->PositionOffset = {5, 7};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        radar->PositionAlignment = c.alignment;
        Step();
        EXPECT_EQ(radar->Size, 250.0f);
        EXPECT_EQ(radar->inposition, c.corner);
    }
}

TEST_F(ImmediateRadarTest, WorldPositionsMapAroundThePlayerWithNorthUp) {
    radar->PositionAlignment = game::Radar::Alignment::LeftTop;
    Step();
    // The target is 10 east and 20 north of the player, and the middle of the square is at 125.
    // East adds, 125 + 10 = 135, and north subtracts, 125 - 20 = 105, because y grows downward on
    // the screen.
    EXPECT_EQ(radar->ConvertToNavPosition({20, 0, 30}), engine::Vector2(135, 105));
    radar->Scale = 2.0f;
    // The scale divides the offset: at 2 the target is 5 and 10 away from the middle, which gives
    // 130 and 115.
    EXPECT_EQ(radar->ConvertToNavPosition({20, 0, 30}), engine::Vector2(130, 115));
    radar->Scale = 0.0f;
    radar->Player = nullptr;
    Step();
    EXPECT_EQ(radar->Scale, 1.0f) << "a scale of 0 or less reads as 1";
    EXPECT_EQ(radar->Player.Alive(), radar->gameObject()) << "its own object stands in for the player";
}

}  // namespace
