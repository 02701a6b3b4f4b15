/*
 * Answers one-off questions about the navigation meshes: nearest point, path, line of walk and
 * nearest edge. Each query checks its input, fetches the meshes, builds a filter from the area
 * mask and lets Nearest pick the mesh and polygon to start from. Detour then works on that single
 * mesh, because a polygon reference means nothing on another one. Results go into the caller's hit
 * or path, which is cleared first so nothing from an earlier query survives a failure.
 */
#include "engine/nav/NavMesh.h"

#include <cfloat>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshSystem.h"
#include "nav/NavAgentState.h"
#include "nav/NavMeshData.h"

namespace engine {

namespace {

// Also the marker for "nothing found" in FindClosestEdge.
constexpr float kEdgeSearchRadius = 100.0f;
// Works out to 1.5 sideways and 3 up and down, for queries that have no agent to take a size from.
const Vector3 kSourceExtents = AgentSearchExtents(0.5f, 2.0f);

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void Miss(NavMeshHit& hit) { hit = NavMeshHit{}; }

// query is used just for the log message. The empty list makes Nearest find nothing, so callers
// fail along their ordinary path.
std::vector<std::shared_ptr<NavMeshData>> MeshesOrLog(const char* query) {
    NavMeshSystem* system = NavMeshSystem::Find();
    if (!system) {
        Log::Error(std::string("NavMesh.") + query + ": the navigation system is not installed");
        return {};
    }
    return system->Meshes();
}

// A ref of 0 means no polygon was found. Holding the shared pointer keeps the mesh alive while its
// query object is in use.
struct Located {
    std::shared_ptr<NavMeshData> mesh;
    dtPolyRef ref = 0;
    Vector3 point;
};

Located Nearest(const std::vector<std::shared_ptr<NavMeshData>>& meshes, const Vector3& p,
                const Vector3& extents, const dtQueryFilter& filter) {
    Located best;
    float bestDist = Mathf::Infinity;
    for (auto& m : meshes) {
        Vector3 pt;
        dtPolyRef ref = m->FindNearest(p, extents, filter, pt);
        if (!ref) continue;
        float d = Vector3::SqrDistance(p, pt);
        // The strict comparison keeps the earlier mesh when two are equally near.
        if (d < bestDist) {
            bestDist = d;
            best = {m, ref, pt};
        }
    }
    return best;
}

int AreaBit(const NavMeshData& mesh, dtPolyRef ref) {
    unsigned char area = 0;
    if (dtStatusFailed(mesh.mesh->getPolyArea(ref, &area))) return 0;
    // The area number becomes a single bit, so area 3 is reported as 8.
    return 1 << area;
}

}  // namespace

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    Miss(hit);
    // NaN needs its own test because comparing it with 0 is false.
    if (!Finite(sourcePosition) || std::isnan(maxDistance) || maxDistance < 0.0f) {
        Log::Error("NavMesh.SamplePosition: needs a finite point and a maximum distance of 0 or more (got " +
                   sourcePosition.ToString() + ", " + std::to_string(maxDistance) + ")");
        return false;
    }
    auto meshes = MeshesOrLog("SamplePosition");
    if (meshes.empty()) return false;
    // An infinite maximum distance is accepted, but the search box needs finite sides.
    float reach = Mathf::Min(maxDistance, 1e6f);
    dtQueryFilter filter = MakeNavFilter(areaMask);
    Located at = Nearest(meshes, sourcePosition, Vector3(reach, reach, reach), filter);
    if (!at.ref) return false;
    float d = Vector3::Distance(sourcePosition, at.point);
    // The search covers a box, whose corners lie farther out than its sides: with a maximum of 1 a
    // corner point is 1.73 away and must be turned down.
    if (d > maxDistance) return false;
    hit.position = at.point;
    // This is plain up, not the slope of the surface at the point.
    hit.normal = Vector3::up();
    hit.distance = d;
    hit.mask = AreaBit(*at.mesh, at.ref);
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    path.ClearCorners();
    if (!Finite(sourcePosition) || !Finite(targetPosition)) {
        Log::Error("NavMesh.CalculatePath: source and target must be finite points");
        return false;
    }
    auto meshes = MeshesOrLog("CalculatePath");
    dtQueryFilter filter = MakeNavFilter(areaMask);
    Located from = Nearest(meshes, sourcePosition, kSourceExtents, filter);
    if (!from.ref) return false;
    Vector3 endPoint;
    // The target is looked up on the source's mesh alone, so a target lying just on another mesh
    // gives no path.
    dtPolyRef endRef = from.mesh->FindNearest(targetPosition, kDestinationExtents, filter, endPoint);
    if (!endRef) return false;
    dtNavMeshQuery* q = from.mesh->query;
    dtPolyRef polys[NavAgentState::kMaxPath];
    int count = 0;
    NavPoint start(from.point), end(endPoint);
    q->findPath(from.ref, endRef, start, end, &filter, polys, &count, NavAgentState::kMaxPath);
    if (count == 0) return false;
    path.status = NavMeshPathStatus::PathComplete;
    // findPath stops at the polygon nearest the target when it can't reach it. The end point is
    // then moved onto that last polygon, so the corners stay inside the route found.
    if (polys[count - 1] != endRef) {
        NavPoint closest;
        q->closestPointOnPoly(polys[count - 1], end, closest, nullptr);
        end = closest;
        path.status = NavMeshPathStatus::PathPartial;
    }
    float corners[NavAgentState::kMaxPath * 3];
    int n = 0;
    q->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &n, NavAgentState::kMaxPath);
    for (int i = 0; i < n; ++i) path.corners.push_back(NavVec(&corners[i * 3]));
    if (path.corners.empty()) {
        // The status was already set to complete or partial above and has to be withdrawn.
        path.status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    return true;
}

