#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Spins its object about the world's vertical axis.
class Spin : public engine::MonoBehaviour {
    VANTREL_TYPE(Spin, engine::MonoBehaviour)

    /// Degrees per second.
    float speed = 10.0f;

    static void Describe(engine::TypeBuilder<Spin>& t) { t.Field("speed", &Spin::speed); }

private:
    void Update() override;
};

}  // namespace game
