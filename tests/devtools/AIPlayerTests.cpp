// The test bot on a player built from code: off in normal play, the sensor grid it builds when it
// switches on, its decisions by what it senses, its weapon switching and its answers to the
// death popups.
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/devtools/AIPlayer.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/devtools/GridObjectController.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/flow/UIManager.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/UIRemoveAdsGameplay.h"
#include "game/player/InputControl.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/PlayerWeapons.h"
#include "weapons/WeaponRig.h"

namespace game {

/// Reaches the bot's working state, which only its own frame drives in play.
class AIPlayerProbe {
public:
    explicit AIPlayerProbe(AIPlayer& bot) : bot(bot) {}

    float& distanceToEnemy() { return bot.distanceToEnemy; }
    bool& targetFlies() { return bot.targetFlies; }
    float& distanceToTarget() { return bot.distanceToTarget; }
    float& remainingDistanceToTarget() { return bot.remainingDistanceToTarget; }
    float& distanceToHealthPickup() { return bot.distanceToHealthPickup; }
    engine::Vector3& direction() { return bot.direction; }
    void SetHealthPickup(engine::GameObject* pickup) {
        bot.closestHeathPickup = pickup;
        bot.healthPickups = {engine::Ref<engine::GameObject>(pickup)};
    }
    void SetWeaponPickup(engine::GameObject* pickup, float squaredDistance) {
        bot.closestWeaponPickup = pickup;
        bot.weaponPickups = {engine::Ref<engine::GameObject>(pickup)};
        bot.distanceToWeaponPickup = squaredDistance;
    }
    void SetActiveWeapon(Weapon* w) { bot.activeWeapon = w; }
    /// With the agent off, the decision keeps the path length it is given.
    void Decide() {
        if (engine::NavMeshAgent* a = bot.agent.Alive()) a->SetEnabled(false);
        bot.stateMachine();
    }
    void FiringCheck() { bot.raycastTarget(); }
    void WeaponChoice() {
        bot.currentWeaponNoEmpty = bot.checkAmmo();
        Weapon* w = bot.PlayerActiveWeapon();
        bot.isMelee = w && AIPlayer::IsMeleeWeapon(w->id);
        bot.WeaponsStatus();
    }
    void AnswerPopups() { bot.playerStatus(); }
    void SearchAndSelect() {
        bot.findObjects();
        bot.selectClosestTarget();
    }
    /// One step of the chase towards `goal` from beside an edge of the mesh.
    void ChaseFromAnEdge(engine::Transform* goal, bool flies) {
        bot.aiState = AIPlayer::AIState::Chase;
        bot.target = goal;
        bot.targetCollider = nullptr;
        bot.targetFlies = flies;
        bot.chaseGoalSet = false;
        bot.AIIsOnOffMeshLink = true;
        bot.MoveByState();
    }
    engine::Vector3 AimPoint() const { return bot.AimPoint(); }
    bool OnTarget(const engine::GameObject* g) const { return bot.OnTarget(g); }

    AIPlayer& bot;
};

}  // namespace game

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AIPlayer;
using State = game::AIPlayer::AIState;

class AIPlayerTest : public testing_support::WeaponFixture {
protected:
    AIPlayerTest() { game::RegisterDevtoolsTypes(engine::TypeRegistry::Instance()); }
    ~AIPlayerTest() override { game::UIManager::instance = nullptr; }

    /// The armed player with the bot on its object, past its start (which leaves it off).
    AIPlayer* Bot(bool switchOn = true) {
        Unarmed();
        Rifle(game::WeaponID::M4);
        Arm();
        rig.player->AddComponent<engine::NavMeshAgent>()->SetEnabled(false);
        AIPlayer* bot = rig.player->AddComponent<AIPlayer>();
        Step();
        Take(game::WeaponID::M4);
        if (switchOn) bot->SwitchOn();
        return bot;
    }
};

TEST_F(AIPlayerTest, InNormalPlayTheBotStaysOffBuildsNothingAndLeavesThePlayerInControl) {
    AIPlayer* bot = Bot(false);
    Step(10);
    EXPECT_FALSE(bot->IsActive());
    EXPECT_EQ(bot->GridPivot(), nullptr);
    EXPECT_TRUE(rig.input->enabled()) << "the player's own input stays on";
    EXPECT_FALSE(rig.body->isKinematic());
}

