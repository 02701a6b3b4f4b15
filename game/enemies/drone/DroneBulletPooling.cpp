/*
 * Creates a fixed number of bullets and explosions up front and lends them out by switching them
 * on. An object's active flag is the sole record of whether it is free, so nothing has to be
 * handed back by a call: a bullet returns by switching itself off. Fire takes a bullet from the
 * pool, and that bullet later calls back for the explosion and its sound.
 */
#include "game/enemies/drone/DroneBulletPooling.h"

#include "engine/reflect/FieldCodec.h"
#include "game/enemies/drone/DroneBullet.h"

namespace game {

void DroneBulletPooling::Describe(engine::TypeBuilder<DroneBulletPooling>& t) {
    t.Field("bulletPrefab", &DroneBulletPooling::bulletPrefab)
        .Field("bulletPoolNumber", &DroneBulletPooling::bulletPoolNumber)
        .Field("explosionPrefab", &DroneBulletPooling::explosionPrefab)
        .Field("explosionPoolNumber", &DroneBulletPooling::explosionPoolNumber)
        .Field("fxAudioSource", &DroneBulletPooling::fxAudioSource)
        .Field("bulletExplosionSound", &DroneBulletPooling::bulletExplosionSound);
}

void DroneBulletPooling::Awake() {
    Fill(bulletPrefab.Alive(), bulletPoolNumber, bulletList);
    Fill(explosionPrefab.Alive(), explosionPoolNumber, explosionList);
    // The back link lets a bullet reach the explosions and sound, and tells it at its end whether
    // to switch off or destroy itself.
    for (auto& copy : bulletList)
        if (DroneBullet* bullet = copy->GetComponent<DroneBullet>()) bullet->bulletPooling = this;
}

void DroneBulletPooling::Fill(engine::GameObject* templ, int count, std::vector<engine::Ref<engine::GameObject>>& list) {
    // A size of zero or less means the pool is not wanted, so a missing template is reported only
    // for a positive size.
    if (count <= 0) return;
    if (!templ) {
        missing.Error("DroneBulletPooling: a pool has a size but no template", this);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Copies are parked as roots, so bullets in flight outlive the drone that fired them.
        engine::GameObject* copy = engine::GameObject::Instantiate(templ, templ->transform()->position(),
                                                                  templ->transform()->rotation());
        copy->SetActive(false);
        list.push_back(copy);
    }
}

void DroneBulletPooling::OnDestroy() {
    // Free copies go with the drone; a bullet in flight removes itself when it ends.
    for (auto* list : {&bulletList, &explosionList})
        for (auto& copy : *list)
            if (engine::GameObject* g = copy.Alive(); g && !g->activeSelf()) engine::Object::Destroy(g);
}

// Scans from the front and skips destroyed copies. With three bullets all in flight it returns
// nullptr, and Fire gives false until one of them is switched off; the list never grows to meet
// demand.
engine::GameObject* DroneBulletPooling::FirstFree(const std::vector<engine::Ref<engine::GameObject>>& list) {
    for (auto& copy : list)
        if (engine::GameObject* g = copy.Alive(); g && !g->activeInHierarchy()) return g;
    return nullptr;
}

DroneBullet* DroneBulletPooling::GetBullet() {
    engine::GameObject* g = FirstFree(bulletList);
    return g ? g->GetComponent<DroneBullet>() : nullptr;
}

engine::GameObject* DroneBulletPooling::GetExplosion() { return FirstFree(explosionList); }

bool DroneBulletPooling::Fire(const engine::Vector3& position, const engine::Quaternion& rotation) {
    DroneBullet* bullet = GetBullet();
    if (!bullet) return false;
    bullet->Launch(position, rotation);
    return true;
}

void DroneBulletPooling::Explode(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* g = GetExplosion();
    if (!g) return;
    // Posed while still inactive, so the effect does not start at the place where it was last
    // used.
    g->transform()->SetPosition(position);
    g->transform()->SetRotation(rotation);
    g->SetActive(true);
}

void DroneBulletPooling::PlaybulletExplosionSound() {
    engine::AudioSource* source = fxAudioSource.Alive();
    engine::AudioClip* clip = bulletExplosionSound.Alive();
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}

}  // namespace game
