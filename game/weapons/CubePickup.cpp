/*
 * Moves one reusable cube from its burst to the player's balance. ActivateCube places, colours and
 * launches it and sets its expiry time; Update then hides it when the time is up, pulls it towards
 * a nearby player and calls OnCollect once it is close enough. The object is only deactivated, so
 * the same cube can be activated again.
 */
#include "game/weapons/CubePickup.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/math/Random.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/IEnemyBlockScore.h"

namespace game {

void CubePickup::Describe(engine::TypeBuilder<CubePickup>& t) {
    t.Field("manager", &CubePickup::manager)
        .Field("lifetime", &CubePickup::lifetime)
        .Field("curTimer", &CubePickup::curTimer)
        .Field("grabDistance", &CubePickup::grabDistance)
        .Field("pickUpDistance", &CubePickup::pickUpDistance)
        .Field("flySpeed", &CubePickup::flySpeed)
        .Field("forwardSpeed", &CubePickup::forwardSpeed)
        .Field("m_UpForce", &CubePickup::m_UpForce)
        .Field("m_OutwardForce", &CubePickup::m_OutwardForce)
        .Field("box", &CubePickup::box)
        .Field("material", &CubePickup::material)
        .Field("rigidbody", &CubePickup::rigidbody)
        .Field("player", &CubePickup::player);
}

engine::Vector3 CubePickup::position() const { return transform()->position(); }

// Aims half a unit above the player's origin. With no player it gives a point near the world
// origin, which Update avoids by returning first.
engine::Vector3 CubePickup::playerPositionOffset() const {
    FPSPlayer* p = player.Alive();
    return (p ? p->transform()->position() : engine::Vector3::zero()) + engine::Vector3(0, 0.5f, 0);
}

// Fills only the references that are still empty, so repeated activations skip the lookups that
// succeeded. ActivateCube calls it first because it uses the results straight away.
void CubePickup::GetDependencies() {
    if (!material)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = renderer->material();
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
    if (!box) box = GetComponent<engine::BoxCollider>();
    if (!player) player = Locator::Get<FPSPlayer>();
}

void CubePickup::ActivateCube(engine::Vector3 at, engine::Color color) {
    GetDependencies();
    if (engine::Material* m = material.Alive())
        m->SetColor(color);
    else
        missing.Error("CubePickup: no mesh renderer to colour", this);
    int a = engine::Random::Range(-1, 1);
    int b = engine::Random::Range(-1, 1);
    float s = engine::Random::Range(0.1f, 1.0f);
    float h = engine::Random::Range(0.25f, 2.5f);
    // The height is always added, while a side offset can be zero: s 0.5, a -1, b 0 and h 1 put
    // the cube at (-0.5, 1, 0) from the burst.
    transform()->SetPosition(at + engine::Vector3(s * static_cast<float>(a), h, s * static_cast<float>(b)));
    lifetime = static_cast<float>(engine::Random::Range(5, 10));
    // An absolute game time: activated at 20 s with a lifetime of 7, the cube expires at 27 s.
    curTimer = engine::Time::time() + lifetime;
    gameObject()->SetActive(true);
    engine::Rigidbody* body = rigidbody.Alive();
    if (!body) {
        missing.Error("CubePickup: no rigid body to launch", this);
        return;
    }
    // Clears the motion left from the cube's last use before the new launch force is added.
    body->SetVelocity(engine::Vector3::zero());
    int x = engine::Random::Range(-m_OutwardForce, m_OutwardForce);
    int z = engine::Random::Range(-m_OutwardForce, m_OutwardForce);
    int y = engine::Random::Range(m_UpForce, m_UpForce + 100);
    body->AddForce(engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    if (FPSPlayer* p = player.Alive()) body->SetVelocity(body->velocity() + p->transform()->forward() * forwardSpeed);
}

void CubePickup::Update() {
    if (engine::Time::time() >= curTimer) gameObject()->SetActive(false);
    FPSPlayer* p = player.Alive();
    if (!p) return;
    engine::Vector3 here = position();
    engine::Vector3 target = playerPositionOffset();
    // Squares are compared to avoid a root: at distance 2 with a grabDistance of 3, 4 < 9 starts
    // the pull. This range is measured from the player's origin, the pick-up range from the raised
    // point.
    if ((here - p->transform()->position()).sqrMagnitude() < grabDistance * grabDistance) {
        if (engine::Rigidbody* body = rigidbody.Alive()) body->SetVelocity((target - here).normalized() * flySpeed);
    }
    if ((here - target).sqrMagnitude() < pickUpDistance * pickUpDistance) OnCollect();
}

void CubePickup::OnCollect() {
    gameObject()->SetActive(false);
    // Credited before the manager is looked up, so without one the cube still counts and only the
    // sound and the score are skipped. At the cap of 9999 the balance stays as it is.
    BlockCurrency::Add(1);
    CubePickupManager* m = manager.Alive();
    if (!m) {
        missing.Error("CubePickup: no cube manager", this);
        return;
    }
    m->PlaySound();
    if (IEnemyBlockScore* score = m->PointSystem()) score->SetEnemyBlockPoints();
}

}  // namespace game
