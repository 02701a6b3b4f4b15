#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon left behind a moving object. Headless it records its points: once per frame (after
/// LateUpdate) the current position is added when it is at least minVertexDistance from the last
/// point, and points older than `time` seconds (scaled) drop off the tail.
class TrailRenderer : public Renderer {
    VANTREL_TYPE(TrailRenderer, Renderer)

    /// Lifetime of a point, seconds.
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    float minVertexDistance = 0.1f;
    /// Adds points while true.
    bool emitting = true;
    /// Destroys the object once the trail has had points and all of them expired (it stood still
    /// or stopped emitting for `time` seconds).
    bool autodestruct = false;

    static void Describe(TypeBuilder<TrailRenderer>& t);

    int positionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    void AddPosition(const Vector3& p);
    /// Removes every point.
    void Clear() {
        points.clear();
        hadPoints = false;
    }

    /// Advances the trail by `dt` seconds (the render system calls it each frame).
    void Sample(float dt);

private:
    void OnEnable() override;
    void OnDisable() override;

    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points;
    Vector3 lastAdded;
    bool hadPoints = false;
};

}  // namespace engine
