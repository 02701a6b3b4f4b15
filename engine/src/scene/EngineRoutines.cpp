#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "scene/EngineImpl.h"

namespace engine {

RoutineId Engine::StartRoutine(MonoBehaviour* owner, const std::string& name, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_shared<RoutineEntry>();
    entry->owner = owner;
    entry->name = name;
    entry->id = ++impl->nextRoutineId;
    entry->root = routine.Release();
    entry->leaf = entry->root;
    entry->root.promise().entry = entry.get();
    entry->frame = clockState.frameCount;
    impl->routines.push_back(entry);
    RoutineId id{entry->id};
    // The first part runs inside the caller, up to the first wait.
    impl->Resume(*entry);
    impl->CleanupRoutines();
    return id;
}

void Engine::ScheduleRoutine(RoutineEntry& e) {
    Impl::Scheduled item{e.shared_from_this(), ++e.waitToken};
    switch (e.wait) {
        case WaitKind::FixedStep: impl->fixedWaiters.push_back(std::move(item)); break;
        case WaitKind::EndOfFrame: impl->endWaiters.push_back(std::move(item)); break;
        case WaitKind::ScaledSeconds:
        case WaitKind::RealSeconds: {
            auto& heap = e.wait == WaitKind::ScaledSeconds ? impl->scaledTimers : impl->realTimers;
            heap.push_back({e.until, ++impl->timerOrder, std::move(item)});
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
            break;
        }
        default: impl->frameWaiters.push_back(std::move(item)); break;
    }
}

void Engine::Impl::Resume(RoutineEntry& e) {
    if (e.done || e.stopped) return;
    ++routineDepth;
    e.leaf.resume();
    --routineDepth;
    if (e.failed) e.done = true;
    if (e.done) routinesNeedCleanup = true;
}

void Engine::Impl::CleanupRoutines() {
    // A frame may only be destroyed while no routine is running.
    if (routineDepth > 0 || !routinesNeedCleanup) return;
    routinesNeedCleanup = false;
    auto it = std::remove_if(routines.begin(), routines.end(), [](const std::shared_ptr<RoutineEntry>& e) {
        if (!e->done && !e->stopped) return false;
        if (e->root) {
            e->root.destroy();
            e->root = nullptr;
            e->leaf = nullptr;
        }
        e->done = true;
        return true;
    });
    routines.erase(it, routines.end());
}

void Engine::StopRoutines(MonoBehaviour* owner, const std::string* name) {
    if (!impl) return;
    for (auto& e : impl->routines)
        if (e->owner == owner && (!name || e->name == *name) && !e->stopped) {
            e->stopped = true;
            impl->routinesNeedCleanup = true;
        }
    if (!impl->shuttingDown) impl->CleanupRoutines();
}

void Engine::StopRoutine(MonoBehaviour* owner, RoutineId id) {
    for (auto& e : impl->routines)
        if (e->owner == owner && e->id == id.id) {
            e->stopped = true;
            impl->routinesNeedCleanup = true;
        }
    impl->CleanupRoutines();
}

int Engine::CountRoutines(const MonoBehaviour* owner, const std::string& name) const {
    int n = 0;
    for (auto& e : impl->routines)
        if (e->owner == owner && e->name == name && !e->done && !e->stopped) ++n;
    return n;
}

namespace {
bool Live(const Engine::Impl::Scheduled& s) {
    const RoutineEntry& e = *s.entry;
    return !e.done && !e.stopped && e.waitToken == s.token;
}
}  // namespace

void Engine::Impl::ResumeRoutines(RoutinePass pass) {
    const Clock& c = engine.clock();
    ++routineDepth;  // nothing may compact the list while we walk it
    std::vector<Scheduled> batch;
    if (pass == RoutinePass::Fixed || pass == RoutinePass::EndOfFrame) {
        batch.swap(pass == RoutinePass::Fixed ? fixedWaiters : endWaiters);
        for (auto& s : batch)
            if (Live(s)) Resume(*s.entry);
    } else {
        // Waits begun in this frame wake in a later one.
        auto wokenThisFrame = [&](const RoutineEntry& e) { return c.frameCount <= e.frame; };
        std::vector<Scheduled> later;
        batch.swap(frameWaiters);
        for (auto& s : batch) {
            if (!Live(s)) continue;
            RoutineEntry& e = *s.entry;
            if (wokenThisFrame(e)) {
                later.push_back(s);
                continue;
            }
            bool ready = true;
            if (e.wait == WaitKind::Until) ready = !e.predicate || e.predicate();
            else if (e.wait == WaitKind::Custom) ready = !e.custom || !e.custom->keepWaiting();
            if (ready) Resume(e);
            else if (Live(s)) later.push_back(s);
        }
        for (auto* heap : {&scaledTimers, &realTimers}) {
            double now = heap == &scaledTimers ? c.time : c.unscaledTime;
            std::vector<Timer> held;
            while (!heap->empty() && heap->front().until <= now) {
                std::pop_heap(heap->begin(), heap->end(), std::greater<>());
                Timer t = std::move(heap->back());
                heap->pop_back();
                if (!Live(t.item)) continue;
                if (wokenThisFrame(*t.item.entry)) {
                    held.push_back(std::move(t));
                    continue;
                }
                Resume(*t.item.entry);
            }
            for (auto& t : held) {
                heap->push_back(std::move(t));
                std::push_heap(heap->begin(), heap->end(), std::greater<>());
            }
        }
        for (auto& s : later) frameWaiters.push_back(std::move(s));
    }
    --routineDepth;
    CleanupRoutines();
}

void Engine::Impl::DropRoutinesOf(Scene& scene) {
    for (auto& e : routines)
        if (e->owner && e->owner->gameObject() && e->owner->gameObject()->scene() == &scene) {
            e->stopped = true;
            routinesNeedCleanup = true;
        }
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
