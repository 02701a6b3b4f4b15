/*
 * Gives scripts their routines and delayed calls by forwarding to the current Engine with `this`
 * as the owner. No timers or routines are kept here; the engine holds that state. Each call checks
 * for a current engine first and does nothing, or returns an empty value, when there is none.
 * Where the engine takes a name pointer, null stands for all names.
 */
#include "engine/scene/MonoBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The engine's routines and pending invokes refer to this object, so they are dropped before it
// goes. The engine may itself be gone already, hence the check.
MonoBehaviour::~MonoBehaviour() {
    if (Engine::HasCurrent()) {
        Engine::Current().StopRoutines(this, nullptr);
        Engine::Current().CancelInvokes(this, nullptr);
    }
}

RoutineId MonoBehaviour::StartRoutine(const std::string& name, Routine routine) {
    if (!Engine::HasCurrent() || IsDestroyed()) return {};
    // Starting on an inactive object is refused with an error, whereas a destroyed script or a
    // missing engine gives the empty id without a message.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Routine '" + name + "' couldn't be started because the game object '" + GetName() +
                       "' is inactive!",
                   this);
        return {};
    }
    return Engine::Current().StartRoutine(this, name, std::move(routine));
}

RoutineId MonoBehaviour::StartRoutineByName(const std::string& name) {
    const MethodInfo* m = GetType().FindMethod(name);
    if (!m) {
        Log::Error("Routine '" + name + "' not found on " + GetType().Name(), this);
        return {};
    }
    // Methods registered as routines start themselves under their own name.
    m->invoke(*this, Value());
    // The started routine's id is not known here, so success returns an empty id as well; stop
    // such a routine by name.
    return {};
}

void MonoBehaviour::StopRoutine(const std::string& name) {
    if (Engine::HasCurrent()) Engine::Current().StopRoutines(this, &name);
}
void MonoBehaviour::StopRoutine(RoutineId id) {
    if (Engine::HasCurrent()) Engine::Current().StopRoutine(this, id);
}
void MonoBehaviour::StopAllRoutines() {
    if (Engine::HasCurrent()) Engine::Current().StopRoutines(this, nullptr);
}
int MonoBehaviour::RunningRoutines(const std::string& name) const {
    return Engine::HasCurrent() ? Engine::Current().CountRoutines(this, name) : 0;
}

void MonoBehaviour::Invoke(const std::string& method, float delay) {
    if (Engine::HasCurrent()) Engine::Current().Invoke(this, method, delay, 0, false);
}
void MonoBehaviour::InvokeRepeating(const std::string& method, float delay, float period) {
    // The last two arguments are the period and the repeat flag; Invoke passes 0 and false for a
    // single call.
    if (Engine::HasCurrent()) Engine::Current().Invoke(this, method, delay, period, true);
}
void MonoBehaviour::CancelInvoke(const std::string& method) {
    if (Engine::HasCurrent()) Engine::Current().CancelInvokes(this, &method);
}
void MonoBehaviour::CancelInvoke() {
    if (Engine::HasCurrent()) Engine::Current().CancelInvokes(this, nullptr);
}
bool MonoBehaviour::IsInvoking(const std::string& method) const {
    return Engine::HasCurrent() && Engine::Current().IsInvoking(this, &method);
}
bool MonoBehaviour::IsInvoking() const { return Engine::HasCurrent() && Engine::Current().IsInvoking(this, nullptr); }

}  // namespace engine
