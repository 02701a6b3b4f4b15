#include "game/online/OnlineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/DayChecker.h"
#include "game/online/FortuneWheel/GameController.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/TimeManger.h"
#include "game/online/MainScriptTavroWallet.h"
#include "game/online/ZBDLoginController.h"
#include "game/online/mithdraw.h"
#include "game/online/ServiceTypes.h"

namespace game {

void RegisterOnlineTypes(engine::TypeRegistry& registry) {
    registry.Register<AllLeaderboardsManager>();
    registry.Register<PlayfabGameController>();
    registry.Register<TimeManger>();
    registry.Register<TimeCashOutMnager>();
    registry.Register<DayChecker>();
    registry.Register<ZBDLoginController>();
    registry.Register<FireBaseDatabaseController>();
    registry.Register<MainScriptTavroWallet>();
    registry.Register<mithdraw>();
    RegisterServiceTypes(registry);
    registry.Register<FortuneWheel::GameController>();
    registry.Register<FortuneWheel::PieceObject>();
}

}  // namespace game
