/*
 * Hands the online component types to the engine's type registry, in a single function meant to be
 * called with the registry that the scenes will use. The function keeps no state of its own. A new
 * online component needs its header included above and a line of its own below.
 */
#include "game/online/OnlineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/DayChecker.h"
#include "game/online/FortuneWheel/GameController.h"
#include "game/online/PlayfabGameController.h"
#include "game/online/PlayfabManager.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/TimeManger.h"
#include "game/online/MainScriptTavroWallet.h"
#include "game/online/ZBDLoginController.h"
#include "game/online/mithdraw.h"
#include "game/online/ServiceTypes.h"
#include "game/online/LeaderboardManager.h"
#include "game/online/MainMenuLeaderboard.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/RedeemPanelController.h"
#include "game/online/WalletRecords.h"
#include "game/online/fetchBalance.h"
#include "game/online/OpenUrl.h"
#include "game/online/Roulette.h"
#include "game/online/ReferralCodeDemo.h"
#include "game/online/ShareManager.h"

namespace game {

// Register takes the class as its template argument, so the full class definition has to be
// visible here; a forward declaration would not do.
void RegisterOnlineTypes(engine::TypeRegistry& registry) {
    registry.Register<AllLeaderboardsManager>();
    registry.Register<PlayfabGameController>();
    registry.Register<PlayfabManager>();
    registry.Register<TimeManger>();
    registry.Register<TimeCashOutMnager>();
    registry.Register<DayChecker>();
    registry.Register<ZBDLoginController>();
    registry.Register<FireBaseDatabaseController>();
    registry.Register<MainScriptTavroWallet>();
    registry.Register<mithdraw>();
    // Adds a further group of types through its own function, so those types need no line here.
    RegisterServiceTypes(registry);
    // The qualifier is part of the C++ name and picks the wheel's GameController.
    registry.Register<FortuneWheel::GameController>();
    registry.Register<FortuneWheel::PieceObject>();
    registry.Register<FortuneWheel::Stopper>();
    registry.Register<FortuneWheel::UIProfileController>();
    registry.Register<LeaderboardPlayerContainer>();
    registry.Register<MyLeaderboardManager>();
    registry.Register<LeaderboardManager>();
    registry.Register<fetchBalance>();
    registry.Register<MainMenuLeaderboard>();
    registry.Register<RedeemPanelController>();
    registry.Register<CryptoTavroManager>();
    registry.Register<ReferralCodeDemo>();
    registry.Register<ShareManager>();
    registry.Register<socioshare>();
    registry.Register<OpenUrl>();
    registry.Register<Roulette>();
}

}  // namespace game
