/*
 * Keeps ready-made copies of bullets, bombs and explosions so that firing does not have to create
 * objects. Awake fills the three lists through Fill, and FireBullet then places a free bullet and
 * switches it on. A copy's active state is the only record of whether it is in use: switching it
 * off makes it free again, and nothing is taken out of the lists.
 */
#include "game/enemies/helicopter/BulletPooling.h"

#include <algorithm>

#include "engine/reflect/FieldCodec.h"
#include "game/enemies/helicopter/HelicopterBullet.h"

namespace game {

void BulletPooling::Describe(engine::TypeBuilder<BulletPooling>& t) {
    t.Field("helicopterBullet", &BulletPooling::helicopterBullet)
        .Field("bulletPoolNumber", &BulletPooling::bulletPoolNumber)
        .Field("helicopterBomb", &BulletPooling::helicopterBomb)
        .Field("bombPoolNumber", &BulletPooling::bombPoolNumber)
        .Field("explosionPrefab", &BulletPooling::explosionPrefab)
        .Field("explosionPoolNumber", &BulletPooling::explosionPoolNumber);
}

void BulletPooling::Awake() {
    Fill(helicopterBullet, bulletPoolNumber, bulletList);
    Fill(helicopterBomb, bombPoolNumber, bombList);
    Fill(explosionPrefab, explosionPoolNumber, explosionList);
}

void BulletPooling::Fill(const engine::Ref<engine::GameObject>& original, int count,
                         std::vector<engine::Ref<engine::GameObject>>& list) {
    engine::GameObject* source = original.Alive();
    // Without an original the list stays empty, and FirstFree then finds nothing in it.
    if (!source) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(source);
        if (!copy) return;
        // The true includes inactive children, so shots that are switched off in the copy also
        // learn which pool they belong to.
        for (HelicopterBullet* shot : copy->GetComponentsInChildren<HelicopterBullet>(true))
            shot->bulletPooling = this;
        list.emplace_back(copy);
    }
}

engine::GameObject* BulletPooling::FireBullet(const engine::Vector3& position, const engine::Quaternion& rotation) {
    engine::GameObject* bullet = GetBullet();
    if (!bullet) return nullptr;
    bullet->transform()->SetPosition(position);
    bullet->transform()->SetRotation(rotation);
    // Switched on last, so that whatever runs on activation already sees the new position and
    // rotation.
    bullet->SetActive(true);
    return bullet;
}

engine::GameObject* BulletPooling::FirstFree(const std::vector<engine::Ref<engine::GameObject>>& list,
                                             int count) {
    // Negative counts become 0 before the cast, which would otherwise turn -1 into a huge number.
    // A count of 8 with 5 copies in the list searches 5.
    size_t n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i)
        if (engine::GameObject* g = list[i].Alive(); g && !g->activeInHierarchy()) return g;
    return nullptr;
}

// Free copies go with their owner; those in flight remove themselves when they end.
void BulletPooling::OnDestroy() {
    for (auto* list : {&bulletList, &bombList, &explosionList})
        for (const auto& copy : *list)
            if (engine::GameObject* g = copy.Alive(); g && !g->activeInHierarchy())
                engine::Object::Destroy(g);
}

}  // namespace game
