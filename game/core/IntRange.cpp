#include "game/core/IntRange.h"

#include "engine/math/Random.h"

namespace game {

int IntRange::Get() const { return engine::Random::Range(min, max); }

}  // namespace game
