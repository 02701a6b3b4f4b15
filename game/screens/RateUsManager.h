#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/IPopup.h"

namespace game {

/// The rate-us popup; a back-key popup whose closing returns to a level select.
class RateUsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(RateUsManager, engine::MonoBehaviour)

    /// Hides the popup and loads the map of the level just played.
    void Close();
    void RemovePopup() override { Close(); }

    static void Describe(engine::TypeBuilder<RateUsManager>& t) { t.Method("Close", &RateUsManager::Close); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
