/*
 * Turns trigger events on one sensor cell into writes to the bot's detectionArray, at the index
 * Awake parses from the object's name.
 */
#include "game/devtools/GridObjectController.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/devtools/AIPlayer.h"

namespace game {

int GridObjectController::IndexFromName(const std::string& name) {
    constexpr std::string_view prefix = "gridOBJ";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int value = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, value);
    // The whole rest of the name must be a number from 0 to 8: gridOBJ3a fails on end != last,
    // gridOBJ12 on the range, and a bare gridOBJ on the length check above.
    if (error != std::errc() || end != last || value < 0 || value > 8) return -1;
    return value;
}

void GridObjectController::Awake() {
    index = IndexFromName(gameObject()->name);
    if (index < 0) engine::Log::Warning("GridObjectController: '" + gameObject()->name + "' names no cell", this);
}

void GridObjectController::Store(engine::GameObject* seen) {
    // A cell without a valid name records nothing; this also keeps -1 from becoming a huge size_t
    // index below.
    if (index < 0) return;
    // The cell hangs under the pivot, which hangs under the bot.
    engine::Transform* pivot = transform()->parent();
    engine::Transform* owner = pivot ? pivot->parent() : nullptr;
    AIPlayer* bot = owner ? owner->GetComponent<AIPlayer>() : nullptr;
    // Without an AIPlayer exactly two levels up, the event is dropped.
    if (!bot) return;
    bot->detectionArray[static_cast<size_t>(index)] = engine::Ref<engine::GameObject>(seen);
}

void GridObjectController::OnTriggerEnter(engine::Collider* other) { Store(other ? other->gameObject() : nullptr); }

void GridObjectController::OnTriggerExit(engine::Collider*) { Store(nullptr); }

}  // namespace game
