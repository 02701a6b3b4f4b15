#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class TransitionAnimationsManager2;

/// The floating block: it bobs up and down and, tapped or after a wait, bursts and opens the
/// hand-over screen.
class EtherBlock : public engine::MonoBehaviour {
    VANTREL_TYPE(EtherBlock, engine::MonoBehaviour)

    engine::Ref<engine::Animator> animator;
    engine::Ref<TransitionAnimationsManager2> transitionAnimations;
    /// The block's visible part and its burst effect.
    engine::Ref<engine::GameObject> etherParent, etherParticles;
    bool runFloat = false;
    float yValue = 0.0f;
    bool goUp = true;
    float maxY = 1.0f, minY = -1.0f;
    /// Units per second.
    float Yspeed = 1.0f;
    /// Seconds of game time before the block bursts by itself.
    float timeToWaitForRewards = 5.0f;
    bool rewardsShown = false;

    void Burst();
    void AfterFalling2();
    engine::Routine AutomaticRewards();
    engine::Routine ShowRewardPanel();

    static void Describe(engine::TypeBuilder<EtherBlock>& t);

private:
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override { Burst(); }
};

}  // namespace game
