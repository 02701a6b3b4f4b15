#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class MonoBehaviour;
struct RoutineEntry;

/// What a suspended routine waits for.
enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Until, Custom, Child };

/// A wait with its own test, like a custom yield instruction: the routine resumes once
/// `keepWaiting()` turns false (tested after every frame's updates).
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool keepWaiting() = 0;
};

/// A routine: a C++20 coroutine written as a member function of its component. Start it with
/// MonoBehaviour::StartRoutine; `co_await` another Routine to run it to its end first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<promise_type> parent;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from per-size free lists: a finished routine's frame serves the next one.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = handle;
        handle = nullptr;
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it as a child to its end.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle;
};

class RoutineScheduler;

/// Bookkeeping of one started routine (owned and reused by the scheduler).
struct alignas(64) RoutineEntry {
    // Read on every resume: kept together in the first cache line.
    Routine::Handle leaf;
    unsigned long long waitToken = 0;       // fresh for every wait; stale schedule items are skipped
    long long frame = 0;                    // frame the wait began
    double until = 0.0;                     // deadline for timed waits
    RoutineScheduler* scheduler = nullptr;
    MonoBehaviour* owner = nullptr;
    WaitKind wait = WaitKind::NextFrame;
    bool done = false;
    bool stopped = false;
    bool failed = false;
    bool finished = false;                  // queued for release by the scheduler

    Routine::Handle root;
    std::string name;
    std::function<bool()> predicate;        // Until
    std::shared_ptr<CustomWait> custom;     // Custom
    long long id = 0;
    size_t slot = 0;                        // place in the scheduler's list of running routines
};

/// Handle for stopping one routine started without a name.
struct RoutineId {
    long long id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
void SetWait(Routine::promise_type& p, WaitKind kind, double amount);
void SetUntil(Routine::promise_type& p, std::function<bool()> predicate);
void SetCustom(Routine::promise_type& p, std::shared_ptr<CustomWait> wait);
}  // namespace detail

/// Awaitable waits. `co_await NextFrame();` `co_await WaitForSeconds(0.5f);`
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), WaitKind::NextFrame, 0); }
};
struct WaitForSeconds : WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), WaitKind::ScaledSeconds, seconds); }
};
/// Unscaled time: keeps counting while the time scale is 0.
struct WaitForSecondsRealtime : WaitBase {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), WaitKind::RealSeconds, seconds); }
};
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), WaitKind::FixedStep, 0); }
};
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) { detail::SetWait(h.promise(), WaitKind::EndOfFrame, 0); }
};
struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) { detail::SetUntil(h.promise(), std::move(predicate)); }
};
struct WaitWhile : WaitBase {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) {
        auto p = std::move(predicate);
        detail::SetUntil(h.promise(), [p] { return !p(); });
    }
};
/// Awaits any CustomWait subclass: `co_await Wait(std::make_shared<WaitForRealSeconds>(2))`.
struct Wait : WaitBase {
    std::shared_ptr<CustomWait> custom;
    explicit Wait(std::shared_ptr<CustomWait> c) : custom(std::move(c)) {}
    void await_suspend(Routine::Handle h) { detail::SetCustom(h.promise(), std::move(custom)); }
};

}  // namespace engine
