// One shot: its spread, the camera kick and view climb, the rays with their pushes, the second
// ray through water, the melee sphere cast, flesh hits and the hit crosshair.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/HeadShot.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/Stats.h"
#include "game/weapons/WeaponPickupC17.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;

using engine::Vector3;
using game::WeaponID;

// Holds the steps that the tests share: arming the player with one M4, pressing the trigger and
// placing targets in the line of fire.
class ShotTest : public testing_support::WeaponFixture {
protected:
    // The template must be registered before Arm() and the start delay run out before Take(). The
    // setup callback runs after the defaults, so a test can override them. Tests work on the
    // weapon that Take() returns.
    game::Weapon* Armed(const std::function<void(game::Weapon&)>& setup = {}) {
        Unarmed();
        Template("Gun", WeaponID::M4, [&](game::Weapon& w) {
            w.startedWeapon = true;
            w.semiAuto = true;
            if (setup) setup(w);
        });
        Arm();
        PastStart();
        return Take(WeaponID::M4);
    }
    /// One press of the trigger.
    void Shoot() {
        // The trigger is held for one step and released for the next, so a semi-automatic weapon
        // sees a fresh press on each call.
        HoldFire(true);
        Step();
        HoldFire(false);
        Step();
    }
    Vector3 Eye() const { return rig.camera->transform()->position(); }
    /// A box straight ahead of the camera at `distance`.
    GameObject* Ahead(const std::string& name, float distance, const Vector3& size, float sideways = 0.0f) {
        // The offset is added along world z, which relies on the camera looking that way. The
        // distance is to the centre of the box: a 1 m crate at 5 m has its near face at 4.5 m.
        Vector3 at = Eye() + Vector3(sideways, 0, distance);
        return Box(name, at, size);
    }
    /// Local spread of one ray with a fixed draw, so directions of different settings compare.
    Vector3 LocalSpray(game::Weapon* w) {
        // Reseeding makes each call draw the same random numbers, so a difference between two
        // results comes from the settings alone. The inverse transform removes the weapon's own
        // turn, leaving x as the sideways spread and z as the forward part.
        engine::Random::InitState(7);
        return w->transform()->InverseTransformDirection(w->SprayDirection());
    }
};

TEST_F(ShotTest, TheSpreadNarrowsWhenZoomedInSemiAutomaticAndCrouched) {
    game::Weapon* w = Armed([](game::Weapon& g) { g.shotSpread = 0.3f; });
    // From a spread of 0.3, selectable semi-automatic fire halves it to 0.15, zooming divides it
    // by three to 0.1, and both together divide it by five to 0.06. Crouching then takes another
    // quarter off, 0.06 × 0.75 = 0.045. A melee weapon keeps the full 0.3 even when zoomed.
    struct Case {
        const char* name;
        bool zoomed, selectable, semi, crouched, melee;
        float expected;
    } cases[] = {
        {"hip, automatic", false, false, false, false, false, 0.3f},
        {"hip, selectable semi-automatic", false, true, true, false, false, 0.15f},
        {"zoomed, automatic", true, false, false, false, false, 0.1f},
        {"zoomed, selectable semi-automatic", true, true, true, false, false, 0.06f},
        {"zoomed, selectable semi-automatic, crouched", true, true, true, true, false, 0.045f},
        {"melee, zoomed", true, false, false, false, true, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.fps->zoomed = c.zoomed;
        rig.walker->crouched = c.crouched;
        w->fireModeSelectable = c.selectable;
        w->semiAuto = c.semi;
        w->meleeSwingDelay = c.melee ? 0.5f : 0.0f;
        Vector3 local = LocalSpray(w);
        EXPECT_NEAR(w->shotSpreadAmt, c.expected, 1e-6f);
        // The forward part stays near 1 because the direction is not normalised, so x can be
        // compared with the spread directly.
        EXPECT_NEAR(local.z, 1.0f, 1e-5f);
        EXPECT_LE(std::abs(local.x), c.expected + 1e-6f);
    }
}

TEST_F(ShotTest, TheSpreadGrowsInAStepOnceAStringPassesItsThreshold) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.shotSpread = 0.2f;
        g.shotsBeforeRecoil = 4;
    });
    rig.fps->zoomed = false;
    rig.walker->crouched = false;
    // Measured before the growth is switched on. It serves as the divisor for the ratios below,
    // hence the check that the fixed seed does not draw 0.
    float base = LocalSpray(w).x;
    ASSERT_NE(base, 0.0f);
    w->useRecoilIncrease = true;
    // Up to and including the threshold of 4 the factor is a flat 1.2. Beyond it the base is the
    // number of shots minus 3, raised to 0.6: five shots give 2^0.6, about 1.52, and six give
    // 3^0.6, about 1.93.
    struct Case {
        int shots;
        float factor;
    } cases[] = {{1, 1.2f}, {4, 1.2f}, {5, std::pow(2.0f, 0.6f)}, {6, std::pow(3.0f, 0.6f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shots);
        w->bulletsJustFired = c.shots;
        EXPECT_NEAR(LocalSpray(w).x / base, c.factor, 1e-4f);
    }
    // A growth divisor of 0 is reported and leaves the spread as it is.
    w->aimDirRecoilIncrease = 0.0f;
    // Six shots gave a factor of about 1.93 above. With the divisor at 0 the same count must give
    // exactly the base spread.
    w->bulletsJustFired = 6;
    EXPECT_NEAR(LocalSpray(w).x / base, 1.0f, 1e-5f);
    EXPECT_TRUE(log->Contains("aimDirRecoilIncrease is 0"));
}

