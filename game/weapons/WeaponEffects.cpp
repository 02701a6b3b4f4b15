/*
 * Turns a raycast hit or a shot into effects by moving shared scene objects and, for marks, by
 * creating copies. An impact runs Active, ChooseImpact and PlaceChildren in that order: the first
 * refreshes the cached weapon, the second leaves its picks in impactObj and hitSound, and the
 * third and the sound call read them back. BulletMarks takes its own path, from the cached weapon
 * through ChooseMarks to a holder parented to the surface. The tracer methods need no weapon and
 * just place an emitter at the muzzle.
 */
#include "game/weapons/WeaponEffects.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Finds.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
bool Tagged(const engine::GameObject& g, const char* tag) { return g.CompareTag(tag); }

// Read in the last melee branch of ChooseImpact, where a wand and another melee weapon part ways
// on a surface whose tag matches nothing.
bool IsWand(WeaponID id) { return id == WeaponID::WandEarth || id == WeaponID::WandArcane || id == WeaponID::WandShadow; }

// Picks a random entry and returns null when the list is empty or when the drawn reference is not
// alive, so callers must check the result.
template <typename T>
T* Draw(const std::vector<engine::Ref<T>>& list) {
    // Without this an empty list would still be indexed below. Range gets the size as its upper
    // bound and must exclude it: for 3 entries the valid indices are 0 to 2.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].Alive();
}
}  // namespace

