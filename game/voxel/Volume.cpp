/*
 * Manages a list of frames, each a child object with its own voxels, and shows one at a time by
 * switching the objects on and off. CurrentFrame indexes the list, and ChangeFrame makes the scene
 * match it. Voxel reads and edits are passed to the current frame, while resizing, rotating, pivot
 * and collider changes go through every live frame. Code that alters the list must keep
 * CurrentFrame on the intended frame and renumber the names.
 */
#include "game/voxel/Volume.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/voxel/Frame.h"
#include "game/voxel/VoxelHelper.h"

namespace game {

using engine::Vector3;

// The destruct batch is not registered; Awake makes it from the sizes.
void Volume::Describe(engine::TypeBuilder<Volume>& t) {
    t.Field("FramePrefab", &Volume::FramePrefab)
        .Field("XChunkSize", &Volume::XChunkSize)
        .Field("YChunkSize", &Volume::YChunkSize)
        .Field("ZChunkSize", &Volume::ZChunkSize)
        .Field("XSize", &Volume::XSize)
        .Field("YSize", &Volume::YSize)
        .Field("ZSize", &Volume::ZSize)
        .Field("VoxelSize", &Volume::VoxelSize)
        .Field("OverlapAmount", &Volume::OverlapAmount)
        .Field("Pivot", &Volume::Pivot)
        .Field("CurrentFrame", &Volume::CurrentFrame)
        .Field("Frames", &Volume::Frames)
        .Field("Hitbox", &Volume::Hitbox)
        .Field("MeshingMode", &Volume::MeshingMode)
        .Field("MeshColliderMeshingMode", &Volume::MeshColliderMeshingMode)
        .Field("GenerateMeshColliderSeparately", &Volume::GenerateMeshColliderSeparately)
        .Field("Material", &Volume::Material)
        .Field("PhysicMaterial", &Volume::PhysicMaterial)
        .Field("CollisionTrigger", &Volume::CollisionTrigger)
        .Field("CollisionMode", &Volume::CollisionMode)
        .Field("SelfShadingIntensity", &Volume::SelfShadingIntensity)
        .Field("CastShadows", &Volume::CastShadows)
        .Field("ReceiveShadows", &Volume::ReceiveShadows)
        .Field("ChunkLayer", &Volume::ChunkLayer)
        .Field("PaletteColors", &Volume::PaletteColors)
        .Field("RuntimOnlyMesh", &Volume::RuntimOnlyMesh);
}

void Volume::Awake() {
    if (engine::Transform* hitbox = transform()->Find("Hitbox")) Hitbox = hitbox->gameObject()->GetComponent<engine::BoxCollider>();
    // The product is taken in 64 bits, as 2048 cubed already overflows an int. Negative sizes
    // count as zero, and the batch is capped at 16,777,216, which a 300×300×300 volume would
    // exceed.
    std::int64_t cells = static_cast<std::int64_t>(std::max(XSize, 0)) * std::max(YSize, 0) * std::max(ZSize, 0);
    destructBatch = Batch(this, static_cast<int>(std::min<std::int64_t>(cells, 1 << 24)));
    // Every frame object is activated once in turn, so each builds its chunks as it wakes.
    const int current = CurrentFrame;
    // With three frames and frame 1 current, this visits 2, 0 and 1. With a single frame NextFrame
    // returns at once, and the ChangeFrame below does the activating.
    for (int n = 0; n < NumFrames(); ++n) NextFrame();
    CurrentFrame = current;
    if (NumFrames() > 0) {
        // The stored index may not fit the list, so it falls back to the first frame.
        if (CurrentFrame < 0 || CurrentFrame >= NumFrames()) CurrentFrame = 0;
        ChangeFrame();
    }
}

// Null when the index is outside the list or the frame is gone; the forwarding methods below test
// for it and then do nothing or return a neutral value.
Frame* Volume::GetCurrentFrame() const {
    if (CurrentFrame < 0 || CurrentFrame >= NumFrames()) return nullptr;
    return Frames[CurrentFrame].Alive();
}

// An index outside the list is ignored and the shown frame stays.
void Volume::SetFrame(int frame) {
    if (frame < 0 || frame >= NumFrames()) return;
    CurrentFrame = frame;
    ChangeFrame();
}

// Wraps from the last frame to the first. With fewer than two frames nothing is switched on or
// off.
void Volume::NextFrame() {
    if (NumFrames() < 2) return;
    if (++CurrentFrame >= NumFrames()) CurrentFrame = 0;
    ChangeFrame();
}

void Volume::PrevFrame() {
    if (NumFrames() < 2) return;
    if (--CurrentFrame < 0) CurrentFrame = NumFrames() - 1;
    ChangeFrame();
}

// Switches everything off before switching one on, so no earlier frame stays visible. The current
// frame is also turned off and on again when the index has not changed.
void Volume::ChangeFrame() {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->gameObject()->SetActive(false);
    if (Frame* current = GetCurrentFrame()) current->gameObject()->SetActive(true);
}

// Inserts before position where; passing NumFrames() appends. The new frame becomes the current
// one.
void Volume::AddFrame(int where) {
    // Checked first, so a bad index leaves no orphan frame object behind.
    if (where < 0 || where > NumFrames()) {
        engine::Log::Error("AddFrame: index " + std::to_string(where) + " is outside 0.." + std::to_string(NumFrames()), this);
        return;
    }
    engine::GameObject* object = nullptr;
    if (engine::GameObject* prefab = FramePrefab.Alive()) {
        object = engine::GameObject::Instantiate(prefab, Vector3::zero(), engine::Quaternion::identity());
    } else {
        object = engine::GameObject::Create("Frame", gameObject()->scene());
        // Inactive while it is set up, so its creation step sees its volume and sizes.
        object->SetActive(false);
        object->AddComponent<Frame>();
    }
    Frame* frame = object->GetComponent<Frame>();
    // Reachable only with a prefab, since the other branch adds the component itself.
    if (!frame) {
        engine::Log::Error("AddFrame: the frame template has no Frame component", this);
        engine::Object::DestroyImmediate(object);
        return;
    }
    // The sizes and the parent volume are set before GenerateNewFrame, which then works on a frame
    // that already has them.
    frame->XSize = XSize;
    frame->YSize = YSize;
    frame->ZSize = ZSize;
    object->name = "Frame";
    object->layer = gameObject()->layer;
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition(-Pivot);
    object->transform()->SetRotation(transform()->rotation());
    object->transform()->SetLocalScale(transform()->localScale());
    frame->ParentVolume = this;
    // The source must be fetched before the insert below, which shifts later frames: with
    // CurrentFrame 1 and where 0, Frames[1] would afterwards be the old frame 0.
    if (Frame* source = GetCurrentFrame()) frame->GenerateNewFrame(*source);
    else frame->GenerateNewFrame();
    Frames.insert(Frames.begin() + where, frame);
    SetFrame(where);
    UpdateFrameNames();
}

// The last remaining frame is never deleted. Deleting frame 1 of 0..2 keeps the index at 1, now
// the former frame 2; deleting frame 2 moves it back to 1.
void Volume::DeleteFrame() {
    if (NumFrames() < 2) return;
    if (Frame* current = GetCurrentFrame()) engine::Object::DestroyImmediate(current->gameObject());
    Frames.erase(Frames.begin() + std::clamp(CurrentFrame, 0, NumFrames() - 1));
    CurrentFrame = std::min(CurrentFrame, NumFrames() - 1);
    SetFrame(CurrentFrame);
    UpdateFrameNames();
}

void Volume::MoveFrameRight() {
    if (CurrentFrame < 0 || CurrentFrame >= NumFrames() - 1) return;
    std::swap(Frames[CurrentFrame], Frames[CurrentFrame + 1]);
    // The index follows the moved frame, so the same object stays shown and ChangeFrame is not
    // needed.
    ++CurrentFrame;
    UpdateFrameNames();
}

void Volume::MoveFrameLeft() {
    if (CurrentFrame <= 0 || CurrentFrame >= NumFrames()) return;
    std::swap(Frames[CurrentFrame], Frames[CurrentFrame - 1]);
    --CurrentFrame;
    UpdateFrameNames();
}

// Names count from 1 and follow list order, so this must run after each insert, delete or swap.
void Volume::UpdateFrameNames() {
    for (int n = 0; n < NumFrames(); ++n)
        if (Frame* frame = Frames[n].Alive()) frame->gameObject()->name = "Frame " + std::to_string(n + 1);
}

// Puts a new frame at the front and fills that one; frames already in the list are kept behind it.
void Volume::GenerateBasic(FillMode fillMode) {
    AddFrame(0);
    if (Frame* first = NumFrames() > 0 ? Frames[0].Alive() : nullptr) first->GenerateBasic(fillMode);
    UpdateBoxCollider();
}

// Setting Pivot alone moves nothing; this applies it to all frames and the hitbox, so the two stay
// aligned.
void Volume::UpdatePivot() {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->transform()->SetLocalPosition(-Pivot);
    UpdateBoxCollider();
}

// The box is sized to the whole volume and centred at half of it, since voxels start at a corner:
// 32 voxels at 0.1 give size 3.2 and centre 1.6. Moving the object by −Pivot then lays it over the
// frames. The size goes to the child found by name, the centre to the Hitbox reference, which
// Awake takes from that same child.
void Volume::UpdateBoxCollider() {
    engine::Transform* hitboxObject = transform()->Find("Hitbox");
    const float s = VoxelSize;
    if (hitboxObject)
        if (auto* box = hitboxObject->gameObject()->GetComponent<engine::BoxCollider>())
            box->SetSize(Vector3(XSize * s, YSize * s, ZSize * s));
    if (engine::BoxCollider* box = Hitbox.Alive()) box->SetCenter(Vector3(XSize * s / 2, YSize * s / 2, ZSize * s / 2));
    if (hitboxObject) hitboxObject->SetLocalPosition(-Pivot);
}

void Volume::CreateChunks() {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->CreateChunks();
    UpdateBoxCollider();
}

// Acts on the current frame only, like the two methods after it; chunk changes waiting in other
// frames are left alone.
void Volume::UpdateChunks(bool immediate) {
    if (Frame* frame = GetCurrentFrame()) frame->UpdateChunks(immediate);
}

void Volume::UpdateAllChunks() {
    if (Frame* frame = GetCurrentFrame()) frame->UpdateAllChunks();
}

void Volume::UpdateAllChunksNextFrame() {
    if (Frame* frame = GetCurrentFrame()) frame->UpdateAllChunksNextFrame();
}

// Unlike the updates above, this covers hidden frames too.
void Volume::Rebuild() {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->Rebuild();
}

void Volume::SaveForSerialize() {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->SaveForSerialize();
}

template <typename Rotate>
void Volume::RotateFrames(int& a, int& b, Rotate rotate) {
    // The parameters refer to the volume's own size fields, so the swap changes the volume first,
    // while each frame still has its old sizes. The rotation needs those old sizes to read the
    // array, so they are overwritten only after it. RotateX on 8×16×4 passes (8, 16, 4) and leaves
    // volume and frames at 8×4×16.
    std::swap(a, b);
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) {
            rotate(frame->Voxels, TessarakPoint(frame->XSize, frame->YSize, frame->ZSize));
            frame->XSize = XSize;
            frame->YSize = YSize;
            frame->ZSize = ZSize;
        }
    // The chunks were laid out for the old sizes, so they are created again before the voxels are
    // saved.
    CreateChunks();
    SaveForSerialize();
}