TEST_F(ShotTest, TheKickTurnsTheCameraUpByATenthOfItsAngle) {
    game::Weapon* w = Armed();
    // The kick angle of 7 is scaled by 1.75 from the hip and 1 when zoomed, then by a random 1.5
    // to 2, and a tenth of that reaches the camera. This gives 1.84 to 2.45 degrees from the hip
    // and 1.05 to 1.4 degrees zoomed.
    struct Case {
        bool zoomed;
        float factor;
    } cases[] = {{false, 1.75f}, {true, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoomed);
        rig.fps->zoomed = c.zoomed;
        rig.walker->crouched = rig.walker->prone = false;
        // The amount is random, so the bounds are checked over 20 draws. Resetting the rotation
        // each time keeps the kicks from adding up.
        for (int i = 0; i < 20; ++i) {
            rig.camera->transform()->SetLocalRotation(engine::Quaternion::identity());
            w->WeaponKick();
            // Looking up is a negative turn about x, which Euler angles report as a value just
            // under 360. DeltaAngle brings 358 back to -2, and the sign change makes it 2 degrees
            // up.
            float up = -engine::Mathf::DeltaAngle(0.0f, rig.camera->transform()->localEulerAngles().x);
            EXPECT_GE(up, 7.0f * c.factor * 1.5f / 10.0f - 0.02f);
            EXPECT_LE(up, 7.0f * c.factor * 2.0f / 10.0f + 0.02f);
        }
    }
}

TEST_F(ShotTest, TheViewClimbAddsRecoilToTheLook) {
    game::Weapon* w = Armed([](game::Weapon& g) { g.useViewClimb = true; });
    rig.fps->zoomed = false;
    rig.walker->crouched = rig.walker->prone = false;
    // Starting from zero makes the values after the kick equal to what this one call added.
    rig.look->recoilX = rig.look->recoilY = 0.0f;
    w->WeaponKick();
    // 7 × 1.75 = 12.25, so the climb lies between 1.5 × 12.25 / 8 = 2.30 and 2 × 12.25 / 8 = 3.06.
    float amt = 7.0f * 1.75f;
    EXPECT_GE(rig.look->recoilY, 1.5f * amt * 0.125f - 1e-4f);
    EXPECT_LE(rig.look->recoilY, 2.0f * amt * 0.125f + 1e-4f);
    // The side amount comes to 1.75 and lies around an offset of 0.75, so recoilX may range from
    // -1 to 2.5. The look therefore drifts to one side on average.
    float side = 2.0f * 1.75f * 2.0f * 0.25f;  // the largest side amount
    EXPECT_GE(rig.look->recoilX, 0.75f - side - 1e-4f);
    EXPECT_LE(rig.look->recoilX, 0.75f + side + 1e-4f);
}

