// Voxel meshing, frame loading and rebuild latency, each next to the reference it must keep up with.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/jobs/JobSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/voxel/Chunk.h"
#include "game/voxel/Frame.h"
#include "game/voxel/MeshGenerator.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelFrameFormat.h"
#include "game/voxel/VoxelTypes.h"
#include "support/VoxelShapes.h"

using game::MeshBuffers;
using game::MeshRequest;
using game::Voxel;
using game::VoxelState;

namespace {

using Shape = testing_support::VoxelShape;
// Indexed by the numeric value of Shape when benchmarks are named, so the order here has to follow
// the enum's.
const char* const kShapeNames[] = {"sphere", "hills", "noise", "checker"};

std::vector<Voxel> MakeShape(Shape shape, int n) { return testing_support::MakeVoxelShape(shape, n); }

// The grid is given the last index on each axis, n - 1, while the sizes hold the count n. The
// voxel size of 0.1 and shade of 0.2 must match the literals handed to PlainCulled and
// CulledBaseline, or the meshers would no longer do comparable work.
MeshRequest Request(const std::vector<Voxel>& voxels, int n) {
    MeshRequest r;
    r.voxels = game::VoxelGrid::Whole(voxels, n - 1, n - 1, n - 1);
    r.xSize = r.ySize = r.zSize = n;
    r.voxelSize = 0.1f;
    r.selfShadeIntensity = 0.2f;
    return r;
}

// The reference: one quad per visible face with the same corner shading, read straight from the
// array. It makes the same four lists the greedy mesher makes.
void CulledBaseline(MeshBuffers& out, const std::vector<Voxel>& v, int n, float s, float intensity) {
    // Clearing keeps the capacity, so after the first iteration the lists no longer grow and
    // allocation drops out of the timing.
    out.vertices.clear();
    out.uvs.clear();
    out.colors.clear();
    out.indexes.clear();
    // Cells outside the model count as empty, which makes its outer faces visible. The range tests
    // come before the lookup, so an outside position never indexes the array. With n = 16, cell
    // (1, 2, 3) is element 1 + 16 * (2 + 48) = 801.
    auto solid = [&](int x, int y, int z) {
        return x >= 0 && y >= 0 && z >= 0 && x < n && y < n && z < n && v[x + n * (y + n * z)].Active();
    };
    // Per face: normal, the face's two in-plane axes, and the quad's corners as (a, b) in {0, 1}.
    struct Face {
        int normal[3];
        int a[3], b[3];
    };
    // In each row the cross product of a and b points against the normal. That gives all six faces
    // the same winding from outside with one index pattern; swapping a and b in a row would turn
    // that face around.
    static const Face faces[6] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    // An intensity of 0.2 leaves a factor of 0.8, and the casts below cut off the fraction: a
    // channel of 201 becomes 160.
    const float shaded = 1.0f - intensity;
    for (int z = 0; z < n; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const Voxel& voxel = v[x + n * (y + n * z)];
                if (!voxel.Active()) continue;
                for (const Face& f : faces) {
                    const int fx = x + f.normal[0], fy = y + f.normal[1], fz = z + f.normal[2];
                    // A face against a solid neighbour can't be seen, so it adds no quad.
                    if (solid(fx, fy, fz)) continue;
                    const int base = static_cast<int>(out.vertices.size());
                    // A positive normal adds 1 on its axis: the +x face of a voxel at x = 4 lies
                    // at 5, its -x face at 4.
                    const float ox = x + (f.normal[0] > 0), oy = y + (f.normal[1] > 0), oz = z + (f.normal[2] > 0);
                    for (int corner = 0; corner < 4; ++corner) {
                        // The two bits of corner are the steps along a and b, giving (0,0), (1,0),
                        // (0,1) and (1,1) in that order.
                        const int ca = corner & 1, cb = corner >> 1;
                        out.vertices.emplace_back((ox + ca * f.a[0] + cb * f.b[0]) * s, (oy + ca * f.a[1] + cb * f.b[1]) * s,
                                                  (oz + ca * f.a[2] + cb * f.b[2]) * s);
                        // Turns 0 or 1 into a step of -1 or +1, pointing from the face towards
                        // this corner's side.
                        const int da = ca ? 1 : -1, db = cb ? 1 : -1;
                        // Looks at the three cells that touch this corner in the layer in front of
                        // the face: the side along a, the side along b and the diagonal. One solid
                        // cell is enough to darken the corner, and more do not darken it further.
                        const bool dark = solid(fx + da * f.a[0], fy + da * f.a[1], fz + da * f.a[2]) ||
                                          solid(fx + db * f.b[0], fy + db * f.b[1], fz + db * f.b[2]) ||
                                          solid(fx + da * f.a[0] + db * f.b[0], fy + da * f.a[1] + db * f.b[1],
                                                fz + da * f.a[2] + db * f.b[2]);
                        engine::Color32 c = voxel.Color;
                        if (dark && intensity > 0) {
                            c.r = static_cast<std::uint8_t>(c.r * shaded);
                            c.g = static_cast<std::uint8_t>(c.g * shaded);
                            c.b = static_cast<std::uint8_t>(c.b * shaded);
                        }
                        out.colors.push_back(c);
                        out.uvs.emplace_back(static_cast<float>(ca), static_cast<float>(cb));
                    }
                    // Corners 0 and 3 are opposite, so the two triangles share that diagonal. With
                    // base 8 they are 8, 9, 11 and 11, 10, 8.
                    for (int i : {0, 1, 3, 3, 2, 0}) out.indexes.push_back(base + i);
                }
            }
}

// The yardstick: the textbook face-culled mesher over the flat array. One quad per face whose
// neighbour is empty, in the voxel's own colour, written as the same four lists.
void PlainCulled(MeshBuffers& out, const std::vector<Voxel>& v, int n, float s) {
    out.vertices.clear();
    out.uvs.clear();
    out.colors.clear();
    out.indexes.clear();
    // Per face: the neighbour's offset and the quad's four corners in voxel units.
    struct Face {
        int dx, dy, dz;
        float corner[4][3];
    };
    // The corners follow one pattern, with 0 and 3 on a diagonal, so the fixed index list further
    // down fits all six faces with equal winding. Reordering a row would flip or twist its quad.
    static const Face faces[6] = {
        {0, 0, -1, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}},
        {0, 0, 1, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}},
        {1, 0, 0, {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}}},
        {-1, 0, 0, {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}}},
        {0, 1, 0, {{0, 1, 0}, {0, 1, 1}, {1, 1, 0}, {1, 1, 1}}},
        {0, -1, 0, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}},
    };
    // Elements per z layer: for n = 32 it is 1024, so cell (1, 2, 3) is element 1 + 64 + 3072 =
    // 3137.
    const size_t plane = static_cast<size_t>(n) * n;
    for (int z = 0; z < n; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const size_t i = x + static_cast<size_t>(n) * y + plane * z;
                if (!v[i].Active()) continue;
                for (const Face& f : faces) {
                    const int nx = x + f.dx, ny = y + f.dy, nz = z + f.dz;
                    // The bounds are tested before the array is read. At the model's edge the test
                    // fails and the face is kept, the same rule as in CulledBaseline.
                    if (nx >= 0 && ny >= 0 && nz >= 0 && nx < n && ny < n && nz < n &&
                        v[nx + static_cast<size_t>(n) * ny + plane * nz].Active())
                        continue;
                    // Taken before the four corners are added, so it is the index of this quad's
                    // first vertex.
                    const int base = static_cast<int>(out.vertices.size());
                    for (const auto& c : f.corner)
                        out.vertices.emplace_back((x + c[0]) * s, (y + c[1]) * s, (z + c[2]) * s);
                    out.uvs.insert(out.uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
                    out.colors.insert(out.colors.end(), 4, v[i].Color);
                    out.indexes.insert(out.indexes.end(), {base, base + 1, base + 3, base + 3, base + 2, base});
                }
            }
}

