/*
 * Copies an enemy health component's settings into a plain value object and writes them back to
 * the same or another component. Capture overwrites every member and Paste writes every member
 * out, with Fields listing the same six by name.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/CharacterDamage.h"

namespace game {

/// The legacy enemy health.
class CharacterDamageProxy : public ProxyOf<CharacterDamageProxy, CharacterDamage> {
public:
    static constexpr const char* kClassName = "CharacterDamageProxy";

    float hitPoints = 100.0f;
    // A reference rather than a plain value, so it passes through AssetReference in both
    // directions while the other five members are simple assignments.
    AssetReference deadReplacement;
    int EnemyCounters = 0;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"hitPoints", &CharacterDamageProxy::hitPoints},
                               std::pair{"deadReplacement", &CharacterDamageProxy::deadReplacement},
                               std::pair{"EnemyCounters", &CharacterDamageProxy::EnemyCounters},
                               std::pair{"notParent", &CharacterDamageProxy::notParent},
                               std::pair{"removeBody", &CharacterDamageProxy::removeBody},
                               std::pair{"bodyStayTime", &CharacterDamageProxy::bodyStayTime});
    }
    void Capture(CharacterDamage& c) {
        hitPoints = c.hitPoints;
        // Goes through Alive() so that the reference is built from the object as it is now, not
        // from the component's own handle.
        deadReplacement = AssetReference(c.deadReplacement.Alive());
        EnemyCounters = c.EnemyCounters;
        notParent = c.notParent;
        removeBody = c.removeBody;
        bodyStayTime = c.bodyStayTime;
    }
    void Paste(CharacterDamage& c) const {
        c.hitPoints = hitPoints;
        deadReplacement.PasteInto(c.deadReplacement, "the dead replacement");
        c.EnemyCounters = EnemyCounters;
        c.notParent = notParent;
        c.removeBody = removeBody;
        c.bodyStayTime = bodyStayTime;
    }
};

}  // namespace game
