// Layout recognition and the version converters: legacy snapshots become snapshots of the current
// template's layout carrying their settings, and the template itself never changes.
#include <gtest/gtest.h>

#include <functional>

#include "devtools/DevtoolsRig.h"
#include "game/devtools/Converter.h"
#include "game/devtools/GameObjectIdentifier.h"
#include "game/devtools/TemplateCatalogue.h"
#include "game/devtools/proxies/AIProxy.h"
#include "game/devtools/proxies/AmmoPickupC17Proxy.h"
#include "game/devtools/proxies/AmmoPickupProxy.h"
#include "game/devtools/proxies/AudioSourceProxy.h"
#include "game/devtools/proxies/CharacterControllerProxy.h"
#include "game/devtools/proxies/CharacterDamageProxy.h"
#include "game/devtools/proxies/EnemyProxy.h"
#include "game/devtools/proxies/EnemyWeaponProxy.h"
#include "game/devtools/proxies/ExplosiveObjectProxy.h"
#include "game/devtools/proxies/HealthPickupProxy.h"
#include "game/devtools/proxies/NPCAttackProxy.h"
#include "game/devtools/proxies/NavMeshAgentProxy.h"
#include "game/devtools/proxies/StatsProxy.h"
#include "game/devtools/proxies/TransformProxy.h"
#include "game/devtools/proxies/WeaponPickupC17Proxy.h"
#include "game/devtools/proxies/WeaponPickupProxy.h"
#include "game/weapons/HealthPickup.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using game::GameObjectProxy;
using game::RecognizedType;
using Names = std::vector<std::string>;

// Builds legacy snapshots directly from layout chains, so the older layouts need no live objects.
// Entries are addressed by their place in the chain, with the transform at 0.
class Converters : public testing_support::DevtoolsFixture {
protected:
    /// A snapshot with that chain: default proxies where a proxy class exists, names only elsewhere.
    static GameObjectProxy Legacy(const std::string& name, const Names& chain) {
        // Entry i of the snapshot stands for name i of the chain, which is what lets the tests
        // reach a proxy by its index in the layout.
        GameObjectProxy g;
        g.name = name;
        // The fixed guid lets a test see that a conversion keeps it. Tests that place a snapshot
        // overwrite these details with an identity their catalogue knows.
        g.prefabDetails = {true, "legacy-guid", "assets/prefabs/" + name + ".json"};
        for (const auto& c : chain) {
            if (auto proxy = Proxy(c)) {
                g.components.emplace_back(std::move(proxy));
            } else {
                // A component without a proxy class still takes its place in the list; skipping it
                // would shift the index of the entries behind it and change the recognised chain.
                game::ComponentDetails entry;
                entry.name = c;
                g.components.push_back(std::move(entry));
            }
        }
        return g;
    }
    static Names ChainOf(RecognizedType t) {
        // The enum value is the index into the layout list, so the enum and the list have to stay
        // in the same order.
        return game::GameObjectIdentifier::RecognizedTypes()[static_cast<int>(t)];
    }
    /// The registry names of a layout's chain, without its transform.
    static Names Components(RecognizedType t) {
        Names n = ChainOf(t);
        // A new game object brings its own transform, so the leading entry goes; the chain must
        // not be empty.
        n.erase(n.begin());
        // Some layouts spell the name "RigidBody", and recognition tells the two spellings apart,
        // but a component is created under "Rigidbody".
        for (auto& c : n)
            if (c == "RigidBody") c = "Rigidbody";
        return n;
    }
};

