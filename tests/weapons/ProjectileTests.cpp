// Projectiles: the weapon's bullet-time step, the bullet-camera flight and its end when the weapon is
// put away, the held arrow of a bow, the zoom fix outside the sniper scenes and the gun point.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/IHordeMode.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponSpawn.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::WeaponID;

/// The wave mode's manager: says whether the next enemy hit is the special shot.
class FakeHorde : public engine::MonoBehaviour, public game::IHordeMode {
    VANTREL_TYPE(FakeHorde, engine::MonoBehaviour)

    bool special = true;
    // Starts as true, and the weapon sets it to false when it spends the special shot. The tests
    // read it back to see whether that happened.
    bool IsSpecialShot() const override { return special; }
    void SetSpecialShot(bool value) override { special = value; }

private:
    void Awake() override { game::IHordeMode::Offer(this); }
};

// Armed() gives a test a weapon whose projectile, impact and bullet-camera sources sit under one
// inactive parent. Copies made from them are then found by their clone names through Count() and
// Find().
class ProjectileTest : public testing_support::WeaponFixture {
protected:
    ProjectileTest() { engine::TypeRegistry::Instance().Register<FakeHorde>(); }

    // Returns the weapon already in hand and past the level's first seconds. A test that needs a
    // certain scene must activate it before this call, since the level start runs inside.
    game::Weapon* Armed(const std::function<void(game::Weapon&)>& setup = {}, WeaponID id = WeaponID::M4) {
        templates = Make("Templates");
        // The parent is off before Hidden() puts the sources under it, so they are never active in
        // the scene and Count() doesn't see them.
        templates->SetActive(false);
        projectile = Hidden("Bullet");
        impact = Hidden("Impact");
        rigTemplate = Hidden("BulletCamRig");
        Make("Eye")->transform()->SetParent(rigTemplate->transform());
        Unarmed();
        Template("Gun", id, [&](game::Weapon& w) {
            w.startedWeapon = true;
            w.semiAuto = true;
            w.projectileObj = projectile;
            w.impactObj = impact;
            w.bulletCameraPrefab = rigTemplate;
            // Runs after the defaults, so a test can override them. The check is needed because
            // calling an empty std::function throws.
            if (setup) setup(w);
        });
        Arm();
        probe->online = false;  // no refill of an empty weapon
        PastStart();
        return Take(id);
    }
    GameObject* Hidden(const std::string& name) {
        GameObject* g = Make(name);
        g->transform()->SetParent(templates->transform());
        return g;
    }
    // Counts only objects active in the hierarchy, so a camera rig that was switched off but not
    // destroyed counts as 0.
    int Count(const std::string& name) const {
        int n = 0;
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == name && engine::Object::IsAlive(g) && g->activeInHierarchy()) ++n;
        return n;
    }
    // Unlike Count(), this also returns objects that are switched off. A null result therefore
    // means that no live object has the name.
    GameObject* Find(const std::string& name) const {
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == name && engine::Object::IsAlive(g)) return g;
        return nullptr;
    }
    Vector3 Eye() const { return rig.camera->transform()->position(); }

    // Hides the inherited name that Template() works with; inside this class it means the inactive
    // parent object.
    GameObject* templates = nullptr;
    GameObject* projectile = nullptr;
    GameObject* impact = nullptr;
    GameObject* rigTemplate = nullptr;
};

