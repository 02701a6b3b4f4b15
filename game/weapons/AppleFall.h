#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

/// A target that falls when it is hit or touched: the first hit switches gravity on.
class AppleFall : public engine::MonoBehaviour {
    VANTREL_TYPE(AppleFall, engine::MonoBehaviour)

    engine::Ref<engine::Transform> myTransform;

    /// The amount is ignored.
    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<AppleFall>& t);

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Fall();

    LogOnce missing;
};

}  // namespace game
