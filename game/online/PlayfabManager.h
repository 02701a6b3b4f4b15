#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A stand-alone backend login: once before its first frame, the device's login (the account made
/// when there is none), with no extra info asked for.
class PlayfabManager : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayfabManager, engine::MonoBehaviour)

    void GetUserInternalData() {}

    static void Describe(engine::TypeBuilder<PlayfabManager>& t) {
        t.Method("GetUserInternalData", &PlayfabManager::GetUserInternalData);
    }

private:
    void Start() override;
};

}  // namespace game
