/*
 * Keeps a weapon model's ownership flag in step with Data and shows it through the lock pictures.
 * Awake reads the flag and prepares the attachments; Set(bool) writes it and redraws. SetMaterial
 * works on the renderer list, which the argument-free Set rebuilds, so renderers added later are
 * not touched until it runs again.
 */
#include "game/screens/UIWeapon.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Data.h"

namespace game {

void UIWeapon::Awake() {
    unlocked = Data::WeaponUnlocked(id);
    // The id goes in before Initialize, so the manager starts with this weapon's id.
    attachmentManager.Set(id);
    attachmentManager.Initialize();
}

engine::Vector3 UIWeapon::localPosition() const { return transform()->localPosition(); }

void UIWeapon::localPosition(const engine::Vector3& value) { transform()->SetLocalPosition(value); }

void UIWeapon::Load() { unlocked = Data::WeaponUnlocked(id); }

void UIWeapon::Set(bool value) {
    unlocked = value;
    // Must come before ActiveLock, which reloads the flag from Data and would otherwise bring back
    // the old value.
    Data::WeaponUnlocked(id, value);
    ActiveLock();
}

void UIWeapon::ActiveLock() {
    Load();
    for (const auto* picture : {&locked, &lockedIcon})
        if (engine::SpriteRenderer* r = picture->Alive()) r->gameObject()->SetActive(!unlocked);
}

void UIWeapon::SetAttachment(WeaponUpgradeID upgradeID, bool unlockedValue, bool on) {
    attachmentManager.SetAttachment(upgradeID, unlockedValue, on);
}

void UIWeapon::Set() {
    // Emptied first, so a second call does not list the same renderers twice.
    renderer.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderer.push_back(r);
    std::vector<engine::SpriteRenderer*> pictures = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    // The order of the search decides the roles. With one sprite renderer the icon is null, and
    // ActiveLock passes over it.
    locked = pictures.size() > 0 ? pictures[0] : nullptr;
    lockedIcon = pictures.size() > 1 ? pictures[1] : nullptr;
}

void UIWeapon::SetActive(bool value) { gameObject()->SetActive(value); }

void UIWeapon::SetMaterial(engine::Material* material) {
    if (!material) {
        engine::Log::Error("UIWeapon.SetMaterial: no material", this);
        return;
    }
    // A case-sensitive search anywhere in the name: "GunTransparent" gives sprites an alpha of
    // 0.5, "transparent" gives 1.0.
    bool seeThrough = material->GetName().find("Transparent") != std::string::npos;
    for (const auto& ref : renderer) {
        engine::Renderer* r = ref.Alive();
        if (!r) continue;
        if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r))
            sprite->color = engine::Color(1.0f, 1.0f, 1.0f, seeThrough ? 0.5f : 1.0f);
        else
            r->SetSharedMaterial(material);
    }
}

void UIWeapon::Describe(engine::TypeBuilder<UIWeapon>& t) {
    t.Field("id", &UIWeapon::id)
        .Field("locked", &UIWeapon::locked)
        .Field("lockedIcon", &UIWeapon::lockedIcon)
        .Field("_stats", &UIWeapon::_stats)
        .Field("attachmentManager", &UIWeapon::attachmentManager)
        .Field("renderer", &UIWeapon::renderer)
        .Method("Load", &UIWeapon::Load)
        .Method("ActiveLock", &UIWeapon::ActiveLock);
}

}  // namespace game
