// Level1 with the services a phone build has: the persistent analytics recorders, ads manager and
// probe (as the menu scene carries them), the analytics file sink, and a death continued through a
// rewarded ad on the level's own save-me popup; the analytics file is the record of the run.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "enemies/EnemyRig.h"
#include "engine/analytics/Analytics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/ILevelAnalytics.h"
#include "game/flow/UIManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/BrannicAnalyticsIntegration.h"
#include "game/online/InternetPing.h"
#include "game/online/LevelAnalytics.h"
#include "game/online/OnlineTypes.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/UISaveMe.h"
#include "online/AdsFixture.h"
#include "platform/analytics/AnalyticsFileSink.h"
#include "support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// Plays Level1 with analytics running and then checks the run against the file the events were
// written to. SetUp installs the sink, the local web page and the scene-loaded handler before it
// makes the services and loads the level, so events are caught from the first frame of the
// services. LevelParts runs from that handler during the load and fills the HUD and save-me
// pointers the test uses. The test drives a death, a continue and the level end, and Lines reads
// the file back as JSON.
class ServicesScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterFlowTypes(registry);
        game::RegisterOnlineTypes(registry);
        engine::InstallSceneManagement(*engine);
        platform::AnalyticsFileSink::Options o;
        o.folder = dataFolder.path();
        sink = std::make_unique<platform::AnalyticsFileSink>(o);
        // Only a raw pointer is handed over and the fixture keeps ownership, so TearDown has to
        // clear it before the sink member is destroyed.
        engine::Analytics::SetSink(sink.get());
        probe.server.Get(
            "/", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
        probe.Start();

        // The level's own HUD with the save-me popup and its analytics recorder, in the level scene.
        loaded = engine::SceneManager::sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() == "Level1") LevelParts(scene);
        });
        GameObject* services = Make("Services");
        // Keeps the services alive across the load of Level1 below.
        engine::Object::DontDestroyOnLoad(services);
        services->AddComponent<game::BrannicAnalyticsIntegration>();
        services->AddComponent<game::AnalyticsManager>();
        services->AddComponent<game::HomeScreen>();
        services->AddComponent<game::InternetPing>()->probeUrl = probe.Url("/");
        Step();

        engine::SceneManager::LoadScene("Level1");
        Step(2);
        engine::Object::Destroy(GameObject::Find("Spawner"));
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        // The probe's answer arrives in real time, not game time, so the wait is limited by the
        // steady clock. Each pass steps the game so the component can notice the answer, then
        // sleeps briefly. The number of steps therefore varies between runs.
        auto end = std::chrono::steady_clock::now() + 5s;
        while (!game::InternetPing::Instance->m_InternetAvailable && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(game::InternetPing::Instance->m_InternetAvailable);
        Settle();
    }
    void TearDown() override {
        // The handler captures this fixture, so it must not outlive it.
        engine::SceneManager::sceneLoaded.Remove(loaded);
        engine::Analytics::SetSink(nullptr);
    }

    void LevelParts(engine::Scene& scene) {
        // The level carries its recorder; one is added only to a level without.
        auto* level = engine::FindObjectOfType<game::LevelAnalytics>();
        if (!level) level = Make("LevelAnalytics")->AddComponent<game::LevelAnalytics>();
        level->levelName = "Level1";
        level->levelNumber = 1;
        // The level's own interface root, with its save-me popup as shipped.
        (void)scene;
        // A missing HUD, popup or script leaves null here without a dereference, and the test's
        // first assertions report it.
        hud = game::UIManager::instance.Alive();
        GameObject* popup = hud ? hud->SaveMe() : nullptr;
        save = popup ? popup->GetComponent<game::SaveLifeScript>() : nullptr;
    }

    // Reads the whole file again on each call, one JSON object per line. A malformed or blank line
    // makes parse throw, which fails the test; a file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(sink->path());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // Members are destroyed in reverse order, so the sink goes before the folder it writes into.
    testing_support::TempFolder dataFolder;
    std::unique_ptr<platform::AnalyticsFileSink> sink;
    testing_support::LoopbackServer probe;
    testing_support::ScopedAds ads;
    int loaded = 0;
    game::FPSPlayer* player = nullptr;
    game::UIManager* hud = nullptr;
    game::SaveLifeScript* save = nullptr;
};

TEST_F(ServicesScenario, TheAnalyticsFileHoldsTheLevelsStartEndAndAdEvents) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(save, nullptr) << "the level's save-me popup carries its continue";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level1");

    // A fatal hit, and the continue through a rewarded ad.
    player->ApplyDamage(500);
    Step();
    ASSERT_TRUE(hud->SaveMe()->activeSelf());
    ASSERT_TRUE(hud->SaveMe()->GetComponent<game::UISaveMe>()->saveButtonGameObject->activeSelf());
    RunFor(0.5f);
    // The continue is called directly, not through a click on the button. The three frames after
    // it give the ad's result time to close the popup and restore health.
    save->SaveLife();
    Step(3);
    EXPECT_FALSE(hud->SaveMe()->activeSelf());
    EXPECT_GE(player->hitPoints, 100.0f);

    // The level end reaches the level's recorder through its seam.
    auto* level = engine::FindObjectOfType<game::LevelAnalytics>();
    ASSERT_NE(level, nullptr);
    // Proves the interface leads to the recorder just found, so the flag checked below belongs to
    // the object that gets the call.
    ASSERT_EQ(game::ILevelAnalytics::instance(), level);
    game::ILevelAnalytics::instance()->LevelFinished();
    EXPECT_TRUE(level->isLevelfinished);
    Step();

    std::vector<std::string> names;
    // Both stay JSON null if their event never appears, so the checks below cannot pass by
    // accident.
    nlohmann::json ended, played;
    for (auto& line : Lines()) {
        names.push_back(line["name"]);
        if (line["name"] == "level1_Ended") ended = line;
        if (line["name"] == "Level1_Played") played = line;
    }
    // The comparison is exact in order, count and letter case: a repeated or extra event fails it,
    // and Level1Started and level1_Started are separate entries.
    const std::vector<std::string> road = {"EnteredMainMenu", "Level1Started",     "Enterednormalmode",
                                           "level1_Started",  "DeathVideoWatched", "level1_Ended",
                                           "Level1_Played"};
    EXPECT_EQ(names, road);
    EXPECT_EQ(ended["parameters"]["Death_Level1"], 1);
    EXPECT_EQ(ended["scene"], "Level1");
    EXPECT_EQ(played["parameters"]["isLevelFinished"], "True");
    EXPECT_EQ(played["parameters"]["NumberOfDeaths"], 1);
    // Only a lower bound, because the wait for the probe in SetUp takes a varying number of
    // frames.
    EXPECT_GT(played["parameters"]["LevelTime"].get<float>(), 1.0f);
    EXPECT_EQ(sink->lost(), 0);
}

}  // namespace
