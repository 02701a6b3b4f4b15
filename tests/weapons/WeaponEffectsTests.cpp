// Weapon effects: the impact object and hit sound by surface, the turn of the impact's children,
// bullet marks with their scale-neutral holder, the tracers, the muzzle flash's fade and the shells.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/WeaponEffects.h"
#include "weapons/WeaponRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::WeaponID;

// Drives WeaponEffects directly with hand-made hits, so no shot is fired and no ray is cast. The
// weapon serves as a set of fields that the effects read: swing delay, droppable, id, fire mode
// and ray count.
class EffectsTest : public testing_support::PlayerFixture {
protected:
    EffectsTest() {
        fx = Make("Effects")->AddComponent<game::WeaponEffects>();
        GameObject* g = Make("Weapon");
        // Kept inactive so that the weapon's own behaviour does not run during these tests.
        g->SetActive(false);
        weapon = g->AddComponent<game::Weapon>();
        fx->WeaponBehaviorComponent = weapon;
        // Each surface gets its own impact object, so a wrong choice shows up as a different
        // pointer. Flesh, water and glass have no separate melee object.
        for (const char* name : {"dirt", "metal", "wood", "water", "glass", "flesh", "stone", "dirtMelee",
                                 "metalMelee", "woodMelee", "stoneMelee"})
            impacts[name] = Impact(name);
        fx->dirtImpact = impacts["dirt"];
        fx->metalImpact = impacts["metal"];
        fx->woodImpact = impacts["wood"];
        fx->waterImpact = impacts["water"];
        fx->glassImpact = impacts["glass"];
        fx->fleshImpact = impacts["flesh"];
        fx->stoneImpact = impacts["stone"];
        fx->dirtImpactMelee = impacts["dirtMelee"];
        fx->metalImpactMelee = impacts["metalMelee"];
        fx->woodImpactMelee = impacts["woodMelee"];
        fx->stoneImpactMelee = impacts["stoneMelee"];
        // Templates wait under an inactive object; their copies come out active.
        templates = Make("Templates");
        templates->SetActive(false);
        mark = Make("MarkTemplate");
        mark->transform()->SetParent(templates->transform());
        mark->AddComponent<game::FadeOutDecals>();
        mark->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        // Gun and melee share one dirt mark of 0.5, so differences in the size of a mark come from
        // the code and not from the template.
        fx->dirtMarks = fx->dirtMarksMelee = {mark};
    }
    GameObject* Impact(const std::string& name) {
        GameObject* g = Make(name + "Impact");
        // The turn and placement of the impact's parts depend on these child names. "Other" stands
        // for a child without a special name.
        for (const char* child : {"HitSpark", "SlowSmoke", "FastSplash", "Other"}) {
            GameObject* c = Make(child);
            c->transform()->SetParent(g->transform());
        }
        return g;
    }
    engine::AudioClip* Clip(const std::string& name) { return engine::AudioClip::CreateSeconds(name, 0.2f); }
    /// A wall with the tag and layer, and a hit on its face at `point` facing -z.
    engine::RaycastHit Hit(const std::string& tag, int layer = 0, Vector3 scale = {1, 1, 1}) {
        // The point and normal are fixed values that do not follow from the wall's place or scale.
        // Tests can therefore compare positions with constants whichever wall is made.
        GameObject* wall = Make("Wall " + tag);
        wall->tag = tag;
        wall->layer = layer;
        wall->transform()->SetLocalScale(scale);
        engine::RaycastHit hit;
        hit.collider = wall->AddComponent<engine::BoxCollider>();
        hit.transform = wall->transform();
        hit.point = {0, 1, 5};
        hit.normal = {0, 0, -1};
        return hit;
    }
    GameObject* Holder() const {
        // Finds the first living holder by name. Destroyed objects may still be listed, hence the
        // IsAlive check. A test that makes several marks has to remove the old one before it asks
        // for the next.
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == "BulletMark" && engine::Object::IsAlive(g)) return g;
        return nullptr;
    }

    game::WeaponEffects* fx = nullptr;
    game::Weapon* weapon = nullptr;
    GameObject* templates = nullptr;
    GameObject* mark = nullptr;
    std::map<std::string, GameObject*> impacts;
};

TEST_F(EffectsTest, TheSurfaceTagChoosesTheImpactObjectAndItsSounds) {
    engine::AudioClip* metalGun = Clip("metalGun");
    engine::AudioClip* woodGun = Clip("woodGun");
    engine::AudioClip* fleshMelee = Clip("fleshMelee");
    engine::AudioClip* dirtMelee = Clip("dirtMelee");
    engine::AudioClip* earlier = Clip("earlier");
    fx->metalImpactSounds = {metalGun};
    fx->woodImpactSounds = {woodGun};
    fx->fleshImpactSoundsMelee = {fleshMelee};
    fx->defaultImpactSoundsMelee = {dirtMelee};
    // The tag picks the object, and melee has its own versions for metal, wood, stone and dirt. An
    // enemy struck by WandEarth counts as flesh, while the same enemy struck by the machete gives
    // melee dirt. "earlier" marks the rows whose sound list is empty, where the previous clip has
    // to stay.
    struct Case {
        const char* tag;
        bool melee, droppable;
        WeaponID id;
        const char* impact;
        engine::AudioClip* sound;
    } cases[] = {
        {"Metal", false, true, WeaponID::M4, "metal", metalGun},
        {"Wood", false, true, WeaponID::M4, "wood", woodGun},
        {"Stone", false, true, WeaponID::M4, "stone", earlier},  // an empty list keeps the last sound
        {"Untagged", false, true, WeaponID::M4, "dirt", earlier},
        {"Metal", true, true, WeaponID::Machete, "metalMelee", earlier},
        {"Flesh", true, true, WeaponID::Machete, "flesh", fleshMelee},
        {"Glass", true, true, WeaponID::Machete, "glass", earlier},
        {"Enemy", true, true, WeaponID::WandEarth, "flesh", fleshMelee},
        {"Enemy", true, true, WeaponID::Machete, "dirtMelee", dirtMelee},
        // A melee weapon that cannot be dropped (the fists) always shows dirt with flesh sounds.
        {"Wood", true, false, WeaponID::Machete, "dirtMelee", fleshMelee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + (c.melee ? "melee" : "gun"));
        weapon->meleeSwingDelay = c.melee ? 0.3f : 0.0f;
        weapon->droppable = c.droppable;
        weapon->id = c.id;
        // Set again for each case, so that a clip chosen by the previous row cannot pass for a
        // kept one.
        fx->hitSound = earlier;
        fx->ImpactEffects(Hit(c.tag));
        EXPECT_EQ(fx->impactObj.Alive(), impacts[c.impact]);
        EXPECT_EQ(fx->hitSound.Alive(), c.sound);
    }
}

TEST_F(EffectsTest, AGunTakesTheMetalSoundEvenWhenItsFirstEntryIsUnsetButNoOtherList) {
    engine::AudioClip* earlier = Clip("earlier");
    engine::AudioClip* second = Clip("second");
    // Both lists are non-empty but start with an unset entry. Metal goes by the list's size alone,
    // so the unset entry is drawn and replaces the earlier clip. Wood looks at its first entry, so
    // its usable second clip is ignored and the earlier sound stays.
    fx->metalImpactSounds = {nullptr};
    fx->woodImpactSounds = {nullptr, second};
    fx->hitSound = earlier;
    fx->ImpactEffects(Hit("Wood"));
    EXPECT_EQ(fx->hitSound.Alive(), earlier);
    fx->ImpactEffects(Hit("Metal"));
    EXPECT_EQ(fx->hitSound.Alive(), nullptr) << "the unset entry is drawn; the hit stays silent";
}

