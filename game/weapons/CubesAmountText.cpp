/*
 * Writes the balance into a label once per enabling, so later changes show only when it is enabled
 * again; a second component plays a named animation.
 */
#include "game/weapons/CubesAmountText.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

void CubesAmountText::OnEnable() {
    if (!MyText) MyText = GetComponentDerived<engine::Text>();
    engine::Text* text = MyText.Alive();
    if (!text) {
        engine::Log::Error("CubesAmountText: no text to write the balance to", this);
        return;
    }
    text->text = "x " + std::to_string(BlockCurrency::Balance());
}

void CurrencyScaleAnimation::Awake() {
    // Without an Animation component this does nothing.
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play("CubesAmount");
}

}  // namespace game
