#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// A label showing the cube balance as it was when the label was enabled.
class CubesAmountText : public engine::MonoBehaviour {
    VANTREL_TYPE(CubesAmountText, engine::MonoBehaviour)

    /// The label; its own text widget when unset.
    engine::Ref<engine::Text> MyText;

    static void Describe(engine::TypeBuilder<CubesAmountText>& t) { t.Field("MyText", &CubesAmountText::MyText); }

private:
    void OnEnable() override;
};

/// Starts the label animation "CubesAmount" when created.
class CurrencyScaleAnimation : public engine::MonoBehaviour {
    VANTREL_TYPE(CurrencyScaleAnimation, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<CurrencyScaleAnimation>&) {}

private:
    void Awake() override;
};

}  // namespace game