// Returns true when the way is blocked and false when it is clear. False also covers bad input and
// a failed cast, so the result alone does not prove a clear line.
bool NavMesh::Raycast(const Vector3& sourcePosition, const Vector3& targetPosition, NavMeshHit& hit,
                      int areaMask) {
    Miss(hit);
    if (!Finite(sourcePosition) || !Finite(targetPosition)) {
        Log::Error("NavMesh.Raycast: source and target must be finite points");
        return false;
    }
    auto meshes = MeshesOrLog("Raycast");
    dtQueryFilter filter = MakeNavFilter(areaMask);
    Located from = Nearest(meshes, sourcePosition, kSourceExtents, filter);
    if (!from.ref) {
        // Off the mesh nothing is walkable: blocked where it starts.
        hit.position = sourcePosition;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    dtNavMeshQuery* q = from.mesh->query;
    NavPoint start(from.point), end(targetPosition), normal;
    float t = 0.0f;
    dtPolyRef visited[NavAgentState::kMaxPath];
    int nVisited = 0;
    if (dtStatusFailed(q->raycast(from.ref, start, end, &filter, &t, normal, visited, &nVisited,
                                  NavAgentState::kMaxPath))) {
        return false;
    }
    Vector3 s = from.point;
    Vector3 e = targetPosition;
    // Detour leaves t at FLT_MAX when no wall was hit.
    if (t == FLT_MAX) {
        // Reached the target; report where it ended on the surface.
        hit.position = Vector3(e.x, s.y, e.z);
        // The cast works in the horizontal plane, so the height comes from the last polygon
        // visited. If that lookup fails, the start height stays.
        if (nVisited > 0) {
            float h = 0.0f;
            NavPoint p(hit.position);
            if (dtStatusSucceed(q->getPolyHeight(visited[nVisited - 1], p, &h))) hit.position.y = h;
        }
        hit.distance = Vector3::Distance(s, hit.position);
        hit.mask = nVisited > 0 ? AreaBit(*from.mesh, visited[nVisited - 1]) : 0;
        return false;
    }
    // t is the fraction of the way to the wall: 0.25 on a line from x = 0 to x = 10 stops at 2.5.
    Vector3 p = Vector3::LerpUnclamped(s, e, t);
    if (nVisited > 0) {
        float h = 0.0f;
        NavPoint np(p);
        if (dtStatusSucceed(q->getPolyHeight(visited[nVisited - 1], np, &h))) p.y = h;
        hit.mask = AreaBit(*from.mesh, visited[nVisited - 1]);
    }
    hit.position = p;
    hit.normal = NavVec(normal);
    hit.distance = Vector3::Distance(s, p);
    hit.hit = true;
    return true;
}

bool NavMesh::FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask) {
    Miss(hit);
    if (!Finite(sourcePosition)) {
        Log::Error("NavMesh.FindClosestEdge: the source must be a finite point");
        return false;
    }
    auto meshes = MeshesOrLog("FindClosestEdge");
    dtQueryFilter filter = MakeNavFilter(areaMask);
    Located from = Nearest(meshes, sourcePosition, kSourceExtents, filter);
    if (!from.ref) return false;
    NavPoint center(from.point), pos, normal;
    float dist = 0.0f;
    if (dtStatusFailed(from.mesh->query->findDistanceToWall(from.ref, center, kEdgeSearchRadius, &filter,
                                                            &dist, pos, normal)))
        return false;
    // Detour hands back the search radius itself when it meets no wall, so that value is not a
    // real edge.
    if (dist >= kEdgeSearchRadius) return false;
    hit.position = NavVec(pos);
    hit.normal = NavVec(normal);
    // Measured from the snapped point on the mesh, not from sourcePosition.
    hit.distance = dist;
    hit.mask = AreaBit(*from.mesh, from.ref);
    hit.hit = true;
    return true;
}

}  // namespace engine
