// Component proxies: every proxied kind carries its settings through a capture and a paste, a
// capture leaves the component alone, and equality and hashing agree.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "devtools/DevtoolsRig.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Spin.h"
#include "game/devtools/SubclassResponsibilityException.h"
#include "game/devtools/TemplateCatalogue.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/EnemyStateMachineProxy.h"
#include "game/devtools/proxies/EnemyWeaponProxy.h"
#include "game/devtools/proxies/FPSRigidBodyWalkerProxy.h"
#include "game/devtools/proxies/RigidbodyExtension.h"
#include "game/devtools/proxies/TransformExtension.h"
#include "game/devtools/proxies/TransformProxy.h"
#include "game/enemies/soldier/AI.h"
#include "game/enemies/soldier/NPCAttack.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/WeaponPickupC17.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Adds nothing of its own; it gives these tests their suite name, while Chain, Make and Proxy come
// from the shared rig.
class ComponentProxies : public testing_support::DevtoolsFixture {};

// The caller has to pass a component whose real type is C or derives from it: the pointer cast
// gives null for anything else, and the result is dereferenced without a check. The rows below
// meet this by pairing a registry name with its own class.
template <typename C>
C& As(Component* c) {
    return *dynamic_cast<C*>(c);
}

// One row of the table that drives the round-trip test. A new proxied kind needs a row here and no
// change to the test body.
struct RoundTrip {
    const char* component;                 ///< registry name; the proxy is this name + "Proxy"
    std::function<void(Component*)> tune;  ///< moves every recorded setting off its default
};

