#pragma once
// The weapons range loaded with the real physics, the HUD's stand-in, and the moves a player makes
// there: take a weapon by its number key, turn onto a point, click.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/Data.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/Stats.h"
#include "weapons/WeaponRig.h"

namespace testing_support {

class RangeFixture : public PlayerFixture {
protected:
    void SetUp() override {
        engine::InstallSceneManagement(*engine);
        OwnTheLevelRewards();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("WeaponsRange")) << Errors();
        // The HUD of the level comes from the screens; the range gets the test's stand-in.
        engine::GameObject* ui = Make("UIManager");
        hud = ui->AddComponent<FakeHud>();
        hud->ammoText = rig_detail::Child<engine::Text>(ui, "AmmoText");
        hud->crosshairsHit = rig_detail::ChildObject(ui, "CrosshairsHit", false);
        weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        look = engine::GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        camera = engine::GameObject::Find("Main Camera")->transform();
        engine::GameObject* body = engine::GameObject::Find("FPS Player");
        sights = body->GetComponent<game::Ironsights>();
        player = body->GetComponent<game::FPSPlayer>();
        ASSERT_TRUE(weapons && look && camera && sights && player);
        RunFor(2.5f);
    }
    /// The range shows every weapon: the player has won the ones the levels award.
    static void OwnTheLevelRewards() {
        for (game::WeaponID id : {game::WeaponID::Shotgun, game::WeaponID::WandFire}) game::Data::WeaponUnlocked(id, true);
    }
    /// The error lines that contain `part` (all of them for "").
    std::vector<std::string> ErrorsWith(const std::string& part) const {
        std::vector<std::string> found;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error && e.text.find(part) != std::string::npos) found.push_back(e.text);
        return found;
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : ErrorsWith("")) all += e + "\n";
        return all;
    }
    game::Weapon* Active() const { return weapons->activeWeapon.Alive(); }
    game::Stats* StatsOf(const char* name) { return engine::GameObject::Find(name)->GetComponent<game::Stats>(); }
    /// Presses the number key and waits until the weapon is out and ready.
    game::Weapon* Take(engine::KeyCode key, game::WeaponID id) {
        // The holder takes no choice while the weapon in hand is still firing or switching.
        EXPECT_TRUE(RunUntil([&] { return !Active()->shooting && !weapons->switching; }, 10.0f));
        engine::Input::InjectKey(key, true);
        Step();
        engine::Input::InjectKey(key, false);
        EXPECT_TRUE(RunUntil([&] { return Active() && Active()->id == id && !weapons->switching; }, 10.0f));
        game::Weapon* w = Active();
        EXPECT_TRUE(RunUntil([&] { return engine::Time::time() > w->startTime + w->readyTime + 0.05f; }, 10.0f));
        return w;
    }
    /// Turns the view onto `target` and waits for the smoothing to settle.
    void Aim(const engine::Vector3& target) {
        engine::Vector3 d = target - camera->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
        RunFor(1.0f);
        EXPECT_GT(engine::Vector3::Dot(camera->forward(), (target - camera->position()).normalized()), 0.999f);
    }
    void Click() {
        engine::Input::InjectMouseButton(0, true);
        Step();
        engine::Input::InjectMouseButton(0, false);
        Step();
    }
    std::string AmmoText() const { return hud->ammoText->text; }
    template <typename P>
    bool RunUntil(P predicate, float seconds) {
        return PlayerFixture::RunUntil(predicate, seconds);
    }

    FakeHud* hud = nullptr;
    game::PlayerWeapons* weapons = nullptr;
    game::SmoothMouseLook* look = nullptr;
    engine::Transform* camera = nullptr;
    game::Ironsights* sights = nullptr;
    game::FPSPlayer* player = nullptr;
};

}  // namespace testing_support
