// The survival yard's gun point beside the player's stand: the shotgun lies there from the start,
// the use button takes it, and the point lays the next one half a minute after it was taken.
#include <gtest/gtest.h>

#include <cmath>

#include "MissionFixture.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/player/FPSPlayer.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponPickupC17.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class YardGunScenario : public testing_support::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::SceneManager::LoadScene("Sniper1");
        Step(2);
        point = GameObject::Find("GunPoint");
        weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        ASSERT_TRUE(point && weapons);
        fps = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(fps, nullptr);
        RunFor(2.5f);  // the first weapon drawn
    }
    void TearDown() override {
        for (const auto& e : log->Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    }
    /// The shotgun lying on the point, or null.
    game::WeaponPickupC17* GunOnThePoint() const {
        for (auto* pickup : engine::FindObjectsOfType<game::WeaponPickupC17>())
            if ((pickup->transform()->position() - point->transform()->position()).magnitude() < 0.05f) return pickup;
        return nullptr;
    }
    /// Plays on for `seconds` while the waves' shots (not watched here) leave the standing player alive.
    void StandFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.5f) {
            fps->hitPoints = fps->maximumHitPoints;
            RunFor(0.5f);
        }
    }
    /// Looks down at the gun and presses the use key.
    void TakeIt(game::WeaponPickupC17& gun) {
        auto* look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        Vector3 d = gun.transform()->position() - GameObject::Find("Main Camera")->transform()->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        RunFor(0.5f);
        engine::Input::InjectKey(engine::KeyCode::X, true);
        Step(2);
        engine::Input::InjectKey(engine::KeyCode::X, false);
        RunFor(0.3f);
    }

    GameObject* point = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::FPSPlayer* fps = nullptr;
};

TEST_F(YardGunScenario, TheUseButtonTakesTheShotgunAndTheNextOneLiesThereHalfAMinuteLater) {
    game::WeaponPickupC17* gun = GunOnThePoint();
    ASSERT_NE(gun, nullptr) << "the first gun lies there from the start";
    ASSERT_EQ((*weapons)[game::WeaponID::Shotgun], nullptr) << "the yard starts without it";
    TakeIt(*gun);
    ASSERT_EQ(GunOnThePoint(), nullptr) << "taken";
    EXPECT_NE((*weapons)[game::WeaponID::Shotgun], nullptr) << "the player carries it";

    StandFor(29.0f);
    EXPECT_EQ(GunOnThePoint(), nullptr) << "not before half a minute";
    StandFor(2.0f);
    game::WeaponPickupC17* next = GunOnThePoint();
    ASSERT_NE(next, nullptr) << "the next gun";
    StandFor(40.0f);
    EXPECT_EQ(GunOnThePoint(), next) << "it stays while it lies there, and no second one joins it";
    int onThePoint = 0;
    for (auto* pickup : engine::FindObjectsOfType<game::WeaponPickupC17>())
        onThePoint += (pickup->transform()->position() - point->transform()->position()).magnitude() < 0.05f;
    EXPECT_EQ(onThePoint, 1);
}

}  // namespace
