/*
 * Reads and changes the clock of the current engine. Each call fetches the clock anew through C(),
 * so the values follow whichever engine is current.
 */
#include "engine/time/Time.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {
Engine::Clock& C() { return Engine::Current().clock(); }
}  // namespace

// Inside a fixed step this reports the fixed clock, and deltaTime does the same, so shared code
// works in both kinds of update.
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::smoothDeltaTime() { return C().smoothDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
// A refused value leaves the previous step length in place.
void Time::SetFixedDeltaTime(float dt) {
    if (dt <= 0) {
        Log::Error("fixedDeltaTime must be positive");
        return;
    }
    C().fixedDeltaTime = dt;
}
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
// Reads the same clock field as unscaledTime, so the two agree.
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
float Time::timeSinceLevelLoad() { return static_cast<float>(C().time - C().levelLoadTime); }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too; zero is allowed.
    if (!(scale >= 0.0f)) {
        Log::Error("Time scale must be 0 or more");
        return;
    }
    C().timeScale = scale;
}
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
