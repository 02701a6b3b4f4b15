#include "game/core/FindAllVehicles.h"

namespace game {

void FindAllVehicles::Awake() {
    instance = engine::Ref<FindAllVehicles>(this);
    vehicles.clear();
    for (engine::Transform* child : transform()->Children()) {
        engine::GameObject* g = child->gameObject();
        if (g->name != "WayPoints") vehicles.emplace_back(g);
    }
}

}  // namespace game
