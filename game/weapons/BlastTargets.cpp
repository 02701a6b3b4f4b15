#include "game/weapons/BlastTargets.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerLayers.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"

namespace game {

void BlastTargets::Dispatch(Source source, engine::Collider* layerOf, engine::Collider* target, float amount,
                            engine::Vector3 centre, const engine::Object* context) {
    if (!engine::Object::IsAlive(layerOf)) return;
    engine::GameObject* found = layerOf->gameObject();
    engine::GameObject* struck = engine::Object::IsAlive(target) ? target->gameObject() : nullptr;
    switch (found->layer) {
        case kAppleLayer:
            if (!struck) return;
            appleFall = struck->GetComponent<AppleFall>();
            if (AppleFall* apple = appleFall.Alive()) apple->ApplyDamage(amount);
            return;
        case kPlayerLayer: {
            if (!player) player = found->GetComponent<FPSPlayer>();
            FPSPlayer* p = player.Alive();
            if (source == Source::Explosive) {
                engine::Log::Info(engine::Fmt::Format("<color=green> Handle Player damage -> instance: {0} </color>",
                                                      p ? p->GetName() : std::string("null")),
                                  context);
                engine::Log::Info(
                    engine::Fmt::Format("<color=green> Handle Player damage -> damage: {0} </color>", amount), context);
            }
            if (p) p->ApplyDamage(engine::Mathf::FloatToIntSaturating(amount));
            return;
        }
        case kEnemyLayer:
            if (!struck) return;
            if (source == Source::Explosive) {
                if (auto* stats = struck->GetComponent<Stats>()) stats->Damage(amount, engine::Vector3::zero(), centre);
                return;
            }
            // Mines hurt both kinds of enemy health, as grenades do: the legacy soldier's and the
            // current enemies'.
            characterDamage = struck->GetComponent<CharacterDamage>();
            if (CharacterDamage* soldier = characterDamage.Alive())
                soldier->ApplyDamage(amount, engine::Vector3::zero(), centre);
            if (auto* stats = struck->GetComponent<Stats>()) stats->Damage(amount, engine::Vector3::zero(), centre);
            return;
        case kPropBlastLayer:
            if (!struck) return;
            breakableObject = struck->GetComponent<BreakableObject>();
            if (BreakableObject* breakable = breakableObject.Alive()) breakable->ApplyDamage(amount);
            explosiveObject = struck->GetComponent<ExplosiveObject>();
            if (ExplosiveObject* explosive = explosiveObject.Alive()) explosive->Damage(amount);
            mineExplosion = struck->GetComponent<MineExplosion>();
            if (MineExplosion* mine = mineExplosion.Alive()) mine->ApplyDamage(amount);
            return;
        default:
            return;
    }
}

}  // namespace game
