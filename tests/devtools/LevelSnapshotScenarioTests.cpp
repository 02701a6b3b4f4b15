// A real level captured as a snapshot, stored, read back and placed into an empty scene from the
// level file's own templates: the same objects come back with the same values.
#include "game/online/OnlineTypes.h"
#include <gtest/gtest.h>

#include "devtools/DevtoolsRig.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/devtools/LevelProxy.h"
#include "game/devtools/SnapshotFile.h"
#include "game/devtools/TemplateCatalogue.h"
#include "game/devtools/proxies/StatsProxy.h"
#include "game/flow/FlowTypes.h"

namespace {

using engine::GameObject;

class LevelSnapshotScenario : public testing_support::DevtoolsFixture {
protected:
    void SetUp() override {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
    }

    /// Loads the level, lets it start and fight a little, captures it, and places the snapshot
    /// (through a file) into an empty scene with the level file's objects as templates.
    void RoundTrip(const std::string& level, std::size_t enemies) {
        engine::SceneManager::LoadScene(level);
        Step(1);
        // A spawner would keep adding enemies; the level's own are the ones to carry.
        engine::Object::DestroyImmediate(GameObject::Find("Spawner"));
        Step(30);
        engine::StagedObjects staged;
        const std::string path = "assets/scenes/" + level + ".json";
        ASSERT_TRUE(engine::SceneLoader::ReadFile(path, staged));
        game::TemplateCatalogue catalogue;
        for (GameObject* g : staged.Objects()) catalogue.AddTemplate(g->name, path, g);

        game::LevelProxy before(level == "Level1" ? 1 : 2);
        before.CollectData();
        ASSERT_EQ(before.enemies.objects.size(), enemies);
        ASSERT_TRUE(before.playerPosition.has_value());
        for (const auto& e : before.enemies.objects) {
            EXPECT_TRUE(e.prefabDetails.hasPrefab) << e.name;
        }
        game::LevelProxy again(before.levelNumber);
        again.CollectData();
        EXPECT_TRUE(again.Equals(&before)) << "capturing changed the level";
        EXPECT_EQ(again.Hash(), before.Hash());

        const std::string file = prefsFolder.path() + "/" + level + ".snapshot.json";
        ASSERT_TRUE(game::SnapshotFile::Write(before, file));
        auto read = game::SnapshotFile::Read(file);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(read->Equals(&before));

        engine::Scene& old = Scene();
        engine::Scene& empty = engine->CreateScene("Empty");
        engine->SetActiveScene(empty);
        engine->UnloadScene(old);
        ASSERT_TRUE(engine::GameObject::FindGameObjectsWithTag("Enemy").empty());
        log->Clear();
        read->AddDataToScene();

        game::LevelProxy after(before.levelNumber);
        after.CollectData();
        EXPECT_TRUE(after.enemies.Equals(&before.enemies))
            << ExplainFirstDifference(before.enemies, after.enemies);
        EXPECT_EQ(after.enemies.Hash(), before.enemies.Hash());
        EXPECT_TRUE(after.healthPickups.Equals(&before.healthPickups));
        EXPECT_TRUE(after.ammoPickups.Equals(&before.ammoPickups));
        for (GameObject* g : engine::FindObjectsOfType<GameObject>(true)) {
            EXPECT_EQ(g->name.find("Could not"), std::string::npos) << g->name;
        }
        // The weapon holder is not among the captured objects, so the player is found by name.
        GameObject* player = GameObject::Find(before.playerPosition->name);
        ASSERT_NE(player, nullptr);
        game::GameObjectProxy placedPlayer(*player);
        EXPECT_TRUE(placedPlayer.Equals(&*before.playerPosition, true));
        GameObject* container = GameObject::Find("Enemies");
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->GetComponents<game::EnemyManager>().size(), 1u);
        EXPECT_EQ(container->transform()->Children().size(), enemies);
    }

    static std::string ExplainFirstDifference(const game::GameObjectProxyGroup& a,
                                              const game::GameObjectProxyGroup& b) {
        if (a.objects.size() != b.objects.size())
            return std::to_string(a.objects.size()) + " vs " + std::to_string(b.objects.size()) + " objects";
        for (std::size_t i = 0; i < a.objects.size(); ++i)
            for (std::size_t c = 0; c < a.objects[i].components.size() && c < b.objects[i].components.size();
                 ++c)
                if (!a.objects[i].components[c].Equals(&b.objects[i].components[c]))
                    return a.objects[i].name + " entry " + std::to_string(c) + ": " +
                           (a.objects[i].components[c].proxy ? a.objects[i].components[c].proxy->ToString()
                                                             : "-") +
                           " vs " +
                           (b.objects[i].components[c].proxy ? b.objects[i].components[c].proxy->ToString()
                                                             : "-");
        return "names or chains differ";
    }
};

TEST_F(LevelSnapshotScenario, TheFirstLevelsSoldiersGuardAndPlayerComeBackAsTheyWere) {
    RoundTrip("Level1", 5);  // the three soldiers, the runner and the guard
}

TEST_F(LevelSnapshotScenario, TheSecondLevelsSpiderBotsComeBackOnceEach) { RoundTrip("Level2", 3); }

}  // namespace
