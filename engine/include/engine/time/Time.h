#pragma once
#include <string_view>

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

/// Application-level state and flags.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying() { return true; }
    static bool isMobilePlatform();
    static void SetMobilePlatform(bool mobile);
    /// Asks the main loop to stop after this frame; the loop then raises OnApplicationQuit
    /// (Engine::Quit), as the engine's end does at the latest.
    static void Quit();
    static bool QuitRequested();
    static bool runInBackground;
    static std::string_view platformName();
};

}  // namespace engine
