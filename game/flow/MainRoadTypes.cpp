/*
 * Enters a fixed set of flow and screen component classes in the type registry it is given, one
 * Register call per class, and keeps no state of its own.
 */
#include "game/flow/MainRoadTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/flow/BalanceCentral.h"
#include "game/flow/LevelLoadFade.h"
#include "game/flow/LoadScene.h"
#include "game/flow/LogoChangerScript.h"
#include "game/flow/UIFader.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UIInformationManager.h"
#include "game/screens/PauseOpener.h"
#include "game/screens/SensitivityPercentage.h"
#include "game/screens/TextureManager.h"
#include "game/screens/Toast.h"
#include "game/screens/UIPrivacyPolicy.h"
#include "game/screens/WeaponImageSwap.h"

namespace game {

// Register is a member template, so the full definition of the registry has to be included here,
// while the header gets by with a forward declaration. LoadLevelAdditive, ToastUI and
// ToggleUIButton are examples of classes without a header of their own name; they come in through
// the includes above.
void RegisterMainRoadTypes(engine::TypeRegistry& registry) {
    registry.Register<UIGamePlay>();
    registry.Register<UIInformationManager>();
    registry.Register<LevelLoadFade>();
    registry.Register<UIFader>();
    registry.Register<LogoChangerScript>();
    registry.Register<LoadScene>();
    registry.Register<LoadLevelAdditive>();
    registry.Register<BalanceCentral>();
    registry.Register<LoadBalanceSettings>();
    registry.Register<WeaponImageSwap>();
    registry.Register<SensitivityPercentage>();
    registry.Register<UIPrivacyPolicy>();
    registry.Register<NewPrivacyPolicyController>();
    registry.Register<Toast>();
    registry.Register<ToastUIController>();
    registry.Register<ToastUI>();
    registry.Register<TextureManager>();
    registry.Register<ToggleUIButton>();
    registry.Register<PauseOpener>();
}

}  // namespace game
