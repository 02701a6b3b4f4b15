// The level snapshot model: what a capture records, how snapshots compare and hash, and how they
// are placed back (with and without a template catalogue).
#include <gtest/gtest.h>

#include "devtools/DevtoolsRig.h"
#include "engine/scene/Finds.h"
#include "game/devtools/GameObjectProxyGroup.h"
#include "game/devtools/LevelProxy.h"
#include "game/devtools/TemplateCatalogue.h"
#include "game/devtools/proxies/HealthPickupProxy.h"
#include "game/devtools/proxies/TransformProxy.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/HealthPickup.h"

namespace {

using engine::GameObject;
using engine::LogLevel;

// Objects come from the rig's Chain, which puts a Transform ahead of the listed components. In a
// Pickup's snapshot, index 0 is therefore the transform, 1 the collider and 2 the pickup.
class SnapshotModel : public testing_support::DevtoolsFixture {
protected:
    // Counts every object of exactly this name, so duplicates show, where GameObject::Find would
    // hand back just one.
    int CountNamed(const std::string& name) {
        int n = 0;
        for (GameObject* g : engine::FindObjectsOfType<GameObject>(true))
            if (g->name == name) ++n;
        return n;
    }
    /// A health pickup as placed in a level: transform, collider, pickup.
    GameObject* Pickup(const std::string& name, float health, const engine::Vector3& at) {
        GameObject* g = Chain(name, {"BoxCollider", "HealthPickup"});
        g->transform()->SetPosition(at);
        g->GetComponent<game::HealthPickup>()->healthToAdd = health;
        // Activated last, when position and health are already set.
        g->SetActive(true);
        return g;
    }
};

TEST_F(SnapshotModel, CaptureRecordsEveryComponentInOrderAndIgnoresTheNamedOnesSilently) {
    GameObject* ammo =
        Chain("Ammo", {"BoxCollider", "AmmoPickupC17", "Rigidbody", "MeshFilter", "MeshRenderer"});
    // Cleared after building, so the warning count below belongs to the capture alone.
    log->Clear();
    game::GameObjectProxy snapshot(*ammo);
    EXPECT_EQ(snapshot.name, "Ammo");
    EXPECT_EQ(snapshot.ChainText(),
              "Transform, BoxCollider, AmmoPickupC17, Rigidbody, MeshFilter, MeshRenderer");
    ASSERT_EQ(snapshot.components.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Ignored components keep their place in the list but have no proxy: AmmoPickupC17 at
        // index 2 has one, Rigidbody at 3 is the first without.
        EXPECT_EQ(snapshot.components[i].ignored, i >= 3);
        EXPECT_EQ(snapshot.components[i].proxy == nullptr, i >= 3);
    }
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
    EXPECT_FALSE(snapshot.prefabDetails.hasPrefab);
}

TEST_F(SnapshotModel, AComponentWithoutAProxyClassIsRecordedByNameWithAWarning) {
    GameObject* soldier = Chain("Soldier", {"AI.NavMeshAgent", "Stats"});
    game::GameObjectProxy snapshot(*soldier);
    ASSERT_EQ(snapshot.components.size(), 3u);
    EXPECT_EQ(snapshot.components[1].name, "AI.NavMeshAgent");
    // Same record as a silently ignored component; only the warning sets it apart. The capture
    // goes on past it, and Stats at index 2 still gets its proxy.
    EXPECT_TRUE(snapshot.components[1].ignored);
    EXPECT_TRUE(log->Contains("There is no proxy class for \"AI.NavMeshAgent\"", LogLevel::Warning));
    EXPECT_NE(snapshot.components[2].proxy, nullptr);
    EXPECT_EQ(game::ComponentDetails().ToString(), "ignored None");
}

TEST_F(SnapshotModel, SnapshotsAreValuesThatCompareAndHashAlike) {
    GameObject* a = Pickup("Medkit", 25, {1, 0, 2});
    game::GameObjectProxy first(*a), second(*a);
    game::GameObjectProxy copy = first;  // a copy owns copies of the proxies
    // If copies shared their proxies, this 99 would show up in first as well, which is checked to
    // hold 25 after the loop.
    At<game::HealthPickupProxy>(copy, 2)->healthToAdd = 99;

    game::GameObjectProxy renamed = first;
    renamed.name = "Other";
    game::GameObjectProxy moved = first;
    At<game::TransformProxy>(moved, 0)->position.x += 0.5f;
    game::GameObjectProxy retemplated = first;
    // Where the template comes from is not part of a snapshot's value, so this one must still
    // equal first and hash alike.
    retemplated.prefabDetails.guid = "elsewhere";

    struct Case {
        const char* what;
        // Refers to the locals above, so the table compares those very proxies and must not
        // outlive them.
        const game::GameObjectProxy& other;
        bool equal;
    };
    const Case cases[] = {{"captured twice", second, true},
                          {"another template only", retemplated, true},
                          {"another health", copy, false},
                          {"another name", renamed, false},
                          {"moved", moved, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(first.Equals(&c.other), c.equal);
        // Hashes are compared for equal pairs only, since unequal snapshots may share a hash
        // without breaking any rule.
        if (c.equal) {
            EXPECT_EQ(first.Hash(), c.other.Hash());
        }
    }
    EXPECT_FLOAT_EQ(At<game::HealthPickupProxy>(first, 2)->healthToAdd, 25);

    // The same object may be in a group twice, and length counts: {a, a} differs from {a} although
    // the members are alike.
    game::GameObjectProxyGroup g1(std::vector<GameObject*>{a, a}), g2(std::vector<GameObject*>{a, a});
    EXPECT_TRUE(g1.Equals(&g2));
    EXPECT_EQ(g1.Hash(), g2.Hash());
    game::GameObjectProxyGroup shorter(std::vector<GameObject*>{a});
    EXPECT_FALSE(g1.Equals(&shorter));
    EXPECT_FALSE(g1.Equals(nullptr));
}

TEST_F(SnapshotModel, VerboseComparisonReportsBeforeNamingTheDifference) {
    GameObject* a = Pickup("Medkit", 25, {0, 0, 0});
    game::GameObjectProxy first(*a), second(*a);
    second.name = "Bandage";
    log->Clear();
    EXPECT_FALSE(first.Equals(&second, true));
    const auto& entries = log->Entries();
    // Needed before the size() - 2 below, which is unsigned and would wrap round to a huge index
    // with fewer than two entries.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_NE(entries[entries.size() - 2].text.find("Detailed comparison of GameObject A vs GameObject B\n"),
              std::string::npos);
    EXPECT_NE(entries[entries.size() - 2].text.find("name: Medkit == Bandage? False\n"), std::string::npos);
    // The order is fixed: the detailed report is the last entry but one, and the line naming the
    // difference closes the log.
    EXPECT_EQ(entries.back().text, "Proxy GameObject A is named Medkit, but B is Bandage");
    // A null other is unequal rather than an error, and in verbose mode it leaves a warning.
    EXPECT_FALSE(first.Equals(nullptr, true));
    EXPECT_TRUE(log->Contains("Proxy GameObject A == B? B is null", LogLevel::Warning));
}

TEST_F(SnapshotModel, GroupTextListsItsMembers) {
    GameObject* a = Pickup("Medkit", 25, {0, 0, 0});
    game::GameObjectProxyGroup group(std::vector<GameObject*>{a, a, a});
    std::string line = "- GameObjectProxy named: Medkit with Transform, BoxCollider, HealthPickup\n";
    // The heading speaks of an enemy horde even for pickups, and an object captured three times
    // gives three lines.
    EXPECT_EQ(group.ToString(), "EnemyHordeProxy containing 3 enemies\n" + line + line + line);
}

TEST_F(SnapshotModel, BarrelsAreTheExplosivesThatNeitherWalkNorAreNamedSpider) {
    struct Case {
        const char* name;
        std::vector<std::string> components;
        bool barrel;
    };
    // Either a CharacterController or an AI.NavMeshAgent counts as walking and rules a barrel out.
    // The name "Spider" does so too, but "spider barrel" does not.
    const Case cases[] = {
        {"Barrel", {"ExplosiveObject"}, true},
        {"spider barrel", {"ExplosiveObject"}, true},
        {"Spider", {"ExplosiveObject"}, false},
        {"Walker", {"CharacterController", "ExplosiveObject"}, false},
        {"Crawler", {"AI.NavMeshAgent", "ExplosiveObject"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::LevelProxy::isBarrel(*Chain(c.name, c.components)), c.barrel);
    }
}

TEST_F(SnapshotModel, WithoutACatalogueEveryObjectBecomesAPlaceholderNamedForItsMissingTemplate) {
    Pickup("Medkit", 25, {0, 0, 0});
    game::LevelProxy level;
    level.CollectData();
    ASSERT_EQ(level.healthPickups.objects.size(), 1u);
    // No catalogue is constructed in this test. The log is cleared so that the message must come
    // from the placing, not the capture.
    log->Clear();
    game::PlacedInSceneResults placed = level.healthPickups.PlaceInScene("Health Pickups");
    EXPECT_EQ(placed.objectsCreated, 0);
    // A placeholder counts as not created, although it does become a child of the parent.
    EXPECT_EQ(placed.objectsNotCreated, 1);
    const std::string message = "Could not find prefab at assetPath: , guid: ";
    EXPECT_TRUE(log->Contains(message));
    ASSERT_EQ(placed.parent->transform()->Children().size(), 1u);
    EXPECT_EQ(placed.parent->transform()->Children()[0]->gameObject()->name, message);
}

TEST_F(SnapshotModel, OnlyTheEnemiesParentIsReused) {
    game::GameObjectProxyGroup empty;
    GameObject* b1 = empty.PlaceInScene("Barrels").parent;
    // An empty group still makes its parent, so two calls leave two "Barrels", while the second
    // "Enemies" call returns the first one's object.
    GameObject* b2 = empty.PlaceInScene("Barrels").parent;
    EXPECT_NE(b1, b2);
    GameObject* e1 = empty.PlaceInScene("Enemies").parent;
    GameObject* e2 = empty.PlaceInScene("Enemies").parent;
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(CountNamed("Barrels"), 2);
    EXPECT_EQ(CountNamed("Enemies"), 1);
}

TEST_F(SnapshotModel, PlacingAnEmptyLevelWiresOneContainerUnderEnemies) {
    game::LevelProxy level;
    level.CollectData();
    EXPECT_TRUE(level.enemies.objects.empty());
    EXPECT_FALSE(level.playerPosition.has_value());
    EXPECT_TRUE(log->Contains("Could not find player in scene", LogLevel::Warning));
    level.AddDataToScene();
    // The second placing meets the Enemies parent of the first. If it added its EnemyManager
    // without looking, the count below would be 2.
    level.AddDataToScene();
    GameObject* enemies = GameObject::Find("Enemies");
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->GetComponents<game::EnemyManager>().size(), 1u);
}

TEST_F(SnapshotModel, WithATemplateThePlacedCopyCarriesTheSnapshotsValues) {
    engine::GameObject* medkitTemplate = Template("Medkit", {"BoxCollider", "HealthPickup"});
    medkitTemplate->GetComponent<game::HealthPickup>()->healthToAdd = 10;
    // Never handed to the snapshot, which finds it by itself, so it has to be filled before the
    // capture and stay alive until the placing is done.
    game::TemplateCatalogue catalogue;
    catalogue.AddTemplate("medkit", "assets/prefabs/Medkit.json", medkitTemplate);

    // Health 35 against the template's 10 shows which value the copy took: 35 must arrive in the
    // copy and 10 must stay in the template.
    GameObject* placedBefore = Pickup("Medkit", 35, {4, 0.5f, -2});
    game::GameObjectProxy snapshot(*placedBefore);
    EXPECT_TRUE(snapshot.prefabDetails.hasPrefab);
    EXPECT_EQ(snapshot.prefabDetails.guid, "medkit");

    GameObject* parent = Make("Health Pickups");
    ASSERT_TRUE(snapshot.PlaceInScene(parent->transform()));
    ASSERT_EQ(parent->transform()->Children().size(), 1u);
    GameObject* copy = parent->transform()->Children()[0]->gameObject();
    EXPECT_EQ(copy->name, "Medkit");
    EXPECT_FLOAT_EQ(copy->GetComponent<game::HealthPickup>()->healthToAdd, 35);
    EXPECT_TRUE(copy->transform()->position() == engine::Vector3(4, 0.5f, -2));
    // Closes the circle: capturing the placed copy gives back an equal snapshot.
    EXPECT_TRUE(game::GameObjectProxy(*copy).Equals(&snapshot));
    EXPECT_FLOAT_EQ(medkitTemplate->GetComponent<game::HealthPickup>()->healthToAdd, 10)
        << "the template changed";
}

TEST_F(SnapshotModel, AChainTheTemplateDoesNotHaveLeavesAPlaceholder) {
    // SphereCollider here against the pickup's BoxCollider. The template is still found, as the
    // placeholder's name shows, but pasting is refused because the chains differ.
    engine::GameObject* medkitTemplate = Template("Medkit", {"SphereCollider", "HealthPickup"});
    game::TemplateCatalogue catalogue;
    catalogue.AddTemplate("medkit", "assets/prefabs/Medkit.json", medkitTemplate);
    game::GameObjectProxy snapshot(*Pickup("Medkit", 35, {0, 0, 0}));
    log->Clear();
    // With no parent given, the placeholder has to be looked up by name in the scene.
    EXPECT_FALSE(snapshot.PlaceInScene(nullptr));
    EXPECT_TRUE(log->Contains("Cannot paste values from proxy into gameobjects.", LogLevel::Warning));
    EXPECT_NE(GameObject::Find("Could not paste settings from 'Medkit' into 'Medkit'"), nullptr);
}

TEST_F(SnapshotModel, ExporterHelpersNameTypesAndCompareTexts) {
    using X = game::EnemyExporterExtensionMethods;
    GameObject* g = Chain("Spider", {"AI.NavMeshAgent", "BoxCollider"});
    EXPECT_EQ(X::GetComponentNames(*g),
              (std::vector<std::string>{"Transform", "AI.NavMeshAgent", "BoxCollider"}));
    EXPECT_EQ(X::TypeName(nullptr), "");
    EXPECT_EQ(X::RemoveWhitespace(" a b\tc\n"), "abc");
    EXPECT_TRUE(X::EqualsAfterRemovingWhitespace("Transform, Stats", "Transform,Stats"));
    EXPECT_FALSE(X::EqualsAfterRemovingWhitespace("Transform, Stats", "Transform, Spin"));
    // Each pair is followed by "; ", the last one included.
    EXPECT_EQ(X::KeyValueString({{"a", "1"}, {"b", "2"}}), "a => 1; b => 2; ");
    // std::map sorts its keys, so d1 and d2 are equal despite the order written here; d3 has the
    // same keys but another value for b.
    std::map<std::string, int> d1{{"a", 1}, {"b", 2}}, d2{{"b", 2}, {"a", 1}}, d3{{"a", 1}, {"b", 3}};
    EXPECT_TRUE(X::ContentEquals(&d1, &d2));
    EXPECT_FALSE(X::ContentEquals(&d1, &d3));
    // The types are spelled out because nullptr gives nothing to deduce them from, and the extra
    // parentheses keep the comma between them from splitting the macro's argument.
    EXPECT_FALSE((X::ContentEquals<std::string, int>(&d1, nullptr)));
}

}  // namespace
