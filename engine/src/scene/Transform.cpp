/*
 * Keeps each transform's position, rotation and scale relative to its parent and works out world
 * values by walking up the parent chain on each call, so no cached pose can go stale. World
 * setters convert to local values first; changes to the pose or the parent end in Touch, which
 * marks the whole subtree as changed. SetParent also keeps the child lists, the owning scene and
 * the active state in step with the new parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform::~Transform() = default;

namespace {
// Shared by all transforms, so two equal readings mean that no transform was touched in between.
unsigned long long changeCount = 0;
}

unsigned long long Transform::ChangeCount() { return changeCount; }

// Descendants are touched too, because their world pose depends on this one. Moving a parent with
// two childless children raises the shared count by 3 and each version by 1.
void Transform::Touch() {
    ++changeCount;
    ++version;
    for (Transform* c : children) c->Touch();
}

unsigned long long Transform::Version() const { return version; }

// localPos is already in the parent's space, so the walk starts at the parent and this transform's
// own rotation and scale play no part. With an unrotated parent at x 10 and scale 2, local x 1
// gives 1 * 2 + 10 = 12.
Vector3 Transform::position() const {
    Vector3 p = localPos;
    for (const Transform* t = parentTf; t; t = t->parentTf)
        p = t->localRot * Vector3::Scale(t->localScl, p) + t->localPos;
    return p;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRot;
    for (const Transform* t = parentTf; t; t = t->parentTf) q = t->localRot * q;
    return q;
}

void Transform::SetPosition(const Vector3& p) {
    localPos = parentTf ? parentTf->InverseTransformPoint(p) : p;
    Touch();
}

// World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
// keeps rounding errors from building up over repeated turns.
void Transform::SetRotation(const Quaternion& q) {
    localRot = parentTf ? Quaternion::Inverse(parentTf->rotation()) * q : q;
    localRot = localRot.normalized();
    Touch();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPos = p;
    Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRot = q.normalized();
    Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScl = s;
    Touch();
}

// A plain product per axis that ignores rotation, so it is only approximate when a rotated child
// sits under a parent with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (const Transform* t = parentTf; t; t = t->parentTf) s = Vector3::Scale(t->localScl, s);
    return s;
}

// Each ancestor is multiplied on the left, so a point is taken through the local matrix first and
// the root's last.
Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPos, localRot, localScl);
    for (const Transform* t = parentTf; t; t = t->parentTf) m = Matrix4x4::TRS(t->localPos, t->localRot, t->localScl) * m;
    return m;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

// Unlike position(), the walk starts at this transform itself, because p is in its own space.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 r = p;
    for (const Transform* t = this; t; t = t->parentTf) r = t->localRot * Vector3::Scale(t->localScl, r) + t->localPos;
    return r;
}

namespace {
// An axis with zero scale cannot be inverted; it yields 0 so that no infinity or NaN gets into
// positions and scales.
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
    auto d = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

// The recursion brings p into the parent's space first, then undoes the steps in reverse:
// translation, rotation, scale. For an unrotated root at x 10 with scale 2, world x 12 gives (12 -
// 10) / 2 = 1.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 local = parentTf ? parentTf->InverseTransformPoint(p) : p;
    return SafeDivide(Quaternion::Inverse(localRot) * (local - localPos), localScl);
}

// Like TransformPoint without the translation: a vector is rotated and scaled, but does not depend
// on where the transform is.
Vector3 Transform::TransformVector(const Vector3& v) const {
    Vector3 r = v;
    for (const Transform* t = this; t; t = t->parentTf) r = t->localRot * Vector3::Scale(t->localScl, r);
    return r;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Vector3 local = parentTf ? parentTf->InverseTransformVector(v) : v;
    return SafeDivide(Quaternion::Inverse(localRot) * local, localScl);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World) SetPosition(position() + delta);
    else SetPosition(position() + TransformDirection(delta));
}

void Transform::Translate(const Vector3& delta, const Transform* relativeTo) {
    if (relativeTo) SetPosition(position() + relativeTo->TransformDirection(delta));
    else SetPosition(position() + delta);
}

// The side of the product picks the axes: on the right the turn is about the transform's own axes,
// on the left about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) SetLocalRotation(localRot * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) SetLocalRotation(localRot * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Swings the offset from the pivot and then turns the transform by the same amount. Half a turn
// about y around the origin takes x 1 to x -1.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 p = position();
    SetPosition(point + q * (p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTf) return;
    for (Transform* t = newParent; t; t = t->parentTf)
        if (t == this) return;  // would make a cycle
    // The world pose must be read before the links change, since these calls walk the parent
    // chain.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parentTf) {
        auto& sib = parentTf->children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    // Read under the old parent, to be compared at the end with the state under the new one.
    bool wasActive = gameObject() && gameObject()->activeInHierarchy();
    parentTf = newParent;
    if (newParent) newParent->children.push_back(this);
    // A child lives in its parent's scene; otherwise unloading its own scene would free it while
    // the parent still lists it.
    GameObject* self = gameObject();
    Scene* target = newParent && newParent->gameObject() ? newParent->gameObject()->scene() : nullptr;
    if (self && target && self->scene() && self->scene() != target) {
        // The subtree is listed in full before anything moves between scenes, so the visit does
        // not run while ownership is changing.
        std::vector<GameObject*> subtree;
        auto collect = [&](const GameObject* g) {
            subtree.push_back(const_cast<GameObject*>(g));
            return true;
        };
        self->VisitRec(true, collect);
        // Ownership passes from one scene to the other through the released pointer; objects
        // already in the target scene are skipped.
        for (GameObject* g : subtree)
            if (Scene* from = g->scene(); from && from != target)
                if (auto owned = from->Release(g)) target->Adopt(std::move(owned));
    }
    // When this is false the local values are kept, so the world pose changes with the parent.
    // Scale is divided out per axis: world scale 2 under a parent of scale 4 becomes 0.5.
    if (worldPositionStays) {
        localPos = parentTf ? parentTf->InverseTransformPoint(wp) : wp;
        localRot = parentTf ? (Quaternion::Inverse(parentTf->rotation()) * wr).normalized() : wr;
        Vector3 ps = parentTf ? parentTf->lossyScale() : Vector3::one();
        localScl = SafeDivide(ws, ps);
    }
    Touch();
    GameObject* go = gameObject();
    // Reported last, once links, scene and pose are final, and only if the effective active state
    // really changed.
    if (go && go->activeInHierarchy() != wasActive && Engine::HasCurrent())
        Engine::Current().ObjectActivationChanged(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parentTf) t = t->parentTf;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[index];
}

// Only direct children are matched against each part of the path. For "Arm/Hand", each child named
// "Arm" is searched for "Hand" in turn, so a first "Arm" without one does not end the search.
// Destroyed objects are passed over.
Transform* Transform::Find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string first = slash == std::string::npos ? nameOrPath : nameOrPath.substr(0, slash);
    for (Transform* c : children) {
        if (c->gameObject()->IsDestroyed() || c->gameObject()->name != first) continue;
        if (slash == std::string::npos) return c;
        if (Transform* deeper = c->Find(nameOrPath.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTf) return 0;
    auto& sib = parentTf->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTf) return;
    auto& sib = parentTf->children;
    // Removed before clamping, so the index counts the siblings without this one: moving A to 1 in
    // A, B, C leaves B, C and gives B, A, C. A value that is too large means last.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size still includes this transform, so it is one past the last valid place; the clamp
    // brings it back.
    if (parentTf) SetSiblingIndex(static_cast<int>(parentTf->children.size()));
}

// A transform counts as a child of itself, because the walk starts at this one.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTf)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from the original list, so the loop needs a copy.
    auto copy = children;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
