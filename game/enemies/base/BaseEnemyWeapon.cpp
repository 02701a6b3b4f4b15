/*
 * Supplies the data side of an enemy gun: comparison of its tuning records, guarded access to its
 * audio source, the shot sound and the registration of its records. The audio accessors resolve
 * the source on each call and give neutral values without one: disabled, pitch and volume 1, no
 * clip.
 */
#include "game/enemies/base/BaseEnemyWeapon.h"

#include "engine/math/Random.h"
#include "game/enemies/base/Enemy.h"

namespace game {

// Numbers must match exactly, with no tolerance; the jitter range is compared by its own Equals.
bool BaseEnemyWeapon::Properties::Equals(const Properties* o) const {
    return o && burstShots == o->burstShots && randomShots == o->randomShots && maxBullets == o->maxBullets &&
           range == o->range && fireRate == o->fireRate && force == o->force && damage == o->damage &&
           flashTime == o->flashTime && inaccuracy.Equals(o->inaccuracy);
}

bool BaseEnemyWeapon::Audio::Equals(const Audio* o) const {
    return o && fireMinPitch == o->fireMinPitch && source == o->source && fireClip == o->fireClip;
}

bool BaseEnemyWeapon::Dependencies::Equals(const Dependencies* o) const {
    return o && arrow == o->arrow && enemy == o->enemy && muzzleFlash == o->muzzleFlash &&
           particleEmitter == o->particleEmitter;
}

bool BaseEnemyWeapon::Audio::enabled() const {
    engine::AudioSource* s = source.Alive();
    return s && s->enabled();
}
float BaseEnemyWeapon::Audio::pitch() const {
    engine::AudioSource* s = source.Alive();
    return s ? s->pitch : 1.0f;
}
void BaseEnemyWeapon::Audio::SetPitch(float p) {
    if (engine::AudioSource* s = source.Alive()) s->pitch = p;
}
float BaseEnemyWeapon::Audio::volume() const {
    engine::AudioSource* s = source.Alive();
    return s ? s->volume : 1.0f;
}
engine::AudioClip* BaseEnemyWeapon::Audio::clip() const {
    engine::AudioSource* s = source.Alive();
    return s ? s->clip.Alive() : nullptr;
}

// Needs both source and clip, otherwise the shot is silent. The random pitch, 0.86 to 1 by
// default, varies repeated shots and stays on the source afterwards.
void BaseEnemyWeapon::Audio::PlayFire() {
    engine::AudioSource* s = source.Alive();
    engine::AudioClip* c = fireClip.Alive();
    if (!s || !c) return;
    s->clip = c;
    s->pitch = engine::Random::Range(fireMinPitch, 1.0f);
    // A silent source stays silent rather than dividing by zero.
    float scale = s->volume > 0.0f ? 0.9f / s->volume : 0.0f;
    // The one-shot scale is multiplied by the source's volume, so dividing by it cancels out: at
    // volume 0.5 the scale is 1.8, and 1.8 * 0.5 = 0.9.
    s->PlayOneShot(c, scale);
}

Enemy* BaseEnemyWeapon::enemy() const { return dependencies.enemy.Alive(); }

// Burst counters, timers and cached hit targets are run-time state and are not registered.
void BaseEnemyWeapon::Describe(engine::TypeBuilder<BaseEnemyWeapon>& t) {
    t.Field("properties", &BaseEnemyWeapon::properties)
        .Field("audio", &BaseEnemyWeapon::audio)
        .Field("dependencies", &BaseEnemyWeapon::dependencies);
}

}  // namespace game