TEST_F(EffectsTest, OnAnEnemySmokeKeepsItsTurnWhileSparksFaceTheNormal) {
    GameObject* impact = impacts["dirt"];
    for (int layer : {0, game::kEnemyLayer}) {
        SCOPED_TRACE(layer);
        // Both passes use the same impact object, so the turns left by the first must be undone.
        // Otherwise the smoke would already face the normal when the enemy case begins.
        for (int i = 0; i < impact->transform()->childCount(); ++i)
            impact->transform()->GetChild(i)->SetRotation(engine::Quaternion::identity());
        engine::RaycastHit hit = Hit("Untagged", layer);
        fx->ImpactEffects(hit);
        engine::Transform* spark = impact->transform()->Find("HitSpark");
        engine::Transform* smoke = impact->transform()->Find("SlowSmoke");
        engine::Transform* splash = impact->transform()->Find("FastSplash");
        EXPECT_GT(Vector3::Dot(spark->up(), hit.normal), 0.999f);
        // Sparks sit 0.075 in front of the surface and the splash 0.15 behind it, both measured
        // along the normal.
        EXPECT_LT((spark->position() - (hit.point + hit.normal * 0.075f)).magnitude(), 1e-4f);
        EXPECT_LT((splash->position() - (hit.point - hit.normal * 0.15f)).magnitude(), 1e-4f);
        // An unturned child points up along y, which is at right angles to the normal (0, 0, -1)
        // and gives 0. A child turned to the normal gives 1.
        float smokeFacing = Vector3::Dot(smoke->up(), hit.normal);
        if (layer == game::kEnemyLayer)
            EXPECT_NEAR(smokeFacing, 0.0f, 1e-4f);
        else
            EXPECT_GT(smokeFacing, 0.999f);
    }
}

TEST_F(EffectsTest, SeveralRaysPlayTheHitSoftly) {
    fx->defaultImpactSounds = {Clip("dirt")};
    // Several rays bring the volume down to 0.35 even in semi-automatic mode. A single ray plays
    // at 1 when semi-automatic and at 0.8 otherwise.
    struct Case {
        int rays;
        bool semi;
        float volume;
    } cases[] = {{8, true, 0.35f}, {1, true, 1.0f}, {1, false, 0.8f}};
    for (const Case& c : cases) {
        weapon->projectileCount = c.rays;
        weapon->semiAuto = c.semi;
        fx->ImpactEffects(Hit("Dirt"));
        EXPECT_FLOAT_EQ(fx->hitVolumeAmt, c.volume) << c.rays << " rays";
    }
}

