/*
 * Drives damage through the two kinds of target, Stats with its events, power-ups and head-shot
 * slow motion, and CharacterDamage with its sight range, red flash and death burst. Both scale
 * with the difficulty service at start and again on a RecalculateDifficulty message. Fixtures
 * build the locator first, then the services, then the target, and step a frame so that start-up
 * code has run before the first hit. The PowerUp fields are static and shared by all tests, so a
 * test that sets them puts them back to zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/IHeadshotHud.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/RemoveBody.h"
#include "weapons/CombatRig.h"

namespace testing_support {

/// Stand-in for the UI root's head-shot marker.
class FakeHeadshotHud : public engine::MonoBehaviour, public game::IHeadshotHud {
    VANTREL_TYPE(FakeHeadshotHud, engine::MonoBehaviour)

    engine::Ref<GameObject> canvas;
    GameObject* HeadshotCanvas() override { return canvas.Alive(); }

private:
    // Joins the locator on waking, so the locator has to exist before this component is added.
    void Awake() override { game::Locator::Add(this); }
};

}  // namespace testing_support

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using testing_support::FakeDifficulty;

// Skips objects that are already destroyed but may still be listed among the roots.
int CountRoots(engine::Scene& scene, const std::string& name) {
    int n = 0;
    for (GameObject* g : scene.GetRootGameObjects())
        if (g->name == name && !g->IsDestroyed()) ++n;
    return n;
}

class StatsTest : public testing_support::CombatFixture {
protected:
    StatsTest() { engine::TypeRegistry::Instance().Register<testing_support::FakeHeadshotHud>(); }
    /// An enemy after its first frame, counting its events.
    game::Stats* Counted(float health) {
        // The listeners are attached before the first frame, so events raised during start-up
        // would be counted too. The counters aren't reset here; a test that calls this repeatedly
        // does that itself.
        Services();
        game::Stats* s = Enemy("Enemy", {0, 0, 0}, health);
        s->onDamageTaken().AddListener([this] { ++taken; });
        s->onNoMoreHealth().AddListener([this] { ++empty; });
        Step();
        return s;
    }
    int taken = 0, empty = 0;
};

TEST_F(StatsTest, DamageIsScaledByThePowerUpsAndStopsAtZero) {
    struct Case {
        const char* name;
        float health;
        int bullet, bulletRIP;
        float hit;
        float left;
        int taken, empty;
    };
    // The bonuses add up instead of multiplying: bullet gives 20 * 1.25 = 25, rip 20 * 1.5 = 30,
    // and both 20 * 1.75 = 35, leaving 65. Multiplied, they would take 37.5.
    const Case cases[] = {
        {"a plain hit", 100, 0, 0, 60, 40, 1, 0},
        {"the bullet power-up", 100, 1, 0, 20, 75, 1, 0},
        {"the rip power-up", 100, 0, 1, 20, 70, 1, 0},
        {"both damage power-ups", 100, 1, 1, 20, 65, 1, 0},
        {"a killing hit raises both events once", 30, 0, 0, 50, 0, 1, 1},
        {"an exact kill", 40, 0, 0, 40, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taken = empty = 0;
        game::Stats* s = Counted(c.health);
        game::PowerUp::bullet = c.bullet;
        game::PowerUp::bulletRIP = c.bulletRIP;
        s->Damage(c.hit, {}, {});
        EXPECT_FLOAT_EQ(s->Health(), c.left);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(empty, c.empty);
        EXPECT_EQ(s->Alive(), c.left != 0.0f);
        // A dead target takes nothing more and raises nothing.
        if (!s->Alive()) {
            s->Damage(10, {}, {});
            EXPECT_EQ(s->Health(), 0.0f);
            EXPECT_EQ(taken, c.taken);
            EXPECT_EQ(empty, c.empty);
        }
        game::PowerUp::bullet = game::PowerUp::bulletRIP = 0;
        // The enemy is removed and a frame run, so the next case starts without it.
        engine::Object::Destroy(s->gameObject());
        Step();
    }
}

TEST_F(StatsTest, OnlyAnEnemyWithADamageSubscriberShowsTheDamageText) {
    game::Stats* s = Counted(100);
    GameObject* cbt = Make("CBT");
    cbt->AddComponent<engine::Text>();
    cbt->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    cbt->SetActive(false);
    s->CBTprefab = cbt;
    testing_support::rig_detail::ChildObject(s->gameObject(), "DamageCanvas");
    // Nobody listens to onDamage yet, so the canvas stays empty although the hit counts.
    s->Damage(10, {}, {});
    EXPECT_EQ(s->transform()->Find("DamageCanvas")->childCount(), 0);

    float received = 0.0f;
    Vector3 direction, position;
    s->onDamage.Add([&](float amount, Vector3 d, Vector3 p) { received = amount, direction = d, position = p; });
    game::PowerUp::bullet = 1;
    s->Damage(30, {0, 0, 1}, {4, 5, 6});
    // Reset right after the hit, because a failing ASSERT further down would leave the test with
    // the power-up still set.
    game::PowerUp::bullet = 0;
    // The subscriber gets the scaled amount, 30 * 1.25 = 37.5, and the text on the canvas shows
    // the same number.
    EXPECT_FLOAT_EQ(received, 37.5f);
    EXPECT_EQ(direction, Vector3(0, 0, 1));
    EXPECT_EQ(position, Vector3(4, 5, 6));
    engine::Transform* canvas = s->transform()->Find("DamageCanvas");
    ASSERT_EQ(canvas->childCount(), 1);
    engine::Transform* shown = canvas->GetChild(0);
    EXPECT_EQ(shown->gameObject()->GetComponent<engine::Text>()->text, "37.5");
    EXPECT_EQ(shown->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    RunFor(0.5f);
    EXPECT_EQ(canvas->childCount(), 0);
}

// Slow motion needs a head shot first and then a hit larger than the health it leaves. The flag
// set by HeadShot::Hit isn't used up, so a later body hit starts it again.
TEST_F(StatsTest, AfterAHeadShotEveryHitLargerThanWhatIsLeftStartsSlowMotion) {
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    BuildPlayer({0, 0, 0});
    GameObject* ui = Make("HeadshotHud");
    auto* hud = ui->AddComponent<testing_support::FakeHeadshotHud>();
    hud->canvas = testing_support::rig_detail::ChildObject(ui, "HeadshotCanvas", false);
    game::Stats* s = Enemy("Enemy", {5, 1, 5}, 1000);
    auto* head = testing_support::rig_detail::Child<game::HeadShot>(s->gameObject(), "Head");
    s->hShot = head;
    Settle();
    ASSERT_EQ(head->curEnemyDmg.get(), s);

    // Hits smaller than what they leave never start it.
    for (int i = 0; i < 10; ++i) s->Damage(10, {}, {});
    EXPECT_FALSE(rig.fps->bulletTimeActive);

    head->Hit();
    EXPECT_TRUE(head->isHeadShot);
    EXPECT_TRUE(hud->canvas->activeSelf());
    s->health = 100;
    // Leaves 40 of 100, less than the 60 just dealt.
    s->Damage(60, {}, {});
    EXPECT_TRUE(rig.fps->bulletTimeActive);
    // Waits for the first slow motion to end; otherwise the last check could be met by it instead
    // of by the second hit.
    ASSERT_TRUE(RunUntil([&] { return !rig.fps->bulletTimeActive; }, 5.0f));
    s->Damage(39, {}, {});  // leaves 1: larger than what is left
    EXPECT_TRUE(rig.fps->bulletTimeActive);
}

TEST_F(StatsTest, DifficultyScalesHealthAtStartAndOnRecalculation) {
    Services();
    auto* difficulty = Make("Difficulty")->AddComponent<FakeDifficulty>();
    difficulty->current = 1.2f;
    game::Stats* s = Enemy("Enemy", {0, 0, 0}, 50);
    Step();
    // 50 * 1.2 = 60: current health is scaled, while the maximum keeps its unscaled 50.
    EXPECT_FLOAT_EQ(s->Health(), 60.0f);
    EXPECT_FLOAT_EQ(s->MaxHealth(), 50.0f);

    struct Case {
        const char* name;
        float health, previous, current, expected;
    };
    // Rescaling divides by the previous factor and multiplies by the current one, so 50 becomes
    // about 45.83. A previous factor of 0 must leave health alone, since dividing by it would give
    // infinity.
    const Case cases[] = {
        {"one step down", 50, 1.2f, 1.1f, 50 / 1.2f * 1.1f},
        {"a dead enemy stays dead", 0, 1.2f, 1.1f, 0},
        {"no step above the highest: unchanged", 50, 0.0f, 1.4f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->health = c.health;
        difficulty->previous = c.previous;
        difficulty->current = c.current;
        s->SendMessage("RecalculateDifficulty");
        EXPECT_FLOAT_EQ(s->Health(), c.expected);
        EXPECT_TRUE(std::isfinite(s->Health()));
    }
}

class CharacterDamageTest : public testing_support::CombatFixture {
protected:
    /// A soldier with a gun to drop, a brain and a cube manager, after its first frame.
    game::CharacterDamage* Ready(float hitPoints = 100.0f) {
        // Cubes also creates the locator, so it comes before the soldier.
        cubes = Cubes(0);
        soldier = Soldier("Soldier", {0, 0, 0}, hitPoints);
        sight = soldier->gameObject()->AddComponent<testing_support::FakeSight>();
        GameObject* body = Make("DeadBody");
        // Body and gun stay inactive as templates; what a death drops is a copy, named
        // "Gun(Clone)".
        body->SetActive(false);
        body->AddComponent<game::RemoveBody>()->GunPickup = gun = Make("Gun");
        gun->SetActive(false);
        soldier->deadReplacement = body->transform();
        // Moved away from the origin, so that a gun dropped at the soldier's place can be told
        // from one left at zero.
        soldier->transform()->SetPosition({3, 0, 0});
        Step();
        return soldier;
    }
    // Counts scene roots, so a gun still attached to a body isn't included.
    int Guns() { return CountRoots(Scene(), "Gun(Clone)"); }

    game::CubePickupManager* cubes = nullptr;
    game::CharacterDamage* soldier = nullptr;
    testing_support::FakeSight* sight = nullptr;
    GameObject* gun = nullptr;
};

TEST_F(CharacterDamageTest, EveryHitTriplesTheSightRangeAndFlashesRed) {
    Ready(1000);
    auto* skin = soldier->m_SkinnedMeshRenderer.get();
    ASSERT_NE(skin, nullptr);
    skin->material()->SetColor(Color(0.3f, 0.4f, 0.5f, 1));
    soldier->OriginalColour = Color(0.3f, 0.4f, 0.5f, 1);
    for (int i = 0; i < 3; ++i) soldier->ApplyDamage(10, {}, {});
    // Three hits triple the range three times: 10 * 27 = 270.
    EXPECT_FLOAT_EQ(sight->range, 270.0f);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 970.0f);
    EXPECT_EQ(skin->material()->color(), Color::red());
    RunFor(0.6f);
    EXPECT_EQ(skin->material()->color(), Color(0.3f, 0.4f, 0.5f, 1));
    // However often it is hit, the range stays usable as a ray length.
    sight->range = 1e38f;
    soldier->ApplyDamage(10, {}, {});
    EXPECT_TRUE(std::isfinite(sight->range));
}

// A kill by damage and one or two Die messages may fall into the same frame, yet there must be one
// burst of ten cubes and one gun. Die works at full health.
TEST_F(CharacterDamageTest, DeathBurstsIntoCubesDropsTheGunAndRemovesTheSoldierOnce) {
    struct Case {
        const char* name;
        bool lethalHit, killZone, secondKillZone;
    };
    const Case cases[] = {
        {"a killing hit", true, false, false},
        {"a kill zone at full health", false, true, false},
        {"a killing hit and a kill zone in one frame", true, true, false},
        {"two colliders in a kill zone in one frame", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case keeps guns and cubes of the last one out of the counts.
        RestartEngine();
        Ready();
        engine::Ref<GameObject> body = soldier->gameObject();
        if (c.lethalHit) soldier->ApplyDamage(150, {}, {});
        if (c.killZone) body->SendMessage("Die");
        if (c.secondKillZone) body->SendMessage("Die");
        EXPECT_EQ(ActiveCubes(cubes), 10);
        EXPECT_EQ(cubes->pool.size(), 10u);
        EXPECT_EQ(Guns(), 1);
        EXPECT_FALSE(body);
        Step();
        // Counted again after a frame, in case the delayed part of the removal drops a second gun.
        EXPECT_EQ(Guns(), 1);
        for (GameObject* g : Scene().GetRootGameObjects())
            if (g->name == "Gun(Clone)") {
                // The gun appears 2 units above the soldier, who stood at (3, 0, 0).
                EXPECT_EQ(g->transform()->position(), Vector3(3, 2, 0));
            }
    }
}

TEST_F(CharacterDamageTest, NotParentRemovesTheParentAndAMissingSkinSkipsOnlyTheBurst) {
    Ready();
    GameObject* squad = Make("Squad");
    soldier->transform()->SetParent(squad->transform());
    soldier->notParent = true;
    engine::Object::Destroy(soldier->m_SkinnedMeshRenderer.get());
    // With the skin gone there is no material to colour cubes from, so the burst is left out; the
    // gun and the removal still follow.
    soldier->m_SkinnedMeshRenderer = nullptr;
    soldier->ApplyDamage(100, {}, {});
    // With notParent set, the death removes the soldier's parent object.
    EXPECT_TRUE(squad->IsDestroyed());
    EXPECT_EQ(ActiveCubes(cubes), 0);
    EXPECT_EQ(Guns(), 1);
}

TEST_F(CharacterDamageTest, DifficultyScalesHitPointsOnceAndTheRescaleFollowsIt) {
    Services();
    auto* difficulty = Make("Difficulty")->AddComponent<FakeDifficulty>();
    // Set before Ready, whose first frame applies the factor. 100 becomes 120, where scaling twice
    // would give 144; the later message gives 120 / 1.2 * 1.1 = 110.
    difficulty->current = 1.2f;
    Ready(100);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 120.0f);
    difficulty->previous = 1.2f;
    difficulty->current = 1.1f;
    soldier->SendMessage("RecalculateDifficulty");
    EXPECT_FLOAT_EQ(soldier->hitPoints, 110.0f);
}

TEST_F(CharacterDamageTest, ADeadBodyRemovesItselfAfterItsStayAndLeavesTheGun) {
    Services();
    GameObject* body = Make("Body");
    auto* remove = body->AddComponent<game::RemoveBody>();
    GameObject* pickup = testing_support::rig_detail::ChildObject(body, "GunPickup");
    remove->GunPickup = pickup;
    RunFor(14.9f);
    EXPECT_FALSE(body->IsDestroyed());
    // The two runs end at 14.9 s and 15.1 s and so bracket the moment of removal.
    RunFor(0.2f);
    EXPECT_TRUE(body->IsDestroyed());
    EXPECT_FALSE(pickup->IsDestroyed());
    // The pickup has to be detached before the body goes, or it would be destroyed along with its
    // parent.
    EXPECT_EQ(pickup->transform()->parent(), nullptr);
}

}  // namespace
