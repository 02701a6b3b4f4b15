#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Scales the HUD's texts once by the screen width, against a 414-pixel-wide layout, in steps of
/// a tenth. The radar's range is left to the radar's own scaler, so it is scaled once.
class TextScalingScript : public engine::MonoBehaviour {
    VANTREL_TYPE(TextScalingScript, engine::MonoBehaviour)

    static constexpr int kLayoutWidth = 414;

    engine::Ref<engine::Text> m_ZoomText, m_ReloadText, m_JumpText, m_RunText, m_CrouchText, m_TapText,
        m_HealthText, m_AmmoText, m_LevelNumberText, m_LevelTimerText, m_EnemyText, m_DeathScriptText,
        m_DeathTimerText, m_DeathNoThanksText, m_LevelCompletedText1, m_LevelCompletedText2,
        m_LevelCompletedText3, m_LevelCompletedText4;

    /// Tenths of the layout width the screen is wide, truncated (1080 pixels: 26).
    static int Factor(int screenWidth);
    static int Scaled(int value, int factor) { return value * factor / 10; }

    static void Describe(engine::TypeBuilder<TextScalingScript>& t);

private:
    void Start() override;
    std::vector<engine::Text*> Texts() const;
};

}  // namespace game
