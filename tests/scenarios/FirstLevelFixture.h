#pragma once
// The first mission level loaded alone, settled for a second, with its player found.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "engine/input/Screen.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/player/FPSPlayer.h"

namespace testing_support {

class FirstLevelFixture : public MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::SceneManager::LoadScene("Level1");
        Step(2);
        RunFor(1.0f);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override { engine::Screen::Reset(); }

    game::FPSPlayer* player = nullptr;
};

}  // namespace testing_support