// A quarter turn about an axis keeps the size along it and swaps the other two, hence the pair
// passed in each case.
void Volume::RotateX() { RotateFrames(YSize, ZSize, Helper::RotateVoxelArrayX); }
void Volume::RotateY() { RotateFrames(XSize, ZSize, Helper::RotateVoxelArrayY); }
void Volume::RotateZ() { RotateFrames(XSize, YSize, Helper::RotateVoxelArrayZ); }

// The null test comes first, so a dead frame cannot match a null current frame.
void Volume::ScrollX(int amount, bool allFrames) {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive(); frame && (allFrames || frame == GetCurrentFrame())) frame->ScrollX(amount);
}

void Volume::ScrollY(int amount, bool allFrames) {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive(); frame && (allFrames || frame == GetCurrentFrame())) frame->ScrollY(amount);
}

void Volume::ScrollZ(int amount, bool allFrames) {
    for (auto& f : Frames)
        if (Frame* frame = f.Alive(); frame && (allFrames || frame == GetCurrentFrame())) frame->ScrollZ(amount);
}

// The mode is stored before the colliders are generated, so a frame that reads it from the volume
// sees the new one.
void Volume::ChangeCollisionMode(game::CollisionMode collisionMode) {
    CollisionMode = collisionMode;
    for (auto& f : Frames)
        if (Frame* frame = f.Alive()) frame->GenerateMeshColliders();
}

