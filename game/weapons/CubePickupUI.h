#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/LogOnce.h"

namespace game {

/// The HUD cube counter: the shown value runs toward the stored balance with an acceleration,
/// green and growing while it rises, red and shrinking while it falls.
class CubePickupUI : public engine::MonoBehaviour {
    VANTREL_TYPE(CubePickupUI, engine::MonoBehaviour)

    /// The value shown.
    float currentBalance = 0.0f;
    /// The stored balance.
    float targetBalance = 0.0f;
    /// Units per second; kept from one change to the next and cleared on arrival.
    float velocity = 0.0f;
    /// +1 or -1.
    float direction = 1.0f;
    /// Units per second squared.
    float Acceleration = 50.0f;
    float textCurrentScale = 1.0f;
    float textNormalScale = 1.0f;
    float textLargeScale = 2.0f;
    float textSmallScale = 0.5f;
    /// Scale change per second.
    float scaleSpeed = 2.5f;
    engine::Color regularColor = engine::Color::white();
    engine::Color EarningColor = engine::Color::green();
    engine::Color SpendingColor = engine::Color::red();
    engine::Ref<engine::Text> label;
    /// The label's rectangle.
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::AudioClip> EarningSound, SpendingSound;
    bool playingSound = false;
    /// Not read.
    float minScale = 1.0f;
    float maxScale = 3.0f;

    /// "x " and the value truncated toward zero.
    void SetLabel(float value);
    engine::Vector2 labelScale() const;
    void labelScale(engine::Vector2 scale);

    static void Describe(engine::TypeBuilder<CubePickupUI>& t);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void AnimateValue();
    void AnimateSize();

    LogOnce missing;
};

}  // namespace game
