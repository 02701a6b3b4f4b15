/*
 * Registers the component and settings types of the game's core layer with the engine's type
 * registry. It holds a single function that makes one Register call per type, with the C++ type as
 * the template argument, and the results stay in the registry the caller passed in.
 */
#include "game/core/CoreTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/AutoAndroidOff.h"
#include "game/core/DelegateDispatcher.h"
#include "game/core/FindAllVehicles.h"
#include "game/core/Finder.h"
#include "game/core/GameCamera.h"
#include "game/core/GamePauseTool.h"
#include "game/core/IOSAppSettings.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/MasterVolume.h"
#include "game/core/OnEnableScript.h"
#include "game/core/OnEnableScriptLeaderboard.h"
#include "game/core/OnTriggerEnterMessage.h"
#include "game/core/Rotate.h"
#include "game/core/RotateAroundTarget2.h"
#include "game/core/RotateLevels.h"
#include "game/core/Spin.h"
#include "game/core/StudioSettings.h"
#include "game/core/SwitcherSettings.h"
#include "game/core/ThirdPersonCamera.h"
#include "game/core/TimedObjectDestructor.h"
#include "game/core/ZbufferFix.h"
#include "game/core/_UIParticleSpawner.h"
#include "game/core/fireParticleFX.h"
#include "game/core/iOSGameObjectEnabler.h"
#include "game/core/starFxController.h"
#include "game/core/timedDeactivate.h"
#include "game/core/toggleControls.h"

namespace game {

// The function keeps no state of its own, so each call makes the same registrations again on the
// registry it is given. A type added to this layer needs both its header included above and a line
// here; leaving out the line still compiles, and the type is then simply not registered by this
// function.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
    registry.Register<Locator>();
    registry.Register<Finder>();
    registry.Register<LaunchController>();
    registry.Register<GameCamera>();

    registry.Register<StudioSettings>();
    registry.Register<SwitcherSettings>();
    registry.Register<IOSAppSettings>();

    registry.Register<OnEnableScript>();
    registry.Register<OnEnableScriptLeaderboard>();
    registry.Register<OnTriggerEnterMessage>();
    registry.Register<DelegateDispatcher>();
    registry.Register<Rotate>();
    registry.Register<RotateAroundTarget2>();
    registry.Register<RotateLevels>();
    registry.Register<Spin>();
    registry.Register<ThirdPersonCamera>();
    registry.Register<ZbufferFix>();
    registry.Register<_UIParticleSpawner>();
    registry.Register<fireParticleFX>();
    registry.Register<iOSGameObjectEnabler>();
    registry.Register<timedDeactivate>();
    registry.Register<TimedObjectDestructor>();
    registry.Register<FindAllVehicles>();
    registry.Register<starFxController>();
    registry.Register<toggleControls>();
    registry.Register<MasterVolume>();
    // This class has no behaviour, but scenes contain it, so it is registered like the others.
    registry.Register<AutoAndroidOff>();
    registry.Register<GamePauseTool>();
}

}  // namespace game
