#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Lists the vehicles placed under it: its direct children, except the "WayPoints" holder.
class FindAllVehicles : public engine::MonoBehaviour {
    VANTREL_TYPE(FindAllVehicles, engine::MonoBehaviour)

    static inline engine::Ref<FindAllVehicles> instance;

    std::vector<engine::Ref<engine::GameObject>> vehicles;

private:
    void Awake() override;
};

}  // namespace game
