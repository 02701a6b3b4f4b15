#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {

namespace detail {
/// One scheduled job: the work (run on a worker) and its completion (run on the main thread).
struct JobState {
    std::function<void()> work;
    std::function<void()> complete;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    std::atomic<bool> finished{false};
    std::atomic<bool> cancelled{false};
    /// Set by a work that threw; logged on the main thread instead of completing.
    std::string failure;
};
}  // namespace detail

/// A scheduled job as seen by its scheduler. Empty handles are finished and cancelled.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<detail::JobState> s) : state(std::move(s)) {}
    /// The work has run (its completion may still be waiting for the main thread).
    bool Finished() const { return !state || state->finished.load(std::memory_order_acquire); }
    /// The completion will not run; the work still finishes if it has started.
    void Cancel() const {
        if (state) state->cancelled.store(true, std::memory_order_relaxed);
    }
    bool Cancelled() const { return !state || state->cancelled.load(std::memory_order_relaxed); }
    explicit operator bool() const { return static_cast<bool>(state); }

private:
    friend class JobSystem;
    std::shared_ptr<detail::JobState> state;
};

/// Worker jobs on a fixed pool. A job is a callable that owns a copy of its input and returns its
/// output by value; it never touches scene objects. Its completion runs on the main thread at the
/// start of a frame (BeforeUpdate), in the order the jobs finished, and only while the job's owner
/// (a weak pointer given at scheduling) is alive and the job was not cancelled. Destroying the
/// system waits for running jobs and drops the completions still pending.
class JobSystem : public EngineSystem {
public:
    /// 0 workers: one fewer than the machine's cores, at least 1 and at most 4.
    explicit JobSystem(int workers = 0);
    ~JobSystem() override;
    JobSystem(const JobSystem&) = delete;
    JobSystem& operator=(const JobSystem&) = delete;

    /// The current engine's job system (added on first use).
    static JobSystem& Current();

    /// Runs `work` on a worker; `complete(result)` follows on the main thread.
    template <typename Work, typename Complete>
    JobHandle Schedule(Work work, Complete complete, std::weak_ptr<const void> owner = {}, bool hasOwner = false) {
        using Result = decltype(work());
        auto state = std::make_shared<detail::JobState>();
        auto result = std::make_shared<Result>();
        state->work = [work = std::move(work), result]() mutable { *result = work(); };
        state->complete = [complete = std::move(complete), result]() mutable { complete(*result); };
        state->owner = std::move(owner);
        state->hasOwner = hasOwner;
        Submit(state);
        return JobHandle(std::move(state));
    }
    /// As Schedule, with the completion dropped once `owner` has expired.
    template <typename Work, typename Complete, typename Owner>
    JobHandle ScheduleFor(const std::shared_ptr<Owner>& owner, Work work, Complete complete) {
        return Schedule(std::move(work), std::move(complete), std::weak_ptr<const void>(owner), true);
    }

    /// Blocks until the job's work has run (not its completion).
    void Wait(const JobHandle& job);
    /// Blocks until every submitted job's work has run.
    void WaitAll();
    /// Runs the completions of finished jobs now (the frame does this in BeforeUpdate).
    void DeliverCompleted();
    /// Jobs submitted whose completion has not been delivered or dropped yet.
    int Pending() const { return pending.load(std::memory_order_acquire); }
    int WorkerCount() const { return workers; }

    void BeforeUpdate(float) override { DeliverCompleted(); }

private:
    struct Pool;
    void Submit(const std::shared_ptr<detail::JobState>& state);
    /// Runs the oldest queued job of any system (the pool's tasks carry no data of their own).
    static void RunNext();

    int workers = 1;
    /// Every hand-off between threads goes through this one mutex, shared by all job systems and
    /// alive as long as the process, so a worker reaching a newly made system is ordered after its
    /// construction in a way ThreadSanitizer sees too; the pool only lends its threads.
    static std::mutex& HandOff();
    std::condition_variable finishedSignal;
    std::vector<std::shared_ptr<detail::JobState>> finished;
    int inFlight = 0;
    std::atomic<int> pending{0};
    std::unique_ptr<Pool> pool;
};

}  // namespace engine
