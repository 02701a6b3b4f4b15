#pragma once
// The engine a shipped mission level needs: its HUD and flow, the online services every scene
// carries, scene loading and the video player of the level-six cinematic.
#include "engine/EngineSetup.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "enemies/EnemyRig.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"

namespace testing_support {

class MissionFixture : public EnemyFixture {
protected:
    MissionFixture() {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
    }
    void SetUp() override {
        engine::InstallSceneManagement(*engine);
        engine::InstallVideo(*engine);
    }
};

}  // namespace testing_support