// Registers the authored fields under their string names. What is worked out at run time, such as
// impactObj, markObj, hitSound and the two weapon references, is left out. A new surface list
// needs its entry here as well as a branch in the choosing methods.
void WeaponEffects::Describe(engine::TypeBuilder<WeaponEffects>& t) {
    t.Field("weaponObj", &WeaponEffects::weaponObj)
        .Field("dirtImpact", &WeaponEffects::dirtImpact)
        .Field("metalImpact", &WeaponEffects::metalImpact)
        .Field("woodImpact", &WeaponEffects::woodImpact)
        .Field("waterImpact", &WeaponEffects::waterImpact)
        .Field("glassImpact", &WeaponEffects::glassImpact)
        .Field("fleshImpact", &WeaponEffects::fleshImpact)
        .Field("stoneImpact", &WeaponEffects::stoneImpact)
        .Field("dirtImpactMelee", &WeaponEffects::dirtImpactMelee)
        .Field("metalImpactMelee", &WeaponEffects::metalImpactMelee)
        .Field("woodImpactMelee", &WeaponEffects::woodImpactMelee)
        .Field("stoneImpactMelee", &WeaponEffects::stoneImpactMelee)
        .Field("tracerParticles", &WeaponEffects::tracerParticles)
        .Field("bubbleParticles", &WeaponEffects::bubbleParticles)
        .Field("arrowParticles", &WeaponEffects::arrowParticles)
        .Field("dirtMarks", &WeaponEffects::dirtMarks)
        .Field("metalMarks", &WeaponEffects::metalMarks)
        .Field("woodMarks", &WeaponEffects::woodMarks)
        .Field("glassMarks", &WeaponEffects::glassMarks)
        .Field("stoneMarks", &WeaponEffects::stoneMarks)
        .Field("dirtMarksMelee", &WeaponEffects::dirtMarksMelee)
        .Field("metalMarksMelee", &WeaponEffects::metalMarksMelee)
        .Field("woodMarksMelee", &WeaponEffects::woodMarksMelee)
        .Field("defaultImpactSounds", &WeaponEffects::defaultImpactSounds)
        .Field("metalImpactSounds", &WeaponEffects::metalImpactSounds)
        .Field("woodImpactSounds", &WeaponEffects::woodImpactSounds)
        .Field("waterImpactSounds", &WeaponEffects::waterImpactSounds)
        .Field("glassImpactSounds", &WeaponEffects::glassImpactSounds)
        .Field("fleshImpactSounds", &WeaponEffects::fleshImpactSounds)
        .Field("stoneImpactSounds", &WeaponEffects::stoneImpactSounds)
        .Field("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee)
        .Field("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee)
        .Field("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee)
        .Field("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee)
        .Field("stoneImpactSoundsMelee", &WeaponEffects::stoneImpactSoundsMelee)
        .Field("hitVolumeAmt", &WeaponEffects::hitVolumeAmt);
}

// Takes the weapon holder from the children of weaponObj. If that yields nothing, Active()
// searches for the holder later.
void WeaponEffects::Start() {
    if (engine::GameObject* w = weaponObj.Alive()) PlayerWeaponsComponent = w->GetComponentInChildren<PlayerWeapons>();
    if (PlayerWeapons* holder = PlayerWeaponsComponent.Alive()) WeaponBehaviorComponent = holder->activeWeapon;
}

// Re-reads activeWeapon from the holder on each call, so a weapon switch is picked up at the next
// hit. Without a living holder the last cached weapon is returned, or null when that is gone too.
Weapon* WeaponEffects::Active() {
    if (!PlayerWeaponsComponent) PlayerWeaponsComponent = engine::FindObjectOfType<PlayerWeapons>();
    if (PlayerWeapons* holder = PlayerWeaponsComponent.Alive()) WeaponBehaviorComponent = holder->activeWeapon;
    return WeaponBehaviorComponent.Alive();
}

// Sets impactObj and draws hitSound from the weapon kind and the surface tag. Each branch assigns
// sounds, which is why the pointer can be dereferenced after the chain; a new branch must do the
// same.
void WeaponEffects::ChooseImpact(const Weapon& w, const engine::GameObject& target) {
    // Guns draw from a list only when its first entry is set; the metal list always.
    const Clips* sounds = nullptr;
    bool firstMustBeSet = !w.IsMelee();
    // A melee weapon that cannot be dropped ignores the surface tag: it gets the dirt impact with
    // the flesh melee sounds on stone and metal alike.
    if (w.IsMelee() && !w.droppable) {
        impactObj = dirtImpactMelee;
        sounds = &fleshImpactSoundsMelee;
    } else if (!w.IsMelee()) {
        if (Tagged(target, "Stone")) impactObj = stoneImpact, sounds = &stoneImpactSounds;
        else if (Tagged(target, "Wood")) impactObj = woodImpact, sounds = &woodImpactSounds;
        else if (Tagged(target, "Glass")) impactObj = glassImpact, sounds = &glassImpactSounds;
        else if (Tagged(target, "Metal")) impactObj = metalImpact, sounds = &metalImpactSounds, firstMustBeSet = false;
        else if (Tagged(target, "Flesh")) impactObj = fleshImpact, sounds = &fleshImpactSounds;
        else if (Tagged(target, "Water")) impactObj = waterImpact, sounds = &waterImpactSounds;
        else impactObj = dirtImpact, sounds = &defaultImpactSounds;
    } else {
        // Droppable melee weapons share the gun's glass and water sets and its flesh impact
        // object, though flesh has melee sounds. On an unmatched tag a wand falls to the flesh set
        // and other weapons to the dirt set, while a surface tagged Dirt gives dirt even for a
        // wand.
        if (Tagged(target, "Stone")) impactObj = stoneImpactMelee, sounds = &stoneImpactSoundsMelee;
        else if (Tagged(target, "Wood")) impactObj = woodImpactMelee, sounds = &woodImpactSoundsMelee;
        else if (Tagged(target, "Glass")) impactObj = glassImpact, sounds = &glassImpactSounds;
        else if (Tagged(target, "Metal")) impactObj = metalImpactMelee, sounds = &metalImpactSoundsMelee;
        else if (Tagged(target, "Flesh")) impactObj = fleshImpact, sounds = &fleshImpactSoundsMelee;
        else if (Tagged(target, "Water")) impactObj = waterImpact, sounds = &waterImpactSounds;
        else if (Tagged(target, "Dirt") || !IsWand(w.id)) impactObj = dirtImpactMelee, sounds = &defaultImpactSoundsMelee;
        else impactObj = fleshImpact, sounds = &fleshImpactSoundsMelee;
    }
    // The empty test has to come first, because the second test reads entry 0.
    if (sounds->empty() || (firstMustBeSet && !(*sounds)[0])) return;
    hitSound = Draw(*sounds);
}

// Shows and sounds one hit; it does nothing without a weapon or a collider. ChooseImpact must run
// before PlaceChildren, which reads the impactObj it sets.
void WeaponEffects::ImpactEffects(const engine::RaycastHit& hit) {
    Weapon* w = Active();
    if (!w || !hit.collider) return;
    ChooseImpact(*w, *hit.collider->gameObject());
    PlaceChildren(hit);
    // Several projectiles win over semi-automatic: a semi-automatic weapon with projectileCount 8
    // plays at 0.35, not at 1. Each hit may play its own clip, so the lower volume keeps a spread
    // shot from adding up.
    hitVolumeAmt = w->projectileCount > 1 ? 0.35f : w->semiAuto ? 1.0f : 0.8f;
    if (engine::AudioClip* clip = hitSound.Alive())
        engine::AudioSource::PlayClipAtPoint(clip, hit.point, hitVolumeAmt);
    else
        missing.Error("WeaponEffects: no hit sound for this surface; the hit is silent", this);
}

// Moves the direct children of the impact object to the hit and restarts their particle systems.
// The root itself stays where it is. Since the children are shared, a second hit on the same
// surface kind moves the same objects again.
void WeaponEffects::PlaceChildren(const engine::RaycastHit& hit) {
    engine::GameObject* impact = impactObj.Alive();
    if (!impact) {
        missing.Error("WeaponEffects: no impact object for this surface; the hit shows none", this);
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    // World forward stands in when there is no main camera, so the blood offset below still has a
    // direction.
    engine::Vector3 camForward = cam ? cam->transform()->forward() : engine::Vector3::forward();
    int layer = hit.collider->gameObject()->layer;
    // On these two layers the smoke and debris children keep their current rotation; they are
    // still moved to the hit and played.
    bool keepSmoke = layer == kAppleLayer || layer == kEnemyLayer;
    engine::Transform* root = impact->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        const std::string& name = child->gameObject()->name;
        engine::Vector3 at = hit.point;
        // Offsets go by child name, so renaming a child in the scene drops its offset. For a hit
        // at height 0 on a floor with normal (0, 1, 0), the sparks sit at 0.075 and the fast
        // splash at -0.15, while blood moves 0.4 towards the viewer along the camera's line of
        // sight.
        if (name == "HitSpark" || name == "HitSpark2")
            at = hit.point + hit.normal * 0.075f;
        else if (name == "FastSplash")
            at = hit.point - hit.normal * 0.15f;
        else if (name == "BloodSplatter")
            at = hit.point - camForward * 0.4f;
        child->SetPosition(at);
        bool keep = keepSmoke && (name == "SlowSmoke" || name == "FastSmoke" || name == "Debris");
        // Turns the child's up axis onto the surface normal, so an effect authored to rise along
        // up leaves a wall sideways.
        if (!keep) child->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal));
        if (auto* ps = child->gameObject()->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
}

// Returns the list of mark templates for this weapon and surface, or null when the weapon leaves
// no marks. The pointer refers to a member list, so it is valid only as long as this component.
const WeaponEffects::Objects* WeaponEffects::ChooseMarks(const Weapon& w, const engine::GameObject& target) const {
    bool plain = Tagged(target, "Untagged") || Tagged(target, "Dirt");
    if (!w.IsMelee()) {
        if (plain) return &dirtMarks;
        if (Tagged(target, "Metal")) return &metalMarks;
        if (Tagged(target, "Wood")) return &woodMarks;
        if (Tagged(target, "Glass")) return &glassMarks;
        if (Tagged(target, "Stone")) return &stoneMarks;
        return &dirtMarks;
    }
    // The same weapons that ignore the tag in ChooseImpact leave no mark at all.
    if (!w.droppable) return nullptr;
    if (plain) return &dirtMarksMelee;
    if (Tagged(target, "Metal")) return &metalMarksMelee;
    if (Tagged(target, "Wood")) return &woodMarksMelee;
    if (Tagged(target, "Glass")) return &glassMarks;
    // Stone has no melee list of its own, so it ends here with the unmatched tags.
    return &dirtMarksMelee;
}

// Places one mark on the surface that was hit, under a holder that removes it after a time.
// Returns without a mark when no template is drawn or the surface is excluded.
void WeaponEffects::BulletMarks(const engine::RaycastHit& hit) {
    // Prefers the weapon cached by the last Active() call and refreshes it only when that one is
    // gone. Calling ImpactEffects first for the same hit makes both use the same weapon.
    Weapon* w = WeaponBehaviorComponent.Alive() ? WeaponBehaviorComponent.Alive() : Active();
    if (!w || !engine::Object::IsAlive(hit.collider)) return;
    engine::GameObject* target = hit.collider->gameObject();
    const Objects* marks = ChooseMarks(*w, *target);
    if (!marks) return;
    markObj = Draw(*marks);
    engine::GameObject* mark = markObj.Alive();
    if (!mark || target->layer == kAppleLayer) return;
    // These tags rule out a mark whatever list was chosen; Flesh and Water would otherwise fall
    // through to the dirt marks.
    for (const char* tag : {"NoHitMark", "PickUp", "Flesh", "Water"})
        if (Tagged(*target, tag)) return;
    engine::Transform* surface = hit.transform ? hit.transform : hit.collider->transform();
    engine::Vector3 s = surface->localScale();
    // The holder's scale is 1 divided by each component, so a zero on one axis would make it
    // infinite.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) {
        missing.Error("WeaponEffects: a surface with a zero scale gets no bullet mark", this);
        return;
    }

    engine::Quaternion up = engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal);
    // The lift of 0.025 along the normal keeps the mark from lying in the same plane as the
    // surface and flickering with it.
    engine::GameObject* copy = engine::GameObject::Instantiate(mark, hit.point + hit.normal * 0.025f, up);
    // On a breakable target the fading mark is given the target's mesh renderer, which ties the
    // mark to the mesh it sits on.
    if (auto* breakable = target->GetComponent<BreakableObject>())
        if (auto* fade = copy->GetComponent<FadeOutDecals>())
            fade->hitMesh = breakable->GetComponent<engine::MeshRenderer>();

    // The holder cancels the surface's scale so the mark keeps its own size.
    engine::GameObject* holder = engine::GameObject::Create("BulletMark");
    engine::Transform* T = holder->transform();
    T->SetParent(surface, false);
    T->SetLocalScale(engine::Vector3(1, 1, 1));
    // Matching the surface's rotation lines up the axes, so the inverse scale cancels axis by
    // axis. A surface scaled (2, 1, 4) gives a holder scaled (0.5, 1, 0.25), and the product is 1
    // on each axis.
    T->SetRotation(surface->rotation());
    T->SetLocalScale(engine::Vector3(1.0f / s.x, 1.0f / s.y, 1.0f / s.z));
    engine::Transform* m = copy->transform();
    // Read before the parenting and written back after it, so the template's scale survives
    // whatever the change of parent does to the local scale.
    engine::Vector3 own = m->localScale();
    m->SetParent(nullptr);
    m->SetParent(T);
    m->SetLocalScale(own);
    if (!w->IsMelee()) {
        // The same r goes to x and z, so the variation is equal on both axes, and y is left alone.
        // The clamp below keeps the result from 0 to 1: an own scale of 0.2 with r at -0.25 gives
        // -0.05 and ends as 0 instead of a mirrored mark.
        float r = engine::Random::Range(-0.25f, 0.25f);
        engine::Vector3 v = m->localScale() + engine::Vector3(r, 0.0f, r);
        engine::Vector3 t = T->localScale();
        v.x = engine::Mathf::Min(1.0f, engine::Mathf::Max(0.0f, v.x / t.x));
        v.z = engine::Mathf::Min(1.0f, engine::Mathf::Max(0.0f, v.z / t.z));
        m->SetLocalScale(v);
    }
    // Spins the mark about the normal through the hit point, so repeated marks from one template
    // look different without tilting off the surface.
    m->RotateAround(hit.point, hit.normal, static_cast<float>(engine::Random::Range(-50, 50)));
    // The mark is a child of the holder, so destroying the holder after 30 seconds takes both.
    engine::Object::Destroy(holder, 30.0f);
}

// Position and rotation must be set before Emit, as the one particle starts from the emitter's
// pose. The emitter must not be null.
void WeaponEffects::PlaceEmitter(engine::GameObject* emitter, const engine::Vector3& at,
                                 const engine::Vector3& direction) {
    engine::Transform* t = emitter->transform();
    t->SetPosition(at);
    t->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::forward(), direction));
    if (auto* e = emitter->GetComponent<engine::ParticleEmitter>()) e->Emit(1);
}

