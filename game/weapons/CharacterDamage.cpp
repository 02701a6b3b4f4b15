#include "game/weapons/CharacterDamage.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/ISightRange.h"
#include "game/weapons/PowerUp.h"
#include "game/weapons/RemoveBody.h"

namespace game {

void CharacterDamage::Describe(engine::TypeBuilder<CharacterDamage>& t) {
    t.Field("cubeManager", &CharacterDamage::cubeManager)
        .Field("RemoveBodyComponent", &CharacterDamage::RemoveBodyComponent)
        .Field("hitPoints", &CharacterDamage::hitPoints)
        .Field("deadReplacement", &CharacterDamage::deadReplacement)
        .Field("EnemyCounters", &CharacterDamage::EnemyCounters)
        .Field("dieSound", &CharacterDamage::dieSound)
        .Field("notParent", &CharacterDamage::notParent)
        .Field("removeBody", &CharacterDamage::removeBody)
        .Field("bodyStayTime", &CharacterDamage::bodyStayTime)
        .Message("Die", &CharacterDamage::Die)
        .Message("RecalculateDifficulty", &CharacterDamage::RecalculateDifficulty)
        .Method("FlashDamage", &CharacterDamage::FlashDamage);
}

engine::Vector3 CharacterDamage::position() const { return transform()->position(); }

void CharacterDamage::Start() {
    cubeManager = Locator::Get<CubePickupManager>();
    AIComponent.Set(GetComponentDerived<ISightRange>());
    if (IDifficultyService* difficulty = IDifficultyService::instance()) hitPoints *= difficulty->GetDifficulty();
    m_SkinnedMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (engine::SkinnedMeshRenderer* skin = m_SkinnedMeshRenderer.Alive()) OriginalColour = skin->material()->color();
}

void CharacterDamage::ApplyDamage(float damage, engine::Vector3, engine::Vector3) {
    if (hitPoints <= 0.0f) return;
    float scaled = damage * (1.0f + 0.25f * static_cast<float>(PowerUp::bullet) +
                             0.5f * static_cast<float>(PowerUp::bulletRIP));
    hitPoints = std::max(hitPoints - scaled, 0.0f);
    if (ISightRange* ai = AIComponent.get()) ai->SetAttackRange(ai->AttackRange() * 3.0f);
    if (flashCorountine) {
        StopRoutine(flashCorountine);
        flashCorountine = {};
    }
    if (hitPoints <= 0.0f)
        SendMessage("Die", engine::Value(), true);
    else
        flashCorountine = StartRoutine(FlashDamage());
}

engine::Routine CharacterDamage::FlashDamage() {
    engine::SkinnedMeshRenderer* skin = m_SkinnedMeshRenderer.Alive();
    if (!skin) co_return;
    skin->material()->SetColor(engine::Color::red());
    co_await engine::WaitForSeconds(0.5f);
    if ((skin = m_SkinnedMeshRenderer.Alive())) skin->material()->SetColor(OriginalColour);
}

void CharacterDamage::Die() {
    // A killing hit and a kill zone (or two of the soldier's colliders in one) can both reach
    // here before the end of the frame releases the object: one burst, one gun drop.
    if (dead) return;
    dead = true;
    if (engine::AudioClip* clip = dieSound.Alive()) engine::AudioSource::PlayClipAtPoint(clip, position());
    CubePickupManager* cubes = cubeManager.Alive();
    engine::SkinnedMeshRenderer* skin = m_SkinnedMeshRenderer.Alive();
    if (!cubes)
        engine::Log::Error("CharacterDamage: no cube manager, no cube burst", this);
    else if (!skin)
        engine::Log::Error("CharacterDamage: no skinned mesh renderer, no cube burst", this);
    else
        cubes->SpawnBlocks(position() + engine::Vector3::up(), skin->material());
    if (engine::Transform* body = deadReplacement.Alive())
        if (auto* remove = body->gameObject()->GetComponent<RemoveBody>())
            if (engine::GameObject* gun = remove->GunPickup.Alive())
                engine::GameObject::Instantiate(gun, transform()->position() + engine::Vector3(0, 2, 0),
                                                engine::Quaternion::identity());
    engine::GameObject* doomed = gameObject();
    if (notParent) {
        if (engine::GameObject* parent = gameObject()->ParentObject())
            doomed = parent;
        else
            engine::Log::Error("CharacterDamage: notParent is set but the soldier has no parent", this);
    }
    engine::Object::Destroy(doomed);
}

void CharacterDamage::RecalculateDifficulty() {
    IDifficultyService* difficulty = IDifficultyService::instance();
    if (!difficulty) return;
    float previous = difficulty->GetPreviousDifficulty();
    if (!(previous > 0.0f)) {
        engine::Log::Error("CharacterDamage: no previous difficulty step to rescale from", this);
        return;
    }
    hitPoints = hitPoints / previous * difficulty->GetDifficulty();
}

}  // namespace game
