#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Swaps the level's canvas for the hand-over canvas.
class TransitionAnimationsManager2 : public engine::MonoBehaviour {
    VANTREL_TYPE(TransitionAnimationsManager2, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> etherObject, transitionCanvas, parentCanvas;

    void ShowEther();
    void ShowRewards();

    static void Describe(engine::TypeBuilder<TransitionAnimationsManager2>& t) {
        t.Field("etherObject", &TransitionAnimationsManager2::etherObject)
            .Field("transitionCanvas", &TransitionAnimationsManager2::transitionCanvas)
            .Field("parentCanvas", &TransitionAnimationsManager2::parentCanvas)
            .Method("ShowEther", &TransitionAnimationsManager2::ShowEther)
            .Method("ShowRewards", &TransitionAnimationsManager2::ShowRewards);
    }

private:
    /// The daily power-up offer must not sit over the hand-over.
    void Start() override;
};

}  // namespace game
