/*
 * Takes damage for a soldier and carries out its death. ApplyDamage lowers the health, widens the
 * attack range and then either starts the red flash or sends "Die". Die can also arrive without a
 * hit, so it has its own guard and does not look at the health. Start must have run first, since
 * it finds the cube manager, the brain and the skin, and records the colour that the flash
 * restores.
 */
#include "game/weapons/CharacterDamage.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/ISightRange.h"
#include "game/weapons/RemoveBody.h"
#include "game/weapons/Stats.h"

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
    hitPoints = IDifficultyService::Scaled(hitPoints);
    m_SkinnedMeshRenderer = GetComponentInChildren<engine::SkinnedMeshRenderer>();
    // Recorded once, before any flash; read during a flash, it would be red and the soldier would
    // stay red.
    if (engine::SkinnedMeshRenderer* skin = m_SkinnedMeshRenderer.Alive()) OriginalColour = skin->material()->color();
}

void CharacterDamage::ApplyDamage(float damage, engine::Vector3, engine::Vector3) {
    // Hits after the health has run out are ignored, so they neither widen the range nor flash.
    if (hitPoints <= 0.0f) return;
    // The power-up factor applies before the subtraction: 100 health and a hit of 50 leave 50 at
    // factor 1 and 0 at factor 2.
    float scaled = damage * Stats::PowerUpDamageFactor();
    hitPoints = std::max(hitPoints - scaled, 0.0f);
    // The range only grows; it stays finite so that it can still be used as a ray length.
    if (ISightRange* ai = AIComponent.get())
        ai->SetAttackRange(std::min(ai->AttackRange() * 3.0f, std::numeric_limits<float>::max()));
    // An earlier flash is stopped first, or its end would restore the colour partway through the
    // new one.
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
    // Looked up again, because the renderer can be gone after the wait.
    if ((skin = m_SkinnedMeshRenderer.Alive())) skin->material()->SetColor(OriginalColour);
}

// Every part of the death is optional: a missing sound, cube manager, skin or gun skips only that
// part, and the soldier is still removed.
void CharacterDamage::Die() {
    // A killing hit and a kill zone (or two of the soldier's colliders in one) can both reach
    // here before the end of the frame releases the object: one burst, one gun drop.
    if (dead) return;
    dead = true;
    if (engine::AudioClip* clip = dieSound.Alive()) engine::AudioSource::PlayClipAtPoint(clip, position());
    CubePickupManager* cubes = cubeManager.Alive();
    engine::SkinnedMeshRenderer* skin = m_SkinnedMeshRenderer.Alive();
    if (!cubes)
        missing.Error("CharacterDamage: no cube manager, no cube burst", this);
    else if (!skin)
        missing.Error("CharacterDamage: no skinned mesh renderer, no cube burst", this);
    else
        cubes->SpawnBlocks(position() + engine::Vector3::up(), skin->material());
    // The template itself is not spawned; it is only asked for its gun, which appears two units
    // above the soldier.
    if (engine::Transform* body = deadReplacement.Alive())
        if (auto* remove = body->gameObject()->GetComponent<RemoveBody>())
            if (engine::GameObject* gun = remove->GunPickup.Alive())
                engine::GameObject::Instantiate(gun, transform()->position() + engine::Vector3(0, 2, 0),
                                                engine::Quaternion::identity());
    engine::GameObject* doomed = gameObject();
    // Without a parent the soldier's own object is destroyed instead, so a wrong setting does not
    // leave it standing.
    if (notParent) {
        if (engine::GameObject* parent = gameObject()->ParentObject())
            doomed = parent;
        else
            missing.Error("CharacterDamage: notParent is set but the soldier has no parent", this);
    }
    // Comes last, after the steps that still read this object's position and material.
    engine::Object::Destroy(doomed);
}

void CharacterDamage::RecalculateDifficulty() {
    // Works on the current health, so damage already taken is kept in proportion: 40 left at
    // multiplier 1 becomes 60 at 1.5.
    if (!IDifficultyService::Rescale(hitPoints))
        missing.Error("CharacterDamage: no previous difficulty step to rescale from", this);
}

}  // namespace game
