#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Vector3.h"

namespace engine {

class Scene;

/// One built mesh with its query object (main thread only).
struct NavMeshData {
    NavMeshData() = default;
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    const Scene* scene = nullptr;
    int polygonCount = 0;
    float walkableClimb = 0.0f;

    /// Nearest polygon within the half extents; 0 when none.
    dtPolyRef FindNearest(const Vector3& center, const Vector3& halfExtents, const dtQueryFilter& filter,
                          Vector3& point) const;
};

/// Polygons carry the flag bit of their area; the mask selects areas by bit.
inline dtQueryFilter MakeNavFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

/// Recast/Detour points as float triples.
struct NavPoint {
    float v[3];
    NavPoint() : v{0, 0, 0} {}
    explicit NavPoint(const Vector3& p) : v{p.x, p.y, p.z} {}
    operator float*() { return v; }
    operator const float*() const { return v; }
};
inline Vector3 NavVec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine
