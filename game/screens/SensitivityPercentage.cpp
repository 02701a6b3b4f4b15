/*
 * Keeps a text label in step with a slider's value times ten.
 */
#include "game/screens/SensitivityPercentage.h"

#include "engine/core/Format.h"

namespace game {

void SensitivityPercentage::Start() {
    if (!m_Text) m_Text = GetComponent<engine::Text>();
    if (engine::Slider* slider = m_Slider.Alive()) slider->onValueChanged.AddListener([this](float) { Refresh(); }, this);
    // The listener reports only later changes, so the starting value is written here.
    Refresh();
}

void SensitivityPercentage::Refresh() {
    engine::Text* label = m_Text.Alive();
    engine::Slider* slider = m_Slider.Alive();
    if (label && slider) label->text = engine::Fmt::Float(slider->value() * 10.0f) + "%";
}

}  // namespace game