TEST_F(EffectsTest, AMarkCancelsTheWallsScaleWhileAGunsMarkGrowsWithItLimitedToOne) {
    // A melee mark keeps its template size of 0.5. A gun's mark may grow along the wall up to 1,
    // by an amount that can vary, so a range is checked.
    struct Case {
        bool melee;
        float low, high;  // world size of the mark along the wall
    } cases[] = {{true, 0.5f, 0.5f}, {false, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.melee ? "melee" : "gun");
        weapon->meleeSwingDelay = c.melee ? 0.3f : 0.0f;
        weapon->droppable = true;
        engine::RaycastHit hit = Hit("Dirt", 0, {2, 2, 2});
        fx->BulletMarks(hit);
        GameObject* holder = Holder();
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->transform()->childCount(), 1);
        engine::Transform* m = holder->transform()->GetChild(0);
        // Under a wall scaled by 2, a 0.5 mark would measure 1 in the world if the scale were not
        // cancelled. A height of 0.5 shows that the holder neutralises it, and the gun's growth
        // then affects the width alone.
        Vector3 world = m->lossyScale();
        EXPECT_GE(world.x, c.low - 1e-3f);
        EXPECT_LE(world.x, c.high + 1e-3f);
        EXPECT_NEAR(world.y, 0.5f, 1e-3f) << "the mark's height is never changed";
        // The mark floats 0.025 off the surface along the normal, which keeps it from lying in the
        // same plane as the wall.
        EXPECT_LT((m->position() - (hit.point + hit.normal * 0.025f)).magnitude(), 1e-3f);
        // Removed at once, so that Holder() finds the next case's mark and not this one.
        engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(EffectsTest, NoMarkOnFleshWaterPickupsMarkedSurfacesApplesOrAZeroScale) {
    // The last row has a zero on one axis only. Cancelling a scale means dividing by it, so a
    // single 0 is enough to rule out a mark.
    struct Case {
        const char* tag;
        int layer;
        Vector3 scale;
    } cases[] = {{"NoHitMark", 0, {1, 1, 1}}, {"PickUp", 0, {1, 1, 1}}, {"Flesh", 0, {1, 1, 1}},
                 {"Water", 0, {1, 1, 1}},     {"Untagged", game::kAppleLayer, {1, 1, 1}},
                 {"Untagged", 0, {1, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fx->BulletMarks(Hit(c.tag, c.layer, c.scale));
        EXPECT_EQ(Holder(), nullptr);
    }
    // Counts log entries that mention a zero scale. One entry for six cases means that the other
    // refusals do not report this error.
    int zeroScaleErrors = 0;
    for (const auto& e : log->Entries()) zeroScaleErrors += e.text.find("zero scale") != std::string::npos;
    EXPECT_EQ(zeroScaleErrors, 1);
}

TEST_F(EffectsTest, AMarkGoesWithTheBreakableObjectUnderItAndOtherwiseLastsThirtySeconds) {
    engine::RaycastHit crate = Hit("Wood");
    crate.collider->gameObject()->AddComponent<engine::MeshRenderer>();
    crate.collider->gameObject()->AddComponent<game::BreakableObject>();
    fx->woodMarks = {mark};
    fx->BulletMarks(crate);
    GameObject* onCrate = Holder();
    ASSERT_NE(onCrate, nullptr);
    RunFor(1.0f);
    // Hides the renderer directly, which is also what a breaking object does to its mesh. The mark
    // must notice this within two steps, long before its 30 s are over.
    crate.collider->gameObject()->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    Step(2);
    EXPECT_FALSE(engine::Object::IsAlive(onCrate));

    fx->BulletMarks(Hit("Dirt"));
    // The crate's mark is dead by now, so this finds the one on the wall.
    GameObject* onWall = Holder();
    // Still there after 29.5 s and gone after 30.5 s, which brackets the thirty-second life.
    RunFor(29.5f, 0.1f);
    EXPECT_TRUE(engine::Object::IsAlive(onWall));
    RunFor(1.0f, 0.1f);
    EXPECT_FALSE(engine::Object::IsAlive(onWall));
}

TEST_F(EffectsTest, UnderWaterBubblesTrailTheMuzzleAndArrowsShowNothing) {
    GameObject* tracer = Make("Tracer");
    GameObject* bubbles = Make("Bubbles");
    GameObject* arrows = Make("Arrows");
    fx->tracerParticles = tracer;
    fx->bubbleParticles = bubbles;
    fx->arrowParticles = arrows;
    engine::Transform* muzzle = Make("Muzzle")->transform();
    muzzle->SetPosition({0, 1, 0});
    // Slightly off the muzzle's axis, so position and direction can be told apart. The tracer
    // belongs 0.5 straight ahead of the muzzle, at x = 0, yet has to point along the shot.
    Vector3 dir = Vector3(0.1f, 0, 1);
    fx->BulletTracers(dir, muzzle, false);
    EXPECT_LT((tracer->transform()->position() - Vector3(0, 1, 0.5f)).magnitude(), 1e-4f);
    EXPECT_GT(Vector3::Dot(tracer->transform()->forward(), dir.normalized()), 0.9999f);
    fx->BulletTracers(dir, muzzle, true);
    // Bubbles start 0.2 behind the muzzle, unlike the tracer, which starts in front.
    EXPECT_LT((bubbles->transform()->position() - Vector3(0, 1, -0.2f)).magnitude(), 1e-4f);
    fx->ArrowTracers(dir, muzzle, true);
    // Still at the origin where it was made, so the underwater call did not move the arrow
    // particles. The same call above water places them like the tracer.
    EXPECT_EQ(arrows->transform()->position(), Vector3(0, 0, 0));
    fx->ArrowTracers(dir, muzzle, false);
    EXPECT_LT((arrows->transform()->position() - Vector3(0, 1, 0.5f)).magnitude(), 1e-4f);
    fx->BulletTracers(dir, nullptr, false);  // no muzzle: nothing, no crash
}

class MuzzleTest : public testing_support::WeaponFixture {};

TEST_F(MuzzleTest, TheFlashFadesByTheFireModeAndTheLightHoldsThenFades) {
    engine::MeshRenderer* flash = nullptr;
    engine::Light* light = nullptr;
    Unarmed();
    // The flash and light are parented to the template and assigned before Arm(), so that the
    // weapon taken later comes with both.
    game::Weapon* templ = Template("Gun", WeaponID::M4, [](game::Weapon& w) { w.startedWeapon = true; });
    GameObject* flashObj = Make("Flash");
    flashObj->transform()->SetParent(templ->transform());
    flashObj->AddComponent<engine::MeshRenderer>();
    GameObject* lightObj = Make("Light");
    lightObj->transform()->SetParent(templ->transform());
    lightObj->AddComponent<engine::Light>();
    templ->muzzleFlash = flashObj->transform();
    templ->muzzleLightObj = lightObj;
    Arm();
    PastStart();
    game::Weapon* w = Take(WeaponID::M4);
    // Read through the weapon in hand and not from the objects made above, which belong to the
    // template.
    flash = w->muzzleFlash->gameObject()->GetComponent<engine::MeshRenderer>();
    light = w->muzzleLightObj->GetComponent<engine::Light>();
    ASSERT_FALSE(flash->enabled());
    HoldFire(true);
    Step();
    HoldFire(false);
    // The weapon's own record of the shot, so the light's timing below is measured from the moment
    // of firing.
    float shot = w->shootStartTime;
    EXPECT_TRUE(flash->enabled());
    EXPECT_TRUE(w->muzzleLightObj->activeSelf());
    // One step has already faded the flash by 6.5 × 0.02 = 0.13. Adding that back gives the
    // starting alpha, which must be at least 0.4.
    EXPECT_GE(w->muzzleFlashColor.a + 6.5f * 0.02f, 0.4f);
    RunFor(0.06f);
    EXPECT_GT(light->intensity, 7.9f) << "held for the light delay";
    // Automatic: 6.5 per second from at most 0.5, so gone within 0.1 s.
    RunFor(0.06f);
    EXPECT_FALSE(flash->enabled());
    // The result of the wait needs no check of its own: if the light stayed on, the clock would be
    // a second further and the next line would fail.
    RunUntil([&] { return !w->muzzleLightObj->activeSelf(); }, 1.0f);
    // The light holds for 0.1 s and fades for about 0.08 s, so it goes out some 0.18 s after the
    // shot. The tolerance of 0.05 allows for whole steps.
    EXPECT_NEAR(engine::Time::time() - shot, 0.1f + 0.08f, 0.05f);
}

TEST_F(MuzzleTest, AShellLeavesTheGunAndIsRemovedAfterItsDuration) {
    Unarmed();
    GameObject* hidden = Make("Templates");
    // The shell template is inactive through its parent while its own active flag stays on, so a
    // copy placed outside this parent is active.
    hidden->SetActive(false);
    GameObject* shellTemplate = Make("ShellRB");
    shellTemplate->transform()->SetParent(hidden->transform());
    // Without gravity the shell does not drop while its parent and lifetime are being followed.
    shellTemplate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    shellTemplate->AddComponent<game::ShellEjection>();
    Template("Gun", WeaponID::M4, [&](game::Weapon& w) {
        w.startedWeapon = true;
        w.shellPrefabRB = shellTemplate;
        // The ejection point is made a child of the weapon, so it moves with the gun that carries
        // it.
        GameObject* at = Make("Eject");
        at->transform()->SetParent(w.transform());
        w.shellEjectPosition = at->transform();
    });
    Arm();
    PastStart();
    game::Weapon* w = Take(WeaponID::M4);
    HoldFire(true);
    Step();
    HoldFire(false);
    // Counts living copies by name and scans the scene afresh on each call, so it still works
    // after the shell has been destroyed.
    auto shells = [&] {
        int n = 0;
        for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
            if (g->name == "ShellRB(Clone)" && engine::Object::IsAlive(g)) ++n;
        return n;
    };
    ASSERT_EQ(shells(), 1);
    // The count above was exactly one, so whichever match the loop ends on is that shell.
    GameObject* shell = nullptr;
    for (GameObject* g : engine::SceneManager::GetActiveScene().AllObjects())
        if (g->name == "ShellRB(Clone)") shell = g;
    EXPECT_EQ(shell->transform()->parent(), w->transform());
    RunFor(0.5f);
    EXPECT_EQ(shell->transform()->parent(), nullptr) << "it leaves the gun after 0.35 s";
    // About 4.9 s after the shot the shell still exists, and 0.3 s later it is gone, which places
    // its removal at around 5 s.
    RunFor(4.4f);
    EXPECT_EQ(shells(), 1);
    RunFor(0.3f);
    EXPECT_EQ(shells(), 0);
}

}  // namespace
