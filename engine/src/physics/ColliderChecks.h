/*
 * Validates values given to physics components, logging bad ones under the owner's name, and
 * computes the world box of a transformed local box.
 */
#pragma once
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine::checks {

/// A finite, non-negative length; otherwise logged and replaced (its size, or `fallback`).
inline float Length(const Component& owner, const char* what, float value, float fallback) {
    // Comes before the sign test so that negative infinity yields the fallback instead of being
    // flipped; a plain -2 becomes 2.
    if (!std::isfinite(value)) {
        Log::Error(std::string(what) + " of '" + owner.GetName() + "' must be a finite number", &owner);
        return fallback;
    }
    if (value < 0) {
        Log::Error(std::string(what) + " of '" + owner.GetName() + "' must not be negative; using its size", &owner);
        return -value;
    }
    return value;
}

// Only reports and logs; the caller has to drop the value when this returns false.
inline bool Finite(const Component& owner, const char* what, const Vector3& v) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
    Log::Error(std::string(what) + " of '" + owner.GetName() + "' must be finite", &owner);
    return false;
}

inline float MaxAbs(float a, float b) { return std::fmax(std::fabs(a), std::fabs(b)); }

/// World box around a local box seen through the transform.
inline Bounds TransformedBox(const Transform* tf, const Vector3& mn, const Vector3& mx) {
    Bounds b;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the sides, so i = 5 (binary 101) gives max x, min y, max z.
        // All eight corners are needed because rotation can make any of them the extreme one.
        Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        Vector3 w = tf ? tf->TransformPoint(corner) : corner;
        if (first) {
            // The first corner seeds the box, so the default Bounds never adds a point of its own.
            b = Bounds(w, Vector3::zero());
            first = false;
        } else {
            b.Encapsulate(w);
        }
    }
    return b;
}

}  // namespace engine::checks
