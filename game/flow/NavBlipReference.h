#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// On each radar blip: its target and whether it stays on the rim when out of range.
class NavBlipReference : public engine::MonoBehaviour {
    VANTREL_TYPE(NavBlipReference, engine::MonoBehaviour)

    bool m_EdgeMode = false;
    engine::Ref<engine::Transform> m_NavBlipReference;

    static void Describe(engine::TypeBuilder<NavBlipReference>& t) {
        t.Field("m_EdgeMode", &NavBlipReference::m_EdgeMode)
            .Field("m_NavBlipReference", &NavBlipReference::m_NavBlipReference);
    }
};

}  // namespace game
