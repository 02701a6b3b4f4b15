#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class UIManager;

/// The comic slide show: pages shown panel by panel with music, then "Level1" loads behind the
/// loading overlay.
class ComicController : public engine::MonoBehaviour {
    VANTREL_TYPE(ComicController, engine::MonoBehaviour)

    /// From the locator when unset.
    engine::Ref<UIManager> managerUI;
    /// This object's own animator; its "endComics" flag is set after each page.
    engine::Ref<engine::Animator> m_Anim;
    /// Seconds (scaled) each panel stays before the next one.
    float m_TimeBetweenSlides = 1.0f;
    engine::Ref<engine::AudioSource> m_Music;
    /// texts[i] goes into the first text found in m_Comics[i] or its children.
    std::vector<std::string> texts;
    /// Objects each with a text and an animator (flag "endFrame" after each page).
    std::vector<engine::Ref<engine::GameObject>> m_Comics;
    /// The pages; their children are the panels, in order.
    std::vector<engine::Ref<engine::GameObject>> m_ComicImages;

    /// The end of the show: hides it and every panel, then loads "Level1" when the root exists.
    void changeLevel();

    static void Describe(engine::TypeBuilder<ComicController>& t);

private:
    void OnEnable() override;
    engine::Routine Slides();
    void SetFlag(engine::GameObject* object, const char* flag);

    LogOnce missing;
};

}  // namespace game
