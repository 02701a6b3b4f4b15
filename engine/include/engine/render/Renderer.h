#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided = 4 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::ShadowCastingMode, {0, "Off"}, {1, "On"}, {2, "TwoSided"}, {3, "ShadowsOnly"})
VANTREL_ENUM_NAMES(engine::LightProbeUsage, {0, "Off"}, {1, "BlendProbes"}, {2, "UseProxyVolume"},
                   {4, "CustomProvided"})

namespace engine {

/// Base of everything drawn. Headless a renderer only holds its state.
///
/// Materials: `sharedMaterials` are the assets, shared with every renderer using them. Reading
/// `material()` / `materials()` first makes this renderer its own copy of each slot (named
/// "<name> (Instance)") and puts the copy in the slot, so later reads of the shared material give
/// the copy too and the original asset never changes.
class Renderer : public Behaviour {
    VANTREL_TYPE(Renderer, Behaviour)

    /// One material per sub-mesh, drawn in order.
    std::vector<Ref<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    std::string sortingLayerName = "Default";
    /// Draw order within the sorting layer; higher draws later.
    int sortingOrder = 0;

    static void Describe(TypeBuilder<Renderer>& t);

    /// The first shared material, or nullptr.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* m);
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& list);

    /// This renderer's own copy of the first material (made on first use). An empty slot gets a
    /// fresh default material, so callers always have one to change.
    Material* material();
    /// Puts `m` in the first slot as this renderer's own material (no copy is made of it).
    void SetMaterial(Material* m);
    /// Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& list);

    bool useLightProbes() const { return lightProbeUsage != LightProbeUsage::Off; }
    void SetUseLightProbes(bool on) {
        lightProbeUsage = on ? LightProbeUsage::BlendProbes : LightProbeUsage::Off;
    }
    /// Drawn: enabled on an active object.
    bool isVisible() const { return IsActiveAndEnabled(); }
    /// World-space box around what is drawn; the object's position with no size when nothing.
    virtual Bounds bounds() const;

protected:
    Bounds WorldBounds(const Bounds& local) const;

private:
    Material* OwnSlot(size_t slot);
    std::vector<Ref<Material>> own;  // per slot: the copy this renderer made, if any
};

}  // namespace engine
