/*
 * Reveals a label's text bit by bit. Start moves the whole text into fullText and empties the
 * label; Update then copies one character at a time into currentText and shows that.
 * characterIndex and currentText advance together, so they must be changed together.
 */
#include "game/screens/TextAnimation.h"

#include "engine/time/Time.h"

namespace game {

engine::Text* TextAnimation::Label() const {
    if (engine::Text* text = textComponent.Alive()) return text;
    return textmeshComponent.Alive();
}

void TextAnimation::Start() {
    if (engine::Text* label = Label()) {
        fullText = label->text;
        label->text.clear();
    }
}

void TextAnimation::Update() {
    engine::Text* label = Label();
    // An empty text ends here too, since both strings are then empty.
    if (!label || currentText == fullText) return;
    // The text may have been changed from outside; never read past its end.
    if (characterIndex < 0 || static_cast<size_t>(characterIndex) >= fullText.size()) return;
    timeElapsed += engine::Time::deltaTime();
    if (timeElapsed <= delayBetweenCharacters) return;
    // The surplus is dropped, not carried over: with a delay of 0.05 and frames of 0.02 seconds, a
    // character appears every 0.06 seconds.
    timeElapsed = 0.0f;
    // One whole UTF-8 character, never half of one.
    size_t end = static_cast<size_t>(characterIndex) + 1;
    while (end < fullText.size() && (static_cast<unsigned char>(fullText[end]) & 0xC0) == 0x80) ++end;
    // For "é!" the first step copies bytes 0 and 1 and the index becomes 2; the next copies "!".
    currentText.append(fullText, static_cast<size_t>(characterIndex),
                       end - static_cast<size_t>(characterIndex));
    characterIndex = static_cast<int>(end);
    label->text = currentText;
}

void TextAnimation::Describe(engine::TypeBuilder<TextAnimation>& t) {
    t.Field("delayBetweenCharacters", &TextAnimation::delayBetweenCharacters)
        .Field("textComponent", &TextAnimation::textComponent)
        .Field("textmeshComponent", &TextAnimation::textmeshComponent)
        .Field("fullText", &TextAnimation::fullText)
        .Field("currentText", &TextAnimation::currentText)
        .Field("timeElapsed", &TextAnimation::timeElapsed)
        .Field("characterIndex", &TextAnimation::characterIndex);
}

}  // namespace game
