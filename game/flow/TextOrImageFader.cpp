#include "game/flow/TextOrImageFader.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

namespace {
template <typename G>
void SetAlpha(const std::vector<engine::Ref<G>>& graphics, float alpha) {
    for (auto& ref : graphics)
        if (G* g = ref.Alive()) g->color.a = alpha;
}
}  // namespace

void TextOrImageFader::FadeOut() {
    bFadingOut = true;
    // Out of sight (no routine runs there): the fade is over at once.
    if (!gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    StartRoutine("Fade", Fade());
}

engine::Routine TextOrImageFader::Fade() {
    float alpha = 1.0f;
    while (true) {
        // Scaled time: the fade halts while the game is paused.
        alpha = std::max(0.0f, alpha - engine::Time::deltaTime() * FadeSpeed);
        SetAlpha(m_Images, alpha);
        SetAlpha(m_Texts, alpha);
        if (alpha <= 0.0f) {
            gameObject()->SetActive(false);
            co_return;
        }
        co_await engine::WaitForEndOfFrame();
    }
}

void TextOrImageFader::Describe(engine::TypeBuilder<TextOrImageFader>& t) {
    t.Field("FadeSpeed", &TextOrImageFader::FadeSpeed)
        .Field("m_Texts", &TextOrImageFader::m_Texts)
        .Field("m_Images", &TextOrImageFader::m_Images)
        .Method("FadeOut", &TextOrImageFader::FadeOut);
}

}  // namespace game
