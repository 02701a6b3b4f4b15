/*
 * Passes blast damage to whatever component suits the struck object's physics layer, and places
 * the blast's visual effect. Dispatch takes two colliders: one decides the layer, the other names
 * the object that is damaged, except for the player. The component references are members that
 * successive calls overwrite, apart from the player, which is kept once found. ShowEffect is
 * static and uses none of that state.
 */
#include "game/weapons/BlastTargets.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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
    // Either collider may already be destroyed. Without `layerOf` there is no layer to go by;
    // without `target` the player can still be hurt, so `struck` is checked per case.
    if (!engine::Object::IsAlive(layerOf)) return;
    engine::GameObject* found = layerOf->gameObject();
    engine::GameObject* struck = engine::Object::IsAlive(target) ? target->gameObject() : nullptr;
    switch (found->layer) {
        case kAppleLayer:
            if (!struck) return;
            // The result is stored even when nothing is found, so a component from an earlier
            // blast is not hit again.
            appleFall = struck->GetComponent<AppleFall>();
            if (AppleFall* apple = appleFall.Alive()) apple->ApplyDamage(amount);
            return;
        case kPlayerLayer: {
            // Looked up only while the reference is empty; later blasts reuse the same player.
            if (!player) player = found->GetComponent<FPSPlayer>();
            FPSPlayer* p = player.Alive();
            if (source == Source::Explosive) {
                engine::Log::Info(engine::Fmt::Format("<color=green> Handle Player damage -> instance: {0} </color>",
                                                      p ? p->GetName() : std::string("null")),
                                  context);
                engine::Log::Info(
                    engine::Fmt::Format("<color=green> Handle Player damage -> damage: {0} </color>", amount), context);
            }
            // Player damage is a whole number. A plain cast of a float beyond int's range would be
            // undefined, hence the saturating conversion.
            if (p) p->ApplyDamage(engine::Mathf::FloatToIntSaturating(amount));
            return;
        }
        case kEnemyLayer:
            if (!struck) return;
            if (source == Source::Explosive) {
                // Explosive props reach only Stats and return before the CharacterDamage lookup
                // that mines go on to. The zero vector means no direction is supplied, just the
                // blast's centre.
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
            // A prop may carry its blast collider on a child (beside the one the player shoots).
            if (!struck) return;
            breakableObject = struck->GetComponentInParent<BreakableObject>();
            if (BreakableObject* breakable = breakableObject.Alive()) breakable->ApplyDamage(amount);
            // The three lookups are independent, so one prop can take damage through several
            // components. This is also how a blast reaches other explosives and mines.
            explosiveObject = struck->GetComponentInParent<ExplosiveObject>();
            if (ExplosiveObject* explosive = explosiveObject.Alive()) explosive->Damage(amount);
            mineExplosion = struck->GetComponentInParent<MineExplosion>();
            if (MineExplosion* mine = mineExplosion.Alive()) mine->ApplyDamage(amount);
            return;
        default:
            return;
    }
}

void BlastTargets::ShowEffect(engine::Transform* effect, engine::Vector3 base, float height, float shockwaveHeight) {
    if (!effect) return;
    effect->SetParent(nullptr);
    // The parent moves before its children, since moving it afterwards would shift them off the
    // positions set below.
    effect->SetPosition(base);
    // Children are placed from `base`, losing any sideways offset. With base height 2, `height`
    // 0.5 and `shockwaveHeight` 0.1, "Shockwave" sits at 2.1 and the others at 2.5.
    for (engine::Transform* child : effect->Children())
        child->SetPosition(base + engine::Vector3(0, child->gameObject()->name == "Shockwave" ? shockwaveHeight : height, 0));
    // Activated last, so the effect wakes already in place.
    effect->gameObject()->SetActive(true);
}

}  // namespace game
