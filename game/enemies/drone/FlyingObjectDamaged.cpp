/*
 * Takes hits, lowers the drone's health and shows each surviving hit as a red flash. While enabled
 * it listens to hitIntake's onDamage and passes the amounts to ApplyDamage, which can also be
 * called by name. ApplyDamage either restarts the Flash routine or, at zero health, sends
 * "DestroyVehicle" to its own game object, where FlyingObjectStatesController answers and fetches
 * the body's material from here.
 */
#include "game/enemies/drone/FlyingObjectDamaged.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/FieldCodec.h"
#include "game/weapons/Stats.h"

namespace game {

void FlyingObjectDamaged::Describe(engine::TypeBuilder<FlyingObjectDamaged>& t) {
    t.Field("health", &FlyingObjectDamaged::health)
        .Field("damageValue", &FlyingObjectDamaged::damageValue)
        .Field("vehicleRenderers", &FlyingObjectDamaged::vehicleRenderers)
        .Field("vehicleSkinRenderers", &FlyingObjectDamaged::vehicleSkinRenderers)
        .Field("hitIntake", &FlyingObjectDamaged::hitIntake)
        .Method("ApplyDamage", &FlyingObjectDamaged::ApplyDamage);
}

void FlyingObjectDamaged::Start() {
    // Read here and not in Flash, because a hit can restart Flash while the body is still red, and
    // red would then be kept as the original. This one colour is later given back to all the
    // flashed materials; without a usable first renderer it stays white.
    if (!vehicleRenderers.empty() && vehicleRenderers[0].Alive())
        originalColour = vehicleRenderers[0]->material()->color();
    else if (!vehicleSkinRenderers.empty() && vehicleSkinRenderers[0].Alive())
        originalColour = vehicleSkinRenderers[0]->material()->color();
}

void FlyingObjectDamaged::OnEnable() {
    Stats* intake = hitIntake.Alive();
    if (!intake) return;
    subscription = intake->onDamage.Add(
        [this](float amount, engine::Vector3, engine::Vector3) { ApplyDamage(engine::Mathf::FloatToIntSaturating(amount)); },
        this);
    // Tells OnDisable that subscription holds a real id, so it does not remove one when OnEnable
    // found no intake.
    listening = true;
}

void FlyingObjectDamaged::OnDisable() {
    if (Stats* intake = hitIntake.Alive(); intake && listening) intake->onDamage.Remove(subscription);
    listening = false;
}

void FlyingObjectDamaged::ApplyDamage(int damage) {
    engine::Log::Info("Taking damage", this);
    // The burst is paid once: hits later in the frame of death find the drone dead.
    if (dead) return;
    // With health 100, a hit of 15 and a damageValue of 2 leave 70. A drone whose health is
    // already zero skips the subtraction but still dies below on its first hit.
    if (health > 0.0f) health -= static_cast<float>(damage) * static_cast<float>(damageValue);
    // The old flash must end before a new one starts, or its delayed restore would turn the body
    // back too early.
    if (flashCorountine) StopRoutine(flashCorountine);
    flashCorountine = {};
    if (health <= 0.0f) {
        // Set before the message goes out, so a hit that arrives while it is being handled returns
        // at the top.
        dead = true;
        engine::Log::Info("Is dead", this);
        gameObject()->SendMessage("DestroyVehicle");
        return;
    }
    flashCorountine = StartRoutine("Flash", Flash());
}

engine::Routine FlyingObjectDamaged::Flash() {
    // The two lists flash one after the other: with both filled, the mesh renderers are red for
    // the first half second and the skinned ones for the next.
    if (!vehicleRenderers.empty()) {
        for (auto& r : vehicleRenderers)
            if (engine::MeshRenderer* m = r.Alive()) m->material()->SetColor(engine::Color::red());
        co_await engine::WaitForSeconds(0.5f);
        // The references are checked again, since a renderer can be destroyed during the wait.
        for (auto& r : vehicleRenderers)
            if (engine::MeshRenderer* m = r.Alive()) m->material()->SetColor(originalColour);
    }
    if (!vehicleSkinRenderers.empty()) {
        for (auto& r : vehicleSkinRenderers)
            if (engine::SkinnedMeshRenderer* s = r.Alive())
                for (engine::Material* m : s->materials()) m->SetColor(engine::Color::red());
        co_await engine::WaitForSeconds(0.5f);
        for (auto& r : vehicleSkinRenderers)
            if (engine::SkinnedMeshRenderer* s = r.Alive())
                for (engine::Material* m : s->materials()) m->SetColor(originalColour);
    }
}

engine::Material* FlyingObjectDamaged::GetVehicleMaterial() {
    if (!vehicleRenderers.empty()) {
        // Once the mesh list has an entry, only its first one counts: if that renderer is gone the
        // answer is null, and the skinned renderers are not tried.
        engine::MeshRenderer* first = vehicleRenderers[0].Alive();
        return first ? first->material() : nullptr;
    }
    if (vehicleSkinRenderers.empty()) return nullptr;
    engine::SkinnedMeshRenderer* skin = vehicleSkinRenderers[0].Alive();
    if (!skin) return nullptr;
    std::vector<engine::Material*> slots = skin->materials();
    if (slots.size() >= 2) return slots[1];
    // One slot only: that is the body's material.
    return slots.empty() ? nullptr : slots[0];
}

}  // namespace game