// Meshes the same model into the same reused lists on every iteration.
template <typename Mesh>
void MeshLoop(benchmark::State& state, Mesh mesh) {
    // Declared outside the loop so that its capacity carries over; the mesher must clear the lists
    // itself, or they would grow with every iteration. DoNotOptimize and ClobberMemory then force
    // the compiler to really write the results.
    MeshBuffers out;
    for (auto _ : state) {
        mesh(out);
        benchmark::DoNotOptimize(out.vertices.data());
        benchmark::ClobberMemory();
    }
    // Each iteration builds the same mesh, so the size left by the last one stands for all.
    state.counters["vertices"] = static_cast<double>(out.vertices.size());
}

// The shape is made before MeshLoop starts, so only the meshing is timed. This holds for all the
// mesher benchmarks here.
void BM_VoxelMeshPlainCulled(benchmark::State& state, Shape shape, int n) {
    const auto voxels = MakeShape(shape, n);
    MeshLoop(state, [&](MeshBuffers& out) { PlainCulled(out, voxels, n, 0.1f); });
}

// The project's own one-quad-per-face mesher, with its corner shading.
void BM_VoxelMeshCulled(benchmark::State& state, Shape shape, int n) {
    const auto voxels = MakeShape(shape, n);
    const MeshRequest r = Request(voxels, n);
    MeshLoop(state, [&](MeshBuffers& out) { game::MeshGenerator::GenerateCulled(out, r); });
}

