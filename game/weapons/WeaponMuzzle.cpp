// The weapon's muzzle flash and light, their fade, and the shell ejection.
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/ShellEjection.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
// Accepts null, so both flash methods can pass the muzzle reference straight from Alive().
engine::Renderer* FlashRenderer(engine::Transform* flash) {
    return flash ? flash->gameObject()->GetComponentDerived<engine::Renderer>() : nullptr;
}

// Does nothing without a renderer or a material, which spares the callers both checks.
void Tint(engine::Renderer* r, const engine::Color& c) {
    if (engine::Material* m = r ? r->material() : nullptr) m->SetColor("_TintColor", c);
}
}  // namespace

// Lights the flash for one shot; MuzzleFade then dims it frame by frame. Without a flash transform
// the muzzle light is not switched on either.
void Weapon::MuzzFlash() {
    engine::Transform* flash = muzzleFlash.Alive();
    if (!flash) return;
    FPSRigidBodyWalker* walker = FPSWalkerComponent.Alive();
    bool underWater = walker && walker->holdingBreath;
    // Under water the light stays out and only the flash is drawn, tinted with the holder's water
    // colour.
    if (engine::GameObject* lightObj = muzzleLightObj.Alive(); lightObj && !underWater) {
        lightObj->SetActive(true);
        if (auto* light = lightObj->GetComponent<engine::Light>()) {
            light->SetEnabled(true);
            light->intensity = 8.0f;
        }
    }
    engine::Color c = engine::Color::white();
    if (PlayerWeapons* holder = playerWeapons.Alive(); holder && underWater) {
        c.r = holder->waterMuzzleFlashColor.r;
        c.g = holder->waterMuzzleFlashColor.g;
        c.b = holder->waterMuzzleFlashColor.b;
    }
    // The starting alpha is also the length of the flash, as MuzzleFade counts it down. The colour
    // is kept in muzzleFlashColor for that.
    c.a = engine::Random::Range(0.4f, 0.5f);
    muzzleFlashColor = c;
    engine::Renderer* r = FlashRenderer(flash);
    Tint(r, c);
    engine::Vector3 e = flash->localEulerAngles();
    // A random roll about the flash's own z axis keeps shots in a row from showing the same shape.
    e.z = engine::Random::Range(0.0f, 360.0f);
    flash->SetLocalEulerAngles(e);
    if (r) r->SetEnabled(true);
}

// Called each frame for weapons that are not melee. The flash and the light fade separately, each
// by its own rate per second.
void Weapon::MuzzleFade() {
    float dt = engine::Time::deltaTime();
    if (engine::Renderer* r = FlashRenderer(muzzleFlash.Alive()); r && r->enabled()) {
        // With alpha 0.45 and a reduction of 5 the flash lasts about 0.09 seconds. The renderer is
        // switched off on the call after alpha reaches zero or less.
        if (muzzleFlashColor.a > 0.0f) {
            muzzleFlashColor.a -= muzzleFlashReduction * dt;
            Tint(r, muzzleFlashColor);
        } else {
            r->SetEnabled(false);
        }
    }
    engine::GameObject* lightObj = muzzleLightObj.Alive();
    if (!lightObj || !lightObj->activeSelf()) return;
    auto* light = lightObj->GetComponent<engine::Light>();
    // The light holds full intensity for muzzleLightDelay after the shot and then dims. At zero,
    // or when the object has no light component, the object is deactivated, which ends this work
    // until the next flash.
    if (light && light->intensity > 0.0f) {
        if (engine::Time::time() > shootStartTime + muzzleLightDelay) light->intensity -= muzzleLightReduction * dt;
    } else {
        lightObj->SetActive(false);
    }
}

// Ejects a physics shell and, when a mesh template is set, a separate visible one. No physics
// template means no shell of either kind.
engine::Routine Weapon::SpawnShell() {
    if (shellEjectDelay > 0.0f) co_await engine::WaitForSeconds(shellEjectDelay);
    // The references are resolved after the delay, so one that was destroyed meanwhile is noticed,
    // and the shell leaves from where the eject point is by then.
    engine::GameObject* physicsShell = shellPrefabRB.Alive();
    if (!physicsShell) co_return;
    engine::Transform* at = shellEjectPosition.Alive();
    if (!at) {
        missing.Error("Weapon: no shell eject position; no shell is ejected", this);
        co_return;
    }
    engine::GameObject* shell = engine::GameObject::Instantiate(physicsShell, at->position(), at->rotation());
    engine::GameObject* shown = nullptr;
    if (engine::GameObject* mesh = shellPrefabMesh.Alive()) {
        shown = engine::GameObject::Instantiate(mesh, at->position(), at->rotation());
        shown->transform()->SetLocalScale(shellScale);
    }
    // Each axis is scaled at random on its own: side by 0.7 to 1.1, up by 0.6 to 1.1 and forward
    // by 0.4 to 0.6. A shellSide of 2 therefore gives 1.4 to 2.2.
    shellEjectDirection = engine::Vector3(shellSide * (0.7f + 0.4f * engine::Random::value()),
                                          shellUp * (0.6f + 0.5f * engine::Random::value()),
                                          shellForward * (0.4f + 0.2f * engine::Random::value()));
    // The direction is in the weapon's own axes and has to be turned into world space, or shells
    // would fly the same way wherever the player looks.
    if (auto* body = shell->GetComponent<engine::Rigidbody>())
        body->AddForce(transform()->TransformDirection(shellEjectDirection) * shellForce, engine::ForceMode::Impulse);
    // Hands the script the visible shell, the gun and the player. lerpShell may be null when there
    // is no mesh template.
    if (auto* ejection = shell->GetComponent<ShellEjection>()) {
        FPSPlayer* p = player.Alive();
        ejection->playerObj = p ? p->gameObject() : nullptr;
        ejection->FPSPlayerComponent = p;
        ejection->lerpShell = shown ? shown->transform() : nullptr;
        ejection->gunObj = gameObject();
    } else {
        // Nothing would ever remove it otherwise.
        missing.Error("Weapon: the physics shell template carries no ShellEjection", this);
        engine::Object::Destroy(shell, static_cast<float>(shellDuration));
        if (shown) engine::Object::Destroy(shown, static_cast<float>(shellDuration));
    }
    // Both shells are created free at the eject pose and attached to the weapon last, after the
    // impulse and the scale are set.
    shell->transform()->SetParent(transform());
    if (shown) shown->transform()->SetParent(transform());
}

}  // namespace game
