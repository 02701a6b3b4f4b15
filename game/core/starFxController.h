#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Reveals the first `ea` stars one by one, one every `delay` seconds (the first after `delay`).
/// The down-arrow key starts the reveal again.
class starFxController : public engine::MonoBehaviour {
    VANTREL_TYPE(starFxController, engine::MonoBehaviour)

    static inline engine::Ref<starFxController> myStarFxController;

    std::vector<engine::Ref<engine::GameObject>> starFX;
    /// How many stars to show.
    int ea = 0;
    int currentEa = 0;
    /// Seconds between two stars.
    float delay = 0.0f;
    float currentDelay = 0.0f;
    bool isEnd = false;
    int idStar = 0;

    void Reset();

    static void Describe(engine::TypeBuilder<starFxController>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
