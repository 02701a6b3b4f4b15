/*
 * Puts breakable, falling and damage-sending props into a simulated scene and checks how they
 * react. A test builds its objects with the fixture's helpers, lets the engine step so that
 * components start, then causes damage by a direct call, a named message or physical contact, or
 * simply shows a timed effect. Outcomes are read from flags, audio state, health and transforms.
 * Simulated time between checks matters, because sounds, contacts and timers advance with the
 * engine's clock.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/ExplosionDestroy.h"
#include "game/weapons/RayDamageSender.h"
#include "game/weapons/TriggerDamageSender.h"
#include "weapons/CombatRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class PropTest : public testing_support::CombatFixture {
protected:
    // Adds a silent source with a one-second clip. With playOnAwake off, isPlaying() turning true
    // shows that the prop itself started the sound.
    static engine::AudioSource* Sound(GameObject* g, const std::string& clip) {
        auto* audio = g->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        audio->clip = engine::AudioClip::CreateSeconds(clip, 1.0f);
        return audio;
    }
};

TEST_F(PropTest, ABreakableBreaksOnceWhenItsHitPointsRunOut) {
    GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1}, game::kPropPlayerLayer);
    auto* mesh = crate->AddComponent<engine::MeshRenderer>();
    auto* audio = Sound(crate, "crack");
    auto* breakable = crate->AddComponent<game::BreakableObject>();
    Step();
    // One hit of 100 leaves the crate whole and a second breaks it, so its default hit points lie
    // above 100 and at most at 200. The second hit goes through SendMessage, which covers the
    // route by method name as well as the direct call.
    breakable->ApplyDamage(100);
    EXPECT_FALSE(breakable->broken);
    EXPECT_FALSE(audio->isPlaying());
    breakable->SendMessage("ApplyDamage", engine::Value(100.0f));
    EXPECT_TRUE(breakable->broken);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(crate->GetComponent<engine::BoxCollider>()->enabled());
    // Outlasts the one-second clip, so that a second break would show up as the sound playing
    // again.
    RunFor(1.5f);
    ASSERT_FALSE(audio->isPlaying());
    breakable->ApplyDamage(200);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_FALSE(crate->IsDestroyed());
}

TEST_F(PropTest, AFallingTargetFallsOnceWhetherHitOrTouched) {
    struct Case {
        const char* name;
        bool byContact;
    };
    for (const Case& c : {Case{"hit", false}, Case{"touched", true}}) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        GameObject* apple = Box("Apple", {0, 5, 0}, {0.3f, 0.3f, 0.3f}, game::kAppleLayer);
        auto* body = apple->AddComponent<engine::Rigidbody>();
        // Without gravity the apple hangs at y = 5, so gravity coming on marks the start of the
        // fall.
        body->SetUseGravity(false);
        auto* audio = Sound(apple, "fall");
        auto* fall = apple->AddComponent<game::AppleFall>();
        if (c.byContact) {
            // The ball's lower face starts at 5.85 and the apple's upper face is at 5.15, so the
            // ball drops 0.7 m and touches it well within the second allowed below.
            GameObject* ball = Box("Ball", {0, 6, 0}, {0.3f, 0.3f, 0.3f});
            ball->AddComponent<engine::Rigidbody>();
        }
        Step();
        if (!c.byContact) fall->ApplyDamage(1);
        ASSERT_TRUE(RunUntil([&] { return body->useGravity(); }, 1.0f));
        EXPECT_TRUE(audio->isPlaying());
        // Silences the first fall, so that a repeated one would be heard after the next hit.
        audio->Stop();
        fall->ApplyDamage(1);
        EXPECT_FALSE(audio->isPlaying());
        RunFor(0.3f);
        EXPECT_LT(apple->transform()->position().y, 5.0f);
    }
}

TEST_F(PropTest, DamageSendersDeliverTheirNamedMessageUpward) {
    Services();
    game::ExplosiveObject* barrel = Barrel("Barrel", {0, 0, 3}, 1000);
    GameObject* part = testing_support::rig_detail::ChildObject(barrel->gameObject(), "Lid");
    part->transform()->SetLocalPosition({0, 0.8f, 0});
    part->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    GameObject* swinger = Make("Swinger");
    // The lid's near face is at z = 2.75, which is 1.25 m from here but 5.75 m from the later
    // position at z = -3. Health is read on the barrel, so damage landing on the lid has to travel
    // up to its parent.
    swinger->transform()->SetPosition({0, 0.8f, 1.5f});
    auto* ray = swinger->AddComponent<game::RayDamageSender>();
    Sound(swinger, "unused");
    ray->hitSound = engine::AudioClip::CreateSeconds("thud", 0.1f);
    Step();
    // Empties the list so that the single entry counted below is the sound of this swing.
    engine::AudioSystem::Current().ClearOneShots();
    ray->SendDamage(30);
    EXPECT_FLOAT_EQ(barrel->stats->Health(), 970.0f);
    ASSERT_EQ(engine::AudioSystem::Current().OneShots().size(), 1u);
    swinger->transform()->SetPosition({0, 0.8f, -3});
    ray->SendDamage(30);  // nothing within reach
    EXPECT_FLOAT_EQ(barrel->stats->Health(), 970.0f);

    GameObject* zone = Box("Zone", {0, 0, 3}, {3, 3, 3});
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* sender = zone->AddComponent<game::TriggerDamageSender>();
    sender->damage = 45;
    // The barrel stands at the zone's centre, and without gravity it stays there. Three steps
    // inside cost 45 once, from 970 to 925, because the zone is destroyed after delivering.
    barrel->gameObject()->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Step(3);
    EXPECT_FLOAT_EQ(barrel->stats->Health(), 925.0f);
    EXPECT_TRUE(zone->IsDestroyed());
}

TEST_F(PropTest, AnExplosionEffectSwitchesItselfOffEachTimeItIsShown) {
    GameObject* effect = Make("Effect");
    // Inactive while the component is added, so the 0.5 s is set before the first showing starts
    // the countdown.
    effect->SetActive(false);
    effect->AddComponent<game::ExplosionDestroy>()->secondsToDestroy = 0.5f;
    effect->SetActive(true);
    RunFor(0.4f);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(effect->activeSelf());
    // The second showing must get a full 0.5 s of its own: still on after 0.4 s and off after 0.6
    // s, as in the first round.
    effect->SetActive(true);
    RunFor(0.4f);
    EXPECT_TRUE(effect->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
