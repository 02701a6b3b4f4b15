#pragma once
#include "engine/system/Application.h"  // was declared here; kept for its users

namespace engine {

/// The engine clock. Scaled values follow the time scale; unscaled ones do not. In a fixed step,
/// deltaTime reads the fixed step length.
class Time {
public:
    static float time();
    static float deltaTime();
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float fixedTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static int frameCount();
    static float timeScale();
    /// Negative values are refused (logged) and leave the scale as it was.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static bool inFixedTimeStep();
};

}  // namespace engine