// Each kind with all of its recorded settings away from the values a fresh component has.
const std::vector<RoundTrip>& Kinds() {
    // Built once, on the first call, and shared by reference afterwards. A setting left at its
    // default in a row would pass the round trip even if the paste skipped it, because the fresh
    // target already holds that value.
    static const std::vector<RoundTrip> kinds = {
        {"Rigidbody",
         [](Component* c) {
             auto& b = As<engine::Rigidbody>(c);
             b.SetMass(3.5f), b.SetDrag(0.4f), b.SetAngularDrag(0.7f), b.SetUseGravity(false),
                 b.SetIsKinematic(true);
         }},
        {"BoxCollider",
         [](Component* c) {
             auto& b = As<engine::BoxCollider>(c);
             b.SetIsTrigger(true), b.SetCenter({1, 2, 3}), b.SetSize({4, 5, 6});
         }},
        {"SphereCollider",
         [](Component* c) {
             auto& s = As<engine::SphereCollider>(c);
             s.SetIsTrigger(true), s.SetCenter({0, 1, 0}), s.SetRadius(2.5f);
         }},
        {"CapsuleCollider",
         [](Component* c) {
             auto& s = As<engine::CapsuleCollider>(c);
             s.SetIsTrigger(true), s.SetCenter({0, 1, 0}), s.SetRadius(0.3f), s.SetHeight(1.7f),
                 s.SetDirection(2);
         }},
        {"MeshCollider",
         [](Component* c) {
             auto& m = As<engine::MeshCollider>(c);
             m.SetConvex(true), m.SetIsTrigger(true);
         }},
        {"CharacterController",
         [](Component* c) {
             auto& k = As<engine::CharacterController>(c);
             k.SetSlopeLimit(30), k.SetCenter({0, 0.9f, 0}), k.SetRadius(0.4f), k.SetHeight(1.8f),
                 k.SetStepOffset(0.2f);
         }},
        {"NavMeshAgent",
         [](Component* c) {
             auto& a = As<engine::NavMeshAgent>(c);
             a.radius = 0.7f, a.height = 1.5f, a.baseOffset = 0.1f, a.speed = 6, a.angularSpeed = 200,
             a.acceleration = 20;
             a.stoppingDistance = 1.5f, a.autoBraking = false;
             a.obstacleAvoidanceType = engine::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
             a.avoidancePriority = 12, a.autoTraverseOffMeshLink = false, a.autoRepath = false,
             a.areaMask = 5;
         }},
        {"Animator",
         [](Component* c) {
             As<engine::Animator>(c).SetBodyPosition({1, 2, 3});
         }},
        {"AudioSource",
         [](Component* c) {
             auto& a = As<engine::AudioSource>(c);
             // The chain assigns from right to left: loop takes true first and mute last.
             a.mute = a.bypassEffects = a.bypassListenerEffects = a.bypassReverbZones = a.loop = true;
             a.playOnAwake = false, a.priority = 7, a.volume = 0.3f, a.pitch = 1.2f, a.spatialBlend = 1;
             a.reverbZoneMix = 0.5f, a.dopplerLevel = 0.2f, a.rolloffMode = engine::AudioRolloffMode::Linear;
             a.minDistance = 2, a.maxDistance = 40, a.spread = 90;
         }},
        {"MeshFilter",
         [](Component* c) { As<engine::MeshFilter>(c).SetSharedMesh(engine::Mesh::Create("Crate")); }},
        {"MeshRenderer",
         [](Component* c) {
             auto& r = As<engine::MeshRenderer>(c);
             r.receiveShadows = false, r.SetUseLightProbes(false);
         }},
        {"AI",
         [](Component* c) {
             auto& a = As<game::AI>(c);
             a.randomSpawnChance = 0.5f, a.runSpeed = 7, a.walkSpeed = 2, a.walkAnimSpeed = 1.1f,
             a.runAnimSpeed = 1.2f;
             a.pushPower = 4, a.rotationSpeed = 8, a.targetPlayer = false, a.shootRange = 20,
             a.attackRange = 35;
             a.listenRange = 25, a.shotDuration = 0.5f, a.shootAnimSpeed = 2, a.attackRangeAmt = 33,
             a.sneakRangeMod = 0.5f;
             a.dontComeCloserRange = 4, a.delayShootTime = 0.4f, a.eyeHeight = 1.6f, a.doPatrol = false,
             a.patrolOnce = true;
             a.walkOnPatrol = false, a.Mine = true;
         }},
        {"Enemy",
         [](Component* c) {
             auto& e = As<game::Enemy>(c);
             e.SetState(game::EnemyState::Follow);
             // The accessors hand out references to the live values, so these writes reach the
             // component itself.
             e.behaviour().attack = false, e.behaviour().explode = true,
             e.behaviour().type = game::EnemyBehaviourType::Roam;
             // The braces fill walk, run and rotation in that order: 2.5, 7.5 and 9.
             e.speed() = {2.5f, 7.5f, 9.0f};
             e.distance() = {1, 6, 25, 40};
         }},
        {"EnemyWeapon",
         [](Component* c) {
             // The reference matters: with a plain auto the writes would go to a copy and the gun
             // would keep its defaults.
             auto& p = As<game::EnemyWeapon>(c).properties;
             p.burstShots = 3, p.randomShots = 2, p.maxBullets = 30, p.range = 80, p.fireRate = 0.2f,
             p.force = 5;
             p.damage = 12, p.flashTime = 0.05f, p.inaccuracy = {-0.2f, 0.3f};
         }},
        {"NPCAttack",
         [](Component* c) {
             auto& n = As<game::NPCAttack>(c);
             n.range = 90, n.inaccuracy = 0.4f, n.fireRate = 0.3f, n.burstShots = 2, n.randomShots = 1,
             n.force = 10;
             n.damage = 15, n.bulletsPerClip = 20, n.ammo = 60, n.reloadTime = 2, n.flashTime = 0.03f;
         }},
        {"Stats",
         [](Component* c) {
             auto& s = As<game::Stats>(c);
             s.health = 42, s.maxHealth = 80;
         }},
        {"CharacterDamage",
         [](Component* c) {
             auto& d = As<game::CharacterDamage>(c);
             d.hitPoints = 55, d.EnemyCounters = 2, d.notParent = true, d.removeBody = true,
             d.bodyStayTime = 4;
         }},
        {"RemoveBody", [](Component* c) { As<game::RemoveBody>(c).bodyStayTime = 3; }},
        {"SpiderbotController", [](Component* c) { As<game::SpiderbotController>(c).minimalCalls = false; }},
        {"ExplosiveObject",
         [](Component* c) {
             auto& e = As<game::ExplosiveObject>(c);
             e.explosionDamage = 150, e.damageDelay = 0.5f, e.blastForce = 20, e.explosionHeight = 0.6f;
             e.shockwaveHeight = 0.7f, e.radius = 9;
         }},
        {"HealthPickup", [](Component* c) { As<game::HealthPickup>(c).healthToAdd = 40; }},
        {"AmmoPickup",
         [](Component* c) {
             auto& a = As<game::AmmoPickup>(c);
             a.weaponNumber = 3, a.ammoToAdd = 12;
         }},
        {"AmmoPickupC17",
         [](Component* c) {
             auto& a = As<game::AmmoPickupC17>(c);
             // This pickup holds both a weapon identifier and a slot number, and a round trip has
             // to carry both. The conversion to the C20 layout, by contrast, carries the
             // identifier and leaves the slot.
             a.weaponID = game::WeaponID::Shotgun, a.weaponNumber = 3, a.ammoToAdd = 12;
         }},
        {"WeaponPickup",
         [](Component* c) {
             auto& w = As<game::WeaponPickup>(c);
             w.weaponNumber = 4, w.removeOnUse = false;
         }},
        {"WeaponPickupC17",
         [](Component* c) {
             auto& w = As<game::WeaponPickupC17>(c);
             w.weaponID = game::WeaponID::MP5, w.removeOnUse = false;
         }},
        {"Spin", [](Component* c) { As<game::Spin>(c).speed = 45; }},
        {"FPSRigidBodyWalker",
         [](Component* c) {
             auto& w = As<game::FPSRigidBodyWalker>(c);
             w.walkSpeed = 5, w.m_SlowWalkSpeed = 2.5f, w.sprintSpeed = 10, w.stairHeight = 0.5f;
         }},
    };
    return kinds;
}

