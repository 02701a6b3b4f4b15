// The weapon's projectiles: the bullet-camera special shot with its bullet time, the launched
// projectiles of the wands and the grenade launcher, the held projectile of bow-like weapons, and
// the sniper-scene zoom fix.
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/IHordeMode.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
bool InSniperScene() { return engine::SceneManager::GetActiveScene().name().find("Sniper") != std::string::npos; }
}  // namespace

void Weapon::BulletTime() {
    float scale = engine::Time::timeScale();
    if (scale <= 0.0f) return;
    if (bulletTimeActive) {
        engine::Log::Info(engine::Fmt::Format(
                              "BulletTimeActive is working..................................................{0}", scale),
                          this);
        engine::Time::SetTimeScale(engine::Mathf::MoveTowards(scale, bulletTimeSpeed, 10.0f));
    } else if (1.0f - std::abs(scale) > 0.05f) {
        engine::Time::SetTimeScale(engine::Mathf::MoveTowards(scale, 1.0f, 3.0f * engine::Time::fixedDeltaTime()));
    } else if (std::abs(1.0f - scale) <= 0.05f && scale != 1.0f) {
        engine::Time::SetTimeScale(1.0f);
    }
}

void Weapon::EndBulletTime() {
    // Physics steps, which ease the scale back, all but stop at the special shot's speed, and the
    // player's easing follows scaled time too: the flight's end hands normal time back itself.
    // A pause (0) is left alone.
    float scale = engine::Time::timeScale();
    if (bulletTimeActive && scale > 0.0f && scale < 1.0f) engine::Time::SetTimeScale(1.0f);
    bulletTimeActive = false;
}

bool Weapon::ProjectileSpeedValid() {
    if (projectileSpeed > 0.0f && std::isfinite(projectileSpeed)) return true;
    missing.Error("Weapon: projectileSpeed is not positive; the projectile would never arrive and is not fired", this);
    return false;
}

void Weapon::ProjectileShot(const engine::RaycastHit* hit, const engine::Vector3& direction) {
    engine::GameObject* projectile = projectileObj.Alive();
    if (!projectile) return;
    int layer = hit && hit->collider ? hit->collider->gameObject()->layer : -1;
    IHordeMode* horde = IHordeMode::instance();
    // The special shot shows a hit its ray has dealt; a launcher's ray deals none, so its launch
    // (the only thing that hurts) is never replaced by one.
    // One flight at a time: a second would share the rig and hide it under the first.
    if (!LaunchesProjectile() && (layer == 13 || layer == 29) && InSniperScene() && horde &&
        horde->IsSpecialShot() && !specialProjectile.Alive()) {
        if (!ProjectileSpeedValid()) return;
        engine::Log::Info("Using a bullet", this);
        // Set before the flight starts: a flight that arrives at once clears it again.
        bulletTimeActive = true;
        FireProjectile(hit->point, direction);
        horde->SetSpecialShot(false);
        return;
    }
    if (LaunchesProjectile()) {
        engine::Transform* cam = mainCamTransform.Alive();
        engine::Vector3 target = hit ? hit->point : cam ? cam->position() + direction * range() : engine::Vector3();
        FireProjectileSnow(target, direction);
    }
}

void Weapon::FireProjectile(engine::Vector3 Target, engine::Vector3 Direction) {
    if (!projectileObj || !ProjectileSpeedValid()) return;
    StartRoutine("_FireProjectile", _FireProjectile(Target, Direction));
}

void Weapon::FireProjectileSnow(engine::Vector3 Target, engine::Vector3 Direction) {
    if (!projectileObj || !ProjectileSpeedValid()) return;
    StartRoutine("_FireProjectileSnow", _FireProjectileSnow(Target, Direction));
}

