/*
 * Takes damage for the tank, shows it as a red flash and removes the wreck. Hits arrive through
 * ApplyDamage, either directly or from the intake Stats by way of TakeIntakeHit. While health
 * remains, a hit starts Flash; at zero or below, TankStateController is told through CheckHealth.
 * TankDisabled paints the tank black and destroys it shortly after.
 */
#include "game/enemies/tank/TankDamaged.h"

#include "game/enemies/tank/GetTankReferences.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/FieldCodec.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/weapons/Stats.h"

namespace game {

namespace {
engine::Transform* FirstChild(engine::Transform* t) { return t && t->childCount() > 0 ? t->GetChild(0) : nullptr; }
engine::MeshRenderer* RendererOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}
}  // namespace

void TankDamaged::Describe(engine::TypeBuilder<TankDamaged>& t) {
    t.Field("health", &TankDamaged::health)
        .Field("damageDealt", &TankDamaged::damageDealt)
        .Field("intake", &TankDamaged::intake)
        .Method("ApplyDamage", &TankDamaged::ApplyDamage)
        .Method("TankDisabled", &TankDamaged::TankDisabled);
}

void TankDamaged::Start() {
    // Takes the first renderer below this object, inactive children included, and passes over one
    // on the object itself.
    for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->gameObject() != gameObject()) {
            tankRenderer = r;
            break;
        }
    if (auto* attack = GetComponent<AttackController>())
        if (engine::GameObject* head = attack->head.Alive()) {
            engine::Transform* cannon = FirstChild(head->transform());
            cannonRenderer = RendererOf(cannon);
            barrelRenderer = RendererOf(FirstChild(FirstChild(cannon)));
        }
    // Only the hull's colour is remembered; Flash gives it to the cannon and barrel as well.
    if (engine::MeshRenderer* hull = tankRenderer.Alive()) OriginalColour = hull->material()->color();
    if (Stats* s = intake.Alive()) {
        if (s->Health() <= 0.0f) s->Set();  // its own start may come after this one
        intakeLevel = s->Health();
        s->onDamageTaken().AddListener([this] { TakeIntakeHit(); }, this);
    }
}

void TankDamaged::TakeIntakeHit() {
    Stats* s = intake.Alive();
    if (!s) return;
    float taken = intakeLevel - s->Health();
    // The intake only measures hits and is refilled after each one: from 100 down to 85 means 15
    // taken, then back to 100, so the next hit is measured from the same level.
    s->health = intakeLevel;
    if (taken > 0.0f) ApplyDamage(engine::Mathf::FloatToIntSaturating(taken));
}

void TankDamaged::ApplyDamage(int damage) {
    engine::Log::Info("Taking damage", this);
    if (health > 0.0f) health -= static_cast<float>(damage) * static_cast<float>(damageDealt);
    // An older flash left running would paint the original colour back too early. With hits at 0
    // and 0.3 s the tank stays red until 0.8 s.
    StopRoutine(flashCorountine);
    flashCorountine = {};
    if (health <= 0.0f) {
        if (auto* states = GetComponent<TankStateController>()) states->CheckHealth(health);
        return;
    }
    if (tankRenderer.Alive()) flashCorountine = StartRoutine(Flash());
}

engine::Routine TankDamaged::Flash() {
    Paint(engine::Color::red());
    co_await engine::WaitForSeconds(0.5f);
    Paint(OriginalColour);
}

void TankDamaged::Paint(const engine::Color& colour) {
    for (auto* r : {tankRenderer.Alive(), cannonRenderer.Alive(), barrelRenderer.Alive()})
        if (r) r->material()->SetColor(colour);
}

void TankDamaged::TankDisabled() {
    // Repeated calls must not schedule the destruction again.
    if (disabled) return;
    disabled = true;
    // A flash still waiting would paint the original colour over the black.
    StopRoutine(flashCorountine);
    Paint(engine::Color::black());
    // The whole tank goes, with the wiring parent that holds it and its markers: the level's enemy
    // container counts that parent, and a parent left behind would keep the level from ending.
    engine::GameObject* whole = gameObject();
    if (engine::Transform* parent = transform()->parent())
        if (parent->gameObject()->GetComponent<GetTankReferences>()) whole = parent->gameObject();
    engine::Object::Destroy(whole, 0.3f);
}

}  // namespace game
