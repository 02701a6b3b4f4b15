/*
 * Keeps a pool of cubes and throws a burst of them from a given point, each tinted with a random
 * pixel of the passed material's texture. Awake registers the manager and takes the pool parent's
 * children as the first cubes; Start looks up the player and the score keeper. SpawnBlocks uses
 * inactive cubes first and clones the template for the rest, which then stay in the pool for later
 * bursts.
 */
#include "game/weapons/CubePickupManager.h"

#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/IEnemyBlockScore.h"

namespace game {

void CubePickupManager::Describe(engine::TypeBuilder<CubePickupManager>& t) {
    t.Field("player", &CubePickupManager::player)
        .Field("poolTransform", &CubePickupManager::poolTransform)
        .Field("CubePrefab", &CubePickupManager::CubePrefab)
        .Field("pickupSound", &CubePickupManager::pickupSound)
        .Field("explosionSound", &CubePickupManager::explosionSound)
        .Field("audioSource", &CubePickupManager::audioSource)
        .Method("PlaySound", &CubePickupManager::PlaySound);
}

void CubePickupManager::Awake() {
    Locator::Add(this, true);
    audioSource = GetComponent<engine::AudioSource>();
    engine::Transform* parent = poolTransform.Alive();
    // audioSource is set by now, so sounds can still play without a pool parent; the pool then
    // starts empty and fills as bursts clone the template.
    if (!parent) {
        missing.Error("CubePickupManager: no pool parent (poolTransform)", this);
        return;
    }
    for (engine::Transform* child : parent->Children())
        if (auto* cube = child->gameObject()->GetComponent<CubePickup>()) {
            cube->manager = this;
            pool.emplace_back(cube);
        }
}

void CubePickupManager::Start() {
    player = Locator::Get<FPSPlayer>();
    pointSystem.Set(IEnemyBlockScore::FromLocator());
}

void CubePickupManager::PlaySound() {
    PlayOnce(pickupSound.Alive(), "pickupSound");
}

void CubePickupManager::PlayOnce(engine::AudioClip* clip, const char* what) {
    engine::AudioSource* audio = audioSource.Alive();
    if (!audio || !clip) {
        missing.Error(std::string("CubePickupManager: no audio source or no ") + what, this);
        return;
    }
    audio->PlayOneShot(clip);
}

engine::Color CubePickupManager::GetColorFromTexture(const engine::Texture2D* texture, int cellWidth, int cellHeight) {
    if (!texture) return engine::Color::white();
    // Block row 2 of the skin holds no body colours.
    int a = engine::Random::Range(0, 3);
    if (a == 2) a = 3;
    int lo = a == 0 ? 1 : 0;
    int hi = a == 0 ? 3 : a == 1 ? 4 : 6;
    int b = engine::Random::Range(lo, hi);
    int c = engine::Random::Range(0, 8);
    int r = engine::Random::Range(0, 8);
    // Picks one of 8 × 8 cells in the block at column b, row a. For a = 3, b = 5, c = 7, r = 7 and
    // one-pixel cells this reads pixel (47, 31), which lies in the last of the 32 rows.
    return texture->GetPixel(cellWidth * (8 * b + c), cellHeight * (8 * a + r));
}

void CubePickupManager::SpawnBlocks(engine::Vector3 position, engine::Material* material) {
    // Start may have run before a player was registered, so an unset one is looked up again.
    if (!player) player = Locator::Get<FPSPlayer>();
    PlayOnce(explosionSound.Alive(), "explosionSound");

    const engine::Texture2D* texture = nullptr;
    if (engine::Object::IsAlive(material))
        texture = dynamic_cast<const engine::Texture2D*>(material->mainTexture());
    // GetPixel needs readable pixels; dropping the texture here makes GetColorFromTexture return
    // white instead.
    if (texture && !texture->isReadable()) {
        missing.Error("CubePickupManager: the skin texture cannot be read; the cubes are white", this);
        texture = nullptr;
    }
    int cellWidth = texture ? texture->width() / 64 : 0;
    int cellHeight = texture ? texture->height() / 32 : 0;

    int launched = 0;
    for (size_t i = 0; i < pool.size() && launched < CubesPerEnemy; ++i) {
        CubePickup* cube = pool[i].Alive();
        if (!cube || cube->gameObject()->activeSelf()) continue;
        cube->ActivateCube(position, GetColorFromTexture(texture, cellWidth, cellHeight));
        ++launched;
    }
    // Makes up the shortfall: with 7 inactive cubes this runs 3 times. A failed copy also counts
    // as launched, so a missing template cannot loop forever.
    for (; launched < CubesPerEnemy; ++launched) {
        engine::GameObject* prefab = CubePrefab.Alive();
        engine::GameObject* copy = prefab ? engine::GameObject::Instantiate(prefab) : nullptr;
        CubePickup* cube = copy ? copy->GetComponent<CubePickup>() : nullptr;
        if (!cube) {
            missing.Error("CubePickupManager: the cube template is missing or carries no CubePickup", this);
            continue;
        }
        if (engine::Transform* parent = poolTransform.Alive()) copy->transform()->SetParent(parent);
        pool.emplace_back(cube);
        cube->manager = this;
        cube->ActivateCube(position, GetColorFromTexture(texture, cellWidth, cellHeight));
    }
}

}  // namespace game