TEST_F(ShotTest, OnlyBodiesWithGravityArePushed) {
    Armed();
    struct Case {
        bool gravity;
        float push;
    } cases[] = {{true, 2.0f}, {false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gravity);
        GameObject* crate = Ahead("Crate", 5.0f, {1, 1, 1});
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(c.gravity);
        body->SetMass(1.0f);
        body->SetIsKinematic(false);
        Step();
        // Only z is compared, the direction of the shot, so the crate's fall under gravity does
        // not disturb the reading.
        float before = body->velocity().z;
        Shoot();
        // force × direction / (fixed step × 100) for one step: 200 / 2 N on 1 kg for 0.02 s.
        EXPECT_NEAR(body->velocity().z - before, c.push, 0.1f);
        // Clears the line of fire for the next case's crate, which is placed at the same distance.
        engine::Object::Destroy(crate);
        RunFor(0.2f);
    }
}

TEST_F(ShotTest, ARayThroughWaterCarriesOnPastTheSkippedLayer) {
    Armed();
    // Water at 2 m, a sheet on layer 18 at 3 m and the crate at 6 m stand in one line. The crate
    // can be pushed only if the shot carries on through both sheets.
    GameObject* water = Ahead("Water", 2.0f, {4, 4, 0.2f});
    water->tag = "Water";
    water->layer = 4;
    GameObject* weed = Ahead("Weed", 3.0f, {4, 4, 0.2f});
    weed->layer = 18;
    GameObject* crate = Ahead("Crate", 6.0f, {1, 1, 1});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    Step();
    float before = body->velocity().z;
    Shoot();
    // A direct hit gives a 1 kg body about 2 m/s, so 1.5 shows that the push arrives with little
    // or no loss behind the water.
    EXPECT_GT(body->velocity().z - before, 1.5f);
}

TEST_F(ShotTest, EveryRayOfAShotCountsItsFleshHit) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.projectileCount = 8;
        g.shotSpread = 0.05f;
    });
    // The near face is at 3.75 m, where a spread of 0.05 strays at most about 0.19 m sideways. The
    // target reaches 1.5 m to each side, so all eight rays strike it.
    Ahead("Enemy", 4.0f, {3, 3, 0.5f})->tag = "Flesh";
    Shoot();
    EXPECT_EQ(w->hitCount, 8);
    EXPECT_EQ(w->bulletsLeft, 29);  // one round for all eight rays
}

TEST_F(ShotTest, AMeleeSwingReachesAnEdgeTheCentreRayMisses) {
    game::Weapon* w = Armed([](game::Weapon& g) {
        g.meleeSwingDelay = 0.3f;
        g._values.range = 2.0f;
    });
    // The edge is 0.1 m beside the centre line; the swing's sphere is a third of the capsule wide.
    GameObject* post = Ahead("Post", 1.5f, {0.2f, 2, 0.2f}, 0.2f);
    auto* body = post->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    // Without the freeze, a hit on the post's edge could go into spin instead of the forward speed
    // that is measured.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    Step();
    // Guards the geometry of the test: the swing's sphere must be wider than the 0.1 m gap, or a
    // miss would say nothing about the sphere cast.
    ASSERT_LT(0.1f, rig.capsule->radius() / 3.0f);
    Shoot();
    EXPECT_EQ(w->bulletsLeft, 30);  // a swing takes nothing from the clip
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);  // the hit comes after the swing's wait
    RunFor(0.4f);
    EXPECT_GT(body->velocity().z, 0.5f);
}

