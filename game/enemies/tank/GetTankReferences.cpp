/*
 * Links the tank's components to the player and the cube manager in one pass, when
 * SetTankReferences is called. It does not run by itself at start, and the player must already be
 * registered in the locator by then. Each link is made only when both of its ends were found;
 * otherwise the field keeps its earlier value.
 */
#include "game/enemies/tank/GetTankReferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/enemies/tank/GetVelocity.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/CubePickupManager.h"

namespace game {

void GetTankReferences::Describe(engine::TypeBuilder<GetTankReferences>& t) {
    t.Method("SetTankReferences", &GetTankReferences::SetTankReferences);
}

void GetTankReferences::SetTankReferences() {
    _gv = GetComponent<GetVelocity>();
    // The tank is found by child order alone, so putting another child before it breaks the
    // lookup. With fewer than two children both tank references become null.
    engine::GameObject* tank = transform()->childCount() > 1 ? transform()->GetChild(1)->gameObject() : nullptr;
    _tsc = tank ? tank->GetComponent<TankStateController>() : nullptr;
    _taic = tank ? tank->GetComponent<TankAIController>() : nullptr;
    engine::Log::Info("Setting Tank References", this);
    int index = 0;
    // This loop only logs; it does not choose the player.
    for (engine::GameObject* tagged : engine::GameObject::FindGameObjectsWithTag("Player"))
        engine::Log::Info(engine::Fmt::Format("name: {0}, index: {1}", tagged->name, index++), this);
    // Tagged objects come in no defined order: the player is the one the locator knows.
    FPSPlayer* player = Locator::Get<FPSPlayer>();
    engine::GameObject* playerObject = player ? player->gameObject() : nullptr;
    auto* body = playerObject ? playerObject->GetComponent<engine::Rigidbody>() : nullptr;
    // The error branch also covers a player that is absent or has no Rigidbody.
    if (GetVelocity* gv = _gv.Alive(); gv && body)
        gv->player = body;
    else
        engine::Log::Error("GetVelocity component not found", this);
    if (TankStateController* tsc = _tsc.Alive(); tsc && playerObject)
        tsc->player = playerObject;
    else
        engine::Log::Error("TankStateController component not found", this);
    // Found by object name, so renaming that object breaks this link; TankAIController::Start then
    // falls back to the locator if the field is still empty.
    engine::GameObject* cubes = engine::GameObject::Find("CubePickupManager");
    CubePickupManager* manager = cubes ? cubes->GetComponent<CubePickupManager>() : nullptr;
    if (TankAIController* taic = _taic.Alive(); taic && manager)
        taic->CubeManager = manager;
    else
        engine::Log::Error("Tank AI Controller component not found", this);
}

}  // namespace game