TEST_F(Converters, RecognitionIsByExactChainAndTheFirstLayoutWins) {
    game::GameObjectIdentifier identify;
    struct Case {
        Names chain;
        RecognizedType expected;
    };
    // One letter decides between two weapon pickup layouts, "Rigidbody" against "RigidBody". The
    // unrecognised rows fail on a lower-case first letter, on one component too many and on an
    // empty chain.
    const Case cases[] = {
        {{"Transform", "BoxCollider", "WeaponPickup", "Rigidbody"}, RecognizedType::C10WeaponPickup},
        // The same chain as the second ammunition style: the earlier layout is the answer.
        {{"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"}, RecognizedType::C20AmmoPickup},
        {{"Transform", "BoxCollider", "WeaponPickup", "RigidBody"}, RecognizedType::C10Pickup_Shotgun},
        {{"Transform", "RemoveBody"}, RecognizedType::C10Ragdoll},
        {{"transform", "RemoveBody"}, RecognizedType::Unrecognized},
        {{"Transform", "RemoveBody", "Spin"}, RecognizedType::Unrecognized},
        {{}, RecognizedType::Unrecognized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.chain));
        EXPECT_EQ(identify.Identify(c.chain), c.expected);
    }
    // Feeds the layouts with values 0 to 23 their own chains. Each must come back as itself except
    // C17AmmoPickupStyle2, whose chain is that of C20AmmoPickup, an earlier entry. A layout added
    // beyond these needs a higher bound.
    for (int t = 0; t < 24; ++t) {
        SCOPED_TRACE(t);
        RecognizedType got = identify.Identify(ChainOf(static_cast<RecognizedType>(t)));
        RecognizedType expected = t == static_cast<int>(RecognizedType::C17AmmoPickupStyle2)
                                      ? RecognizedType::C20AmmoPickup
                                      : static_cast<RecognizedType>(t);
        EXPECT_EQ(got, expected);
    }
    // A live object is recognised from the names its components report, here with
    // "AI.NavMeshAgent" for the agent. The transform is not passed to Chain, yet it counts as the
    // head of the layout.
    EXPECT_EQ(identify.Identify(
                  *Chain("Live agent", {"AI.NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine",
                                        "EnemyWeapon", "Stats", "AudioSource", "Rigidbody"})),
              RecognizedType::C18Enemy);
}

// One conversion to try: setSource edits the legacy snapshot beforehand, and check sees only the
// result. A row needs no template code, since the loop builds one from the target layout.
struct Conversion {
    RecognizedType from, to;
    std::function<void(GameObjectProxy&)> setSource;
    std::function<void(GameObjectProxy&)> check;  ///< on the converted snapshot
};

