#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/FloatRange.h"
#include "game/enemies/base/RecordCodec.h"

namespace game {

class AppleFall;
class BreakableObject;
class CharacterDamage;
class Enemy;
class ExplosiveObject;
class FPSPlayer;
class LeanColliderDamage;
class MineExplosion;

/// Counters, timers, caches and tuning records of an enemy gun.
class BaseEnemyWeapon : public engine::MonoBehaviour {
    VANTREL_TYPE(BaseEnemyWeapon, engine::MonoBehaviour)

    struct Properties {
        static constexpr const char* kKind = "enemy weapon properties";
        /// Counted shots per burst, and the exclusive bound of the random extra shots.
        int burstShots = 0, randomShots = 0;
        /// Magazine count; 0 never fires; shots do not consume it.
        int maxBullets = 50;
        /// Carried; no shot reads it.
        float range = 100.0f;
        /// Minimum seconds between two shots.
        float fireRate = 0.097f;
        /// Carried; the line shot's push does not use it.
        float force = 20.0f;
        float damage = 10.0f;
        /// Muzzle-flash seconds.
        float flashTime = 0.02f;
        /// Per-axis jitter of the aim point.
        FloatRange inaccuracy{-0.5f, 0.5f};

        bool Equals(const Properties* other) const;
        static auto Fields() {
            return std::make_tuple(
                std::pair{"burstShots", &Properties::burstShots}, std::pair{"randomShots", &Properties::randomShots},
                std::pair{"maxBullets", &Properties::maxBullets}, std::pair{"range", &Properties::range},
                std::pair{"fireRate", &Properties::fireRate}, std::pair{"force", &Properties::force},
                std::pair{"damage", &Properties::damage}, std::pair{"flashTime", &Properties::flashTime},
                std::pair{"inaccuracy", &Properties::inaccuracy});
        }
    };
    struct Audio {
        static constexpr const char* kKind = "enemy weapon audio";
        float fireMinPitch = 0.86f;
        engine::Ref<engine::AudioSource> source;
        engine::Ref<engine::AudioClip> fireClip;

        bool enabled() const;
        float pitch() const;
        void SetPitch(float p);
        float volume() const;
        engine::AudioClip* clip() const;
        /// Every shot sounds at 0.9 whatever the source's volume.
        void PlayFire();
        bool Equals(const Audio* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"fireMinPitch", &Audio::fireMinPitch},
                                   std::pair{"source", &Audio::source}, std::pair{"fireClip", &Audio::fireClip});
        }
    };
    struct Dependencies {
        static constexpr const char* kKind = "enemy weapon dependencies";
        /// Arrow template; none for hitscan guns.
        engine::Ref<engine::GameObject> arrow;
        engine::Ref<Enemy> enemy;
        engine::Ref<engine::Renderer> muzzleFlash;
        engine::Ref<engine::ParticleEmitter> particleEmitter;

        bool Equals(const Dependencies* other) const;
        static auto Fields() {
            return std::make_tuple(std::pair{"arrow", &Dependencies::arrow}, std::pair{"enemy", &Dependencies::enemy},
                                   std::pair{"muzzleFlash", &Dependencies::muzzleFlash},
                                   std::pair{"particleEmitter", &Dependencies::particleEmitter});
        }
    };

    int bullets = 0;
    int shotsFired = 0;
    int randShotsAmt = 0;
    bool shooting = false;
    /// Blocks firing while set; no enemy code sets it.
    bool reloading = false;
    bool mFlashState = false;
    /// No burst in progress.
    bool finishShooting = true;
    bool randBurstState = false;
    /// Seconds since the last shot started.
    float fireTimer = 0.0f;
    /// Game time at which the last shot started.
    float fireCoolDown = 0.0f;
    /// Base damage taken before the first frame, scaled by difficulty.
    float currentDamage = 0.0f;
    float damageResult = 0.0f;
    engine::Ref<FPSPlayer> player;
    engine::Ref<LeanColliderDamage> leanColliderDamage;
    engine::Ref<CharacterDamage> characterDamage;
    engine::Ref<AppleFall> appleFall;
    engine::Ref<BreakableObject> breakableObject;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<MineExplosion> mineExplosion;
    Properties properties;
    Audio audio;
    Dependencies dependencies;

    engine::Vector3 position() const { return transform()->position(); }
    int burstShots() const { return properties.burstShots; }
    int randomShots() const { return properties.randomShots; }
    int maxBullets() const { return properties.maxBullets; }
    float range() const { return properties.range; }
    float fireRate() const { return properties.fireRate; }
    float force() const { return properties.force; }
    float flashTime() const { return properties.flashTime; }
    const FloatRange& inaccuracy() const { return properties.inaccuracy; }
    float damage() const { return properties.damage; }
    void SetDamage(float value) { properties.damage = value; }
    Enemy* enemy() const;
    engine::Renderer* muzzleFlash() const { return dependencies.muzzleFlash.Alive(); }
    engine::GameObject* arrow() const { return dependencies.arrow.Alive(); }
    engine::ParticleEmitter* particleEmitter() const { return dependencies.particleEmitter.Alive(); }

    static void Describe(engine::TypeBuilder<BaseEnemyWeapon>& t);
};

}  // namespace game

template <>
struct engine::FieldCodec<game::BaseEnemyWeapon::Properties> : game::RecordCodec<game::BaseEnemyWeapon::Properties> {};
template <>
struct engine::FieldCodec<game::BaseEnemyWeapon::Audio> : game::RecordCodec<game::BaseEnemyWeapon::Audio> {};
template <>
struct engine::FieldCodec<game::BaseEnemyWeapon::Dependencies>
    : game::RecordCodec<game::BaseEnemyWeapon::Dependencies> {};
