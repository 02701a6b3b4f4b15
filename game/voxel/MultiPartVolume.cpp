/*
 * Gathers the part volumes among an object's children and lays them out as one model. Parts are
 * found by the grid position at the end of their names and kept in a flat array, x fastest, then
 * y, then z. Layout and centring look the parts up first when the array does not fit the grid
 * size, and do nothing if the grid is empty. Spacing comes from the parts' own sizes, not from
 * this object's VoxelSize.
 */
#include "game/voxel/MultiPartVolume.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"

namespace game {

using engine::Vector3;

// The part array is not registered; Start fills it from the children.
void MultiPartVolume::Describe(engine::TypeBuilder<MultiPartVolume>& t) {
    t.Field("XSize", &MultiPartVolume::XSize)
        .Field("YSize", &MultiPartVolume::YSize)
        .Field("ZSize", &MultiPartVolume::ZSize)
        .Field("VoxelSize", &MultiPartVolume::VoxelSize)
        .Field("Pivot", &MultiPartVolume::Pivot)
        .Field("MeshingMode", &MultiPartVolume::MeshingMode)
        .Field("MeshColliderMeshingMode", &MultiPartVolume::MeshColliderMeshingMode)
        .Field("GenerateMeshColliderSeparately", &MultiPartVolume::GenerateMeshColliderSeparately)
        .Field("Material", &MultiPartVolume::Material)
        .Field("CollisionMode", &MultiPartVolume::CollisionMode)
        .Field("SelfShadingIntensity", &MultiPartVolume::SelfShadingIntensity);
}

// Tells only that there is one slot per grid cell; a slot may still be null.
bool MultiPartVolume::Resolved() const {
    return XSize > 0 && YSize > 0 && ZSize > 0 &&
           Volumes.size() == static_cast<std::size_t>(XSize) * static_cast<std::size_t>(YSize) * static_cast<std::size_t>(ZSize);
}

// In a 2×3×2 grid, part (1,2,1) is at 1 + 2 * (2 + 3 * 1) = 11, the last of 12 slots. Callers must
// test the result, since a cell can have no part.
Volume* MultiPartVolume::Part(int i, int j, int k) const {
    if (!Resolved() || i < 0 || j < 0 || k < 0 || i >= XSize || j >= YSize || k >= ZSize) return nullptr;
    return Volumes[static_cast<std::size_t>(i) + static_cast<std::size_t>(XSize) * (j + static_cast<std::size_t>(YSize) * k)].Alive();
}

void MultiPartVolume::GetPartReferences() {
    Volumes.clear();
    if (XSize <= 0 || YSize <= 0 || ZSize <= 0) return;
    Volumes.assign(static_cast<std::size_t>(XSize) * YSize * ZSize, nullptr);
    for (engine::Transform* child : transform()->Children()) {
        engine::GameObject* g = child->gameObject();
        Volume* volume = g->GetComponent<Volume>();
        std::size_t open = g->name.find('(');
        if (!volume || open == std::string::npos) continue;
        // The text from the first bracket on must match exactly: "Wall (1,0,2)" is found, "Wall
        // (1, 0, 2)" is not. If two children carry the same position, the later one takes the
        // slot.
        const std::string tail = g->name.substr(open);
        for (int i = 0; i < XSize; ++i)
            for (int j = 0; j < YSize; ++j)
                for (int k = 0; k < ZSize; ++k)
                    if (tail == "(" + std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k) + ")")
                        Volumes[static_cast<std::size_t>(i) + static_cast<std::size_t>(XSize) * (j + static_cast<std::size_t>(YSize) * k)] = volume;
    }
}

// Parts advance along z by their own depth, and a missing part takes no room. The part at k = 0
// sets the step to the next row and the part at (i,0,0) the step to the next layer, so a larger
// part elsewhere does not push its neighbours away.
void MultiPartVolume::RepositionParts() {
    if (!Resolved()) GetPartReferences();
    if (!Resolved()) return;
    Vector3 at = -Pivot;
    for (int i = 0; i < XSize; ++i) {
        for (int j = 0; j < YSize; ++j) {
            for (int k = 0; k < ZSize; ++k)
                if (Volume* part = Part(i, j, k)) {
                    part->transform()->SetPosition(at);
                    at.z += part->ZSize * part->VoxelSize;
                }
            at.z = -Pivot.z;
            if (Volume* row = Part(i, j, 0)) at.y += row->YSize * row->VoxelSize;
        }
        at.y = -Pivot.y;
        if (Volume* layer = Part(i, 0, 0)) at.x += layer->XSize * layer->VoxelSize;
    }
}

// Takes the longest line of parts on each axis and halves it. Two parts of 16 voxels at 0.1 make
// 3.2, so the pivot is 1.6 and the layout starts at −1.6.
void MultiPartVolume::SetPivotToCenter() {
    if (!Resolved()) GetPartReferences();
    if (!Resolved()) return;
    float ex = 0, ey = 0, ez = 0;
    for (int j = 0; j < YSize; ++j)
        for (int k = 0; k < ZSize; ++k) {
            float sum = 0;
            for (int i = 0; i < XSize; ++i)
                if (Volume* p = Part(i, j, k)) sum += p->XSize * p->VoxelSize;
            ex = std::max(ex, sum);
        }
    for (int i = 0; i < XSize; ++i)
        for (int k = 0; k < ZSize; ++k) {
            float sum = 0;
            for (int j = 0; j < YSize; ++j)
                if (Volume* p = Part(i, j, k)) sum += p->YSize * p->VoxelSize;
            ey = std::max(ey, sum);
        }
    for (int i = 0; i < XSize; ++i)
        for (int j = 0; j < YSize; ++j) {
            float sum = 0;
            for (int k = 0; k < ZSize; ++k)
                if (Volume* p = Part(i, j, k)) sum += p->ZSize * p->VoxelSize;
            ez = std::max(ez, sum);
        }
    Pivot = Vector3(ex, ey, ez) / 2;
    // A new pivot moves nothing until the parts are placed again.
    RepositionParts();
}

}  // namespace game