// Takes the same request as BM_VoxelMeshCulled; the vertices counter shows how much smaller its
// mesh is for a given shape.
void BM_VoxelMeshGreedy(benchmark::State& state, Shape shape, int n) {
    const auto voxels = MakeShape(shape, n);
    const MeshRequest r = Request(voxels, n);
    MeshLoop(state, [&](MeshBuffers& out) { game::MeshGenerator::GenerateGreedy(out, r); });
}

void BM_VoxelMeshCulledBaseline(benchmark::State& state, Shape shape, int n) {
    const auto voxels = MakeShape(shape, n);
    MeshLoop(state, [&](MeshBuffers& out) { CulledBaseline(out, voxels, n, 0.1f, 0.2f); });
}

// Encodes a sphere of n voxels a side. BM_FrameLoad and BM_RawInflate both read these bytes, so
// their times can be set against each other.
std::vector<std::uint8_t> StoredFrame(int n) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    game::VoxelFrameFormat::Write(MakeShape(Shape::Sphere, n), n, n, n, bytes, error);
    return bytes;
}

// Times the full decoding into voxels. The voxel vector is kept between iterations, so its memory
// can be used again.
void BM_FrameLoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto bytes = StoredFrame(n);
    std::vector<Voxel> voxels;
    std::string error;
    for (auto _ : state) {
        auto status = game::VoxelFrameFormat::Read(bytes, n, n, n, voxels, error);
        benchmark::DoNotOptimize(status);
        benchmark::DoNotOptimize(voxels.data());
        benchmark::ClobberMemory();
    }
}

// The floor for BM_FrameLoad: plain zlib decompression of the same bytes, with no voxels built
// from the result.
void BM_RawInflate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto bytes = StoredFrame(n);
    // Sized for the whole frame up front, because Z_FINISH expects to write everything in a single
    // call.
    std::vector<std::uint8_t> out(static_cast<size_t>(n) * n * n * Voxel::BYTE_SIZE);
    for (auto _ : state) {
        z_stream zs{};
        // 15 selects the largest window and the added 16 makes zlib expect a gzip header. The
        // zeroed stream above selects zlib's default allocator. Set-up and inflateEnd belong in
        // the loop since each pass decodes from the start.
        inflateInit2(&zs, 15 + 16);
        // zlib's input pointer is not const by default, but inflate only reads through it.
        zs.next_in = const_cast<Bytef*>(bytes.data());
        zs.avail_in = static_cast<uInt>(bytes.size());
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        int rc = inflate(&zs, Z_FINISH);
        inflateEnd(&zs);
        benchmark::DoNotOptimize(rc);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
// A blast far larger than the model (radius 10 on a 3.2-unit 32³ model) hides every voxel; only
// the samples that can land in the model are taken.
void BM_VoxelExplodeLargeBlast(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine eng;
    auto* volume = engine::GameObject::Create("Volume")->AddComponent<game::Volume>();
    volume->AddFrame(0);
    game::Frame* frame = volume->GetCurrentFrame();
    const Voxel solid(VoxelState::Active, 128, engine::Color32(200, 90, 60, 255));
    size_t hidden = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each blast hides the voxels, so the model is refilled before the next one, off the
        // clock; otherwise later iterations would find nothing left to hide.
        for (auto& v : frame->Voxels) v = solid;
        state.ResumeTiming();
        // The centre is the middle of the 3.2-unit cube, whose corners are about 2.77 away, well
        // within the radius of 10.
        game::Batch batch = volume->Explode(engine::Vector3(1.6f, 1.6f, 1.6f), 10.0f, 0,
                                            game::ExplodeValueFilterOperation::GreaterThanOrEqualTo);
        hidden = batch.Voxels.size();
        benchmark::DoNotOptimize(batch.Voxels.data());
    }
    state.counters["hidden"] = static_cast<double>(hidden);
}
BENCHMARK(BM_VoxelExplodeLargeBlast)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FrameLoad)->Arg(32);
BENCHMARK(BM_RawInflate)->Arg(32);

