/*
 * Turns incoming hits into health loss, a red flash and finally a burst of cubes. Hits arrive
 * through the ApplyDamage message or through the onDamage event of a Stats component on the same
 * object, and both end in ApplyDamage. That method either restarts the flash or sets dead and
 * calls BlockyExplosion, which spawns the cubes, hands the shared search points back and destroys
 * the object.
 */
#include "game/enemies/helicopter/HelicopterDamage.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/helicopter/HelicopterSearch.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"
#include "game/enemies/helicopter/HelicopterSight.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/Stats.h"

namespace game {

void HelicopterDamage::Describe(engine::TypeBuilder<HelicopterDamage>& t) {
    t.Field("health", &HelicopterDamage::health)
        .Field("cubePickUpManager", &HelicopterDamage::cubePickUpManager)
        .Field("helicopterSkinnedRenderer", &HelicopterDamage::helicopterSkinnedRenderer)
        .Field("turretSkinnedRenderer", &HelicopterDamage::turretSkinnedRenderer)
        .Message("ApplyDamage", &HelicopterDamage::ApplyDamage)
        .Method("FlashDamage", &HelicopterDamage::FlashDamage);
}

namespace {
// Searches the scene by object name; null when the object or its renderer is missing.
engine::SkinnedMeshRenderer* RendererOn(const char* name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}
}  // namespace

void HelicopterDamage::SetUpHelicopterDamage() {
    engine::GameObject* cubes = engine::GameObject::Find("CubePickupManager");
    cubePickUpManager = cubes ? cubes->GetComponent<CubePickupManager>() : nullptr;
    health = 1000.0f;
}

void HelicopterDamage::Start() {
    // References assigned beforehand are kept; the lookups by name fill in the ones that are empty
    // or dead.
    if (!cubePickUpManager.Alive()) {
        engine::GameObject* cubes = engine::GameObject::Find("CubePickupManager");
        cubePickUpManager = cubes ? cubes->GetComponent<CubePickupManager>() : nullptr;
    }
    if (!helicopterSkinnedRenderer.Alive()) helicopterSkinnedRenderer = RendererOn("Helicopter_obj");
    if (!turretSkinnedRenderer.Alive()) turretSkinnedRenderer = RendererOn("Turret_gun");
}

void HelicopterDamage::OnEnable() {
    if (Stats* s = GetComponent<Stats>()) {
        // Remembers which Stats was subscribed to, so OnDisable removes the handler from that same
        // one. The handler captures this and must not outlive the component.
        intake = s;
        intakeSubscription = s->onDamage.Add(
            [this](float amount, engine::Vector3, engine::Vector3) {
                // The fraction is cut off: 12.7 costs 12 health, and 0.5 costs none but still
                // triggers the flash.
                ApplyDamage(engine::Mathf::FloatToIntSaturating(amount));
            },
            this);
    }
}

void HelicopterDamage::OnDisable() {
    if (Stats* s = intake.Alive()) s->onDamage.Remove(intakeSubscription);
    intake = nullptr;
}

void HelicopterDamage::ApplyDamage(int damage) {
    // The destroyed helicopter stays until the end of the frame: later hits must not pay out
    // a second set of cube bursts.
    if (dead) return;
    if (health > 0.0f) health -= static_cast<float>(damage);
    // An older flash left running would turn the body white partway through the new one and cut
    // its red short.
    if (flashCorountine) StopRoutine(flashCorountine);
    flashCorountine = {};
    if (health <= 0.0f) {
        dead = true;
        BlockyExplosion();
        return;
    }
    flashCorountine = StartRoutine("FlashDamage", FlashDamage());
}

std::vector<engine::Material*> HelicopterDamage::BodyMaterials() {
    engine::SkinnedMeshRenderer* body = helicopterSkinnedRenderer.Alive();
    return body ? body->materials() : std::vector<engine::Material*>{};
}

void HelicopterDamage::SetMaterialColor(const engine::Color& colour) {
    if (engine::SkinnedMeshRenderer* turret = turretSkinnedRenderer.Alive())
        turret->material()->SetColor(colour);
    for (engine::Material* m : BodyMaterials())
        if (m) m->SetColor(colour);
}

engine::Routine HelicopterDamage::FlashDamage() {
    // Without a living body renderer the turret does not flash either.
    if (!helicopterSkinnedRenderer.Alive()) co_return;
    SetMaterialColor(engine::Color::red());
    co_await engine::WaitForSeconds(kFlashSeconds);
    SetMaterialColor(engine::Color::white());
}

// The search points ride along as children of the flying helicopter, and they belong to the
// level: a later helicopter (the next survival wave) looks them up by name under
// "HelicopterAuxObjects", so they go back there instead of dying with this one. The bomb-run path
// it flies is its own copy and goes with it.
void HelicopterDamage::ReturnSharedPoints() {
    engine::Transform* aux = FindActiveTransform("HelicopterAuxObjects");
    if (!aux) return;
    if (HelicopterSearch* search = GetComponent<HelicopterSearch>()) {
        engine::Transform* holder = search->searchingWaypointsParentTransform.Alive();
        // The points return to their own holder when it still exists, otherwise directly to the
        // shared parent.
        ReparentAll(search->searchingWaypointsList, holder ? holder : aux);
    }
}

void HelicopterDamage::BlockyExplosion() {
    // The killing hit may land during a flash, and ApplyDamage has already stopped the routine
    // that would restore white. Resetting here keeps the red tint out of the materials passed to
    // SpawnBlocks.
    SetMaterialColor(engine::Color::white());
    CubePickupManager* cubes = cubePickUpManager.Alive();
    // A missing manager or an empty material list is reported but does not stop the death: the
    // steps below still run.
    if (!cubes)
        missing.Error("HelicopterDamage: no \"CubePickupManager\"; the helicopter dies without cubes", this);
    std::vector<engine::Material*> materials = BodyMaterials();
    if (materials.empty())
        missing.Error("HelicopterDamage: the body renderer has no material slots to burst", this);
    if (cubes)
        for (engine::Material* m : materials) cubes->SpawnBlocks(transform()->position(), m);
    // Must come before Destroy, which takes the children along with the helicopter.
    ReturnSharedPoints();
    engine::Object::Destroy(gameObject());
}

}  // namespace game
