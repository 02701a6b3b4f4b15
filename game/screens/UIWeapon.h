#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/weapons/WeaponAttachmentManager.h"
#include "game/weapons/WeaponStats.h"

namespace game {

/// One weapon model on the shop's carousel: whether the player owns it, its lock pictures, its
/// shop data and its attachment models.
class UIWeapon : public engine::MonoBehaviour {
    VANTREL_TYPE(UIWeapon, engine::MonoBehaviour)

    WeaponID id = WeaponID::Unarmed;
    /// Owned; read from the store when the model wakes.
    bool unlocked = false;
    /// The lock picture and the lock icon, shown while the weapon is not owned.
    engine::Ref<engine::SpriteRenderer> locked, lockedIcon;
    engine::Ref<WeaponStats> _stats;
    /// Its id is set from `id` when the model wakes, so its keys are the weapon's own.
    WeaponAttachmentManager attachmentManager;
    /// The model's renderers, lock pictures included.
    std::vector<engine::Ref<engine::Renderer>> renderer;

    bool Unlocked() const { return unlocked; }
    WeaponStats* stats() const { return _stats.Alive(); }
    WeaponAttachmentManager& AttachmentManager() { return attachmentManager; }
    std::vector<WeaponAttachment>& attachment() { return attachmentManager.attachment; }
    engine::Vector3 localPosition() const;
    void localPosition(const engine::Vector3& value);

    /// Re-reads the stored ownership.
    void Load();
    /// Stores the ownership, then redraws the lock.
    void Set(bool value);
    /// Re-reads the ownership and shows the lock pictures only while it is not owned.
    void ActiveLock();
    void SetAttachment(WeaponUpgradeID upgradeID, bool unlockedValue, bool on);
    /// Collects every renderer under the model (inactive ones too); the first two sprite
    /// renderers are the lock picture and the lock icon.
    void Set();
    void SetActive(bool value);
    /// Sprite renderers are tinted (half transparent for a "Transparent" material); every other
    /// renderer takes the material.
    void SetMaterial(engine::Material* material);

    static void Describe(engine::TypeBuilder<UIWeapon>& t);

private:
    void Awake() override;
};

}  // namespace game
