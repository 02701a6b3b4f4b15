#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Stats;

/// The head zone of an enemy (on the head collider): a hit here marks the enemy as head-shot,
/// which makes its later large hits start slow motion, and shows the HUD marker.
class HeadShot : public engine::MonoBehaviour {
    VANTREL_TYPE(HeadShot, engine::MonoBehaviour)

    /// The health of the enemy this head belongs to, found among the parents before the first frame.
    engine::Ref<Stats> curEnemyDmg;
    /// Set by the first head shot; never cleared.
    bool isHeadShot = false;
    /// The HUD's head-shot canvas, from the UI root.
    engine::Ref<engine::GameObject> headShotCanvas;

    void Hit();

    static void Describe(engine::TypeBuilder<HeadShot>& t);

private:
    void Start() override;
};

}  // namespace game
