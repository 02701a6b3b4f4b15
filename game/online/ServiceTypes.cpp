/*
 * Enters the online service components in the engine's type registry through a single function,
 * which takes the registry from its caller and holds no state of its own. The component headers
 * are pulled in here, so ServiceTypes.h needs only a forward declaration of the registry and its
 * includers do not depend on the components.
 */
#include "game/online/ServiceTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/online/ABTest_HordeModeEventRecorder.h"
#include "game/online/AdSettings.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/BrannicAnalyticsIntegration.h"
#include "game/online/EarnAmmoScript.h"
#include "game/online/EtherBlock.h"
#include "game/online/HomeScreen.h"
#include "game/online/InternetChecking.h"
#include "game/online/InternetPing.h"
#include "game/online/LeaderboardManagerGame.h"
#include "game/online/LeaderboardUserDataManager.h"
#include "game/online/LevelAnalytics.h"
#include "game/online/SaveLifeScript.h"
#include "game/online/TransitionAnimationsManager.h"
#include "game/online/TransitionAnimationsManager2.h"
#include "game/online/TransitionPopupManager.h"
#include "game/online/TransitionSaveSystem.h"
#include "game/online/UIRemoveAdsGameplay.h"
#include "game/online/UISaveMe.h"

namespace game {

// A further service component needs its include above and one line here; the registry is borrowed
// for the call and not kept.
void RegisterServiceTypes(engine::TypeRegistry& registry) {
    registry.Register<InternetPing>();
    registry.Register<InternetChecking>();
    registry.Register<AnalyticsManager>();
    registry.Register<LevelAnalytics>();
    registry.Register<BrannicAnalyticsIntegration>();
    registry.Register<ABTest_HordeModeEventRecorder>();
    registry.Register<AdSettings>();
    registry.Register<HomeScreen>();
    registry.Register<SaveLifeScript>();
    registry.Register<UISaveMe>();
    registry.Register<UIRemoveAdsGameplay>();
    registry.Register<EarnAmmoScript>();
    registry.Register<TransitionSaveSystem>();
    // Two separate types in spite of the names: the first counts up rewards, the second swaps
    // canvases.
    registry.Register<TransitionAnimationsManager>();
    registry.Register<TransitionAnimationsManager2>();
    registry.Register<TransitionPopupManager>();
    registry.Register<EtherBlock>();
    registry.Register<LeaderboardManagerGame>();
    registry.Register<LeaderboardUserDataManager>();
}

}  // namespace game
