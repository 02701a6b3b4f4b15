/*
 * Holds the draw settings of a particle system as plain component fields with defaults. Describe
 * binds each field to a string key, and the enum name table pairs each render mode's number with a
 * text name. No drawing or range checking happens here.
 */
#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    // The enum is scoped, so this name does not clash with the Mesh class used in Ref<Mesh> below.
    Mesh = 4
};

}  // namespace engine

// The numbers repeat the enum's values by hand, so a mode added or renumbered above must be
// changed here too.
VANTREL_ENUM_NAMES(engine::ParticleSystemRenderMode, {0, "Billboard"}, {1, "Stretch"},
                   {2, "HorizontalBillboard"}, {3, "VerticalBillboard"}, {4, "Mesh"})

namespace engine {

/// How a particle system's particles are drawn; its material is the effect's look.
class ParticleSystemRenderer : public Renderer {
    VANTREL_TYPE(ParticleSystemRenderer, Renderer)

    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    /// Particle mesh in Mesh mode.
    Ref<Mesh> mesh;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;

    static void Describe(TypeBuilder<ParticleSystemRenderer>& t) {
        // The keys are separate strings: renaming a member leaves its key as it was.
        t.Field("renderMode", &ParticleSystemRenderer::renderMode)
            .Field("mesh", &ParticleSystemRenderer::mesh)
            .Field("lengthScale", &ParticleSystemRenderer::lengthScale)
            .Field("velocityScale", &ParticleSystemRenderer::velocityScale)
            .Field("minParticleSize", &ParticleSystemRenderer::minParticleSize)
            .Field("maxParticleSize", &ParticleSystemRenderer::maxParticleSize);
    }
};

}  // namespace engine