TEST_F(ProjectileTest, TheBulletTimeStepDrivesTheTimeScale) {
    game::Weapon* w = Armed();
    // The easing adds 3 * 0.02 = 0.06 per step: 0.5 becomes 0.56, while 0.97 would reach 1.03 and
    // is set to exactly 1 instead.
    struct Case {
        bool active;
        float before, after;
    } cases[] = {
        {true, 1.0f, 0.00001f},          // the special shot almost stops time at once
        {false, 0.5f, 0.5f + 3 * 0.02f},  // then eases back by 3 per second of steps
        {false, 0.97f, 1.0f},            // and snaps to 1 when close
        {false, 0.0f, 0.0f},             // a pause is left alone
        {false, 2.0f, 2.0f},             // so is fast motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        w->bulletTimeActive = c.active;
        engine::Time::SetTimeScale(c.before);
        // Called directly with no frame in between, so each case sees exactly one step.
        w->BulletTime();
        // The tolerance is a tenth of the special shot's 0.00001, so a scale of 0 would not pass
        // for it.
        EXPECT_NEAR(engine::Time::timeScale(), c.after, 1e-6f);
    }
    w->bulletTimeActive = false;
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProjectileTest, TheSpecialShotFliesOneUnitAFrameUnderTheBulletCameraAndShowsTheImpact) {
    game::Weapon* w = Armed();
    Vector3 start = Eye();
    // Five units straight along +z. One unit behind is then (0, 0, -1), which with (-2, 1, -1)
    // puts the rig at (-2, 1, -2) from the projectile.
    Vector3 target = start + Vector3(0, 0, 5);
    w->bulletTimeActive = true;
    w->FireProjectile(target, Vector3(0, 0, 1));
    // Both pointers are fetched right after the shot, while the copies exist; later the projectile
    // is asked about only through IsAlive().
    GameObject* flying = Find("Bullet(Clone)");
    GameObject* cam = Find("BulletCamRig(Clone)");
    ASSERT_TRUE(flying && cam);
    EXPECT_TRUE(cam->activeSelf());
    // The first step is taken inside the call.
    EXPECT_NEAR((flying->transform()->position() - start).magnitude(), 1.0f, 1e-3f);
    // The rig trails one unit behind plus (-2, 1, -1), moving with the projectile.
    EXPECT_LT((cam->transform()->position() - (flying->transform()->position() - Vector3(2, -1, 2))).magnitude(), 1e-3f);
    int frames = 0;
    // The limit of 20 keeps a projectile that never arrives from hanging the test.
    while (engine::Object::IsAlive(flying) && frames < 20) {
        Step();
        ++frames;
    }
    // One of the five units was covered inside the call and four frames cover the rest; the
    // projectile is gone on the fifth.
    EXPECT_EQ(frames, 5);
    EXPECT_FALSE(cam->activeSelf());
    EXPECT_FALSE(w->bulletTimeActive);
    EXPECT_EQ(Count("Impact(Clone)"), 1);
    // Time is set back to normal so that the impact's lifetime can run out within the 0.6 s below.
    engine::Time::SetTimeScale(1.0f);
    RunFor(0.6f);
    EXPECT_EQ(Count("Impact(Clone)"), 0);
}

