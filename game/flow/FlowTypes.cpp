/*
 * Component types of the scene flow and the screens are entered into the registry passed in, some
 * directly and the rest through group functions that receive the same registry. The work is one
 * straight pass without conditions, and no state is kept here.
 */
#include "game/flow/FlowTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/MainRoadTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/TextOrImageFader.h"
#include "game/flow/TutorialManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/screens/PauseManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/SettingsManager.h"
#include "game/screens/UIDifficultySelection.h"
#include "game/screens/UIMenu.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "game/flow/LevelFlowTypes.h"
#include "game/screens/SmallScreenTypes.h"
#include "game/screens/ShopTypes.h"
#include "game/flow/TutorialTypes.h"
#include "game/flow/LevelBalanceManager.h"
#include "game/flow/CinematicManager.h"
#include "game/flow/LoadingComponent.h"
#include "game/flow/ABTest_HordeModeManager.h"

namespace game {

// A new component has to be added here or in one of the group functions, or scenes and calls by
// name will not know it. One registered directly also needs its header included above.
void RegisterFlowTypes(engine::TypeRegistry& registry) {
    registry.Register<UIManager>();
    registry.Register<UILoading>();
    registry.Register<PointSystemManager>();
    registry.Register<TutorialManager>();
    registry.Register<TextOrImageFader>();
    registry.Register<UIMenu>();
    registry.Register<UIWeaponUpgradeScreen>();
    registry.Register<UIDifficultySelection>();
    registry.Register<SettingsManager>();
    registry.Register<PauseManager>();
    registry.Register<RateUsManager>();
    // The group functions name their own types, so this code needs only their declarations, not
    // the classes they cover.
    RegisterMainRoadTypes(registry);
    RegisterLevelFlowTypes(registry);
    RegisterSmallScreenTypes(registry);
    RegisterShopTypes(registry);
    RegisterTutorialTypes(registry);
    registry.Register<LevelBalanceManager>();
    registry.Register<CinematicManager>();
    registry.Register<LoadingComponent>();
    registry.Register<ABTest_HordeModeManager>();
}

}  // namespace game
