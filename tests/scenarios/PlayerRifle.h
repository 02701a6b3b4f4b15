#pragma once
#include <cmath>
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace testing_support {

/// The level player's assault rifle, drawn as a player would (`settle` lets the switch finish), with
/// the rifle template's numbers (damage, rate, range, mask, rounds, spread); shots leave along the
/// holder's heading, which rides in the main camera as in the weapons range. Null when the level
/// has no holder or the template is missing.
inline game::Weapon* DrawRifleLikeTheM4(const std::function<void()>& settle) {
    auto* holder = engine::FindObjectOfType<game::PlayerWeapons>();
    if (!holder) return nullptr;
    if (!(*holder)[game::WeaponID::M4]) holder->SpawnWeapon(game::WeaponID::M4);
    holder->SelectWeapon(game::WeaponID::M4);
    settle();
    game::Weapon* rifle = holder->activeWeapon.Alive();
    engine::Prefab* m4 = engine::Prefabs::Load("WeaponM4");
    auto* model = m4 ? m4->root()->GetComponent<game::Weapon>() : nullptr;
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    if (!rifle || !model || !camera) return nullptr;
    engine::Transform* cam = camera->transform();
    if (holder->transform()->parent() != cam) {
        holder->transform()->SetParent(cam, false);
        holder->transform()->SetLocalPosition(engine::Vector3::zero());
        holder->transform()->SetLocalRotation(engine::Quaternion::identity());
    }
    rifle->values() = model->values();
    rifle->bulletMask = model->bulletMask;
    rifle->bulletsLeft = model->bulletsLeft;
    rifle->bulletsPerClip = model->bulletsPerClip;
    rifle->shotSpread = model->shotSpread;
    return rifle;
}

/// Turns the level player's view straight onto `target` (the look's smoothing follows within a
/// frame or two), with no recoil left over.
inline void AimViewAt(const engine::Vector3& target) {
    auto* look = engine::GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
    engine::Vector3 d = target - engine::GameObject::Find("Main Camera")->transform()->position();
    look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
    look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
    look->recoilX = look->recoilY = 0.0f;
}

}  // namespace testing_support
