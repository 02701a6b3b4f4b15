#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    auto& child = handle.promise();
    child.parent = awaiting;
    child.entry = awaiting.promise().entry;
    if (child.entry) child.entry->leaf = handle;
    return handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent && p.entry && !p.entry->failed) {
        p.entry->leaf = p.parent;
        return p.parent;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown error";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (entry) {
        entry->failed = true;
        Log::Error("Routine '" + entry->name + "' stopped by an error: " + what);
    } else {
        Log::Error("Routine stopped by an error: " + what);
    }
}

namespace detail {
void SetWait(Routine::promise_type& p, WaitKind kind, double amount) {
    if (!p.entry) return;
    RoutineEntry& e = *p.entry;
    const auto& clock = Engine::Current().clock();
    e.wait = kind;
    e.frame = clock.frameCount;
    if (kind == WaitKind::ScaledSeconds) e.until = clock.time + amount;
    else if (kind == WaitKind::RealSeconds) e.until = clock.unscaledTime + amount;
    e.predicate = nullptr;
    e.custom.reset();
    if (kind != WaitKind::Until && kind != WaitKind::Custom) Engine::Current().ScheduleRoutine(e);
}
void SetUntil(Routine::promise_type& p, std::function<bool()> predicate) {
    SetWait(p, WaitKind::Until, 0);
    if (!p.entry) return;
    p.entry->predicate = std::move(predicate);
    Engine::Current().ScheduleRoutine(*p.entry);
}
void SetCustom(Routine::promise_type& p, std::shared_ptr<CustomWait> wait) {
    SetWait(p, WaitKind::Custom, 0);
    if (!p.entry) return;
    p.entry->custom = std::move(wait);
    Engine::Current().ScheduleRoutine(*p.entry);
}
}  // namespace detail

}  // namespace engine
