#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Object;
class Transform;
}  // namespace engine

namespace game {

class AppleFall;
class BreakableObject;
class CharacterDamage;
class ExplosiveObject;
class FPSPlayer;
class MineExplosion;
class Stats;

/// The components a blast found last on the objects it handled, and the one rule by which both
/// blasts (explosive props and mines) hand their damage on by physics layer.
struct BlastTargets {
    engine::Ref<FPSPlayer> player;
    engine::Ref<CharacterDamage> characterDamage;
    engine::Ref<AppleFall> appleFall;
    engine::Ref<BreakableObject> breakableObject;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<MineExplosion> mineExplosion;

    /// Who the blast is; its layer-13 call differs.
    enum class Source { Explosive, Mine };

    /// Hands `amount` to the components of `layerOf`'s object chosen by its layer. Layers 9, 13
    /// and 19 are called on `target`'s object; the player (layer 11 of `layerOf`) is the cached
    /// player or the one on `layerOf`'s object. `centre` is the blast's position.
    void Dispatch(Source source, engine::Collider* layerOf, engine::Collider* target, float amount,
                  engine::Vector3 centre, const engine::Object* context);

    /// Shows a blast's effect object at `base`: it leaves the blasting object's hierarchy (it
    /// outlives it), its children rise `height` ("Shockwave": `shockwaveHeight`) and it wakes.
    static void ShowEffect(engine::Transform* effect, engine::Vector3 base, float height, float shockwaveHeight);
};

}  // namespace game
