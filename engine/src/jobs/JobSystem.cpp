#include "engine/jobs/JobSystem.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <thread>

#include <oneapi/tbb/task_arena.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct QueuedJob {
    JobSystem* system;
    std::shared_ptr<detail::JobState> state;
};

/// Jobs waiting for a worker, oldest first; guarded by the hand-off mutex.
std::deque<QueuedJob>& Queue() {
    static std::deque<QueuedJob> queue;
    return queue;
}

}  // namespace

struct JobSystem::Pool {
    // No slot is kept for the main thread: it never runs jobs.
    explicit Pool(int threads) : arena(threads, 0) {}
    tbb::task_arena arena;
};

JobSystem::JobSystem(int workerCount) {
    if (workerCount <= 0) {
        int cores = static_cast<int>(std::thread::hardware_concurrency());
        workerCount = std::clamp(cores - 1, 1, 4);
    }
    workers = workerCount;
    pool = std::make_unique<Pool>(workers);
}

JobSystem::~JobSystem() {
    // Queued and running work finishes (it owns its buffers); completions are dropped.
    WaitAll();
    std::lock_guard lock(HandOff());
    finished.clear();
}

std::mutex& JobSystem::HandOff() {
    static std::mutex handOff;
    return handOff;
}

JobSystem& JobSystem::Current() { return Engine::CurrentSystem<JobSystem>("jobs"); }

void JobSystem::Submit(const std::shared_ptr<detail::JobState>& state) {
    pending.fetch_add(1, std::memory_order_acq_rel);
    {
        std::lock_guard lock(HandOff());
        Queue().push_back({this, state});
        ++inFlight;
    }
    // One task per job; the task itself holds nothing (what it runs comes through the queue).
    pool->arena.enqueue([] { RunNext(); });
}

void JobSystem::RunNext() {
    QueuedJob job;
    {
        std::lock_guard lock(HandOff());
        if (Queue().empty()) return;
        job = std::move(Queue().front());
        Queue().pop_front();
    }
    std::shared_ptr<detail::JobState>& state = job.state;
    if (!state->cancelled.load(std::memory_order_relaxed)) {
        try {
            state->work();
        } catch (const std::exception& e) {
            state->failure = e.what();
        } catch (...) {
            state->failure = "unknown exception";
        }
    }
    state->work = nullptr;
    std::lock_guard lock(HandOff());
    JobSystem& system = *job.system;  // alive: its destructor waits for this job
    state->finished.store(true, std::memory_order_release);
    system.finished.push_back(std::move(state));
    --system.inFlight;
    // Last touch of the system: once inFlight is 0 its destructor may run.
    system.finishedSignal.notify_all();
}

void JobSystem::Wait(const JobHandle& job) {
    if (!job.state) return;
    std::unique_lock lock(HandOff());
    finishedSignal.wait(lock, [&] { return job.state->finished.load(std::memory_order_acquire); });
}

void JobSystem::WaitAll() {
    std::unique_lock lock(HandOff());
    finishedSignal.wait(lock, [&] { return inFlight == 0; });
}

void JobSystem::DeliverCompleted() {
    std::vector<std::shared_ptr<detail::JobState>> ready;
    {
        std::lock_guard lock(HandOff());
        ready.swap(finished);
    }
    for (auto& state : ready) {
        pending.fetch_sub(1, std::memory_order_acq_rel);
        if (state->cancelled.load(std::memory_order_relaxed)) continue;
        if (state->hasOwner && state->owner.expired()) continue;
        if (!state->failure.empty()) {
            Log::Error("Job failed: " + state->failure);
            continue;
        }
        state->complete();
        state->complete = nullptr;
    }
}

}  // namespace engine
