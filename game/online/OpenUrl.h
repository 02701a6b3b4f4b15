#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class PlayfabGameController;

/// A link button; a rewarding link earns its points once, when the server books the visit.
class OpenUrl : public engine::MonoBehaviour {
    VANTREL_TYPE(OpenUrl, engine::MonoBehaviour)

    /// The page to open; also its preference key.
    std::string url;
    bool isRewarding = false;
    bool isVisiting = false;
    engine::Ref<engine::GameObject> checkImage;
    engine::Ref<PlayfabGameController> playfabGameController;

    void VisitUrl();

    static void Describe(engine::TypeBuilder<OpenUrl>& t);

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void MarkDone(bool done);

    bool asking = false;
};

}  // namespace game
