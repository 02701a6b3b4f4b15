// The first mission level seen and heard through the player's own rifle: a click at the dividing
// wall flashes the muzzle, throws a shell, sounds the shot and the hit, bursts the wall's dust and
// leaves a mark that fades and goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "PlayerRifle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Mathf.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/enemies/base/Enemy.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/Stats.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/Weapon.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// By the time a test body runs, the rifle is drawn, the view rests on the wall and the record of
// one-shot sounds is empty. What a test then hears or finds can be put down to its own click.
class WeaponEffectsScenario : public testing_support::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        engine::SceneManager::LoadScene("Level1");
        Step(2);
        Settle();
        rifle = testing_support::DrawRifleLikeTheM4([this] { Settle(); });
        // A fatal failure here makes GoogleTest skip the test body, so the tests use `rifle`
        // without checking it again.
        ASSERT_NE(rifle, nullptr);
        // The player starts facing the dividing wall across the middle of the level.
        for (int i = 0; i < 30; ++i) {
            // Aiming again before each of the 30 frames brings the view to rest on the wall even
            // if it turns only part of the way in one frame.
            testing_support::AimViewAt(kWall);
            Step();
        }
        // This comes last because Heard searches everything recorded since the last clearing. A
        // sound from loading the level or drawing the rifle would otherwise pass for one of the
        // click's.
        engine::AudioSystem::Current().ClearOneShots();
    }
    /// One click mid-screen, clear of the HUD's buttons.
    void Click() {
        // The pointer is placed before the press so that the frame which sees the button go down
        // already has it mid-screen. The release is injected after that frame and no further one
        // is run, so the game learns of it in the next frame the caller steps.
        engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        engine::Input::InjectMouseButton(0, true);
        Step();
        engine::Input::InjectMouseButton(0, false);
    }
    // Matches the exact clip name and says nothing of when, where or how often the clip sounded.
    bool Heard(const std::string& clip) const {
        for (const auto& shot : engine::AudioSystem::Current().OneShots())
            if (shot.clip == clip) return true;
        return false;
    }
    // The pointers are plain ones. A test that keeps one while time runs on must ask IsAlive
    // before using it, as a mark is destroyed in the end.
    static std::vector<game::FadeOutDecals*> Marks() { return engine::FindObjectsOfType<game::FadeOutDecals>(); }

    const Vector3 kWall{0, 1.5f, 0};
    game::Weapon* rifle = nullptr;
};

