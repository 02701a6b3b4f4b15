#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Kept on the object "PlayerAIPersistent"; the bot looks it up and holds the reference. Nothing
/// reads or writes the lists yet.
class AIPlayerPersistent : public engine::MonoBehaviour {
    VANTREL_TYPE(AIPlayerPersistent, engine::MonoBehaviour)

    static inline engine::Ref<AIPlayerPersistent> Instance;

    std::vector<engine::Vector3> ammoItemPositions;
    std::vector<engine::Vector3> weaponItemPositions;

    static void Describe(engine::TypeBuilder<AIPlayerPersistent>& t) {
        t.Field("ammoItemPositions", &AIPlayerPersistent::ammoItemPositions)
            .Field("weaponItemPositions", &AIPlayerPersistent::weaponItemPositions);
    }
};

}  // namespace game