TEST_F(Converters, EachLegacyLayoutConvertsOntoItsCurrentTemplate) {
    using R = RecognizedType;
    const Vector3 where{3, 0, 7};
    // place and placed are shared by the rows and also stand alone in the two spider rows, where
    // the position is the one value followed through.
    auto place = [where](GameObjectProxy& s) { At<game::TransformProxy>(s, 0)->position = where; };
    auto placed = [where](GameObjectProxy& t) {
        EXPECT_TRUE(At<game::TransformProxy>(t, 0)->position == where);
    };
    // An index belongs to one layout: the ammunition pickup is entry 2 in the C10 chain and entry
    // 3 in the C17 chain, so setSource and check often use different numbers for the same
    // component.
    const Conversion cases[] = {
        {R::C16Enemy, R::C18Enemy,
         [&](GameObjectProxy& s) {
             place(s);
             At<game::EnemyProxy>(s, 3)->_distance.follow = 44;
             At<game::EnemyProxy>(s, 3)->_speed = {2, 8, 4};
             At<game::AudioSourceProxy>(s, 7)->volume = 0.25f;
             // A decoy: 999 must not arrive, because this conversion leaves the template's 70 in
             // place.
             At<game::StatsProxy>(s, 6)->maxHealth = 999;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_FLOAT_EQ(At<game::EnemyProxy>(t, 3)->_distance.follow, 44);
             EXPECT_FLOAT_EQ(At<game::EnemyProxy>(t, 3)->run(), 8);
             EXPECT_FLOAT_EQ(At<game::AudioSourceProxy>(t, 7)->volume, 0.25f);
             EXPECT_FLOAT_EQ(At<game::StatsProxy>(t, 6)->maxHealth, 70) << "health stays the template's";
             // The name comes from the live template, since the result has to match what its
             // components report.
             EXPECT_EQ(t.components[1].name, "AI.NavMeshAgent");
         }},
        {R::C10AmmoPickup, R::C17AmmoPickup,
         [&](GameObjectProxy& s) {
             place(s);
             // The old slot number is read as a weapon identifier: 3 becomes Shotgun here, and 4
             // becomes MP5 in the weapon row below.
             At<game::AmmoPickupProxy>(s, 2)->weaponNumber = 3;
             At<game::AmmoPickupProxy>(s, 2)->ammoToAdd = 24;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_EQ(At<game::AmmoPickupC17Proxy>(t, 3)->weaponID, game::WeaponID::Shotgun);
             EXPECT_EQ(At<game::AmmoPickupC17Proxy>(t, 3)->ammoToAdd, 24);
         }},
        {R::C10WeaponPickup, R::C17WeaponPickup,
         [&](GameObjectProxy& s) {
             place(s);
             At<game::WeaponPickupProxy>(s, 2)->weaponNumber = 4;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_EQ(At<game::WeaponPickupC17Proxy>(t, 3)->weaponID, game::WeaponID::MP5);
         }},
        {R::C17WeaponPickup, R::C18WeaponPickup,
         [&](GameObjectProxy& s) {
             At<game::TransformProxy>(s, 0)->position = {1, 2, 5};
             At<game::TransformProxy>(s, 0)->rotation = engine::Quaternion::Euler(0, 45, 0);
             // Another decoy. This conversion raises the pickup by one, from y = 2 to 3, resets
             // its rotation and drops the weapon: the result shows the fresh template's Unarmed
             // instead of M4.
             At<game::WeaponPickupC17Proxy>(s, 3)->weaponID = game::WeaponID::M4;
         },
         [&](GameObjectProxy& t) {
             EXPECT_TRUE(At<game::TransformProxy>(t, 0)->position == Vector3(1, 3, 5));
             EXPECT_TRUE(At<game::TransformProxy>(t, 0)->rotation == engine::Quaternion::identity());
             EXPECT_EQ(At<game::WeaponPickupC17Proxy>(t, 3)->weaponID, game::WeaponID::Unarmed);
         }},
        {R::C10ExplosiveBarrel, R::C16ExplosiveBarrelType2,
         [&](GameObjectProxy& s) {
             place(s);
             At<game::ExplosiveObjectProxy>(s, 6)->radius = 11;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_FLOAT_EQ(At<game::ExplosiveObjectProxy>(t, 6)->radius, 11);
             // Maximum health is set to 50 by the conversion, replacing the template's 70, while
             // current health keeps the template's 30.
             EXPECT_FLOAT_EQ(At<game::StatsProxy>(t, 7)->maxHealth, 50);
             EXPECT_FLOAT_EQ(At<game::StatsProxy>(t, 7)->health, 30) << "health stays the template's";
         }},
        {R::C10HealthPickup, R::C20HealthPickup,
         [&](GameObjectProxy& s) {
             place(s);
             At<game::HealthPickupProxy>(s, 3)->healthToAdd = 60;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_FLOAT_EQ(At<game::HealthPickupProxy>(t, 1)->healthToAdd, 60);
         }},
        {R::C17AmmoPickup, R::C20AmmoPickup,
         [&](GameObjectProxy& s) {
             place(s);
             *At<game::AmmoPickupC17Proxy>(s, 3) = {};
             At<game::AmmoPickupC17Proxy>(s, 3)->weaponID = game::WeaponID::M1911;
             // The 9 must not arrive: the identifier and the amount are carried over, and the slot
             // stays at the template's 0.
             At<game::AmmoPickupC17Proxy>(s, 3)->weaponNumber = 9;
             At<game::AmmoPickupC17Proxy>(s, 3)->ammoToAdd = 7;
         },
         [&](GameObjectProxy& t) {
             placed(t);
             EXPECT_EQ(At<game::AmmoPickupC17Proxy>(t, 3)->weaponID, game::WeaponID::M1911);
             EXPECT_EQ(At<game::AmmoPickupC17Proxy>(t, 3)->ammoToAdd, 7);
             EXPECT_EQ(At<game::AmmoPickupC17Proxy>(t, 3)->weaponNumber, 0)
                 << "the slot stays the template's";
         }},
        {R::C18SpiderBot, R::C18_1SpiderBot, place, placed},
        {R::C16SpiderBot, R::C18aSpiderBot, place, placed},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumToName(c.from)) + " -> " +
                     std::string(engine::EnumToName(c.to)));
        GameObject* templateObject = Template("Current", Components(c.to));
        // Layouts without Stats skip this. Two different numbers let a row tell current from
        // maximum health in the result.
        if (auto* stats = templateObject->GetComponent<game::Stats>())
            stats->health = 30, stats->maxHealth = 70;
        // Both reference copies are taken before the conversion; the source's follows setSource,
        // so it includes the row's edits.
        const GameObjectProxy templateBefore(*templateObject);

        GameObjectProxy source = Legacy("Old", ChainOf(c.from));
        c.setSource(source);
        const GameObjectProxy sourceBefore = source;

        auto converted = game::Converter::UpdateIfNeeded(source, *templateObject);
        // A null result means nothing was converted, and the checks below dereference it.
        ASSERT_NE(converted, nullptr);
        // The layout has to be the template's, name for name, while the object's name and guid
        // stay those of the legacy snapshot.
        EXPECT_EQ(converted->GetComponentNames(),
                  game::EnemyExporterExtensionMethods::GetComponentNames(*templateObject));
        EXPECT_EQ(converted->name, "Old");
        EXPECT_EQ(converted->prefabDetails.guid, "legacy-guid");
        c.check(*converted);
        // The result already has the template's layout, so a second call finds nothing to do.
        EXPECT_EQ(game::Converter::UpdateIfNeeded(*converted, *templateObject), nullptr) << "converted twice";
        EXPECT_TRUE(GameObjectProxy(*templateObject).Equals(&templateBefore)) << "the template changed";
        EXPECT_TRUE(source.Equals(&sourceBefore)) << "the source changed";
    }
}

