#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/IPopup.h"

namespace game {

/// The six-level leaderboard popup; a back-key popup.
class AllLeaderboardsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(AllLeaderboardsManager, engine::MonoBehaviour)

    /// The last one started.
    static inline engine::Ref<AllLeaderboardsManager> _ALM;

    void OpenAllLeaderboard();
    void CloseAllLeaderboard();
    void RemovePopup() override { CloseAllLeaderboard(); }

    static void Describe(engine::TypeBuilder<AllLeaderboardsManager>& t) {
        t.Method("OpenAllLeaderboard", &AllLeaderboardsManager::OpenAllLeaderboard)
            .Method("CloseAllLeaderboard", &AllLeaderboardsManager::CloseAllLeaderboard);
    }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
