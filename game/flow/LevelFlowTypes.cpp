/*
 * Enters the level flow's components and the related screen components into the type registry, in
 * one function that receives the registry from its caller.
 */
#include "game/flow/LevelFlowTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/CompletedLevelScript.h"
#include "game/flow/Death.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/KillOnExit.h"
#include "game/flow/TimeManager.h"
#include "game/flow/UIPoitSystemController.h"
#include "game/screens/LevelInfoManager.h"
#include "game/screens/LevelSelected.h"
#include "game/screens/LevelSelectionManager.h"
#include "game/screens/NewLevelSelectManager.h"
#include "game/screens/ResultScreenController.h"
#include "game/screens/UIDifficultyButton.h"

namespace game {

// Register takes the class as a template argument, so a new entry needs its header included above
// as well as a line here. The list does not cover the whole folder: LoadScene, LoadingComponent,
// LevelLoadFade and LevelBalanceManager, for example, are not registered by this function.
void RegisterLevelFlowTypes(engine::TypeRegistry& registry) {
    registry.Register<DynamicDifficultyManager>();
    registry.Register<TimeManager>();
    registry.Register<EnemyCounter>();
    registry.Register<Death>();
    registry.Register<KillOnExit>();
    registry.Register<CompletedLevelScript>();
    registry.Register<UIPoitSystemController>();
    registry.Register<ResultScreenController>();
    registry.Register<UIDifficultyButton>();
    registry.Register<NewLevelSelectManager>();
    registry.Register<LevelSelected>();
    registry.Register<LevelInfoManager>();
    registry.Register<LevelSelectionManager>();
}

}  // namespace game
