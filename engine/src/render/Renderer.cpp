/*
 * Manages a renderer's material slots and its world bounds. `own` runs parallel to sharedMaterials
 * and records which slots already hold a material that counts as this renderer's. The material()
 * and materials() getters go through OwnSlot, which puts a copy in the slot on first access, while
 * the shared getters return what is there. WorldBounds turns a local box into a world one for
 * subclasses that have geometry.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Field("sharedMaterials", &Renderer::sharedMaterials)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("lightProbeUsage", &Renderer::lightProbeUsage)
        .Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0].Alive();
}

void Renderer::SetSharedMaterial(Material* m) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials[0] = Ref<Material>(m);
}

// A slot without a live material gives nullptr instead of being left out, so positions in the
// result match the slots.
std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(sharedMaterials.size());
    for (auto& m : sharedMaterials) out.push_back(m.Alive());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list) {
    sharedMaterials.clear();
    for (Material* m : list) sharedMaterials.emplace_back(m);
}

Material* Renderer::OwnSlot(size_t slot) {
    if (sharedMaterials.size() <= slot) sharedMaterials.resize(slot + 1);
    if (own.size() < sharedMaterials.size()) own.resize(sharedMaterials.size());
    Ref<Material>& current = sharedMaterials[slot];
    // The first test keeps two empty refs from counting as a match. Once SetSharedMaterial puts
    // another material in the slot, the refs differ and a new copy is made.
    if (own[slot] && own[slot] == current) return current.Alive();
    Material* copy;
    if (Material* source = current.Alive()) {
        copy = Material::Create(*source);
        copy->name = source->name + " (Instance)";
    } else {
        copy = Material::Create();
        copy->name = "Default-Material (Instance)";
    }
    // Slot and record must both point at the copy, or the next call would copy it again.
    current = Ref<Material>(copy);
    own[slot] = current;
    return copy;
}

Material* Renderer::material() { return OwnSlot(0); }

void Renderer::SetMaterial(Material* m) {
    SetSharedMaterial(m);
    if (own.empty()) own.resize(1);
    // From here on material() returns m itself, so changes made through it reach other users of m.
    own[0] = Ref<Material>(m);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnSlot(i));
    return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& list) {
    SetSharedMaterials(list);
    own.assign(sharedMaterials.begin(), sharedMaterials.end());
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

Bounds Renderer::WorldBounds(const Bounds& local) const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 c = m.MultiplyPoint3x4(local.center);
    // Example: extents (1, 2, 3) under a quarter turn about Y become (3, 2, 1). Without the
    // absolute values, negative matrix entries would shrink the box.
    Vector3 e = local.extents;
    // Extents of a transformed box: each world axis takes the absolute row sums.
    Vector3 world(std::abs(m(0, 0)) * e.x + std::abs(m(0, 1)) * e.y + std::abs(m(0, 2)) * e.z,
                  std::abs(m(1, 0)) * e.x + std::abs(m(1, 1)) * e.y + std::abs(m(1, 2)) * e.z,
                  std::abs(m(2, 0)) * e.x + std::abs(m(2, 1)) * e.y + std::abs(m(2, 2)) * e.z);
    Bounds b;
    b.center = c;
    b.extents = world;
    return b;
}

}  // namespace engine
