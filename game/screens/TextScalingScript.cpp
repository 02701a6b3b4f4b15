/*
 * Enlarges or shrinks the HUD's font sizes to suit the screen width. Start turns the width into a
 * whole number of tenths with Factor, collects the live labels through Texts, and rewrites each
 * font size through Scaled. The sizes are overwritten in place and the originals are not kept, so
 * a second pass would compound: at factor 26 a size of 14 becomes 36, then 93.
 */
#include "game/screens/TextScalingScript.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace game {

// Multiplying before dividing keeps the tenths: 414 gives 10, while 413 gives 4130 / 414, which
// truncates to 9. A width below 42 gives 0, and so a font size of 0.
int TextScalingScript::Factor(int screenWidth) { return screenWidth * 10 / kLayoutWidth; }

std::vector<engine::Text*> TextScalingScript::Texts() const {
    // Slots with no live text are skipped, so a scene may wire only some of them. The pointers are
    // raw and meant for immediate use, not for keeping.
    std::vector<engine::Text*> out;
    for (const auto* ref :
         {&m_ZoomText, &m_ReloadText, &m_JumpText, &m_RunText, &m_CrouchText, &m_TapText, &m_HealthText,
          &m_AmmoText, &m_LevelNumberText, &m_LevelTimerText, &m_EnemyText, &m_DeathScriptText,
          &m_DeathTimerText, &m_DeathNoThanksText, &m_LevelCompletedText1, &m_LevelCompletedText2,
          &m_LevelCompletedText3, &m_LevelCompletedText4})
        if (engine::Text* text = ref->Alive())
            // A text wired into two slots is still scaled once.
            if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(text);
    return out;
}

void TextScalingScript::Start() {
    const int width = engine::Screen::width();
    std::ostringstream line;
    // The log shows the untruncated ratio, about 2.61 at 1080 pixels, while the fonts use 26
    // tenths.
    line << static_cast<float>(width) / kLayoutWidth << " FIX";
    engine::Log::Info(line.str(), this);
    // Whole-number arithmetic: the tenths are exact, with no float rounding at the edges.
    const int k = Factor(width);
    for (engine::Text* text : Texts()) text->fontSize = Scaled(text->fontSize, k);
}

void TextScalingScript::Describe(engine::TypeBuilder<TextScalingScript>& t) {
    t.Field("m_ZoomText", &TextScalingScript::m_ZoomText)
        .Field("m_ReloadText", &TextScalingScript::m_ReloadText)
        .Field("m_JumpText", &TextScalingScript::m_JumpText)
        .Field("m_RunText", &TextScalingScript::m_RunText)
        .Field("m_CrouchText", &TextScalingScript::m_CrouchText)
        .Field("m_TapText", &TextScalingScript::m_TapText)
        .Field("m_HealthText", &TextScalingScript::m_HealthText)
        .Field("m_AmmoText", &TextScalingScript::m_AmmoText)
        .Field("m_LevelNumberText", &TextScalingScript::m_LevelNumberText)
        .Field("m_LevelTimerText", &TextScalingScript::m_LevelTimerText)
        .Field("m_EnemyText", &TextScalingScript::m_EnemyText)
        .Field("m_DeathScriptText", &TextScalingScript::m_DeathScriptText)
        .Field("m_DeathTimerText", &TextScalingScript::m_DeathTimerText)
        .Field("m_DeathNoThanksText", &TextScalingScript::m_DeathNoThanksText)
        .Field("m_LevelCompletedText1", &TextScalingScript::m_LevelCompletedText1)
        .Field("m_LevelCompletedText2", &TextScalingScript::m_LevelCompletedText2)
        .Field("m_LevelCompletedText3", &TextScalingScript::m_LevelCompletedText3)
        .Field("m_LevelCompletedText4", &TextScalingScript::m_LevelCompletedText4);
}

}  // namespace game
