#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A timer kept across scene loads for the horde scenes; it sends nothing.
class ABTest_HordeModeEventRecorder : public engine::MonoBehaviour {
    VANTREL_TYPE(ABTest_HordeModeEventRecorder, engine::MonoBehaviour)

    static inline engine::Ref<ABTest_HordeModeEventRecorder> instance;

    /// Seconds since the last horde scene started.
    float timer = 0.0f;
    bool isCounting = false;

    void EnterHordeMode() {}
    void EnterWave(int) {}
    void HordeModeFinished() {}

    static void Describe(engine::TypeBuilder<ABTest_HordeModeEventRecorder>&) {}

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int sceneLoadedId = 0;
};

}  // namespace game
