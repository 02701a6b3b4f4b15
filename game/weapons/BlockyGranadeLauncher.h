#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/player/LogOnce.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The hand-grenade button: keeps the grenade count and its HUD label, and throws pooled grenades
/// from the camera. A grenade still in flight or exploding is never thrown again: the pool grows
/// by one instead.
class BlockyGranadeLauncher : public engine::MonoBehaviour {
    VANTREL_TYPE(BlockyGranadeLauncher, engine::MonoBehaviour)

    /// The launcher that started last; nullptr when there is none.
    static BlockyGranadeLauncher* instance();

    engine::Ref<engine::GameObject> granadePrefab;
    std::vector<engine::Ref<engine::GameObject>> granadeObject;
    int poolSize = 3;
    /// Pool index of the next grenade to throw.
    int currentGranade = 0;
    /// Forward impulse of a throw.
    float granadeForce = 10.0f;
    engine::Ref<engine::AudioSource> audioSource;
    /// Grenades left.
    int granades = 3;
    engine::Ref<engine::Text> numberOfGranades;

    void LaunchGranade();
    void AddGranades(int number);
    /// Fills the pool with fresh copies; copies it replaces are destroyed.
    void CreatPool();

    static void Describe(engine::TypeBuilder<BlockyGranadeLauncher>& t);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowCount();
    engine::GameObject* NewCopy();
    /// The pooled grenade for the next throw, growing the pool when that one is still busy.
    engine::GameObject* NextGranade();

    LogOnce missing;
};

}  // namespace game