TEST_F(AIPlayerTest, SwitchingOnBuildsTheNineCellGridUnderTheBotAndItFollowsTheBot) {
    AIPlayer* bot = Bot();
    engine::Transform* pivot = bot->GridPivot();
    ASSERT_NE(pivot, nullptr) << "built at switch-on, before the first active frame moves it";
    EXPECT_EQ(pivot->gameObject()->name, "Grid");
    EXPECT_EQ(pivot->parent(), rig.player->transform());
    ASSERT_EQ(pivot->childCount(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        GameObject* cell = bot->GridCell(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->name, "gridOBJ" + std::to_string(i));
        EXPECT_EQ(cell->layer, 2) << "kept out of the bot's own line-of-sight ray";
        auto* box = cell->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        EXPECT_EQ(cell->GetComponent<game::GridObjectController>()->index, i);
        Vector3 offset = cell->transform()->localPosition();
        EXPECT_NEAR(offset.x, static_cast<float>(AIPlayer::gridX[static_cast<size_t>(i)]) * bot->gridSize, 1e-4f);
        EXPECT_NEAR(offset.z, static_cast<float>(AIPlayer::gridZ[static_cast<size_t>(i)]) * bot->gridSize, 1e-4f);
    }
    EXPECT_FALSE(rig.input->enabled()) << "the bot takes the player's input out of play";
    EXPECT_TRUE(rig.body->isKinematic());
    Step(5);
    EXPECT_LT(Vector3::Distance(pivot->position(), rig.player->transform()->position()), 1e-3f);
}

TEST(GridObjectControllerTest, TheCellNumberComesFromTheNameAfterItsPrefix) {
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"gridOBJ0", 0}, {"gridOBJ3", 3}, {"gridOBJ8", 8}, {"gridOBJ9", -1},
                 {"gridOBJ", -1}, {"gridOBJx", -1}, {"Grid", -1},    {"gridOBJ-1", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::GridObjectController::IndexFromName(c.name), c.index);
    }
}

TEST_F(AIPlayerTest, ACellRecordsWhatEntersAndAnyLeavingColliderEmptiesItsSlot) {
    AIPlayer* bot = Bot();
    Step();
    Vector3 centre = bot->GridCell(8)->transform()->position();
    auto solid = [&](const std::string& name, const Vector3& at) {
        GameObject* g = Make(name);
        g->tag = "Enemy";
        g->transform()->SetPosition(at);
        g->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* rb = g->AddComponent<engine::Rigidbody>();
        rb->SetIsKinematic(true);
        return g;
    };
    GameObject* first = solid("First", centre + Vector3(0, 0.5f, 0));
    Step(3);
    EXPECT_EQ(bot->detectionArray[8].Alive(), first);
    GameObject* second = solid("Second", centre + Vector3(0, 0.5f, 0.2f));
    Step(3);
    EXPECT_EQ(bot->detectionArray[8].Alive(), second);
    second->transform()->SetPosition(centre + Vector3(0, 30, 0));
    Step(3);
    EXPECT_EQ(bot->detectionArray[8].Alive(), nullptr) << "emptied although the first is still inside";
}

