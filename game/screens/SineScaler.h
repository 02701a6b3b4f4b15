#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Makes a widget pulse: scale = midScale × ratio ^ sin(time × rate), on scaled time.
class SineScaler : public engine::MonoBehaviour {
    VANTREL_TYPE(SineScaler, engine::MonoBehaviour)

    /// Radians per second.
    float rate = 0.0f;
    float midScale = 0.0f;
    float ratio = 0.0f;
    /// Its own rect transform, taken before the first frame.
    engine::Ref<engine::RectTransform> tr;
    /// The last scale set.
    engine::Vector2 scale;

    /// A triangle wave instead: local scale = tri(time × rate, ratio) on all three axes.
    void PingPong();

    static void Describe(engine::TypeBuilder<SineScaler>& t);

private:
    void Awake() override;
    void Update() override;
};

}  // namespace game
