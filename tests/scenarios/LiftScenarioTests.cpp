// The third mission level's lift beside the lookout: it rides down to the ground and back up to
// the lookout's top, over and over, and the raft beside it slides between its two marks. A player
// caught under the lift as it comes down is crushed; one riding it is not.
#include <gtest/gtest.h>

#include <algorithm>

#include "MissionFixture.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "game/player/FPSPlayer.h"
#include "game/screens/MovingElevator.h"
#include "game/screens/MovingPlatform.h"

namespace {

class LiftScenario : public testing_support::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::SceneManager::LoadScene("Level3");
        Step(2);
        lift = engine::FindObjectOfType<game::MovingElevator>();
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_TRUE(lift && player);
    }
    /// Puts the player's feet at `feet`, at rest.
    void StandAt(const engine::Vector3& feet) {
        auto* body = player->GetComponent<engine::Rigidbody>();
        body->SetPosition(feet + engine::Vector3(0, 1.1f, 0));
        body->SetVelocity(engine::Vector3::zero());
        Step();
    }
    float LiftY() const { return lift->transform()->position().y; }
    /// One-shot sounds playing the clip named `name`.
    static int Playing(const std::string& name) {
        int n = 0;
        for (auto* source : engine::FindObjectsOfType<engine::AudioSource>())
            n += source->gameObject()->name == "One shot audio" && source->clip.Alive() &&
                 source->clip->name == name;
        return n;
    }

    game::MovingElevator* lift = nullptr;
    game::FPSPlayer* player = nullptr;
};

TEST_F(LiftScenario, TheLiftRidesBetweenTheGroundAndTheLookoutAndTheRaftSlidesBetweenItsMarks) {
    auto* raft = engine::FindObjectOfType<game::MovingPlatform>();
    ASSERT_NE(raft, nullptr);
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

TEST_F(LiftScenario, APlayerUnderTheComingDownLiftIsCrushedOnceAndOneRidingItIsNot) {
    const engine::Vector3 foot = engine::GameObject::Find("Lift Bottom")->transform()->position();
    const float top = LiftY();
    RunFor(1.0f);  // the player's start-of-level reset
    // Riding: on the car at the ground, up to the lookout's top.
    ASSERT_TRUE(RunUntil([&] { return LiftY() < foot.y + 0.05f; }, 20.0f));
    StandAt({foot.x, LiftY() + 0.15f, foot.z});
    ASSERT_TRUE(RunUntil([&] { return LiftY() > top - 0.05f; }, 20.0f));
    EXPECT_GT(player->transform()->position().y, top) << "carried up on the car";
    EXPECT_EQ(player->hitPoints, player->maximumHitPoints) << "riding the lift does no harm";

    // Caught: standing at the foot while the car comes down.
    StandAt({foot.x, 0.0f, foot.z});
    ASSERT_TRUE(RunUntil([&] { return player->hitPoints <= 0.0f; }, 20.0f)) << "crushed";
    EXPECT_EQ(Playing("Squish"), 1) << "the squish plays once, at the player";
    EXPECT_GT(LiftY(), foot.y + 1.0f) << "as the car reaches him, not at the ground";
}

}  // namespace
