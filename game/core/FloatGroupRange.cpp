#include "game/core/FloatGroupRange.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace game {

float FloatGroupRange::Get() const {
    if (value.empty()) {
        engine::Log::Error("FloatGroupRange.Get: the group has no values");
        return 0.0f;
    }
    return value[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(value.size())))];
}

std::string FloatGroupRange::ToString() const {
    if (Empty()) return "FloatGroupRange with no values";
    std::string text = "FloatGroupRange with values: ";
    for (size_t i = 0; i < value.size(); ++i)
        text += engine::Fmt::Format(i + 1 < value.size() ? "{0}, " : "{0}", value[i]);
    return text;
}

}  // namespace game