// Rows whose templates are of older layouts: live agents report "AI.NavMeshAgent", so only the
// converter operations themselves can be given such a template, as a snapshot.
TEST_F(Converters, LegacySoldierAndSpiderCarryTheirBrainsIntoTheEnemyRecords) {
    // The name decides the weapon values: it selects the sniper's set, which wins over the
    // recorded damage.
    GameObjectProxy soldier = Legacy("BlockNPC-Sniper", ChainOf(RecognizedType::C10Enemy));
    auto* ai = At<game::AIProxy>(soldier, 2);
    ai->runSpeed = 7, ai->walkSpeed = 2, ai->targetPlayer = false, ai->Mine = true;
    ai->dontComeCloserRange = 3, ai->shootRange = 12, ai->attackRange = 28, ai->listenRange = 33;
    At<game::CharacterControllerProxy>(soldier, 1)->radius = 0.4f;
    At<game::CharacterControllerProxy>(soldier, 1)->height = 1.9f;
    At<game::CharacterDamageProxy>(soldier, 3)->hitPoints = 140;
    // This 33 is replaced by the sniper's 10, while the clip size of 12 is carried into
    // maxBullets.
    At<game::NPCAttackProxy>(soldier, 4)->damage = 33;
    At<game::NPCAttackProxy>(soldier, 4)->bulletsPerClip = 12;
    At<game::AudioSourceProxy>(soldier, 5)->pitch = 0.8f;

    GameObjectProxy target = Legacy("Template", ChainOf(RecognizedType::C16Enemy));
    // Operations are looked up by converter and method name, so a misspelling surfaces only at run
    // time, as a null pointer. The operation writes into the target it is given.
    const auto* op = game::Converter::FindOperation("C10toC16Enemy", "ConvertC10ToC16Enemy");
    ASSERT_NE(op, nullptr);
    (*op)(soldier, target);

    auto* enemy = At<game::EnemyProxy>(target, 3);
    EXPECT_FLOAT_EQ(enemy->run(), 7);
    EXPECT_FLOAT_EQ(enemy->walk(), 2);
    EXPECT_FLOAT_EQ(enemy->_speed.rotation, 10);
    // targetPlayer = false turns attack off, and Mine = true turns explode on.
    EXPECT_FALSE(enemy->_behaviour.attack);
    EXPECT_TRUE(enemy->_behaviour.explode);
    // The ranges change names on the way: dontComeCloserRange 3 becomes stop, shootRange 12
    // becomes attack, attackRange 28 becomes follow and listenRange 33 becomes listen. Matching
    // attackRange to attack by name would swap two of them.
    EXPECT_FLOAT_EQ(enemy->_distance.stop, 3);
    EXPECT_FLOAT_EQ(enemy->_distance.attack, 12);
    EXPECT_FLOAT_EQ(enemy->_distance.follow, 28);
    EXPECT_FLOAT_EQ(enemy->_distance.listen, 33);
    EXPECT_FLOAT_EQ(At<game::NavMeshAgentProxy>(target, 1)->height, 1.9f);
    // The old hitPoints fill both current and maximum health, unlike the step from C16 to C18,
    // which leaves health to the template.
    EXPECT_FLOAT_EQ(At<game::StatsProxy>(target, 6)->health, 140);
    EXPECT_FLOAT_EQ(At<game::StatsProxy>(target, 6)->maxHealth, 140);
    const auto& gun = At<game::EnemyWeaponProxy>(target, 5)->properties;
    EXPECT_FLOAT_EQ(gun.damage, 10) << "the sniper's damage";
    EXPECT_FLOAT_EQ(gun.range, 160);
    EXPECT_FLOAT_EQ(gun.inaccuracy.min, -0.9f);
    EXPECT_EQ(gun.maxBullets, 12);
    EXPECT_FLOAT_EQ(At<game::AudioSourceProxy>(target, 7)->pitch, 0.8f);

    // The spider's brain is entry 4 in both layouts, but its explosive moves from entry 2 to entry
    // 3.
    GameObjectProxy spider = Legacy("Spider", ChainOf(RecognizedType::C10SpiderBot));
    At<game::AIProxy>(spider, 4)->rotationSpeed = 6;
    At<game::ExplosiveObjectProxy>(spider, 2)->blastForce = 40;
    GameObjectProxy spiderTarget = Legacy("Template", ChainOf(RecognizedType::C16SpiderBot));
    (*game::Converter::FindOperation("C10toC16SpiderBot", "ConvertC10toC16SpiderBot"))(spider, spiderTarget);
    EXPECT_FLOAT_EQ(At<game::EnemyProxy>(spiderTarget, 4)->_speed.rotation, 6);
    EXPECT_FLOAT_EQ(At<game::ExplosiveObjectProxy>(spiderTarget, 3)->blastForce, 40);

    GameObjectProxy older = Legacy("Spider", ChainOf(RecognizedType::C16_3SpiderBot));
    At<game::EnemyProxy>(older, 4)->_speed = {3, 9, 2};
    GameObjectProxy newer = Legacy("Template", ChainOf(RecognizedType::C16SpiderBot));
    (*game::Converter::FindOperation("C16_3toC16SpiderBot", "ConvertC16_3toC16SpiderBot"))(older, newer);
    EXPECT_FLOAT_EQ(At<game::EnemyProxy>(newer, 4)->_speed.rotation, 2);
    EXPECT_FLOAT_EQ(At<game::EnemyProxy>(newer, 4)->walk(), 3);
}

