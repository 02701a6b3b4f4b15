/*
 * Passes its damage to the first live collider it touches through the inherited Dispatch, then
 * removes itself.
 */
#include "game/weapons/ContactDamage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

void ContactDamage::Start() { engine::Object::Destroy(gameObject(), lifeTime); }

void ContactDamage::OnCollisionEnter(const engine::Collision& collision) {
    // Destroy does not remove the object at once, so struck keeps further contacts from dealing
    // damage again.
    if (struck || !engine::Object::IsAlive(collision.collider)) return;
    struck = true;
    engine::Vector3 at = transform()->position();
    Dispatch(Source::Explosive, collision.collider, collision.collider, damage, at, this);
    if (engine::GameObject* effect = hitEffect.Alive())
        engine::Object::Destroy(engine::GameObject::Instantiate(effect, at, engine::Quaternion::identity()), 2.0f);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
