/*
 * Turns collected triangles and carve volumes into one Detour tile with a query object. The
 * triangles are filtered and voxelised, then the walkable space is carved, eroded, split into
 * regions, traced into contours and rebuilt as polygons with height detail. Each stage reads what
 * the one before produced, so their order is fixed, and one rcConfig supplies the grid sizes
 * throughout. NavMeshData then owns the Detour objects and answers nearest-polygon lookups.
 */
#include "nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

// Logging stays enabled because lastError is filled from doLog. Each new error replaces the one
// before, so Fail reports the latest.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string lastError;

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // The clamp matters because a negative length cast to size_t would become an enormous
        // count.
        if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<size_t>(std::max(len, 0)));
    }
};

// These deleters release Recast objects through Recast's own free functions, so an early return
// frees whatever stages were already built.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// An infinite corner would make the bounds, and with them the grid size, meaningless.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The message ends after the step name when Recast logged nothing, as when an allocation returns
// null.
std::string Fail(BuildContext& ctx, const char* step) {
    std::string e = std::string("navigation mesh build failed at ") + step;
    if (!ctx.lastError.empty()) e += ": " + ctx.lastError;
    return e;
}

}  // namespace

std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildInput& input, const NavMeshBuildSettings& s,
                                              std::string& error) {
    // A message left from an earlier build would make an empty result look like a failure.
    error.clear();
    // Keep only well-formed triangles; the caller already logged malformed sources.
    std::vector<float> verts;
    // Vertices are copied even if no kept triangle uses them, so the indices in input.tris stay
    // valid without remapping.
    verts.reserve(input.verts.size() * 3);
    for (const Vector3& v : input.verts) {
        verts.push_back(v.x);
        verts.push_back(v.y);
        verts.push_back(v.z);
    }
    std::vector<int> tris;
    tris.reserve(input.tris.size());
    const int nv = static_cast<int>(input.verts.size());
    // One or two leftover indices are ignored: with 7 indices, triangles start at 0 and 3, and 6 +
    // 2 < 7 ends the loop.
    for (size_t i = 0; i + 2 < input.tris.size(); i += 3) {
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            int idx = input.tris[i + k];
            // The range tests come first so that Finite is not given an element outside the vertex
            // list.
            if (idx < 0 || idx >= nv || !Finite(input.verts[idx])) ok = false;
        }
        if (!ok) continue;
        tris.insert(tris.end(), input.tris.begin() + static_cast<long>(i),
                    input.tris.begin() + static_cast<long>(i) + 3);
    }
    const int nt = static_cast<int>(tris.size() / 3);
    // Tested before the settings, so an empty level returns null without an error even if the
    // settings are bad.
    if (nt == 0) return nullptr;

    // The comparisons are negated so that NaN is refused as well: NaN > 0 is false, which makes
    // !(NaN > 0) true. Radius and climb may be zero.
    if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.cellSize > 0) || !(s.cellHeight > 0) ||
        !(s.agentClimb >= 0) || s.maxGridCells < 16) {
        error = "navigation build settings are invalid (sizes must be positive)";
        return nullptr;
    }

    // Opposite infinities let the first corner set both ends. Only corners of kept triangles
    // count, so a stray vertex cannot enlarge the grid.
    float bmin[3] = {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    float bmax[3] = {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (int t : tris)
        for (int k = 0; k < 3; ++k) {
            bmin[k] = std::min(bmin[k], verts[t * 3 + k]);
            bmax[k] = std::max(bmax[k], verts[t * 3 + k]);
        }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    float extent = std::max(bmax[0] - bmin[0], bmax[2] - bmin[2]);
    // Coarser voxels keep the grid near maxGridCells along its longer side. A 1000 m extent at 0.2
    // m needs 5000 cells; with a limit of 2000 the cell size becomes 0.5 m. The conversions below
    // must therefore use cfg.cs, not s.cellSize.
    if (extent / cfg.cs > static_cast<float>(s.maxGridCells)) {
        cfg.cs = extent / static_cast<float>(s.maxGridCells);
        Log::Warning("Navigation mesh: level spans " + std::to_string(extent) + " m; voxel size raised to " +
                     std::to_string(cfg.cs) + " m");
    }
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height rounds up and climb rounds down, so voxel rounding does not overstate what an agent
    // can pass. With 0.25 m voxels, a height of 1.8 becomes 8 and a climb of 0.4 becomes 1.
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = std::min(254, static_cast<int>(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Recast wants region areas in cells, so world area is divided by the area of one cell: 2
    // square metres at a 0.25 m cell size is 32 cells. A negative setting counts as 0.
    cfg.minRegionArea = static_cast<int>(std::max(0.0f, s.minRegionArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f * 0.09f / (cfg.cs * cfg.cs));
    // Detour refuses polygons with more corners than this.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    BuildContext ctx;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = Fail(ctx, "heightfield");
        return nullptr;
    }
    // Triangles start unwalkable, and the marking call raises those within the slope limit. It
    // tests the upward part of the normal, so a floor wound to face down stays unwalkable.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb)) {
        error = Fail(ctx, "rasterisation");
        return nullptr;
    }
    // This filter may make low obstacles walkable, so it runs before the two that take away ledges
    // and spans without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = Fail(ctx, "compact heightfield");
        return nullptr;
    }
    // Later stages read only the compact form, so the solid voxels are released early to lower
    // peak memory.
    solid.reset();

    // Carving before erosion keeps agents a radius away from carved edges, as from any other edge.
    for (const NavMeshCarveVolume& carve : input.carves) {
        // The negated test also skips volumes whose heights are NaN.
        if (carve.outline.size() < 3 || !(carve.maxY >= carve.minY)) continue;
        std::vector<float> outline;
        // Only x and z shape the carved area. Its vertical range comes from the minY and maxY
        // arguments, so y here is just a filler.
        for (const Vector3& p : carve.outline) {
            outline.push_back(p.x);
            outline.push_back(carve.minY);
            outline.push_back(p.z);
        }
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve.outline.size()), carve.minY,
                             carve.maxY, RC_NULL_AREA, *chf);
    }
    // Shrinking the walkable area by the radius lets path queries treat an agent as a point.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = Fail(ctx, "erosion");
        return nullptr;
    }
    // Regions grow from this field, so it has to be built once carving and erosion have settled
    // the areas.
    if (!rcBuildDistanceField(&ctx, *chf)) {
        error = Fail(ctx, "distance field");
        return nullptr;
    }
    // The border size is 0 because the whole level is one tile with no neighbours to join.
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = Fail(ctx, "regions");
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = Fail(ctx, "contours");
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = Fail(ctx, "polygon mesh");
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = Fail(ctx, "detail mesh");
        return nullptr;
    }
    // No polygons, for instance after everything was carved away, is an empty result and not an
    // error.
    if (pmesh->npolys == 0) return nullptr;
    // Detour indexes vertices with 16 bits and would refuse this mesh anyway; testing here gives a
    // message that names the cause.
    if (pmesh->nverts >= 0xffff) {
        error = "navigation mesh has too many vertices for one tile (" + std::to_string(pmesh->nverts) + ")";
        return nullptr;
    }
    // The flag bit is derived from the final area number, so the remapping comes first. Area 3
    // gives flag 8, which a MakeNavFilter mask with bit 3 set lets through. Only areas 0 to 15 fit
    // in the 16-bit flags.
    for (int i = 0; i < pmesh->npolys; ++i) {
        if (pmesh->areas[i] == RC_WALKABLE_AREA)
            pmesh->areas[i] = static_cast<unsigned char>(NavMesh::WalkableArea);
        pmesh->flags[i] = static_cast<unsigned short>(1u << pmesh->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes agent sizes in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "navigation mesh data could not be created";
        return nullptr;
    }
    // From here the destructor of out frees whatever was allocated, so the failure returns below
    // need not release the mesh or query.
    auto out = std::make_shared<NavMeshData>();
    out->mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds, so it must not be freed
    // separately after that.
    if (!out->mesh || dtStatusFailed(out->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that failed to take the tile does not own it
        error = "navigation mesh could not be initialised";
        return nullptr;
    }
    out->query = dtAllocNavMeshQuery();
    // 2048 caps the nodes a single search may use.
    if (!out->query || dtStatusFailed(out->query->init(out->mesh, 2048))) {
        error = "navigation query could not be initialised";
        return nullptr;
    }
    out->polygonCount = pmesh->npolys;
    out->walkableClimb = s.agentClimb;
    return out;
}

// The query points into the mesh, so it goes first. Both calls accept null, which covers a
// half-built object.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// A lookup can succeed and still find nothing, so status and reference are tested separately. The
// point is written only when a polygon was found; otherwise the caller's value stays.
dtPolyRef NavMeshData::FindNearest(const Vector3& center, const Vector3& halfExtents,
                                   const dtQueryFilter& filter, Vector3& point) const {
    if (!query) return 0;
    NavPoint c(center), e(halfExtents), p;
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(c, e, &filter, &ref, p))) return 0;
    if (ref) point = NavVec(p);
    return ref;
}

}  // namespace engine
