/*
 * Helpers shared by the helicopter's behaviours: a sight ray that also aims the turret, lookups
 * limited to active objects, and moving point lists between parents.
 */
#include "game/enemies/helicopter/HelicopterSight.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

using engine::Vector3;

bool CastSightRay(engine::Transform* turretPoint, const Vector3& target, float length, int mask,
                  engine::RaycastHit& hit) {
    Vector3 from = turretPoint->position();
    // Must be computed before LookAt snaps the turret round, as it starts from the aim left by the
    // last call. The turn is limited by frame time: 0.02 s allows 0.2.
    Vector3 direction = Vector3::RotateTowards(turretPoint->forward(), target - from,
                                               engine::Time::deltaTime() * 10.0f, 0.5f);
    if (target != from) turretPoint->LookAt(target);
    if (direction == Vector3::zero()) return false;
    return engine::Physics::Raycast(from, direction.normalized(), hit, length, mask);
}

namespace {
void Collect(engine::Transform* t, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t->Children()) {
        if (!child->gameObject()->activeSelf()) continue;
        out.push_back(child);
        // Lists a parent before its children: A with child A1, then B, gives A, A1, B. An inactive
        // object hides everything below it.
        Collect(child, out);
    }
}
}  // namespace

std::vector<engine::Transform*> ActiveDescendants(engine::Transform* root) {
    std::vector<engine::Transform*> out;
    if (root && root->gameObject()->activeInHierarchy()) Collect(root, out);
    return out;
}

engine::Transform* FindActiveTransform(const std::string& name) {
    engine::GameObject* g = engine::GameObject::Find(name);
    return g ? g->transform() : nullptr;
}

void ReparentAll(const std::vector<engine::Ref<engine::Transform>>& points, engine::Transform* parent) {
    // Points that no longer exist are skipped; the others keep their world place under the new
    // parent.
    for (const auto& point : points)
        if (engine::Transform* p = point.Alive()) p->SetParent(parent, true);
}

}  // namespace game
