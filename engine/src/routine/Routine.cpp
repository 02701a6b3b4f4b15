#include "engine/routine/Routine.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "routine/RoutineScheduler.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VANTREL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VANTREL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VANTREL_POISON(p, n) ((void)(p), (void)(n))
#define VANTREL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
// Frame sizes round up to a grain; larger frames take the general heap. Free slots are poisoned
// under the address sanitizer, so a resumed dead frame is still caught.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 16;
constexpr std::size_t kBlockBytes = 16384;

struct FreeSlot {
    FreeSlot* next;
};
// Per thread, so no locking; a frame freed on another thread joins that thread's list.
// Blocks are kept for reuse for the life of the program.
thread_local FreeSlot* freeFrames[kClasses] = {};

std::size_t FrameClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

void Refill(std::size_t cls) {
    const std::size_t slot = cls * kGrain;
    const std::size_t count = std::max<std::size_t>(4, kBlockBytes / slot);
    auto* block = static_cast<char*>(::operator new(slot * count));
    {
        // Held here so leak checks see every block as in use.
        static std::mutex lock;
        static auto* blocks = new std::vector<void*>;
        std::lock_guard<std::mutex> hold(lock);
        blocks->push_back(block);
    }
    FreeSlot*& head = freeFrames[cls - 1];
    for (std::size_t i = count; i-- > 0;) {
        auto* s = reinterpret_cast<FreeSlot*>(block + i * slot);
        s->next = head;
        head = s;
        VANTREL_POISON(s, slot);
    }
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    std::size_t cls = FrameClass(size);
    if (cls == 0 || cls > kClasses) return ::operator new(size);
    FreeSlot*& head = freeFrames[cls - 1];
    if (!head) Refill(cls);
    FreeSlot* s = head;
    VANTREL_UNPOISON(s, cls * kGrain);
    head = s->next;
    return s;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    std::size_t cls = FrameClass(size);
    if (cls == 0 || cls > kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* s = static_cast<FreeSlot*>(frame);
    FreeSlot*& head = freeFrames[cls - 1];
    s->next = head;
    head = s;
    VANTREL_POISON(s, cls * kGrain);
}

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


}  // namespace engine
