#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Engine.h"

namespace engine {

/// Owns the started routines and files each suspended one under its wait, so a pass touches only
/// the routines that may wake. Schedule items are plain (entry, token) pairs: entries stay
/// allocated for the scheduler's life and are reused, and every wait takes a fresh token, so an
/// item left behind by a stopped or re-filed routine is recognised and skipped.
class RoutineScheduler {
public:
    enum class Pass { Frame, Fixed, EndOfFrame };

    explicit RoutineScheduler(const Engine::Clock& clock) : clock(clock) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { ReleaseAll(); }

    /// Files the routine and runs its first part, up to its first wait; returns its id.
    long long Start(MonoBehaviour* owner, const std::string& name, Routine routine);
    /// Files a suspended routine under the wait it just began (called from the awaiters).
    void Wait(RoutineEntry& e, WaitKind kind, double amount);
    /// Resumes every routine of the pass whose wait has ended.
    void ResumeDue(Pass pass);

    /// Stops every running routine that `match` accepts; frames are released by Cleanup.
    template <typename Match>
    void StopWhere(Match match) {
        for (size_t i = 0; i < live.size(); ++i) {
            RoutineEntry& e = *live[i];
            if (!e.stopped && !e.done && match(e)) {
                e.stopped = true;
                Finish(e);
            }
        }
    }
    int Count(const MonoBehaviour* owner, const std::string& name) const;
    /// Destroys the frames of finished routines and recycles their entries; waits while one runs.
    void Cleanup();
    /// Destroys every frame (at shutdown, while the owners still exist).
    void ReleaseAll();

private:
    struct Item {
        RoutineEntry* entry;
        unsigned long long token;
    };
    struct Timer {
        double until;
        unsigned long long token;  // also the order of equal deadlines
        RoutineEntry* entry;
    };
    static bool Earlier(const Timer& a, const Timer& b) {
        return a.until != b.until ? a.until < b.until : a.token < b.token;
    }
    /// Deadlines in order. Waits of one length filed one after another arrive in order and
    /// only append to a sorted run (a ring, so taking the head moves nothing); the rest go to a
    /// heap. The earlier head of the two is next.
    class TimerQueue {
    public:
        void Push(const Timer& t);
        /// Takes the earliest timer due by `now`; false when none is.
        bool PopDue(double now, Timer& out);
        /// The same when every timer is in the sorted run (no heap).
        bool PopRunDue(double now, Timer& out);
        bool HeapEmpty() const { return heap.empty(); }
        /// The timer `k` places behind the head of the sorted run, if any (to fetch ahead).
        const Timer* Ahead(size_t k) const { return k < count ? &At(k) : nullptr; }

    private:
        const Timer& At(size_t k) const { return ring[(head + k) & (ring.size() - 1)]; }
        void Grow();
        std::vector<Timer> ring;  // size 0 or a power of two
        size_t head = 0, count = 0;
        std::vector<Timer> heap;  // min-heap by Earlier
    };

    /// Asks for the memory a resume a few places ahead will touch: its entry, then its frame and
    /// its component (routines are member functions of their component).
    static void FetchAhead(const RoutineEntry* near, const RoutineEntry* far) {
        __builtin_prefetch(far);
        if (!near) return;
        __builtin_prefetch(near->leaf.address());
        __builtin_prefetch(near->owner);
    }
    static bool Live(const RoutineEntry& e, unsigned long long token) {
        return e.waitToken == token && !e.done && !e.stopped;
    }
    RoutineEntry& NewEntry();
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void ResumeFrameWaiters();
    void ResumeTimers(TimerQueue& queue, double now);
    void ResumeList(std::vector<Item>& list);
    /// A cleared list with room, so a pass does not allocate.
    std::vector<Item> TakeSpare();

    const Engine::Clock& clock;
    std::vector<RoutineEntry*> live;       // running routines (slot = index)
    std::vector<RoutineEntry*> finished;   // done or stopped, frames not yet released
    std::vector<std::unique_ptr<RoutineEntry[]>> blocks;
    std::vector<RoutineEntry*> freeEntries;
    std::vector<Item> frameWaiters, fixedWaiters, endWaiters;
    std::vector<Item> spare;
    std::vector<Timer> held;
    TimerQueue scaled, real;
    unsigned long long lastToken = 0;
    long long lastId = 0;
    int depth = 0;  // routines running or frames being released: nothing may be recycled
};

}  // namespace engine
