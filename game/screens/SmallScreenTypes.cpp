/*
 * Passes the small screens' behaviours to the type registry given by the caller, one Register call
 * for each class, with no state kept between calls; a class added to this group needs both its
 * include and its line below.
 */
#include "game/screens/SmallScreenTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/BuyGun.h"
#include "game/screens/DailyRewardManager.h"
#include "game/screens/GuiTemp.h"
#include "game/screens/MovingElevator.h"
#include "game/screens/MovingPlatform.h"
#include "game/screens/PingPongScaler.h"
#include "game/screens/PlayAnimation.h"
#include "game/screens/PlayAudio.h"
#include "game/screens/SineScaler.h"
#include "game/screens/StaminaCanvasFix.h"
#include "game/screens/TextAnimation.h"
#include "game/screens/TextScalingMenuScript.h"
#include "game/screens/TextScalingScript.h"

namespace game {

void RegisterSmallScreenTypes(engine::TypeRegistry& registry) {
    registry.Register<DailyRewardManager>();
    registry.Register<PlayAnimation>();
    registry.Register<GuiTemp>();
    registry.Register<BuyGun>();
    registry.Register<SineScaler>();
    registry.Register<PingPongScaler>();
    registry.Register<TextAnimation>();
    registry.Register<TextScalingScript>();
    registry.Register<PlayAudio>();
    registry.Register<MovingElevator>();
    registry.Register<MovingPlatform>();
    // This type and TextScalingMenuScript have no behaviour of their own, but scenes still carry
    // them, so their registrations have to stay.
    registry.Register<StaminaCanvasFix>();
    registry.Register<TextScalingMenuScript>();
}

}  // namespace game
