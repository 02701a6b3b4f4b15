#include "game/core/FloatRange.h"

#include "engine/core/Format.h"
#include "engine/math/Random.h"

namespace game {

float FloatRange::Get() const { return engine::Random::Range(min, max); }

std::string FloatRange::ToString() const {
    return engine::Fmt::Format("[FloatRange: Min={0}, Max={1}]", min, max);
}

}  // namespace game