// Works through the base interface throughout, so the body names no concrete proxy class. Two
// components of the same kind take part: a tuned source and a target at its defaults.
TEST_F(ComponentProxies, EveryKindCarriesItsSettingsOntoAFreshComponentAndLeavesTheSourceAlone) {
    for (const RoundTrip& kind : Kinds()) {
        SCOPED_TRACE(kind.component);
        // back() is the component Chain added last, so it is the kind under test and not the
        // object's transform.
        Component* source = Chain("Source", {kind.component})->Components().back().get();
        Component* target = Chain("Target", {kind.component})->Components().back().get();
        kind.tune(source);

        auto captured = Proxy(kind.component);
        ASSERT_NE(captured, nullptr);
        // Baseline of the target's defaults. It has to be captured before the paste below
        // overwrites the target.
        auto untouched = Proxy(kind.component);
        untouched->CopyComponentValuesIntoProxy(target);
        EXPECT_EQ(captured->CopyComponentValuesIntoProxy(source), source);
        // The fresh component differs in every tuned setting, so a proxy that dropped one shows.
        EXPECT_FALSE(captured->Equals(untouched.get())) << captured->ToString();

        EXPECT_EQ(captured->PasteProxyValuesIntoComponent(target), target);
        // Reading the target back into a new proxy lets Equals compare the settings, with no list
        // of fields per kind in the test.
        auto pasted = Proxy(kind.component);
        pasted->CopyComponentValuesIntoProxy(target);
        EXPECT_TRUE(pasted->Equals(captured.get())) << pasted->ToString() << " vs " << captured->ToString();
        // Equal proxies have to hash alike, or a hashed container would keep them as two keys.
        EXPECT_EQ(pasted->Hash(), captured->Hash());

        // Taken after the capture and the paste. Had either altered the source, this record would
        // differ from the first one.
        auto again = Proxy(kind.component);
        again->CopyComponentValuesIntoProxy(source);
        EXPECT_TRUE(again->Equals(captured.get())) << "capturing changed the source";

        std::string error;
        auto read = Proxy(kind.component);
        // A failed read ends the whole test here, so the kinds after it do not run.
        ASSERT_TRUE(read->SettingsFromJson(captured->SettingsToJson(), error)) << error;
        // The mesh object itself cannot be stored; every other kind reads back equal.
        if (std::string(kind.component) != "MeshFilter") {
            // For MeshFilter a successful read is enough. The name is wrapped in std::string for
            // that check because comparing two char pointers would compare addresses.
            EXPECT_TRUE(read->Equals(captured.get()));
        }
    }
}

