#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class CubePickupManager;
class FPSPlayer;

/// One flying cube of a burst: it flies out, homes in on the player when near and is collected
/// as one cube of the balance, or expires after a few seconds of game time.
class CubePickup : public engine::MonoBehaviour {
    VANTREL_TYPE(CubePickup, engine::MonoBehaviour)

    engine::Ref<CubePickupManager> manager;
    /// Seconds before the cube expires; replaced at each launch.
    float lifetime = 5.0f;
    /// Game time at which the cube expires.
    float curTimer = 0.0f;
    /// Within this distance of the player the cube homes in.
    float grabDistance = 2.5f;
    /// Within this distance of playerPositionOffset it is collected.
    float pickUpDistance = 1.0f;
    /// Homing speed, units per second.
    float flySpeed = 40.0f;
    /// Speed along the player's facing added at launch.
    float forwardSpeed = 4.0f;
    /// Launch force bounds.
    int m_UpForce = 100;
    int m_OutwardForce = 1000;
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<engine::Material> material;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<FPSPlayer> player;

    void ActivateCube(engine::Vector3 position, engine::Color color);
    void OnCollect();
    /// Fills the cube's own material, body, collider and the player where missing.
    void GetDependencies();
    engine::Vector3 position() const;
    /// The player's position raised by 0.5.
    engine::Vector3 playerPositionOffset() const;

    static void Describe(engine::TypeBuilder<CubePickup>& t);

private:
    void Update() override;

    LogOnce missing;
};

}  // namespace game
