#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/InterfaceRef.h"
#include "game/player/LogOnce.h"

namespace engine {
class Texture2D;
}

namespace game {

class CubePickup;
class FPSPlayer;
class IEnemyBlockScore;

/// One per level scene (its object is named "CubePickupManager"): the pool of small cubes that a
/// destroyed enemy bursts into, coloured from the enemy's skin texture.
class CubePickupManager : public engine::MonoBehaviour {
    VANTREL_TYPE(CubePickupManager, engine::MonoBehaviour)

    static constexpr int CubesPerEnemy = 10;

    engine::Ref<FPSPlayer> player;
    /// The level's score keeper.
    InterfaceRef<IEnemyBlockScore> pointSystem;
    /// Parent of every pooled cube; its children at scene start are the first pool.
    engine::Ref<engine::Transform> poolTransform;
    /// Template of new cubes; carries a CubePickup.
    engine::Ref<engine::GameObject> CubePrefab;
    engine::Ref<engine::AudioClip> pickupSound, explosionSound;
    /// Only grows.
    std::vector<engine::Ref<CubePickup>> pool;
    engine::Ref<engine::AudioSource> audioSource;

    /// Launches CubesPerEnemy cubes at `position`, reusing inactive pooled cubes first.
    void SpawnBlocks(engine::Vector3 position, engine::Material* material);
    /// The pick-up sound once.
    void PlaySound();
    IEnemyBlockScore* PointSystem() const { return pointSystem.get(); }

    /// A colour from the skin texture's grid of 64 × 32 cells (white without a texture).
    static engine::Color GetColorFromTexture(const engine::Texture2D* texture, int cellWidth, int cellHeight);

    static void Describe(engine::TypeBuilder<CubePickupManager>& t);

private:
    void Awake() override;
    void Start() override;
    void PlayOnce(engine::AudioClip* clip, const char* what);

    LogOnce missing;
};

}  // namespace game
