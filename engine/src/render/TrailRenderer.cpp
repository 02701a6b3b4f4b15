/*
 * Keeps a list of ageing points behind a moving object and registers the trail with the current
 * render system while it is enabled. Sample ages the points, drops the expired ones and then adds
 * one where the object has moved far enough. The last added position and the hadPoints flag
 * outlive the points, so the movement test still works once the list is empty.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct);
}

void TrailRenderer::OnEnable() { RenderSystem::Current().AddTrail(this); }
void TrailRenderer::OnDisable() { RenderSystem::Current().RemoveTrail(this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("TrailRenderer.GetPosition: index " + std::to_string(index) + " is out of bounds (" +
                       std::to_string(positionCount()) + " points)",
                   this);
        return Vector3::zero();
    }
    return points[static_cast<size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (auto& p : points) out.push_back(p.position);
    return out;
}

// Appends at age zero without testing minVertexDistance, and moves the position that Sample
// measures from.
void TrailRenderer::AddPosition(const Vector3& p) {
    points.push_back({p, 0.0f});
    lastAdded = p;
    hadPoints = true;
}

void TrailRenderer::Sample(float dt) {
    for (auto& p : points) p.age += dt;
    // New points go to the back and all age equally, so expired ones are at the front. With time 1
    // and ages 1.2, 1.0 and 0.4, just the first goes, as an age equal to time is kept.
    size_t dead = 0;
    while (dead < points.size() && points[dead].age > time) ++dead;
    points.erase(points.begin(), points.begin() + static_cast<long>(dead));
    Vector3 here = transform()->position();
    // Compared with the last point added, not the oldest kept, so a still object stops adding.
    bool moved = !hadPoints || Vector3::Distance(lastAdded, here) >= minVertexDistance;
    if (emitting && moved) AddPosition(here);
    // hadPoints stops a trail that has not laid a point yet from destroying its object.
    if (autodestruct && hadPoints && points.empty()) Object::Destroy(gameObject());
}

}  // namespace engine
