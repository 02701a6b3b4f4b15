#include "engine/physics/TerrainCollider.h"

#include <algorithm>

#include "physics/ColliderChecks.h"

namespace engine {

TerrainCollider::TerrainCollider() : Collider(ColliderShape::Terrain) {
    heightValues.assign(static_cast<size_t>(resolutionValue) * static_cast<size_t>(resolutionValue), 0.0f);
}

void TerrainCollider::SetResolution(int value) {
    if (value < 2 || value > 4097) {
        Log::Error("TerrainCollider.resolution of '" + GetName() + "' must be 2-4097 (got " + std::to_string(value) +
                       ")",
                   this);
        return;
    }
    resolutionValue = value;
    heightValues.assign(static_cast<size_t>(value) * static_cast<size_t>(value), 0.0f);
    ShapeChanged();
}

void TerrainCollider::SetSize(const Vector3& value) {
    if (!checks::Finite(*this, "TerrainCollider.size", value)) return;
    if (value.x <= 0 || value.z <= 0 || value.y < 0) {
        Log::Error("TerrainCollider.size of '" + GetName() + "' needs positive x and z and a height of 0 or more", this);
        return;
    }
    sizeValue = value;
    ShapeChanged();
}

float TerrainCollider::GetHeight(int x, int z) const {
    if (x < 0 || z < 0 || x >= resolutionValue || z >= resolutionValue) return 0.0f;
    size_t i = static_cast<size_t>(z) * static_cast<size_t>(resolutionValue) + static_cast<size_t>(x);
    return i < heightValues.size() ? heightValues[i] : 0.0f;
}

std::vector<float> TerrainCollider::GetHeights(int xBase, int zBase, int width, int length) const {
    if (width < 0 || length < 0) {
        Log::Error("TerrainCollider.GetHeights on '" + GetName() + "': width and length must not be negative", this);
        return {};
    }
    std::vector<float> out;
    out.reserve(static_cast<size_t>(width) * static_cast<size_t>(length));
    for (int z = 0; z < length; ++z)
        for (int x = 0; x < width; ++x) out.push_back(GetHeight(xBase + x, zBase + z));
    return out;
}

void TerrainCollider::SetHeights(int xBase, int zBase, int width, int length, const std::vector<float>& values) {
    if (width < 0 || length < 0 ||
        values.size() != static_cast<size_t>(width) * static_cast<size_t>(length)) {
        Log::Error("TerrainCollider.SetHeights on '" + GetName() + "': expected width x length = " +
                       std::to_string(static_cast<long long>(width) * length) + " values, got " +
                       std::to_string(values.size()),
                   this);
        return;
    }
    size_t count = static_cast<size_t>(resolutionValue) * static_cast<size_t>(resolutionValue);
    if (heightValues.size() != count) heightValues.resize(count, 0.0f);
    for (int z = 0; z < length; ++z)
        for (int x = 0; x < width; ++x) {
            int gx = xBase + x, gz = zBase + z;
            if (gx < 0 || gz < 0 || gx >= resolutionValue || gz >= resolutionValue) continue;
            float v = values[static_cast<size_t>(z) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            heightValues[static_cast<size_t>(gz) * static_cast<size_t>(resolutionValue) + static_cast<size_t>(gx)] =
                std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
        }
    ShapeChanged();
}

float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
    const Transform* tf = transform();
    Vector3 local = tf ? tf->InverseTransformPoint(worldPosition) : worldPosition;
    float cells = static_cast<float>(resolutionValue - 1);
    float fx = std::clamp(local.x / sizeValue.x, 0.0f, 1.0f) * cells;
    float fz = std::clamp(local.z / sizeValue.z, 0.0f, 1.0f) * cells;
    int x0 = std::min(static_cast<int>(fx), resolutionValue - 2);
    int z0 = std::min(static_cast<int>(fz), resolutionValue - 2);
    float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
    float h0 = GetHeight(x0, z0) + (GetHeight(x0 + 1, z0) - GetHeight(x0, z0)) * tx;
    float h1 = GetHeight(x0, z0 + 1) + (GetHeight(x0 + 1, z0 + 1) - GetHeight(x0, z0 + 1)) * tx;
    float h = (h0 + (h1 - h0) * tz) * sizeValue.y;
    return tf ? tf->TransformPoint(Vector3(local.x, h, local.z)).y : h;
}

Bounds TerrainCollider::bounds() const {
    return checks::TransformedBox(transform(), Vector3::zero(), sizeValue);
}

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) {
    type.Field("resolution", &TerrainCollider::resolutionValue)
        .Field("size", &TerrainCollider::sizeValue)
        .Field("heights", &TerrainCollider::heightValues);
}

}  // namespace engine