TEST_F(WeaponEffectsScenario, AShotFlashesTheMuzzleThrowsAShellAndIsHeard) {
    auto* flash = rifle->muzzleFlash.Alive();
    ASSERT_NE(flash, nullptr) << "the rifle template names its muzzle flash";
    EXPECT_TRUE(flash->IsChildOf(rifle->transform())) << "its own, not the template's";
    auto* flashRenderer = flash->gameObject()->GetComponent<engine::MeshRenderer>();
    GameObject* light = rifle->muzzleLightObj.Alive();
    ASSERT_TRUE(flashRenderer && light);
    // Without these two checks before the click, a flash or light that is on all the time would
    // pass the checks after it.
    EXPECT_FALSE(flashRenderer->enabled()) << "no flash before the first shot";
    EXPECT_FALSE(light->activeSelf());

    // Click runs a single frame, so the checks below see the flash before it has had time to fade.
    Click();
    EXPECT_TRUE(flashRenderer->enabled()) << "the shot shows the flash";
    EXPECT_GT(flashRenderer->material()->GetColor("_TintColor").a, 0.2f) << "near its full strength";
    EXPECT_TRUE(light->activeSelf()) << "and lights the muzzle";
    EXPECT_TRUE(Heard("ShotRifle")) << "the rifle's own shot sounds";
    EXPECT_TRUE(Heard("BulletImpact")) << "and the hit on the wall";

    auto shells = engine::FindObjectsOfType<game::ShellEjection>();
    ASSERT_FALSE(shells.empty()) << "a shell leaves the ejection port";
    engine::Transform* casing = shells.front()->lerpShell.Alive();
    ASSERT_NE(casing, nullptr) << "with a casing a player sees";
    EXPECT_NE(casing->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_LT((casing->position() - engine::GameObject::Find("Main Camera")->transform()->position()).magnitude(), 2.0f)
        << "beside the gun in the player's hands";

    // A burst of three lasts 0.3 s; its flash and light have faded soon after the last round.
    RunFor(0.8f);
    EXPECT_FALSE(flashRenderer->enabled()) << "the flash has faded";
    EXPECT_FALSE(light->activeSelf()) << "the light has gone out";
    // This ends about 6.8 s after the click. Even a shell thrown by the burst's last round, at
    // about 0.3 s, is then some 6.5 s old and past its five.
    RunFor(6.0f);
    EXPECT_TRUE(engine::FindObjectsOfType<game::ShellEjection>().empty()) << "shells last their five seconds";
}

TEST_F(WeaponEffectsScenario, TheWallKeepsADrawnMarkThatFadesAndGoesAndItsDustFlies) {
    // With no marks at the start, the first one found below must come from this click.
    ASSERT_TRUE(Marks().empty());
    Click();
    Step();
    auto marks = Marks();
    ASSERT_FALSE(marks.empty()) << "the shot marks the wall it hit";
    game::FadeOutDecals* mark = marks.front();
    engine::Transform* at = mark->transform();
    // The player stands on the wall's low z side, so the face he hits is the smallest z of the
    // bounds. If that face were at -0.5, the mark would belong at -0.525, and -0.535 to -0.515
    // would pass.
    float face = GameObject::Find("Divider")->GetComponent<engine::BoxCollider>()->bounds().min().z;
    EXPECT_NEAR(at->position().z, face - 0.025f, 0.01f) << "just off the wall's face towards the player";
    // The mark hangs under a holder and the holder under the wall, hence two steps up.
    EXPECT_EQ(at->parent()->parent()->gameObject()->name, "Divider") << "held by the wall it marks";
    auto* drawn = mark->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    // The world scale is read because the wall and the holder above the mark can carry scales of
    // their own.
    float size = at->lossyScale().x;
    EXPECT_GT(size, 0.7f) << "a gun's mark varies its size a little, never to nothing";
    EXPECT_LE(size, 1.0f);

    // The wall's dust burst at the hit point.
    GameObject* dust = GameObject::Find("Dirt Impact");
    ASSERT_NE(dust, nullptr);
    auto* debris = dust->transform()->Find("Debris")->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(debris, nullptr);
    EXPECT_GT(debris->particleCount(), 0) << "the wall's debris flies";
    EXPECT_LT((debris->transform()->position() - at->position()).magnitude(), 0.5f);

    // The three waits add up from the shot: 9 s is still inside the ten whole seconds, 10.6 s
    // falls within the fade, and 30.6 s is past the end. Changing one wait moves the checks after
    // it.
    RunFor(9.0f);
    ASSERT_TRUE(engine::Object::IsAlive(mark));
    EXPECT_FLOAT_EQ(drawn->material()->color().a, 1.0f) << "whole for its first ten seconds";
    RunFor(1.6f);
    float fading = drawn->material()->color().a;
    EXPECT_LT(fading, 0.9f) << "then fading";
    EXPECT_GT(fading, 0.0f);
    RunFor(20.0f);
    EXPECT_TRUE(Marks().empty()) << "gone with its holder after thirty seconds";
}

TEST_F(WeaponEffectsScenario, ASoldierShotDeadFallsOverAndItsBodyIsClearedAway) {
    auto* enemy = GameObject::Find("Soldier1")->GetComponent<game::Enemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(engine::FindObjectsOfType<game::RemoveBody>().empty());
    // The player steps round the dividing wall, in sight of the soldier.
    auto* player = GameObject::Find("FPS Player")->GetComponent<engine::Rigidbody>();
    player->SetPosition({-9, 1.1f, 6});
    // Any speed left from before the move would carry the player off the new spot.
    player->SetVelocity(Vector3::zero());
    Step();
    engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    int frame = 0;
    Vector3 fell;
    bool killed = RunUntil(
        [&] {
            // The position is noted before the soldier's state is asked for, so when the loop ends
            // `fell` holds the place where it stood as it died.
            fell = enemy->position();
            testing_support::AimViewAt(fell + Vector3(0, 1.0f, 0));
            // Pulses the trigger instead of holding it. Calls 1 to 4 divide to 0 and press, 5 to 9
            // divide to 1 and release, 10 to 14 press again, and so on.
            engine::Input::InjectMouseButton(0, (++frame / 5) % 2 == 0);
            return !enemy->stats()->Alive();
        },
        20.0f);
    // The last call may have left the button down, and the rifle would go on firing through the
    // checks below.
    engine::Input::InjectMouseButton(0, false);
    ASSERT_TRUE(killed) << "the rifle's rounds kill the soldier";
    Step();
    auto bodies = engine::FindObjectsOfType<game::RemoveBody>();
    ASSERT_EQ(bodies.size(), 1u) << "the soldier leaves its body";
    // A Ref is kept because the body is to be destroyed: at the end it can still be asked whether
    // its object lives, which a plain pointer could not answer.
    engine::Ref<GameObject> body = bodies.front()->gameObject();
    Vector3 at = body->transform()->position();
    EXPECT_LT((Vector3(at.x, 0, at.z) - Vector3(fell.x, 0, fell.z)).magnitude(), 0.5f) << "where it stood";
    engine::Transform* torso = body->transform()->Find("Body");
    ASSERT_NE(torso, nullptr);
    EXPECT_GT(torso->position().y, 0.8f) << "upright as it is hit";
    // A lucky kill slows time for a moment: the fall and the clearing keep the game's clock.
    auto runGameTime = [&](float seconds) {
        // The wait is measured on the game clock. At half speed, a step of 0.02 s would move it by
        // 0.01 s, so one second would take 100 steps instead of 50. The guard ends the loop after
        // 10000 steps should the clock stand still.
        const float end = engine::Time::time() + seconds;
        for (int guard = 0; engine::Time::time() < end && guard < 10000; ++guard) engine->Step(0.02f);
    };
    runGameTime(1.0f);
    EXPECT_LT(torso->position().y, 0.4f) << "then down on the ground";
    // The dot product is 1 for an upright torso and 0 for one lying flat. Below 0.3 means it has
    // tipped by more than about 72 degrees.
    EXPECT_LT(Vector3::Dot(torso->up(), Vector3::up()), 0.3f) << "lying on its back";
    runGameTime(6.0f);
    EXPECT_FALSE(body.Alive()) << "cleared away after a while";
}

TEST_F(WeaponEffectsScenario, RunningSwingsTheRifleIntoItsRunPoseAndBackOut) {
    engine::Transform* gun = rifle->transform();
    ASSERT_NEAR(engine::Mathf::DeltaAngle(gun->localEulerAngles().y, 0.0f), 0.0f, 1.0f) << "held straight";
    engine::Input::InjectKey(engine::KeyCode::W, true);
    engine::Input::InjectKey(engine::KeyCode::LeftShift, true);
    RunFor(1.5f);
    // Euler angles may be given from 0 to 360, so a swing of -30 degrees can read as 330.
    // DeltaAngle brings it back to -30, which passes, where a plain comparison would fail.
    EXPECT_LT(engine::Mathf::DeltaAngle(0.0f, gun->localEulerAngles().y), -25.0f) << "swung across the chest";
    engine::Input::InjectKey(engine::KeyCode::LeftShift, false);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    RunFor(1.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, gun->localEulerAngles().y), 0.0f, 2.0f) << "and back to aim";
}

}  // namespace