TEST_F(AIPlayerTest, TheStateFollowsTheSensedDistancesSquaredAgainstSquaredThresholds) {
    AIPlayer* bot = Bot();
    ASSERT_EQ(bot->safeMinimumDistance, 12.0f) << "the arenas are some 50 units across";
    game::AIPlayerProbe probe(*bot);
    GameObject* enemy = Make("Enemy");
    bot->target = enemy->transform();
    GameObject* health = Make("Health");
    struct Case {
        const char* what;
        State before;
        float straight;  ///< straight-line distance to the enemy, units
        float path;      ///< path length to the target, units
        bool healthNear;
        State after;
    } cases[] = {
        {"an enemy 300 away by path is chased", State::Idle, 300, 300, false, State::Chase},
        {"an enemy 20 away is attacked", State::Idle, 20, 20, false, State::Attack},
        {"beyond the listen radius the bot idles", State::Chase, 360, 360, false, State::Idle},
        {"exactly at the listen radius the state stands", State::Chase, 450, 350, false, State::Chase},
        {"a near health pickup with no enemy near", State::Idle, 450, 450, true, State::PickupHealthMode},
        {"a near health pickup with an enemy just beyond the safe distance", State::Idle, 13, 20, true,
         State::PickupHealthMode},
        {"an enemy within the safe distance is fought, not walked past", State::Idle, 11, 11, true, State::Attack},
        {"an enemy within the safe distance but far by path is chased", State::Idle, 11, 40, true, State::Chase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot->aiState = c.before;
        probe.distanceToEnemy() = c.straight * c.straight;
        probe.distanceToTarget() = c.path;
        probe.distanceToHealthPickup() = c.healthNear ? 25.0f : engine::Mathf::Infinity;
        probe.SetHealthPickup(c.healthNear ? health : nullptr);
        probe.Decide();
        EXPECT_EQ(bot->aiState, c.after);
    }
}

// Offline the yard hands out rounds only in the guns it drops: with every gun empty the bot
// leaves the fight for the nearest one, however far it lies and whoever is near; with rounds left
// anywhere, loaded or in reserve, it fights on.
TEST_F(AIPlayerTest, WithEveryGunEmptyTheBotFetchesADroppedGunInsteadOfFighting) {
    AIPlayer* bot = Bot();
    game::AIPlayerProbe probe(*bot);
    bot->target = Make("Enemy")->transform();
    GameObject* dropped = Make("WeaponPickup");
    dropped->transform()->SetPosition({40, 0, 0});  // four times the usual pickup range
    game::Weapon* gun = Active();
    ASSERT_EQ(gun->id, game::WeaponID::M4);
    struct Case {
        const char* what;
        int loaded, reserve;
        State after;
    } cases[] = {
        {"rounds in the clip", 5, 0, State::Attack},
        {"rounds in reserve only", 0, 30, State::Attack},
        {"every gun empty", 0, 0, State::PickupWeaponMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot->aiState = State::Attack;
        gun->bulletsLeft = c.loaded;
        gun->ammo = c.reserve;
        probe.distanceToEnemy() = 5.0f * 5.0f;  // well within the safe distance
        probe.distanceToTarget() = 5.0f;
        probe.SetWeaponPickup(dropped, 40.0f * 40.0f);
        probe.Decide();
        EXPECT_EQ(bot->aiState, c.after);
    }
}

TEST_F(AIPlayerTest, TheTooCloseShotComparesTheSquaredEnemyDistanceWithASquaredRange) {
    AIPlayer* bot = Bot();
    game::AIPlayerProbe probe(*bot);
    bot->target = Make("Enemy")->transform();
    // A wall ahead: the ray hits something that is no enemy, so the range test decides.
    Box("Wall", rig.player->transform()->position() + Vector3(0, 1, 3), {4, 4, 0.5f});
    Step();
    game::Weapon* rifle = Active();
    ASSERT_NE(rifle, nullptr);
    // A flyer that near is overhead, where a wall may well stand between: it needs the lock.
    struct Case {
        float straight;
        bool flies;
        bool fires;
    } cases[] = {{2.5f, false, true}, {5.0f, false, true}, {9.9f, false, true}, {12.0f, false, false},
                 {5.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.straight << (c.flies ? " flying" : ""));
        probe.targetFlies() = c.flies;
        bot->aiState = State::Attack;
        probe.SetActiveWeapon(rifle);
        rifle->aiFire = false;
        probe.remainingDistanceToTarget() = 1.5f;
        probe.distanceToEnemy() = c.straight * c.straight;
        probe.direction() = Vector3::forward();
        probe.FiringCheck();
        EXPECT_EQ(rifle->aiFire, c.fires);
    }
}

TEST_F(AIPlayerTest, AnAttackBackAfterAFlickerAimsAtItsTargetNotAlongTheLastOnesDirection) {
    AIPlayer* bot = Bot();
    bot->SetEnabled(false);  // the firing check runs alone, without the frame's own aiming
    game::AIPlayerProbe probe(*bot);
    GameObject* enemy = Box("Enemy", rig.player->transform()->position() + Vector3(1, 0, 2), {1, 2, 1},
                            game::kEnemyLayer);
    bot->target = enemy->transform();
    game::Weapon* rifle = Active();
    ASSERT_NE(rifle, nullptr);
    probe.targetFlies() = false;
    bot->aiState = State::Attack;
    probe.SetActiveWeapon(rifle);
    rifle->aiFire = false;
    probe.remainingDistanceToTarget() = 1.5f;
    probe.distanceToEnemy() = 5.0f;
    probe.direction() = Vector3(-0.31f, 0.94f, 0.15f).normalized();  // where the last drone flew
    probe.FiringCheck();
    Vector3 toEnemy = (probe.AimPoint() - rig.camera->transform()->position()).normalized();
    EXPECT_GT(Vector3::Dot(probe.direction(), toEnemy), 0.999f);
    EXPECT_GT(Vector3::Dot(rig.camera->transform()->forward(), toEnemy), 0.999f) << "the shot leaves that way too";
    EXPECT_TRUE(rifle->aiFire) << "a ray into the sky would have held the trigger";
}

// A semi-automatic weapon fires once per pull and a burst weapon one burst per pull: the bot lets go
// between pulls, so a held attack keeps firing.
TEST_F(AIPlayerTest, AWeaponFiringPerPullKeepsFiringWhileTheBotHoldsItsAttack) {
    struct Case {
        const char* what;
        bool semiAuto, burst;
        int clip, frames, atLeast;
        const char* heldOnce;
    } cases[] = {
        {"semi-automatic", true, false, 30, 50, 3, "one pull would give a single shot"},
        {"burst", false, true, 60, 240, 9, "a held trigger would give one burst of 3"},
    };
    AIPlayer* bot = Bot();
    bot->SetEnabled(false);  // the test runs the firing check itself, once a frame
    game::AIPlayerProbe probe(*bot);
    bot->target = Make("Enemy")->transform();
    Box("Wall", rig.player->transform()->position() + Vector3(0, 1, 3), {4, 4, 0.5f});
    game::Weapon* rifle = Active();
    ASSERT_NE(rifle, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rifle->semiAuto = c.semiAuto;
        rifle->burstFire = c.burst;
        if (c.burst) rifle->burstShots = 3;
        rifle->bulletsLeft = rifle->bulletsPerClip = c.clip;
        int before = rifle->bulletsLeft;
        for (int frame = 0; frame < c.frames; ++frame) {
            bot->aiState = State::Attack;
            probe.SetActiveWeapon(rifle);
            probe.remainingDistanceToTarget() = 1.5f;
            probe.distanceToEnemy() = 4.0f;
            probe.direction() = Vector3::forward();
            probe.FiringCheck();
            Step();
        }
        EXPECT_GE(before - rifle->bulletsLeft, c.atLeast) << c.heldOnce;
        // Let go before the next case, as a player between weapons would.
        bot->aiState = State::Idle;
        Step(30);
    }
}

TEST_F(AIPlayerTest, EveryEnemyTheContainerCountsIsTargetedAtTheMiddleOfItsBody) {
    AIPlayer* bot = Bot();
    bot->SetEnabled(false);
    game::AIPlayerProbe probe(*bot);
    GameObject* container = Make("Enemies");
    container->AddComponent<game::EnemyManager>();
    // A tank: an untagged wiring parent left where it was placed, its body driven 8 units on.
    GameObject* tank = Make("Tank");
    tank->transform()->SetParent(container->transform(), false);
    tank->transform()->SetPosition(rig.player->transform()->position() + Vector3(0, -1, 30));
    GameObject* body = Make("TankBody");
    body->transform()->SetParent(tank->transform(), false);
    body->transform()->SetLocalPosition({0, 0, -22});
    auto* hull = body->AddComponent<engine::BoxCollider>();
    hull->SetCenter({0, 0.75f, 0});
    hull->SetSize({3, 1.5f, 4});
    GameObject* turret = Make("Turret");
    turret->transform()->SetParent(body->transform(), false);
    // Something that is no enemy, nearer.
    Box("Crate", rig.player->transform()->position() + Vector3(3, 0, 0), {1, 1, 1});
    Step();

    probe.SearchAndSelect();
    ASSERT_NE(bot->target.Alive(), nullptr) << "the tank carries neither an Enemy component nor the tag";
    EXPECT_EQ(bot->target.Alive(), body->transform()) << "its driving body, not the parent left behind";
    Vector3 aim = probe.AimPoint();
    Vector3 expected = body->transform()->position() + Vector3(0, 0.75f, 0);
    EXPECT_LT(Vector3::Distance(aim, expected), 1e-3f) << "the middle of the hull, not the body's origin";
    EXPECT_TRUE(probe.OnTarget(body)) << "untagged, yet part of a counted enemy";
    EXPECT_TRUE(probe.OnTarget(turret));
    EXPECT_FALSE(probe.OnTarget(engine::GameObject::Find("Crate")));
}

TEST_F(AIPlayerTest, ACrateTopJoinedToNothingNeverStrandsTheBot) {
    // A crate just ahead whose top is walkable but joined to nothing (as a parked helicopter's
    // hull once was), and a second such top farther on. Either goal leaves a partial path, and the
    // hop up and forward at the edge would land the bot on the crate: once up there, no path
    // brings it down again.
    engine::InstallNavigation(*engine);
    AIPlayer* bot = Bot();
    bot->SetEnabled(false);
    game::AIPlayerProbe probe(*bot);
    auto walkable = [&](const char* name, const Vector3& centre, const Vector3& size) {
        GameObject* g = Box(name, centre, size);
        g->AddComponent<engine::NavMeshSurface>()->size = size;
        return g;
    };
    walkable("Ground", {0, -0.5f, 0}, {30, 1, 30});
    GameObject* crate = walkable("Crate", {0, 0.6f, 1.6f}, {3, 1.2f, 2});
    GameObject* far = walkable("FarCrate", {8, 0.6f, 10}, {3, 1.2f, 3});
    ASSERT_TRUE(engine::NavMeshSystem::Find()->Build(Scene()));
    auto* agent = rig.player->GetComponent<engine::NavMeshAgent>();
    agent->baseOffset = 1.0f;
    const float onFloor = 1.5f;  // the player's origin stands 1 above the mesh

    struct Case {
        const char* name;
        Vector3 goal;
        bool flies;
    } cases[] = {
        {"a drone hovering over the crate", crate->transform()->position() + Vector3(0, 6, 0), true},
        {"a goal on the far top", far->transform()->position() + Vector3(0, 0.6f, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent->SetEnabled(false);
        rig.player->transform()->SetPosition({0, 1, 0});
        rig.player->transform()->SetForward(Vector3::forward());
        agent->SetEnabled(true);
        Step();
        ASSERT_LT(rig.player->transform()->position().y, onFloor);
        GameObject* goal = Make("Goal");
        goal->transform()->SetPosition(c.goal);
        probe.ChaseFromAnEdge(goal->transform(), c.flies);
        Step(10);
        EXPECT_LT(rig.player->transform()->position().y, onFloor) << "still on the floor, not on the crate";
    }
}

TEST_F(AIPlayerTest, AWeaponSwitchIsAskedOnlyWhenNoneIsRunningAndStepsTowardsTheLastLoadedWeapon) {
    Unarmed();
    Rifle(game::WeaponID::M4);
    Rifle(game::WeaponID::AK47);
    Arm();
    rig.player->AddComponent<engine::NavMeshAgent>()->SetEnabled(false);
    AIPlayer* bot = rig.player->AddComponent<AIPlayer>();
    Step();
    bot->SwitchOn();
    bot->SetEnabled(false);  // the test drives the weapon choice itself
    PastStart();
    game::PlayerWeapons* weapons = rig.weapons;
    Take(game::WeaponID::Unarmed);
    ASSERT_EQ(weapons->CurrentWeaponIndex(), 0);
    game::AIPlayerProbe probe(*bot);

    probe.WeaponChoice();
    ASSERT_TRUE(weapons->switching) << "the empty hand asks for a loaded ranged weapon";
    float asked = weapons->switchTime;
    Step(2);
    probe.WeaponChoice();
    EXPECT_EQ(weapons->switchTime, asked) << "no second switch while the first runs";
    ASSERT_TRUE(RunUntil([&] { return !weapons->switching; }, 2.0f));
    EXPECT_EQ(weapons->CurrentWeaponIndex(), 1) << "one step at a time";

    // The first rifle is ranged and loaded, so the choice no longer looks for another.
    probe.WeaponChoice();
    EXPECT_FALSE(weapons->switching);
    weapons->activeWeapon->bulletsLeft = 0;
    weapons->activeWeapon->ammo = 0;
    probe.WeaponChoice();
    EXPECT_TRUE(weapons->switching) << "an empty weapon makes the bot move on";
    ASSERT_TRUE(RunUntil([&] { return !weapons->switching; }, 2.0f));
    EXPECT_EQ(weapons->CurrentWeaponIndex(), 2);
}

// The six-round shotgun never held more than ten, and a gun whose clip is out still has its
// reserve to reload from: either is taken up from the hand; only a gun with nothing is not.
TEST_F(AIPlayerTest, AnyGunWithRoundsLoadedOrInReserveIsTakenUpFromTheHand) {
    AIPlayer* bot = Bot();
    bot->SetEnabled(false);  // the test drives the weapon choice itself
    PastStart();
    game::AIPlayerProbe probe(*bot);
    game::Weapon* gun = Active();
    ASSERT_EQ(gun->id, game::WeaponID::M4);
    struct Case {
        const char* what;
        int loaded, reserve;
        bool takenUp;
    } cases[] = {
        {"six in the clip", 6, 0, true},
        {"a reserve only", 0, 30, true},
        {"nothing at all", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Take(game::WeaponID::Unarmed);
        gun->bulletsLeft = c.loaded;
        gun->ammo = c.reserve;
        probe.WeaponChoice();
        EXPECT_EQ(rig.weapons->switching, c.takenUp);
        ASSERT_TRUE(RunUntil([&] { return !rig.weapons->switching; }, 2.0f));
    }
}

TEST_F(AIPlayerTest, EachDeathGetsOneContinueEvenWithBothDeathPopupsOnScreen) {
    AIPlayer* bot = Bot(false);
    GameObject* root = Make("UI");
    GameObject* saveMe = Make("SaveMe");
    saveMe->SetActive(false);
    auto* save = saveMe->AddComponent<game::SaveLifeScript>();
    GameObject* second = Make("WatchVideo");
    second->SetActive(false);
    auto* removeAds = second->AddComponent<game::UIRemoveAdsGameplay>();
    removeAds->saveLife = save;
    auto* ui = root->AddComponent<game::UIManager>();
    ui->saveMe = saveMe;
    ui->removeAds = second;
    bot->SwitchOn();
    bot->SetEnabled(false);  // the test answers the popups itself
    game::AIPlayerProbe probe(*bot);
    // Without an ads manager every continue asked for is logged as waiting for an ad.
    auto continues = [&] {
        int n = 0;
        for (const auto& e : log->Entries()) n += e.text.find("no rewarded ad can be shown") != std::string::npos;
        return n;
    };

    saveMe->SetActive(true);
    second->SetActive(true);
    log->Clear();
    probe.AnswerPopups();
    EXPECT_EQ(continues(), 1) << "the second popup's continue already runs the save-me continue";
    probe.AnswerPopups();
    Step();
    probe.AnswerPopups();
    EXPECT_EQ(continues(), 1) << "not asked again while the same death waits";
    EXPECT_EQ(bot->dieCounter, 1);

    saveMe->SetActive(false);
    second->SetActive(false);
    probe.AnswerPopups();
    RunFor(2.1f);
    saveMe->SetActive(true);
    probe.AnswerPopups();
    EXPECT_EQ(continues(), 2) << "a new death gets its continue";
    EXPECT_EQ(bot->dieCounter, 2);
}

}  // namespace