TEST_F(ProjectileTest, TheSpecialShotOwnsTheTimeScaleForItsFlightAndThenHandsNormalTimeBack) {
    game::Weapon* w = Armed();
    // The killing ray has already started the player's own slow motion, as a kill does.
    rig.fps->SlowMo();
    w->bulletTimeActive = true;
    // Thirty units at one per frame leave plenty of flight after the ten frames that follow.
    w->FireProjectile(Eye() + Vector3(0, 0, 30), Vector3(0, 0, 1));
    GameObject* flying = Find("Bullet(Clone)");
    ASSERT_TRUE(flying);
    Step(10);
    // The time scale below means something only during the flight, so the test stops here if the
    // projectile has already landed.
    ASSERT_TRUE(engine::Object::IsAlive(flying));
    EXPECT_LE(engine::Time::timeScale(), 10.0f * w->bulletTimeSpeed) << "not the player's slower-only speed";
    int frames = 0;
    while (engine::Object::IsAlive(flying) && frames < 100) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(engine::Object::IsAlive(flying));
    EXPECT_FALSE(w->bulletTimeActive);
    // The kill's half second of slow motion ends and time eases back to normal.
    RunFor(8.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ProjectileTest, ASecondLastEnemyHitDuringAFlightIsAnOrdinaryShot) {
    engine->SetActiveScene(engine->CreateScene("WaveSniper"));
    auto* horde = Make("Horde")->AddComponent<FakeHorde>();
    // No wait between shots, so the second can be fired while the first is still in the air.
    game::Weapon* w = Armed([](game::Weapon& g) { g.values().fireRate = 0.0f; });
    // Sixty units take about sixty frames, far more than the four this loop runs, so the first
    // flight is still going at the second shot.
    Box("Enemy", Eye() + Vector3(0, 0, 60), {1, 1, 1}, game::kEnemyLayer);
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        // Raised again for each shot. The first spends it and leaves false; the second finds a
        // flight in progress and must leave it true.
        horde->special = true;
        w->bulletsLeft = w->bulletsPerClip;
        HoldFire(true);
        Step();
        HoldFire(false);
        // A frame with the trigger released, so the semi-automatic weapon sees a new press in the
        // next round.
        Step();
        EXPECT_EQ(Count("Bullet(Clone)"), 1) << "one flight at a time";
        EXPECT_EQ(horde->special, shot == 1) << "the flag waits for a shot that can fly";
    }
    // The first flight has not ended, so normal time is restored by hand.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProjectileTest, InASniperSceneTheLastEnemyHitBecomesTheSpecialShot) {
    engine->SetActiveScene(engine->CreateScene("WaveSniper"));
    auto* horde = Make("Horde")->AddComponent<FakeHorde>();
    game::Weapon* w = Armed();
    // The same shot at the same distance, first at a plain box and then at one on the enemy layer,
    // so only the layer decides.
    struct Case {
        int layer;
        bool special;
    } cases[] = {{0, false}, {game::kEnemyLayer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        horde->special = true;
        GameObject* box = Box("Box", Eye() + Vector3(0, 0, 6), {1, 1, 1}, c.layer);
        w->bulletsLeft = w->bulletsPerClip;
        HoldFire(true);
        Step();
        HoldFire(false);
        EXPECT_EQ(Count("BulletCamRig(Clone)") == 1, c.special);
        EXPECT_EQ(horde->special, !c.special);
        EXPECT_EQ(w->bulletTimeActive, c.special);
        // Removed at once and not at the end of the frame, so the next case's ray can't hit this
        // box.
        engine::Object::DestroyImmediate(box);
        engine::Time::SetTimeScale(1.0f);
        // Gives the weapon time to be ready to fire again, at the normal speed restored above.
        RunFor(0.5f);
    }
}

TEST_F(ProjectileTest, AWandHittingTheLastEnemyLaunchesItsProjectileRatherThanTheSpecialShot) {
    engine->SetActiveScene(engine->CreateScene("WaveSniper"));
    auto* horde = Make("Horde")->AddComponent<FakeHorde>();
    GameObject* origin = nullptr;
    game::Weapon* w = Armed(
        [&](game::Weapon& g) {
            // The muzzle has to hang under the weapon, which exists only once the setup function
            // runs, so it is created there.
            origin = Make("Muzzle");
            origin->transform()->SetParent(g.transform(), false);
            g.projetileOrigin = origin->transform();
        },
        WeaponID::WandFire);
    // Added to the source before firing, so the launched copy gets a body too. Without gravity its
    // speed comes from the launch alone.
    projectile->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Box("Enemy", Eye() + Vector3(0, 0, 6), {1, 1, 1}, game::kEnemyLayer);
    w->bulletsLeft = w->bulletsPerClip;
    HoldFire(true);
    Step();
    HoldFire(false);
    Step();
    // The ray of a wand hurts nobody: what it launches is the shot.
    ASSERT_EQ(Count("Bullet(Clone)"), 1);
    EXPECT_GT(Find("Bullet(Clone)")->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 1.0f) << "launched";
    EXPECT_EQ(Count("BulletCamRig(Clone)"), 0);
    EXPECT_FALSE(w->bulletTimeActive);
    EXPECT_TRUE(horde->special) << "the next ray weapon's hit is still the special shot";
}

TEST_F(ProjectileTest, PuttingTheWeaponAwayMidFlightEndsTheSlowMotion) {
    game::Weapon* w = Armed();
    w->bulletTimeActive = true;
    // At one unit a frame, 500 units can't be covered in this test's few frames, so the flight
    // ends only because the weapon is put away.
    w->FireProjectile(Eye() + Vector3(0, 0, 500), Vector3(0, 0, 1));
    Step(3);
    GameObject* cam = Find("BulletCamRig(Clone)");
    ASSERT_TRUE(cam && cam->activeSelf());
    w->gameObject()->SetActive(false);
    Step();
    EXPECT_FALSE(w->bulletTimeActive);
    EXPECT_FALSE(cam->activeSelf());
    // Find() also sees inactive objects, so the projectile is really destroyed, while the camera
    // rig is merely switched off.
    EXPECT_EQ(Find("Bullet(Clone)"), nullptr);
    // The weapon must be active again, because its own step does the easing. From 0.2 at 0.06 a
    // step, normal speed takes about fourteen steps, well within the second below.
    w->gameObject()->SetActive(true);
    engine::Time::SetTimeScale(0.2f);
    RunFor(1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the weapon's step brings normal speed back";
}

TEST_F(ProjectileTest, ABowShowsItsArrowAgainWhileItHasARoundLeftAnywhere) {
    // The rounds are those before the shot. 3/5 and 3/0 both leave 2 in the clip, so the arrow
    // returns even without a reserve; 1/0 leaves nothing and it stays hidden.
    struct Case {
        int clip, reserve;
        bool shown;
    } cases[] = {{3, 5, true}, {3, 0, true}, {1, 0, false}};
    game::Weapon* w = Armed([](game::Weapon& g) { g.reloadTime = 0.5f; });
    GameObject* arrow = Make("Arrow");
    arrow->transform()->SetParent(w->transform());
    w->heldProjectileMesh = arrow;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clip) + "/" + std::to_string(c.reserve));
        arrow->SetActive(true);
        w->bulletsLeft = c.clip;
        w->ammo = c.reserve;
        HoldFire(true);
        Step();
        HoldFire(false);
        Step();
        // Hidden right after the shot in every case, including those in which it comes back.
        EXPECT_FALSE(arrow->activeSelf());
        RunFor(0.5f);
        EXPECT_EQ(arrow->activeSelf(), c.shown);
        // Another half second, so the bow has finished with this shot before the next case sets
        // its rounds.
        RunFor(0.5f);
    }
}