TEST_F(ShotTest, HitsAreDispatchedByTheLayerOfTheObjectHit) {
    // A plain hit costs 10 and a head shot 300. With head shots disallowed, a hit on the head
    // still costs the body the plain 10. A head without a body raises its flag but has nobody to
    // pass damage to.
    struct Case {
        const char* name;
        bool head, canDoHeadShot, headKnowsBody;
        float healthLost;
        bool headShot;
    } cases[] = {
        {"body", false, false, true, 10.0f, false},
        {"head with head shots", true, true, true, 300.0f, true},
        {"head without head shots", true, false, true, 10.0f, false},
        {"head that lost its body", true, true, false, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // The fixture's list still holds the earlier case's templates, from before the restart.
        // Armed() registers new ones.
        templates.clear();
        Armed([&](game::Weapon& g) { g.canDoHeadShot = c.canDoHeadShot; });
        GameObject* body = Ahead("Enemy", 6.0f, {1, 2, 1});
        body->layer = game::kEnemyLayer;
        // Adding Stats to an inactive object lets maxHealth be set before the component starts, so
        // the enemy begins with 1000.
        body->SetActive(false);
        auto* stats = body->AddComponent<game::Stats>();
        stats->maxHealth = 1000.0f;
        body->SetActive(true);
        game::HeadShot* head = nullptr;
        if (c.head) {
            // The head's near face is at 4.75 m and the body's at 5.5 m, so the ray meets the head
            // first.
            GameObject* h = Ahead("Head", 5.0f, {0.5f, 0.5f, 0.5f});
            h->layer = game::kHeadLayer;
            head = h->AddComponent<game::HeadShot>();
            head->headShotCanvas = testing_support::rig_detail::ChildObject(rig.hud->gameObject(), "HeadshotCanvas", false);
        }
        Step();
        // Assigned after the step, so the case decides the link and not whatever the component's
        // start-up left there.
        if (head) head->curEnemyDmg = c.headKnowsBody ? stats : nullptr;
        Shoot();
        EXPECT_FLOAT_EQ(1000.0f - stats->health, c.healthLost);
        if (head) {
            EXPECT_EQ(head->isHeadShot, c.headShot);
        }
        EXPECT_TRUE(rig.hud->crosshairsHit->activeSelf());
    }
}

TEST_F(ShotTest, AShotTakesTheFirstShootablePickupOnTheObjectAndShowsTheEffectThere) {
    enum Kind { Health, NewerAmmo, OlderAmmo, NewerWeapon };
    // Health wins over ammunition even though it is added second, and a weapon wins over the
    // ammunition beside it. The older ammunition pickup still logs the general pickup line, but
    // nothing is taken and no effect appears.
    struct Case {
        const char* name;
        std::vector<Kind> kinds;
        const char* line;  // the per-kind line, or nullptr
        bool healed;
        int banked;
        bool effect;
    };
    const Case cases[] = {
        {"health before ammunition", {NewerAmmo, Health}, "Hit with sniper health pickup", true, 0, true},
        {"ammunition alone", {NewerAmmo}, "Hit with sniper ammo pickup", false, 30, true},
        {"a weapon", {NewerWeapon, NewerAmmo}, "Hit with sniper weapon pickup", false, 0, true},
        {"the older ammunition pickup is not shot", {OlderAmmo}, nullptr, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        templates.clear();
        // Banked rounds are kept in the preferences, which would otherwise carry the 30 from one
        // case into the next.
        engine::Prefs::DeleteAll();
        Armed([&](game::Weapon& g) { g.pickupSniperEffect = Make("Spark"); });
        rig.fps->hitPoints = 100.0f;
        GameObject* pickup = Ahead("Pickup", 6.0f, {0.6f, 0.6f, 0.6f});
        pickup->layer = game::kShootablePickupLayer;
        for (Kind k : c.kinds) {
            if (k == Health) pickup->AddComponent<game::HealthPickup>();
            if (k == NewerWeapon) pickup->AddComponent<game::WeaponPickupC17>()->weaponID = WeaponID::M4;
            if (k == NewerAmmo || k == OlderAmmo) {
                game::AmmoPickup* ammo = k == NewerAmmo ? pickup->AddComponent<game::AmmoPickupC17>()
                                                        : pickup->AddComponent<game::AmmoPickup>();
                ammo->weaponID = WeaponID::Shotgun;  // not carried: banked under its name
                ammo->ammoToAdd = 30;
            }
        }
        // Saved before the shot, since the pickup may not outlive it. The effect belongs at this
        // centre and not at the impact point, which is 0.3 m nearer and far outside the tolerance
        // below.
        const Vector3 at = pickup->transform()->position();
        Step();
        log->Clear();
        Shoot();
        const auto info = engine::LogLevel::Info;
        EXPECT_TRUE(log->Contains("Hit with sniper pickup", info));
        for (const char* line : {"Hit with sniper health pickup", "Hit with sniper weapon pickup", "Hit with sniper ammo pickup"})
            EXPECT_EQ(log->Contains(line, info), c.line && std::string(c.line) == line) << line;
        // The line naming the effect object is expected for health alone, though ammunition and
        // weapon pickups show the effect too. Health is the last kind in its own case and in no
        // other.
        EXPECT_EQ(log->Contains("SniperEffectObject: Spark", info), c.kinds.back() == Health);
        EXPECT_EQ(rig.fps->hitPoints > 100.0f, c.healed);
        EXPECT_EQ(engine::Prefs::GetInt("Shotgun"), c.banked);
        GameObject* shown = GameObject::Find("Spark(Clone)");
        ASSERT_EQ(shown != nullptr, c.effect);
        if (shown) {
            EXPECT_LT(Vector3::Distance(shown->transform()->position(), at), 1e-4f);
            RunFor(1.8f);
            EXPECT_NE(GameObject::Find("Spark(Clone)"), nullptr);
            RunFor(0.4f);
            EXPECT_EQ(GameObject::Find("Spark(Clone)"), nullptr) << "the effect goes after 2 s";
        }
    }
}

TEST_F(ShotTest, PropsAndApplesTakeTheShot) {
    Armed();
    GameObject* crate = Ahead("Crate", 5.0f, {1, 1, 1});
    crate->layer = game::kPropPlayerLayer;
    auto* breakable = crate->AddComponent<game::BreakableObject>();
    breakable->hitPoints = 25.0f;
    Step();
    for (int i = 0; i < 3; ++i) {
        Shoot();
        // The pause keeps the three presses apart as separate shots.
        RunFor(0.2f);
    }
    EXPECT_TRUE(breakable->broken);

    // At 4 m the apple is nearer than the crate, so the ray meets it first. Its gravity starts
    // off, which makes useGravity() the sign that the hit arrived.
    GameObject* apple = Ahead("Apple", 4.0f, {0.5f, 0.5f, 0.5f});
    apple->layer = game::kAppleLayer;
    auto* body = apple->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    apple->AddComponent<game::AppleFall>();
    Step();
    Shoot();
    EXPECT_TRUE(body->useGravity());
}

TEST_F(ShotTest, TheHitCrosshairShowsBrieflyAndHidesWhenTheWeaponIsPutAway) {
    game::Weapon* w = Armed();
    // The routine runs up to its first wait at once, so the crosshair is visible before any step.
    w->StartRoutineByName("crosshairChange");
    EXPECT_TRUE(rig.hud->crosshairsHit->activeSelf());
    RunFor(0.32f);
    EXPECT_FALSE(rig.hud->crosshairsHit->activeSelf());

    w->StartRoutineByName("crosshairChange");
    // Puts the weapon away while the crosshair is still showing. The weapon's object becomes
    // inactive, so hiding the crosshair must not depend on the weapon staying active.
    rig.weapons->SelectWeapon(WeaponID::Unarmed);
    RunFor(0.25f);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(rig.hud->crosshairsHit->activeSelf());
}

}  // namespace
