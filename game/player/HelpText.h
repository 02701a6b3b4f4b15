#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/player/LogOnce.h"
#include "game/player/ScreenReadout.h"

namespace game {

/// The help line the player brings into a level: "Press F1 for controls" until the player has
/// moved and a few seconds have passed, then it fades out; after the fade, or after the first
/// press of the help key, the key shows and hides the list of controls.
class HelpText : public ScreenReadout {
    VANTREL_TYPE(HelpText, ScreenReadout)

    static constexpr const char* kHint = "Press F1 for controls";
    static const char* const kControls;

    bool helpTextState = true;
    bool helpTextEnabled = false;
    /// Game time from which the first fade is counted.
    float startTime = 0.0f;
    /// The hint has not yet been replaced by the list of controls.
    bool initialHide = true;
    /// The player has not yet moved (nor pressed the key).
    bool moveState = true;
    bool F1pressed = false;
    /// The hint's fade has finished.
    bool fadeState = false;
    float moveTime = 0.0f;
    /// Seconds after `startTime` before the hint may fade.
    float fadeTime = 5.0f;
    engine::Ref<engine::GameObject> playerObj;

    HelpText() { fontScale = 0.029f; }

    static void Describe(engine::TypeBuilder<HelpText>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
