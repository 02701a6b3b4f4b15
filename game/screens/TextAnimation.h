#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// A typewriter: the label's text appears one character at a time, at most one per frame.
class TextAnimation : public engine::MonoBehaviour {
    VANTREL_TYPE(TextAnimation, engine::MonoBehaviour)

    /// Seconds of game time between characters.
    float delayBetweenCharacters = 0.05f;
    /// The canvas label, else the label of the text-rendering package (our labels are engine
    /// texts, so both are texts).
    engine::Ref<engine::Text> textComponent;
    engine::Ref<engine::Text> textmeshComponent;
    std::string fullText;
    std::string currentText;
    float timeElapsed = 0.0f;
    /// Byte offset of the next character in `fullText`.
    int characterIndex = 0;

    static void Describe(engine::TypeBuilder<TextAnimation>& t);

private:
    void Start() override;
    void Update() override;
    engine::Text* Label() const;
};

}  // namespace game