TEST_F(ProjectileTest, OutsideTheSniperScenesTheZoomFixOnlyGivesTheSightsBack) {
    game::Weapon* w = Armed();
    // No scene is set in this test, so it runs outside the sniper scenes. The first call must
    // switch the sights back on at once.
    rig.sights->SetEnabled(false);
    w->ZoomAimSniperFix();
    EXPECT_TRUE(rig.sights->enabled());
    rig.fps->zoomed = true;
    w->ZoomAimSniperFix();
    // Long enough to catch a delayed step that would switch the sights off again while zoomed.
    RunFor(1.2f);
    EXPECT_TRUE(rig.sights->enabled());
}

TEST_F(ProjectileTest, AGunPointRespawnsItsGunOnlyAfterTheLastOneIsGone) {
    GameObject* hidden = Make("Templates");
    // Keeps the source pickup inactive, so Count() sees only the copies the point creates.
    hidden->SetActive(false);
    GameObject* gun = Make("GunPickup");
    gun->transform()->SetParent(hidden->transform());
    auto* point = Make("GunPoint")->AddComponent<game::WeaponSpawn>();
    point->gunPrefab = gun;
    point->spawnTime = 2.0f;
    Step();
    EXPECT_EQ(Count("GunPickup(Clone)"), 1);
    // Longer than the spawn time of 2 s, so a point that ignored the gun still lying there would
    // have made a second one.
    RunFor(3.0f);
    EXPECT_EQ(Count("GunPickup(Clone)"), 1) << "never two at a time";
    engine::Object::Destroy(point->gunInstance.Alive());
    // 1.8 s and then 0.4 s more lie on either side of the 2 s. The wait starts when the gun goes
    // away: the 3 s that passed before don't count towards it.
    RunFor(1.8f);
    EXPECT_EQ(Count("GunPickup(Clone)"), 0);
    RunFor(0.4f);
    EXPECT_EQ(Count("GunPickup(Clone)"), 1);
}

}  // namespace
