#pragma once
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

/// Settings and queries of the 2D worlds (one per scene, run by Physics2DSystem).
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    /// m/s², (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(const Vector2& value);

    /// The first collider (triggers included) containing the point whose object's layer is in the
    /// mask; the active scene is searched first. nullptr when none.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