// Empty when there is no current frame, as well as when the frame itself gives no voxel.
std::optional<Voxel> Volume::GetVoxelAtWorldPosition(const Vector3& world) const {
    const Frame* frame = GetCurrentFrame();
    return frame ? frame->GetVoxelAtWorldPosition(world) : std::nullopt;
}

std::optional<Voxel> Volume::GetVoxelAtArrayPosition(int x, int y, int z) const {
    const Frame* frame = GetCurrentFrame();
    return frame ? frame->GetVoxelAtArrayPosition(x, y, z) : std::nullopt;
}

// Returns zero when there is no current frame, which a caller cannot tell from a real position at
// the origin.
Vector3 Volume::SetVoxelAtWorldPosition(const Vector3& world, const Voxel& voxel) {
    Frame* frame = GetCurrentFrame();
    return frame ? frame->SetVoxelAtWorldPosition(world, voxel) : Vector3::zero();
}

Vector3 Volume::SetVoxelStateAtWorldPosition(const Vector3& world, VoxelState state) {
    Frame* frame = GetCurrentFrame();
    return frame ? frame->SetVoxelStateAtWorldPosition(world, state) : Vector3::zero();
}

// With no current frame the edit is dropped without a message. Other frames keep their voxels.
void Volume::SetVoxelAtArrayPosition(int x, int y, int z, const Voxel& voxel) {
    if (Frame* frame = GetCurrentFrame()) frame->SetVoxelAtArrayPosition(x, y, z, voxel);
}

