#pragma once
#include "engine/math/Color.h"

namespace game {

/// The screen fade that reloads the level, on a freshly spawned fade object.
class ILevelFade {
public:
    virtual ~ILevelFade() = default;
    /// With black, 2 and false: fades to black over 2 s, then reloads the current scene.
    virtual void FadeAndLoadLevel(engine::Color color, float fadeLength, bool fadeIn) = 0;
};

}  // namespace game
