/*
 * What enters the trigger is sorted by tag: an enemy is sent "Die", the player gets the popup.
 * OpenSaveMe is static and uses no trigger state.
 */
#include "game/flow/Death.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/Locator.h"
#include "game/player/FPSPlayer.h"
#include "game/player/IPlayerHud.h"
#include "game/player/ISaveLife.h"

namespace game {

bool Death::OpenSaveMe() {
    IPlayerHud* hud = IPlayerHud::FromLocator();
    engine::GameObject* popup = hud ? hud->SaveMe() : nullptr;
    if (!popup) return false;
    // The fall is noted before the popup shows, so its continue already knows of it; without that
    // button the popup still opens.
    if (ISaveLife* save = hud->SaveLifeButton())
        save->FallingDown();
    else
        engine::Log::Error("Death: the UI root has no save-me continue; a continue leaves the player falling");
    popup->SetActive(true);
    return true;
}

void Death::Start() { player = Locator::Get<FPSPlayer>(); }

void Death::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* object = other ? other->gameObject() : nullptr;
    if (!object) return;
    if (object->CompareTag("Enemy")) {
        object->SendMessage("Die");
    } else if (object->CompareTag("Player") && player && OpenSaveMe()) {
        engine::Log::Info("<color=blue> Save popup actived it due to falling </color>", other);
    }
}

}  // namespace game
