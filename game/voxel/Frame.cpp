/*
 * Holds one frame's voxel array, converts between world points and cells, and decides which chunks
 * must be meshed again after an edit. Setters write into Voxels and queue the affected chunks in
 * chunksToUpdate, which Update hands to UpdateChunks on a later frame unless a caller does so
 * earlier. Bulk operations such as GenerateBasic and Scroll fill a second array and swap it in.
 * Cell size and chunk size come from ParentVolume, with fixed fallbacks while there is none.
 */
#include "game/voxel/Frame.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/voxel/Chunk.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelFrameFormat.h"
#include "game/voxel/VoxelHelper.h"

namespace game {

using engine::Vector3;

void Frame::Describe(engine::TypeBuilder<Frame>& t) {
    t.Field("XSize", &Frame::XSize)
        .Field("YSize", &Frame::YSize)
        .Field("ZSize", &Frame::ZSize)
        .Field("bserializedVoxels", &Frame::bserializedVoxels)
        .Field("ChunkPrefab", &Frame::ChunkPrefab)
        .Field("ParentVolume", &Frame::ParentVolume);
}

void Frame::Awake() {
    if (engine::GameObject* parent = gameObject()->ParentObject()) ParentVolume = parent->GetComponent<Volume>();
    // Has to precede the chunk build below, since it fills Voxels and the three sizes from the
    // stored bytes.
    if (!bserializedVoxels.empty() && !FromCompressedByteArray(bserializedVoxels.bytes))
        engine::Log::Error("Couldn't deserialise something", this);
    // The game always runs here, so every frame meshes its chunks as it is created, once (a frame
    // filled from another one before it woke has built them already).
    if (ParentVolume && !resolved) UpdateAllChunks();
    UpdateTransformMatrix();
    lastPosition = transform()->position();
    lastRotation = transform()->rotation();
}

void Frame::Update() {
    if (!chunksToUpdate.empty()) UpdateChunks(false);
    Vector3 position = transform()->position();
    engine::Quaternion rotation = transform()->rotation();
    // The cached matrix is refreshed when position or rotation differs from the last frame; the
    // comparison does not cover scale.
    if (!(position == lastPosition) || !(rotation == lastRotation)) {
        UpdateTransformMatrix();
        lastPosition = position;
        lastRotation = rotation;
    }
}

// The product is formed in size_t because int would overflow: 2048 cells per axis already make
// 8,589,934,592. A longer array passes, a shorter one does not.
bool Frame::HasVoxels() const {
    return XSize > 0 && YSize > 0 && ZSize > 0 &&
           Voxels.size() >= static_cast<std::size_t>(XSize) * static_cast<std::size_t>(YSize) * static_cast<std::size_t>(ZSize);
}

std::optional<Voxel> Frame::GetVoxelAtArrayPosition(int x, int y, int z) const {
    if (!InRange(x, y, z) || Index(x, y, z) >= Voxels.size()) return std::nullopt;
    return Voxels[Index(x, y, z)];
}

bool Frame::IsLocalPositionInBounds(const Vector3& local) const {
    float s = ParentVolume ? ParentVolume->VoxelSize : 0.1f;
    return std::fabs(local.x) <= XSize * s && std::fabs(local.y) <= YSize * s && std::fabs(local.z) <= ZSize * s;
}

std::optional<Voxel> Frame::GetVoxelAtWorldPosition(const Vector3& world) const {
    // Reads go through the cached matrix from UpdateTransformMatrix, while GetVoxelArrayPosition
    // asks the transform itself. After a move the two can differ until the next Update.
    Vector3 local = transformMatrix.MultiplyPoint3x4(world);
    if (!IsLocalPositionInBounds(local)) return std::nullopt;
    float s = ParentVolume ? ParentVolume->VoxelSize : 0.1f;
    TessarakPoint p(local / s);
    return GetVoxelAtArrayPosition(p.X, p.Y, p.Z);
}

// The result may lie outside the grid; the setters check the range themselves. Infinite and NaN
// coordinates become 0, and the limit of 2.0e9 stays below the int maximum of 2,147,483,647.
TessarakPoint Frame::GetVoxelArrayPosition(const Vector3& world) const {
    float s = ParentVolume ? ParentVolume->VoxelSize : 0.1f;
    Vector3 local = transform()->InverseTransformPoint(world) / s;
    // Far-away points saturate instead of overflowing the conversion.
    auto clampAxis = [](float v) { return std::isfinite(v) ? std::clamp(v, -2.0e9f, 2.0e9f) : 0.0f; };
    return TessarakPoint(Vector3(clampAxis(local.x), clampAxis(local.y), clampAxis(local.z)));
}

Vector3 Frame::GetVoxelPosition(const Vector3& world) const { return GetVoxelArrayPosition(world).ToVector3(); }

// Returns the computed cell even when it is out of range and nothing was written.
Vector3 Frame::SetVoxelAtWorldPosition(const Vector3& world, const Voxel& voxel) {
    TessarakPoint p = GetVoxelArrayPosition(world);
    SetVoxelAtArrayPosition(p, voxel);
    return p.ToVector3();
}

Vector3 Frame::SetVoxelStateAtWorldPosition(const Vector3& world, VoxelState state) {
    TessarakPoint p = GetVoxelArrayPosition(world);
    SetVoxelStateAtArrayPosition(p, state);
    return p.ToVector3();
}

Vector3 Frame::GetVoxelWorldPosition(int x, int y, int z) const {
    float s = ParentVolume ? ParentVolume->VoxelSize : 0.1f;
    // Half a cell is added to reach the centre: x = 3 with s = 0.1 gives a local 0.35.
    return transform()->TransformPoint(Vector3(x * s + s / 2, y * s + s / 2, z * s + s / 2));
}

void Frame::SetVoxelAtArrayPosition(int x, int y, int z, const Voxel& voxel) {
    if (!InRange(x, y, z) || Index(x, y, z) >= Voxels.size()) return;
    Voxel& stored = Voxels[Index(x, y, z)];
    // Decides whether the mesh would look different: the voxel appears or vanishes, or an active
    // one changes colour or Value. Alpha is not compared. The new voxel is stored in either case,
    // so edits between two inactive voxels cost no rebuild.
    bool visible = stored.Active() != voxel.Active() ||
                   (stored.Active() && (stored.Color.r != voxel.Color.r || stored.Color.g != voxel.Color.g ||
                                        stored.Color.b != voxel.Color.b || stored.Value != voxel.Value));
    stored = voxel;
    if (visible) QueueChunksAround(x, y, z);
}

void Frame::SetVoxelStateAtArrayPosition(int x, int y, int z, VoxelState state) {
    if (!InRange(x, y, z) || Index(x, y, z) >= Voxels.size()) return;
    Voxel& stored = Voxels[Index(x, y, z)];
    // Compares the raw state, so a switch from Inactive to Hidden queues the chunks too.
    bool changed = stored.State != state;
    stored.State = state;
    if (changed) QueueChunksAround(x, y, z);
}

TessarakPoint Frame::ChunkSize() const {
    if (!ParentVolume) return TessarakPoint(16, 16, 16);
    // Callers divide by these sizes, so zero or negative settings fall back to 16.
    auto positive = [](int v) { return v > 0 ? v : 16; };
    return TessarakPoint(positive(ParentVolume->XChunkSize), positive(ParentVolume->YChunkSize),
                         positive(ParentVolume->ZChunkSize));
}

// A voxel on a chunk's face also affects the mesh next door, which reads a one-voxel border. With
// chunks of 16, x = 16 queues chunk 1 and chunk 0, and x = 15 queues chunk 0 and, if the frame
// goes on, chunk 1. Diagonal neighbours are not queued.
void Frame::QueueChunksAround(int x, int y, int z) {
    ResolveIfNeeded();
    const TessarakPoint c = ChunkSize();
    const int i = x / c.X, j = y / c.Y, k = z / c.Z;
    AddChunkToUpdateList(i, j, k);
    if (x % c.X == 0 && x >= 1) AddChunkToUpdateList((x - 1) / c.X, j, k);
    if (x % c.X == c.X - 1 && x + 1 < XSize) AddChunkToUpdateList((x + 1) / c.X, j, k);
    if (y % c.Y == 0 && y >= 1) AddChunkToUpdateList(i, (y - 1) / c.Y, k);
    if (y % c.Y == c.Y - 1 && y + 1 < YSize) AddChunkToUpdateList(i, (y + 1) / c.Y, k);
    if (z % c.Z == 0 && z >= 1) AddChunkToUpdateList(i, j, (z - 1) / c.Z);
    if (z % c.Z == c.Z - 1 && z + 1 < ZSize) AddChunkToUpdateList(i, j, (z + 1) / c.Z);
}

void Frame::SetChunkAtVoxelPositionDirty(int x, int y, int z) {
    if (!ParentVolume) return;
    // The limits are the volume's sizes, not the frame's. Unlike QueueChunksAround this marks just
    // the chunk that contains the voxel, so neighbours across a face have to be marked separately.
    if (x < 0 || y < 0 || z < 0 || x >= ParentVolume->XSize || y >= ParentVolume->YSize || z >= ParentVolume->ZSize) return;
    ResolveIfNeeded();
    const TessarakPoint c = ChunkSize();
    if (ChunkAt(x / c.X, y / c.Y, z / c.Z)) AddChunkToUpdateList(x / c.X, y / c.Y, z / c.Z);
}

void Frame::AddChunkToUpdateList(int x, int y, int z) {
    TessarakPoint p(x, y, z);
    for (const auto& q : chunksToUpdate)
        if (q == p) return;
    // A cell without a chunk (grid not built) is not queued: there is nothing to mesh.
    Chunk* chunk = ChunkAt(x, y, z);
    if (!chunk) return;
    chunk->IsUpdated = true;
    chunksToUpdate.push_back(p);
}

// Undoes hiding, such as the Destructor's; Inactive voxels stay as they are. The remeshing is left
// to the next frame.
void Frame::Rebuild() {
    for (auto& v : Voxels)
        if (v.State == VoxelState::Hidden) v.State = VoxelState::Active;
    UpdateAllChunksNextFrame();
}

void Frame::GenerateBasic(FillMode fillMode) {
    engine::Color32 colour(0, 0, 0, 0);
    if (ParentVolume && !ParentVolume->PaletteColors.empty()) colour = engine::Color32(ParentVolume->PaletteColors[0]);
    std::string error;
    // PayloadSize returns 0 for sizes the format does not accept, which stops the call before the
    // array is allocated and leaves the old voxels in place.
    if (VoxelFrameFormat::PayloadSize(XSize, YSize, ZSize, error) == 0) {
        engine::Log::Error("GenerateBasic: " + error, this);
        return;
    }
    std::vector<Voxel> voxels(static_cast<std::size_t>(XSize) * YSize * ZSize, Voxel(VoxelState::Inactive, 128, colour));
    for (int z = 0; z < ZSize; ++z)
        for (int y = 0; y < YSize; ++y)
            for (int x = 0; x < XSize; ++x) {
                // With BaseOnly just the layer y = 0 is active. The other cells still receive the
                // colour and Value 128, so activating them later shows a proper voxel. Chunks are
                // not rebuilt here.
                bool on = fillMode == FillMode::AllVoxels || (fillMode == FillMode::BaseOnly && y == 0);
                if (on) voxels[Index(x, y, z)].State = VoxelState::Active;
            }
    Voxels.swap(voxels);
    SaveForSerialize();
}

void Frame::GenerateNewFrame() {
    if (engine::GameObject* parent = gameObject()->ParentObject()) ParentVolume = parent->GetComponent<Volume>();
    std::string error;
    if (VoxelFrameFormat::PayloadSize(XSize, YSize, ZSize, error) == 0) {
        engine::Log::Error("GenerateNewFrame: " + error, this);
        return;
    }
    Voxels.assign(static_cast<std::size_t>(XSize) * YSize * ZSize,
                  Voxel(VoxelState::Inactive, 128, engine::Color32(0, 0, 0, 0)));
    SaveForSerialize();
}

void Frame::GenerateNewFrame(const Frame& sourceFrame) {
    GenerateNewFrame();
    // The call above returns nothing on failure, so this check keeps the copy away from a frame
    // without a full array.
    if (!HasVoxels()) return;
    TessarakPoint size(XSize, YSize, ZSize);
    // Both sizes are this frame's; a shorter source array is left alone by the copy.
    Helper::CopyVoxelsInBox(sourceFrame.Voxels, Voxels, size, size, false);
    CreateChunks();
    SaveForSerialize();
}

void Frame::ScrollX(int amount) { Scroll(0, amount); }
void Frame::ScrollY(int amount) { Scroll(1, amount); }
void Frame::ScrollZ(int amount) { Scroll(2, amount); }

void Frame::Scroll(int axis, int amount) {
    // Also guarantees that n is above zero for the remainder below.
    if (!HasVoxels()) return;
    const int sizes[3] = {XSize, YSize, ZSize};
    const int n = sizes[axis];
    // Amounts past the size wrap round: the shift is cyclic, so nothing is lost either way.
    int shift = ((amount % n) + n) % n;
    // shift now lies between 0 and n - 1: with n = 10, an amount of -1 became 9 and 25 became 5.
    if (shift != 0) {
        TessarakPoint size(XSize, YSize, ZSize);
        // Source and target ranges overlap, so the copy goes into a second array. Box ends are
        // inclusive: for n = 10 and shift = 3, cells 0 to 6 go to 3 to 9, and 7 to 9 go to 0 to 2.
        std::vector<Voxel> temp(Voxels.size());
        auto box = [&](int from, int to) {
            int lo[3] = {0, 0, 0}, hi[3] = {XSize - 1, YSize - 1, ZSize - 1};
            lo[axis] = from;
            hi[axis] = to;
            return TessarakBox(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
        };
        // [0, n - shift) moves up by shift; [n - shift, n) wraps to the low end.
        Helper::CopyVoxelsInBox(Voxels, temp, box(0, n - shift - 1), box(shift, n - 1), size, size, false);
        Helper::CopyVoxelsInBox(Voxels, temp, box(n - shift, n - 1), box(0, shift - 1), size, size, false);
        Voxels.swap(temp);
    }
    // Runs for a zero shift as well, so a scroll by a full size still remeshes the frame.
    UpdateAllChunks();
    SaveForSerialize();
}

bool Frame::ToCompressedByteArray(std::vector<std::uint8_t>& out) const {
    std::string error;
    if (!VoxelFrameFormat::Write(Voxels, XSize, YSize, ZSize, out, error)) {
        engine::Log::Error(error, this);
        return false;
    }
    return true;
}

// Read sets the three sizes together with Voxels. Any status other than Failed counts as success
// here.
bool Frame::FromCompressedByteArray(const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (VoxelFrameFormat::Read(bytes, XSize, YSize, ZSize, Voxels, error) == VoxelFrameFormat::ReadStatus::Failed) {
        engine::Log::Error(error, this);
        return false;
    }
    return true;
}

void Frame::SaveForSerialize() {
    // Play-time changes never reach the stored form, and this engine is always playing, so the
    // stored bytes are only ever written by the tools that make scenes.
}

}  // namespace game