TEST_F(ComponentProxies, TransformRecordsWorldPlacementAndLocalScale) {
    // The parent is moved and scaled so that world and local values differ: the child's local (1,
    // 2, 3) becomes (10 + 2*1, 2*2, 2*3) = (12, 4, 6) in the world. A proxy that recorded the
    // local position would fail the first check.
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = Make("Child");
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition({1, 2, 3});
    child->transform()->SetLocalScale({0.5f, 1, 1});
    child->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));

    game::TransformProxy proxy(*child->transform());
    EXPECT_TRUE(proxy.position == child->transform()->position());
    EXPECT_TRUE(proxy.rotation == child->transform()->rotation());
    // The child's own scale is expected here; combined with the parent's 2 it would read (1, 2,
    // 2).
    EXPECT_TRUE(game::ProxyValue<Vector3>::Equal(proxy.scale, {0.5f, 1, 1}));

    // The copy has no parent, yet it must end up where the child stands under its scaled one,
    // which works only if the paste writes world values.
    GameObject* copy = Make("Copy");
    proxy.PasteProxyValuesIntoComponent(copy->transform());
    EXPECT_TRUE(copy->transform()->position() == child->transform()->position());
    EXPECT_TRUE(copy->transform()->rotation() == child->transform()->rotation());
}

