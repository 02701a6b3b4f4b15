#include <algorithm>

#include "engine/core/Log.h"
#include "scene/EngineImpl.h"

namespace engine {

RoutineId Engine::StartRoutine(MonoBehaviour* owner, const std::string& name, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = owner;
    entry->name = name;
    entry->id = ++impl->nextRoutineId;
    entry->root = routine.Release();
    entry->leaf = entry->root;
    entry->root.promise().entry = entry.get();
    entry->frame = clockState.frameCount;
    RoutineEntry* e = entry.get();
    impl->routines.push_back(std::move(entry));
    RoutineId id{e->id};
    // The first part runs inside the caller, up to the first wait.
    impl->Resume(*e);
    impl->CleanupRoutines();
    return id;
}

void Engine::Impl::Resume(RoutineEntry& e) {
    if (e.done || e.stopped) return;
    ++routineDepth;
    e.leaf.resume();
    --routineDepth;
    if (e.failed) e.done = true;
}

void Engine::Impl::CleanupRoutines() {
    // A frame may only be destroyed while no routine is running.
    if (routineDepth > 0) return;
    auto it = std::remove_if(routines.begin(), routines.end(), [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->done && !e->stopped) return false;
        if (e->root) e->root.destroy();
        return true;
    });
    routines.erase(it, routines.end());
}

void Engine::StopRoutines(MonoBehaviour* owner, const std::string* name) {
    if (!impl) return;
    for (auto& e : impl->routines)
        if (e->owner == owner && (!name || e->name == *name)) e->stopped = true;
    if (!impl->shuttingDown) impl->CleanupRoutines();
}

void Engine::StopRoutine(MonoBehaviour* owner, RoutineId id) {
    for (auto& e : impl->routines)
        if (e->owner == owner && e->id == id.id) e->stopped = true;
    impl->CleanupRoutines();
}

int Engine::CountRoutines(const MonoBehaviour* owner, const std::string& name) const {
    int n = 0;
    for (auto& e : impl->routines)
        if (e->owner == owner && e->name == name && !e->done && !e->stopped) ++n;
    return n;
}

void Engine::Impl::ResumeRoutines(RoutinePass pass) {
    const Clock& c = engine.clock();
    size_t n = routines.size();
    ++routineDepth;  // nothing may compact the list while we walk it
    for (size_t i = 0; i < n && i < routines.size(); ++i) {
        RoutineEntry* e = routines[i].get();
        if (e->done || e->stopped) continue;
        bool ready = false;
        switch (e->wait) {
            case WaitKind::FixedStep: ready = pass == RoutinePass::Fixed; break;
            case WaitKind::EndOfFrame: ready = pass == RoutinePass::EndOfFrame; break;
            default:
                if (pass != RoutinePass::Frame || c.frameCount <= e->frame) break;
                switch (e->wait) {
                    case WaitKind::NextFrame: ready = true; break;
                    case WaitKind::ScaledSeconds: ready = c.time >= e->until; break;
                    case WaitKind::RealSeconds: ready = c.unscaledTime >= e->until; break;
                    case WaitKind::Until: ready = !e->predicate || e->predicate(); break;
                    case WaitKind::Custom: ready = !e->custom || !e->custom->keepWaiting(); break;
                    default: ready = true; break;
                }
        }
        if (ready) Resume(*e);
    }
    --routineDepth;
    CleanupRoutines();
}

void Engine::Impl::DropRoutinesOf(Scene& scene) {
    for (auto& e : routines)
        if (e->owner && e->owner->gameObject() && e->owner->gameObject()->scene() == &scene) e->stopped = true;
    CleanupRoutines();
}

void Engine::Invoke(MonoBehaviour* owner, const std::string& method, float delay, float period, bool repeating) {
    if (!owner || owner->IsDestroyed()) return;
    if (!owner->GetType().FindMethod(method)) {
        Log::Error("Trying to Invoke method: " + owner->GetType().Name() + "." + method + " couldn't be called.", owner);
        return;
    }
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
    size_t n = invokes.size();
    for (size_t i = 0; i < n && i < invokes.size(); ++i) {
        InvokeEntry& inv = invokes[i];
        if (inv.cancelled || inv.control->destroyed) {
            inv.cancelled = true;
            continue;
        }
        if (c.time < inv.due || c.frameCount <= inv.frame) continue;
        MonoBehaviour* owner = inv.owner;
        std::string method = inv.method;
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