TEST_F(Converters, PairsWithoutARowAreRefusedAndPlacedAsPlaceholders) {
    GameObject* current = Template("Soldier", Components(RecognizedType::C18Enemy));
    game::TemplateCatalogue catalogue;
    catalogue.AddTemplate("soldier", "assets/prefabs/Soldier.json", current);
    // Conversions are not chained: C10 to C16 and C16 to C18 both exist, yet a C10 soldier is
    // refused on a C18 template.
    GameObjectProxy legacy = Legacy("Guard", ChainOf(RecognizedType::C10Enemy));
    legacy.prefabDetails = {true, "soldier", "assets/prefabs/Soldier.json"};

    // Null covers two outcomes, a pair without a conversion and a layout that is already current.
    // The logged message marks the first.
    EXPECT_EQ(game::Converter::UpdateIfNeeded(legacy, *current), nullptr);
    EXPECT_TRUE(
        log->Contains("Could not import object \"Guard\" (type: C10Enemy) onto prefab type C18Enemy"));

    GameObject* parent = Make("Enemies");
    // A refused snapshot still leaves a trace: placement reports false and puts one child under
    // the parent, named after the snapshot and the template.
    EXPECT_FALSE(legacy.PlaceInScene(parent->transform()));
    ASSERT_EQ(parent->transform()->Children().size(), 1u);
    EXPECT_EQ(parent->transform()->Children()[0]->gameObject()->name,
              "Could not paste settings from 'Guard' into 'Soldier'");

    GameObject* style2 = Template("Ammo", Components(RecognizedType::C20AmmoPickup));
    // Cleared so that the message from the soldier above cannot stand in for this one.
    log->Clear();
    EXPECT_EQ(game::Converter::UpdateIfNeeded(Legacy("Ammo", ChainOf(RecognizedType::C10AmmoPickupStyle2)),
                                              *style2),
              nullptr);
    EXPECT_TRUE(log->Contains("(type: C10AmmoPickupStyle2) onto prefab type C20AmmoPickup"));
}

TEST_F(Converters, TheSameLayoutIsNeverConvertedEvenWithOtherSettings) {
    GameObject* current = Template("Medkit", Components(RecognizedType::C20HealthPickup));
    // 10 here and 80 in the snapshot: the settings differ, but only the layout decides whether a
    // conversion is needed.
    current->GetComponent<game::HealthPickup>()->healthToAdd = 10;
    GameObjectProxy snapshot = Legacy("Medkit", ChainOf(RecognizedType::C20HealthPickup));
    At<game::HealthPickupProxy>(snapshot, 1)->healthToAdd = 80;
    EXPECT_EQ(game::Converter::UpdateIfNeeded(snapshot, *current), nullptr);
}

