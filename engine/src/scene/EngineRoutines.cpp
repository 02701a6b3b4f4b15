/*
 * Starts, stops and counts routines through the scheduler, and runs methods by name after a delay.
 * Invoke just records an entry and cancelling just flags it; RunInvokes calls what is due and
 * erases flagged entries at the end, so indices hold while called methods add or cancel others.
 */
#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "scene/EngineImpl.h"

namespace engine {

RoutineId Engine::StartRoutine(MonoBehaviour* owner, const std::string& name, Routine routine) {
    if (!routine.Valid()) return {};
    return RoutineId{impl->routines.Start(owner, name, std::move(routine))};
}

void Engine::StopRoutines(MonoBehaviour* owner, const std::string* name) {
    if (!impl) return;
    impl->routines.StopWhere([&](const RoutineEntry& e) { return e.owner == owner && (!name || e.name == *name); });
    if (!impl->shuttingDown) impl->routines.Cleanup();
}

void Engine::StopRoutine(MonoBehaviour* owner, RoutineId id) {
    impl->routines.StopWhere([&](const RoutineEntry& e) { return e.owner == owner && e.id == id.id; });
    impl->routines.Cleanup();
}

int Engine::CountRoutines(const MonoBehaviour* owner, const std::string& name) const {
    return impl->routines.Count(owner, name);
}

void Engine::Impl::DropRoutinesOf(Scene& scene) {
    routines.StopWhere([&](const RoutineEntry& e) {
        return e.owner && e.owner->gameObject() && e.owner->gameObject()->scene() == &scene;
    });
    routines.Cleanup();
}

void Engine::Invoke(MonoBehaviour* owner, const std::string& method, float delay, float period, bool repeating) {
    if (!owner || owner->IsDestroyed()) return;
    if (!owner->GetType().FindMethod(method)) {
        Log::Error("Trying to Invoke method: " + owner->GetType().Name() + "." + method + " couldn't be called.", owner);
        return;
    }
    // A negative delay counts as zero: at time 10, a delay of -1 is due at 10. The frame number is
    // stored so that the call cannot happen in the frame that asked for it.
    impl->invokes.push_back({owner, owner->Control(), method, clockState.time + std::max(0.0f, delay), period, repeating,
                             false, clockState.frameCount});
}

void Engine::CancelInvokes(MonoBehaviour* owner, const std::string* method) {
    if (!impl) return;
    for (auto& i : impl->invokes)
        if (i.owner == owner && (!method || i.method == *method)) i.cancelled = true;
}

bool Engine::IsInvoking(const MonoBehaviour* owner, const std::string* method) const {
    for (auto& i : impl->invokes)
        if (i.owner == owner && !i.cancelled && (!method || i.method == *method)) return true;
    return false;
}

void Engine::Impl::RunInvokes() {
    const Clock& c = engine.clock();
    // Entries added by the called methods lie beyond this count and wait for the next run.
    size_t n = invokes.size();
    for (size_t i = 0; i < n && i < invokes.size(); ++i) {
        InvokeEntry& inv = invokes[i];
        // The entry shares ownership of the control block, so this test works without touching the
        // owner, which may be gone.
        if (inv.cancelled || inv.control->destroyed) {
            inv.cancelled = true;
            continue;
        }
        if (c.time < inv.due || c.frameCount <= inv.frame) continue;
        // Owner and name are copied out because the called method may call Invoke, and a growing
        // vector would leave inv dangling.
        MonoBehaviour* owner = inv.owner;
        std::string method = inv.method;
        // The next time counts from the old due time, not from now, so lateness does not add up:
        // due 1.0 with period 0.5, run at 1.2, is next due at 1.5. After a long stall the frame
        // check limits catching up to one call per frame.
        if (inv.repeating) {
            // A period of 0 or less repeats once per frame rather than spinning.
            inv.due = inv.period > 0 ? inv.due + inv.period : c.time;
            inv.frame = c.frameCount;
        } else {
            inv.cancelled = true;
        }
        Engine::CallMethod(*owner, method, Value());
    }
    invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](const InvokeEntry& i) { return i.cancelled; }),
                  invokes.end());
}

}  // namespace engine