// Under water a bubble starts 0.2 behind the muzzle; otherwise a tracer starts 0.5 ahead of it.
// The offset follows the muzzle's forward, while the particle faces the direction passed in, so
// the two may differ with spread.
void WeaponEffects::BulletTracers(engine::Vector3 direction, engine::Transform* MuzzleFlashTransform, bool submerged) {
    if (!MuzzleFlashTransform) return;
    engine::Vector3 at = MuzzleFlashTransform->position();
    engine::Vector3 ahead = MuzzleFlashTransform->forward();
    if (submerged) {
        if (engine::GameObject* bubbles = bubbleParticles.Alive()) PlaceEmitter(bubbles, at - ahead * 0.2f, direction);
    } else if (engine::GameObject* tracer = tracerParticles.Alive()) {
        PlaceEmitter(tracer, at + ahead * 0.5f, direction);
    }
}

// Arrows leave no tracer under water, and no bubble takes its place.
void WeaponEffects::ArrowTracers(engine::Vector3 direction, engine::Transform* MuzzleFlashTransform, bool submerged) {
    if (submerged || !MuzzleFlashTransform) return;
    if (engine::GameObject* arrow = arrowParticles.Alive())
        PlaceEmitter(arrow, MuzzleFlashTransform->position() + MuzzleFlashTransform->forward() * 0.5f, direction);
}

}  // namespace game