TEST_F(Converters, ALegacyPickupIsPlacedOnItsCurrentTemplateWithItsValues) {
    GameObject* current = Template("Pickup", Components(RecognizedType::C18WeaponPickup));
    current->GetComponent<game::WeaponPickupC17>()->weaponID = game::WeaponID::Shotgun;
    game::TemplateCatalogue catalogue;
    catalogue.AddTemplate("pickup", "assets/prefabs/Pickup.json", current);

    GameObjectProxy legacy = Legacy("Rifle drop", ChainOf(RecognizedType::C17WeaponPickup));
    // The guid has to be the one registered in the catalogue, since placement finds the template
    // through it.
    legacy.prefabDetails = {true, "pickup", "assets/prefabs/Pickup.json"};
    At<game::TransformProxy>(legacy, 0)->position = {5, 2, 1};
    ASSERT_TRUE(legacy.PlaceInScene(nullptr));

    GameObject* placed = GameObject::Find("Rifle drop");
    ASSERT_NE(placed, nullptr);
    // Placement runs the conversion first, so y goes from 2 to 3 as in the C17 to C18 row.
    EXPECT_TRUE(placed->transform()->position() == Vector3(5, 3, 1));
    // The weapon comes from the template, which is why it was given a Shotgun above.
    EXPECT_EQ(placed->GetComponent<game::WeaponPickupC17>()->weaponID, game::WeaponID::Shotgun);
}

TEST_F(Converters, AWeaponNumberOutsideTheIdentifiersKeepsTheTemplatesWeapon) {
    GameObjectProxy legacy = Legacy("Ammo", ChainOf(RecognizedType::C10AmmoPickup));
    At<game::AmmoPickupProxy>(legacy, 2)->weaponNumber = 400;
    GameObjectProxy target = Legacy("Template", ChainOf(RecognizedType::C17AmmoPickup));
    // M4 differs from a fresh pickup's Unarmed, so the check can tell a kept weapon from a reset
    // one.
    At<game::AmmoPickupC17Proxy>(target, 3)->weaponID = game::WeaponID::M4;
    (*game::Converter::FindOperation("C10toC17AmmoPickup", "ConvertC10ToC17AmmoPickup"))(legacy, target);
    EXPECT_EQ(At<game::AmmoPickupC17Proxy>(target, 3)->weaponID, game::WeaponID::M4);
    EXPECT_TRUE(log->Contains("weapon number 400 names no weapon"));
}

TEST_F(Converters, AnOlderEnemyPlacedOnTheCurrentTemplateMovesWithItsOwnSpeeds) {
    GameObject* current = Template("Soldier", Components(RecognizedType::C18Enemy));
    // No speed here equals its counterpart in the snapshot, so each check below shows which side
    // the value came from.
    current->GetComponent<game::Enemy>()->speed() = {1, 6, 5};
    game::TemplateCatalogue catalogue;
    catalogue.AddTemplate("soldier", "assets/prefabs/Soldier.json", current);

    GameObjectProxy older = Legacy("Scout", ChainOf(RecognizedType::C16Enemy));
    older.prefabDetails = {true, "soldier", "assets/prefabs/Soldier.json"};
    At<game::EnemyProxy>(older, 3)->_speed = {2.5f, 8.5f, 7};
    At<game::EnemyProxy>(older, 3)->_distance.listen = 50;
    ASSERT_TRUE(older.PlaceInScene(nullptr));

    GameObject* placed = GameObject::Find("Scout");
    ASSERT_NE(placed, nullptr);
    auto* enemy = placed->GetComponent<game::Enemy>();
    EXPECT_FLOAT_EQ(enemy->walk(), 2.5f);
    EXPECT_FLOAT_EQ(enemy->run(), 8.5f);
    EXPECT_FLOAT_EQ(enemy->speed().rotation, 7);
    EXPECT_FLOAT_EQ(enemy->distance().listen, 50);
    // The placed enemy runs at 8.5 while the template stays at 6, so the paste went into an
    // instance of its own.
    EXPECT_FLOAT_EQ(current->GetComponent<game::Enemy>()->run(), 6) << "the template changed";
}

}  // namespace