TEST_F(ComponentProxies, TransformEqualityAndHashAgreeOnTheSameRounding) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    struct Case {
        const char* what;
        game::TransformProxy a, b;
        bool equal;
    };
    // The rows bracket the tolerance: a difference of 0.000001 in x still counts as equal, one of
    // 0.01 does not. A quaternion and its negation describe the same rotation, so flipping all
    // four signs must change neither Equals nor Hash.
    const Case cases[] = {
        {"identical", {{1, 2, 3}, q, {1, 1, 1}}, {{1, 2, 3}, q, {1, 1, 1}}, true},
        {"float noise in the position", {{1, 2, 3}, q, {1, 1, 1}}, {{1.000001f, 2, 3}, q, {1, 1, 1}}, true},
        {"a rotation and its negation",
         {{0, 0, 0}, q, {1, 1, 1}},
         {{0, 0, 0}, {-q.x, -q.y, -q.z, -q.w}, {1, 1, 1}},
         true},
        {"a centimetre apart", {{1, 2, 3}, q, {1, 1, 1}}, {{1.01f, 2, 3}, q, {1, 1, 1}}, false},
        {"another scale", {{1, 2, 3}, q, {1, 1, 1}}, {{1, 2, 3}, q, {1, 2, 1}}, false},
        {"another rotation",
         {{1, 2, 3}, q, {1, 1, 1}},
         {{1, 2, 3}, Quaternion::Euler(10, 21, 30), {1, 1, 1}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked in both directions, since the answer must not depend on which side makes the
        // comparison.
        EXPECT_EQ(c.a.Equals(&c.b), c.equal);
        EXPECT_EQ(c.b.Equals(&c.a), c.equal);
        if (c.equal) {
            // Hashes are compared for equal pairs only; different values are allowed to collide.
            EXPECT_EQ(c.a.Hash(), c.b.Hash());
        }
    }
}

TEST_F(ComponentProxies, WalkerRoundTripKeepsThePlayerAsFastAsHeWas) {
    GameObject* player = Chain("Walker", {"FPSRigidBodyWalker"});
    auto* live = player->GetComponent<game::FPSRigidBodyWalker>();
    live->walkSpeed = 4, live->m_SlowWalkSpeed = 2, live->sprintSpeed = 9, live->stairHeight = 1;

    game::FPSRigidBodyWalkerProxy proxy;
    // Repeating the trip makes a one-sided change add up. If the paste doubled a speed that the
    // capture recorded unchanged, walkSpeed would go from 4 to 8, 16 and 32.
    for (int trip = 0; trip < 3; ++trip) {
        proxy.CopyComponentValuesIntoProxy(live);
        proxy.PasteProxyValuesIntoComponent(live);
    }
    EXPECT_FLOAT_EQ(live->walkSpeed, 4);
    EXPECT_FLOAT_EQ(live->m_SlowWalkSpeed, 2);
    EXPECT_FLOAT_EQ(live->sprintSpeed, 9);
    EXPECT_FLOAT_EQ(live->stairHeight, 1);
    // A player snapshot equals itself.
    game::FPSRigidBodyWalkerProxy copy = proxy;
    // The cast calls Equals with the base type, as the table test does. The copy is a separate
    // object, so the match rests on values and not on the address.
    EXPECT_TRUE(proxy.Equals(static_cast<const game::ComponentProxy*>(&copy)));
}

TEST_F(ComponentProxies, CapturingTheSniperGunChangesNeitherTheGunNorItsRecord) {
    // The name matters: converting a soldier called "BlockNPC-Sniper" replaces the recorded gun
    // values with damage 10 and range 160. A plain capture must apply no such rule, so 25 and 70
    // have to survive.
    GameObject* sniper = Chain("BlockNPC-Sniper (2)", {"EnemyWeapon"});
    auto* gun = sniper->GetComponent<game::EnemyWeapon>();
    gun->properties.damage = 25, gun->properties.range = 70, gun->properties.inaccuracy = {-0.1f, 0.1f};

    game::EnemyWeaponProxy proxy;
    proxy.CopyComponentValuesIntoProxy(gun);
    EXPECT_FLOAT_EQ(gun->properties.damage, 25);
    EXPECT_FLOAT_EQ(gun->properties.range, 70);
    EXPECT_FLOAT_EQ(gun->properties.inaccuracy.max, 0.1f);
    EXPECT_FLOAT_EQ(proxy.properties.damage, 25);
    EXPECT_FLOAT_EQ(proxy.properties.inaccuracy.min, -0.1f);
}

TEST_F(ComponentProxies, EnemySnapshotIsAValueNotAViewOfTheEnemy) {
    GameObject* source = Chain("Soldier", {"Enemy"});
    auto* enemy = source->GetComponent<game::Enemy>();
    enemy->distance().follow = 20;
    game::EnemyProxy proxy;
    proxy.CopyComponentValuesIntoProxy(enemy);

    enemy->distance().follow = 99;  // the wave mode widens a live enemy's ranges
    // A proxy holding a reference to the enemy's distances would read 99 here.
    EXPECT_FLOAT_EQ(proxy._distance.follow, 20);

    auto* a = Chain("A", {"Enemy"})->GetComponent<game::Enemy>();
    auto* b = Chain("B", {"Enemy"})->GetComponent<game::Enemy>();
    // One snapshot feeds two enemies. If the paste shared a distance record between them, setting
    // a's listen to 1 would show up in b.
    proxy.PasteProxyValuesIntoComponent(a);
    proxy.PasteProxyValuesIntoComponent(b);
    a->distance().listen = 1;
    // This test gives listen no value before the capture, so the expected number is taken from the
    // snapshot and not written out.
    EXPECT_FLOAT_EQ(b->distance().listen, proxy._distance.listen);
    EXPECT_FLOAT_EQ(a->distance().follow, 20);
}

TEST_F(ComponentProxies, EnemySpeedsAreCapturedComparedAndPasted) {
    auto* enemy = Chain("Soldier", {"Enemy"})->GetComponent<game::Enemy>();
    enemy->speed() = {1.5f, 5.5f, 7.0f};
    game::EnemyProxy proxy;
    proxy.CopyComponentValuesIntoProxy(enemy);
    EXPECT_FLOAT_EQ(proxy.walk(), 1.5f);
    EXPECT_FLOAT_EQ(proxy.run(), 5.5f);

    // Only the rotation differs, 10 against 7, so the inequality can have no other cause.
    game::EnemyProxy faster = proxy;
    faster._speed.rotation = 10;
    EXPECT_FALSE(proxy.Equals(&faster));

    auto* target = Chain("Target", {"Enemy"})->GetComponent<game::Enemy>();
    faster.PasteProxyValuesIntoComponent(target);
    EXPECT_FLOAT_EQ(target->speed().rotation, 10);
    EXPECT_FLOAT_EQ(target->run(), 5.5f);
}

TEST_F(ComponentProxies, UnknownReferencesLeaveTheTemplatesOwnInPlace) {
    GameObject* ragdoll = Make("Ragdoll");
    GameObject* source = Chain("Soldier", {"Enemy"});
    source->GetComponent<game::Enemy>()->SetRagdollPrefab(ragdoll);
    game::EnemyProxy proxy;
    proxy.CopyComponentValuesIntoProxy(source->GetComponent<game::Enemy>());
    EXPECT_TRUE(proxy.ragdollPrefab.IsNullAssetReference()) << "no catalogue: nothing has an identity";

    GameObject* templateRagdoll = Make("TemplateRagdoll");
    auto* target = Chain("Copy", {"Enemy"})->GetComponent<game::Enemy>();
    target->SetRagdollPrefab(templateRagdoll);
    // A null reference means unknown on paste, not none: the target keeps the ragdoll it has.
    // Clearing it would strip a template's prefab link whenever a snapshot could not name the
    // asset.
    proxy.PasteProxyValuesIntoComponent(target);
    EXPECT_EQ(target->ragdollPrefab(), templateRagdoll);

    // The catalogue is passed to no proxy; they find it by themselves once it exists. It has to
    // hold the asset before the capture and stay alive through the paste, which turns the identity
    // back into an object.
    game::TemplateCatalogue catalogue;
    catalogue.AddAsset("ragdoll-1", ragdoll);
    proxy.CopyComponentValuesIntoProxy(source->GetComponent<game::Enemy>());
    EXPECT_EQ(proxy.ragdollPrefab.guid(), "ragdoll-1");
    proxy.PasteProxyValuesIntoComponent(target);
    EXPECT_EQ(target->ragdollPrefab(), ragdoll);
}

TEST_F(ComponentProxies, BaseLeavesCaptureAndPasteToItsSubclasses) {
    game::ComponentProxy base;
    Component* t = Make("Any")->transform();
    EXPECT_THROW(base.CopyComponentValuesIntoProxy(t), game::SubclassResponsibilityException);
    EXPECT_THROW(base.PasteProxyValuesIntoComponent(t), game::SubclassResponsibilityException);
    // Unlike capture and paste, this has a usable default, so a proxy that refers to no assets can
    // leave it as it is.
    EXPECT_TRUE(base.GetAllAssetReferences().empty());
}

TEST_F(ComponentProxies, StateMachineProxiesAreAllEqualAndNothingElseIs) {
    game::EnemyStateMachineProxy a, b;
    game::EnemyProxy enemy;
    EXPECT_TRUE(a.Equals(static_cast<const game::ComponentProxy*>(&b)));
    EXPECT_EQ(a.Hash(), b.Hash());
    // Different kinds compare unequal from either side, so being a proxy is not enough for a
    // match.
    EXPECT_FALSE(a.Equals(static_cast<const game::ComponentProxy*>(&enemy)));
    EXPECT_FALSE(enemy.Equals(static_cast<const game::ComponentProxy*>(&a)));
    // The cast gives the null a type. Comparing with null answers false, whereas pasting into null
    // throws.
    EXPECT_FALSE(a.Equals(static_cast<const game::ComponentProxy*>(nullptr)));
}

TEST_F(ComponentProxies, MisuseIsAProgrammingErrorThatStopsLoudly) {
    GameObject* g = Chain("Box", {"BoxCollider", "Stats"});
    game::EnemyProxy proxy;
    EXPECT_THROW(proxy.CopyComponentValuesIntoProxy(g->GetComponent<engine::BoxCollider>()),
                 std::invalid_argument);
    EXPECT_THROW(proxy.PasteProxyValuesIntoComponent(nullptr), std::invalid_argument);
    auto* stats = g->GetComponent<game::Stats>();
    EXPECT_THROW(game::ComponentProxy::GetFieldValue(*stats, "hitpoints"), std::invalid_argument);
    // Here the field name is right and the value is of the wrong kind, text for a number.
    EXPECT_THROW(game::ComponentProxy::SetFieldValue(*stats, "health", engine::Value("lots")),
                 std::invalid_argument);
    // The refused write leaves the field usable: a number goes in under the same name and reads
    // back as 12.
    game::ComponentProxy::SetFieldValue(*stats, "health", 12.0f);
    EXPECT_FLOAT_EQ(game::ComponentProxy::GetFieldValue(*stats, "health").AsFloat(), 12.0f);
}

TEST_F(ComponentProxies, ExtensionsSetLocalValuesAndCompareSettings) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    game::TransformProxy proxy({1, 2, 3}, Quaternion::identity(), {2, 2, 2});
    GameObject* child = Make("Child");
    // Set applies (1, 2, 3) while the child has no parent, then attaches it without moving it. The
    // world position therefore stays (1, 2, 3); values taken as local to the parent at x = 10
    // would give (11, 2, 3).
    game::TransformExtension::Set(*child->transform(), proxy, parent->transform());
    // The values are taken as local, then the world placement is kept under the parent.
    EXPECT_TRUE(child->transform()->position() == Vector3(1, 2, 3));
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    GameObject* twin = Make("Twin");
    game::TransformExtension::Set(*twin->transform(), proxy, nullptr);
    GameObject* triplet = Make("Triplet");
    game::TransformExtension::Set(*triplet->transform(), proxy, nullptr);
    // Twin and triplet are separate objects set from one proxy, so Matches has to compare settings
    // and not identity.
    EXPECT_TRUE(game::TransformExtension::Matches(*twin->transform(), triplet->transform()));
    EXPECT_FALSE(game::TransformExtension::Matches(*twin->transform(), Make("Other")->transform()));
    EXPECT_FALSE(game::TransformExtension::Matches(*twin->transform(), nullptr));

    auto* a = Chain("A", {"Rigidbody"})->GetComponent<engine::Rigidbody>();
    auto* b = Chain("B", {"Rigidbody"})->GetComponent<engine::Rigidbody>();
    // The arguments are mass, drag, angular drag, gravity and kinematic, in the order the text at
    // the end prints them.
    game::RigidbodyExtension::Set(*a, game::RigidbodyProxy(2, 0.1f, 0.2f, false, true));
    EXPECT_FALSE(game::RigidbodyExtension::Matches(*a, b));
    // Goes through a temporary proxy built from the live body, so the capturing constructor and
    // Set are tested as a pair.
    game::RigidbodyExtension::Set(*b, game::RigidbodyProxy(*a));
    EXPECT_TRUE(game::RigidbodyExtension::Matches(*a, b));
    EXPECT_FALSE(game::RigidbodyExtension::Matches(*a, nullptr));
    // Pins the exact text, including the capitals of "True" and "False" and the mixed case of the
    // labels.
    EXPECT_EQ(game::RigidbodyProxy(*a).ToString(),
              "[RigidbodyProxy] Mass: 2, Drag: 0.1, angularDrag: 0.2, gravity: False, isKinematic: True");
}

}  // namespace