void Volume::SetVoxelStateAtArrayPosition(int x, int y, int z, VoxelState state) {
    if (Frame* frame = GetCurrentFrame()) frame->SetVoxelStateAtArrayPosition(x, y, z, state);
}

Vector3 Volume::GetVoxelPosition(const Vector3& world) const {
    const Frame* frame = GetCurrentFrame();
    return frame ? frame->GetVoxelPosition(world) : Vector3::zero();
}

// Without a frame the result is a default point, so callers that must know should check
// GetCurrentFrame first.
TessarakPoint Volume::GetVoxelArrayPosition(const Vector3& world) const {
    const Frame* frame = GetCurrentFrame();
    return frame ? frame->GetVoxelArrayPosition(world) : TessarakPoint();
}

Vector3 Volume::GetVoxelWorldPosition(int x, int y, int z) const {
    const Frame* frame = GetCurrentFrame();
    return frame ? frame->GetVoxelWorldPosition(x, y, z) : Vector3::zero();
}

// White is the neutral tint: multiplying by it leaves colours as they are. It stands in when there
// is no material or the material lacks the property, which is checked before the colour is read.
engine::Color Volume::Tint() const {
    const engine::Material* material = Material.Alive();
    if (!material || !material->HasProperty("_Tint")) return engine::Color::white();
    return material->GetColor("_Tint");
}

}  // namespace game
