/*
 * Runs a test on an engine whose build list is a temporary set of empty scenes, with input reset
 * before and after, and appends the name of each scene that loads to a list the test reads.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace testing_support {

/// An engine over a build list of the game's scene names; records every scene load.
class SceneFixture : public EngineFixture {
protected:
    SceneFixture()
        : scenes({"Menu", "LevelSelect", "LevelSelect1", "Tutorial", "WeaponUpgrade", "Credits", "Level4",
                  "LevelExt-3", "UIPointSystem", "Sniper1"}) {
        engine::Input::Reset();
        listener = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
    }
    ~SceneFixture() override {
        // The callback captures this fixture, so it has to go before the fixture does.
        engine::SceneManager::sceneLoaded.Remove(listener);
        engine::Input::Reset();
    }

    // A failed load returns before the record is cleared, and the calling test goes on.
    void Enter(const std::string& name) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name));
        loads.clear();
    }

    TempScenes scenes;
    std::vector<std::string> loads;
    int listener = 0;
};

}  // namespace testing_support
