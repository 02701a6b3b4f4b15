// The third mission level's lift beside the lookout: it rides down to the ground and back up to
// the lookout's top, over and over, and the raft beside it slides between its two marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "MissionFixture.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/screens/MovingElevator.h"
#include "game/screens/MovingPlatform.h"

namespace {

class LiftScenario : public testing_support::MissionFixture {};

TEST_F(LiftScenario, TheLiftRidesBetweenTheGroundAndTheLookoutAndTheRaftSlidesBetweenItsMarks) {
    engine::SceneManager::LoadScene("Level3");
    Step(2);
    auto* lift = engine::FindObjectOfType<game::MovingElevator>();
    auto* raft = engine::FindObjectOfType<game::MovingPlatform>();
    ASSERT_TRUE(lift && raft);
    engine::GameObject* bottom = engine::GameObject::Find("Lift Bottom");
    ASSERT_NE(bottom, nullptr);
    const float top = lift->transform()->position().y;
    const float ground = bottom->transform()->position().y;
    const float lowZ = engine::GameObject::Find("Lift Raft End1")->transform()->position().z;
    const float highZ = engine::GameObject::Find("Lift Raft End2")->transform()->position().z;
    float lowest = top, highestAfterLow = -100.0f, minZ = 100.0f, maxZ = -100.0f;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const float y = lift->transform()->position().y;
        lowest = std::min(lowest, y);
        if (lowest < ground + 0.1f) highestAfterLow = std::max(highestAfterLow, y);
        minZ = std::min(minZ, raft->transform()->position().z);
        maxZ = std::max(maxZ, raft->transform()->position().z);
    }
    EXPECT_LT(lowest, ground + 0.1f) << "down to the ground";
    EXPECT_GT(lowest, ground - 0.2f) << "and no deeper";
    EXPECT_GT(highestAfterLow, top - 0.1f) << "and back up to the lookout";
    EXPECT_LT(minZ, lowZ + 0.1f);
    EXPECT_GT(maxZ, highZ - 0.1f);
    EXPECT_GT(minZ, lowZ - 0.2f) << "the raft turns at its marks";
    EXPECT_LT(maxZ, highZ + 0.2f);
}

}  // namespace
