/*
 * Wraps one row's three labels in pairs of getters and setters, with the label text as the only
 * storage. An unwired label reads as empty and ignores writes, so code that fills a board need not
 * test each one. No method here switches the prize marker; that is left to the code using the row.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace game {

/// One row of the backend tournament board.
class LeaderboardPlayerContainer : public engine::MonoBehaviour {
    VANTREL_TYPE(LeaderboardPlayerContainer, engine::MonoBehaviour)

    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> scoreText;
    /// The first place's marker.
    engine::Ref<engine::GameObject> prize;

    // Returns what the label shows at that moment, as text; no separate value is kept.
    std::string rank() const { return rankText ? rankText->text : std::string(); }
    void rank(const std::string& v) { Set(rankText, v); }
    std::string userName() const { return nameText ? nameText->text : std::string(); }
    void userName(const std::string& v) { Set(nameText, v); }
    std::string score() const { return scoreText ? scoreText->text : std::string(); }
    void score(const std::string& v) { Set(scoreText, v); }

    static void Describe(engine::TypeBuilder<LeaderboardPlayerContainer>& t) {
        t.Field("rankText", &LeaderboardPlayerContainer::rankText)
            .Field("nameText", &LeaderboardPlayerContainer::nameText)
            .Field("scoreText", &LeaderboardPlayerContainer::scoreText)
            .Field("prize", &LeaderboardPlayerContainer::prize);
    }

private:
    // Shared by the three setters. With no label the text is dropped, so a later read gives an
    // empty string, not v.
    static void Set(engine::Ref<engine::Text>& label, const std::string& v) {
        if (label) label->text = v;
    }
};

}  // namespace game