// Frames from a one-voxel edit of a 32³ volume in play until its new mesh is uploaded, with the
// frame loop paced at 60 Hz as a running game is. 1 means the next frame.
void BM_ChunkRebuildLatency(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    game::RegisterVoxelTypes(engine::TypeRegistry::Instance());
    engine::Engine eng;
    engine::GameObject* object = engine::GameObject::Create("Volume");
    engine::GameObject* hitbox = engine::GameObject::Create("Hitbox");
    hitbox->AddComponent<engine::BoxCollider>();
    hitbox->transform()->SetParent(object->transform(), false);
    auto* volume = object->AddComponent<game::Volume>();
    volume->AddFrame(0);
    game::Frame* frame = volume->GetCurrentFrame();
    const auto shape = MakeShape(Shape::Hills, 32);
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) frame->SetVoxelAtArrayPosition(x, y, z, shape[x + 32 * (y + 32 * z)]);
    frame->UpdateAllChunks();
    // Leaves nothing listed from the initial fill, so the frames counted later belong to the
    // edits.
    frame->chunksToUpdate.clear();
    const auto period = std::chrono::microseconds(16667);
    // Sleeps out the rest of the 16.667 ms, which gives background threads the time they would
    // have in a game. A step that overruns returns at once, and the next frame starts from its own
    // clock reading, so no lost time is caught up.
    auto paced = [&] {
        auto start = std::chrono::steady_clock::now();
        eng.Step(1.0f / 60.0f);
        std::this_thread::sleep_until(start + period);
    };
    paced();
    // This has to be the chunk that holds the edited voxel (7, 20, 7), as its mesh version is what
    // ends the wait below.
    game::Chunk* chunk = frame->ChunkAt(0, 1, 0);
    long long totalFrames = 0, edits = 0, worst = 0;
    bool on = true;
    for (auto _ : state) {
        // The chunk may have no mesh, which counts as version 0. The pointer is fetched again
        // after every frame in case the rebuild puts another mesh in its place.
        engine::Mesh* mesh = chunk->mf->sharedMesh.get();
        const auto before = mesh ? mesh->version() : 0;
        // Switches between a red voxel and an empty one, so that each edit differs from the last.
        frame->SetVoxelAtArrayPosition(7, 20, 7, on ? Voxel(VoxelState::Active, 128, engine::Color32(255, 0, 0, 255)) : Voxel());
        on = !on;
        int frames = 0;
        // At least one frame runs before the check, so 1 is the best possible result. The limit of
        // 100 ends the wait if the version never changes, and such an edit counts as 100 frames.
        do {
            paced();
            ++frames;
            mesh = chunk->mf->sharedMesh.get();
        } while ((mesh ? mesh->version() : 0) == before && frames < 100);
        totalFrames += frames;
        worst = std::max<long long>(worst, frames);
        ++edits;
    }
    // The average per edit: 33 frames over 30 edits gives 1.1, while worst shows the slowest
    // single edit.
    state.counters["frames"] = static_cast<double>(totalFrames) / static_cast<double>(edits);
    state.counters["worst"] = static_cast<double>(worst);
}
// The count is fixed at 30 because each edit lasts at least one paced frame. Most of that is
// sleep, which CPU time would not show.
BENCHMARK(BM_ChunkRebuildLatency)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs during static initialisation, so these benchmarks are registered before main starts. Two
// sizes, four shapes and four meshers give 32 of them; the 0 only gives the constant a value.
const int kRegistered = [] {
    for (int n : {16, 32})
        for (Shape shape : {Shape::Sphere, Shape::Hills, Shape::Noise, Shape::Checker}) {
            // Builds names such as BM_VoxelMeshGreedy/16/sphere, which keeps the size and shape
            // available to the library's name filter.
            const std::string suffix = "/" + std::to_string(n) + "/" + kShapeNames[static_cast<int>(shape)];
            benchmark::RegisterBenchmark(("BM_VoxelMeshGreedy" + suffix).c_str(), BM_VoxelMeshGreedy, shape, n)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_VoxelMeshCulledBaseline" + suffix).c_str(), BM_VoxelMeshCulledBaseline,
                                         shape, n)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_VoxelMeshPlainCulled" + suffix).c_str(), BM_VoxelMeshPlainCulled, shape, n)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("BM_VoxelMeshCulled" + suffix).c_str(), BM_VoxelMeshCulled, shape, n)
                ->Unit(benchmark::kMicrosecond);
        }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