engine::Routine Weapon::_FireProjectile(engine::Vector3 Target, engine::Vector3 Direction) {
    engine::Transform* cam = mainCamTransform.Alive();
    engine::GameObject* templ = projectileObj.Alive();
    if (!cam || !templ) {
        missing.Error("Weapon: no main camera or projectile for the special shot", this);
        bulletTimeActive = false;
        co_return;
    }
    engine::GameObject* flying = engine::GameObject::Instantiate(templ);
    specialProjectile = flying;
    engine::Vector3 start = cam->position();
    flying->transform()->SetPosition(start);

    if (!bulletCamera)
        if (engine::GameObject* rigTemplate = bulletCameraPrefab.Alive())
            bulletCamera = engine::GameObject::Instantiate(rigTemplate, flying->transform()->position(),
                                                           flying->transform()->rotation());
    engine::GameObject* rig = bulletCamera.Alive();
    auto eye = [&]() -> engine::Transform* {
        engine::GameObject* r = bulletCamera.Alive();
        return r && r->transform()->childCount() > 0 ? r->transform()->GetChild(0) : nullptr;
    };
    if (rig) {
        rig->SetActive(true);
        rig->transform()->SetRotation(engine::Quaternion::LookRotation(flying->transform()->forward()));
        if (engine::Transform* e = eye()) e->LookAt(flying->transform());
        rig->transform()->SetPosition(flying->transform()->position() -
                                      (flying->transform()->forward() - engine::Vector3(-2.0f, 1.0f, -1.0f)));
    } else {
        missing.Error("Weapon: no bullet camera for the special shot; the projectile flies unwatched", this);
    }

    float reach = (Target - start).sqrMagnitude();
    engine::Vector3 step = Direction * projectileSpeed;
    while (engine::Object::IsAlive(flying) && (flying->transform()->position() - start).sqrMagnitude() < reach) {
        flying->transform()->Translate(step);
        if (engine::GameObject* r = bulletCamera.Alive()) {
            if (engine::Transform* e = eye()) e->LookAt(flying->transform());
            r->transform()->Translate(step);
        }
        co_await engine::NextFrame();
    }
    if (engine::GameObject* r = bulletCamera.Alive()) r->SetActive(false);
    EndBulletTime();
    if (engine::Object::IsAlive(flying)) engine::Object::Destroy(flying);
    specialProjectile = nullptr;
    if (impactObj) ShowImpact(Target);
}

void Weapon::ShowImpact(engine::Vector3 Position) {
    engine::GameObject* effect = impactObj.Alive();
    if (!effect) return;
    // A timed destroy outlives the weapon being put away, unlike a routine on it.
    engine::Object::Destroy(engine::GameObject::Instantiate(effect, Position, engine::Quaternion::identity()),
                            impactDuration);
}

engine::Routine Weapon::_FireProjectileSnow(engine::Vector3, engine::Vector3) {
    engine::Transform* origin = projetileOrigin.Alive();
    engine::GameObject* templ = projectileObj.Alive();
    if (!origin || !templ) {
        missing.Error("Weapon: no projectile origin; nothing is launched", this);
        co_return;
    }
    engine::GameObject* launched = engine::GameObject::Instantiate(templ, origin->position(), origin->rotation());
    if (auto* body = launched->GetComponent<engine::Rigidbody>())
        body->AddRelativeForce(engine::Vector3(-400.0f, 0.0f, 0.0f), engine::ForceMode::Impulse);
    else
        missing.Error("Weapon: the launched projectile has no rigid body; it does not fly", this);
}

engine::Routine Weapon::HideProjectile() {
    engine::GameObject* held = heldProjectileMesh.Alive();
    if (!held) co_return;
    held->SetActive(false);
    co_await engine::WaitForSeconds(0.9f * reloadTime);
    // A bow with rounds left in the clip but none in reserve still holds an arrow.
    if (engine::GameObject* shown = heldProjectileMesh.Alive(); shown && (ammo > 0 || bulletsLeft > 0))
        shown->SetActive(true);
}

void Weapon::ZoomAimSniperFix() {
    FPSPlayer* p = player.Alive();
    Ironsights* sights = IronsightsComponent.Alive();
    if (!p || !p->zoomed) {
        disableOnce = true;
        if (sights) sights->SetEnabled(true);
        return;
    }
    if (!InSniperScene() || !disableOnce) return;
    disableOnce = false;
    StopRoutine("DisableIronSights");
    StartRoutine("DisableIronSights", DisableIronSights());
}

engine::Routine Weapon::DisableIronSights() {
    co_await engine::WaitForSeconds(1.0f);
    if (Ironsights* sights = IronsightsComponent.Alive()) sights->SetEnabled(false);
}

}  // namespace game
