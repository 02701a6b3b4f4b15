/*
 * Exercises a job system in which work runs on worker threads and the completion callback runs on
 * the thread that calls DeliverCompleted. Outside the shutdown test, each test schedules, waits
 * for the work to end and then delivers, so the state between the two stages can be checked.
 * Completions write to locals captured by reference, so those locals have to outlive delivery. The
 * last test leaves delivery to the engine's frame step.
 */
#include "engine/jobs/JobSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using engine::JobSystem;

TEST(JobSystemTest, WorkRunsOnAWorkerAndTheResultOnlyOnTheMainThreadAtDelivery) {
    JobSystem jobs(2);
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> input(1000);
    std::iota(input.begin(), input.end(), 1);

    std::thread::id workThread, completeThread;
    // A sum of positive inputs can't be -1, so this value proves the completion has not run yet.
    long long delivered = -1;
    auto job = jobs.Schedule(
        [input, &workThread] {
            workThread = std::this_thread::get_id();
            return std::accumulate(input.begin(), input.end(), 0LL);
        },
        [&](long long& sum) {
            completeThread = std::this_thread::get_id();
            delivered = sum;
        });
    // The worker writes workThread without a lock, so the test may read it only after this wait.
    jobs.Wait(job);
    EXPECT_TRUE(job.Finished());
    EXPECT_EQ(delivered, -1) << "a finished job waits for the main thread";
    // A job counts as pending until it is delivered, not just until its work ends.
    EXPECT_EQ(jobs.Pending(), 1);

    jobs.DeliverCompleted();
    // 1 + 2 + ... + 1000 = 1000 * 1001 / 2 = 500500.
    EXPECT_EQ(delivered, 500500);
    EXPECT_EQ(completeThread, mainThread);
    EXPECT_NE(workThread, mainThread);
    EXPECT_EQ(jobs.Pending(), 0);
}

TEST(JobSystemTest, ManyJobsEachDeliverTheirOwnResultOnce) {
    JobSystem jobs(3);
    constexpr int kJobs = 500;
    std::vector<int> seen(kJobs, 0);
    std::vector<long long> results(kJobs, 0);
    for (int i = 0; i < kJobs; ++i)
        jobs.Schedule(
            [i] {
                // Job i sums 64 copies of i, so job 3 must give 192; a result handed to the wrong
                // completion would not match.
                std::vector<long long> buffer(64, i);
                return std::accumulate(buffer.begin(), buffer.end(), 0LL);
            },
            [&, i](long long& r) {
                // Plain ints are enough here because the completions run one after another inside
                // DeliverCompleted.
                ++seen[i];
                results[i] = r;
            });
    jobs.WaitAll();
    jobs.DeliverCompleted();
    for (int i = 0; i < kJobs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], 1);
        EXPECT_EQ(results[i], 64LL * i);
    }
    EXPECT_EQ(jobs.Pending(), 0);
}

TEST(JobSystemTest, ResultsOfADeadOwnerOrACancelledJobAreDiscarded) {
    JobSystem jobs(2);
    struct Case {
        const char* name;
        bool killOwner;
        bool cancel;
        bool expectDelivered;
    };
    const Case cases[] = {
        {"owner alive", false, false, true},
        {"owner gone", true, false, false},
        {"cancelled", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_shared<int>(7);
        bool delivered = false;
        auto job = jobs.ScheduleFor(owner, [] { return std::vector<int>(100, 3); },
                                    [&](std::vector<int>& v) { delivered = v.size() == 100; });
        jobs.Wait(job);
        // The owner dies after the work is done but before delivery, so this covers a result that
        // is already waiting.
        if (c.killOwner) owner.reset();
        if (c.cancel) job.Cancel();
        jobs.DeliverCompleted();
        EXPECT_EQ(delivered, c.expectDelivered);
        // A discarded result must leave the pending count too, not only skip its callback.
        EXPECT_EQ(jobs.Pending(), 0);
    }
}

TEST(JobSystemTest, ShutdownWaitsForRunningJobsAndDropsTheirCompletions) {
    // Both flags are declared outside the inner scope because jobs still use them while the
    // JobSystem destructor runs.
    std::atomic<int> finishedWork{0};
    bool completed = false;
    {
        JobSystem jobs(2);
        for (int i = 0; i < 8; ++i)
            jobs.Schedule(
                [&finishedWork] {
                    // Eight 5 ms jobs on two workers need about 20 ms, so the destructor starts
                    // while work is outstanding.
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    finishedWork.fetch_add(1);
                    return 0;
                },
                [&](int&) { completed = true; });
    }
    EXPECT_EQ(finishedWork.load(), 8);
    EXPECT_FALSE(completed);
}

TEST(JobSystemTest, AThrowingJobLogsAnErrorInsteadOfCompleting) {
    // The capture is created before the job is scheduled, so the error can't be logged too early
    // to be seen.
    engine::LogCapture log;
    JobSystem jobs(1);
    bool completed = false;
    // The explicit int return type is needed: a lambda that only throws would deduce void, which
    // doesn't fit the int& completion.
    auto job = jobs.Schedule([]() -> int { throw std::runtime_error("bad input"); }, [&](int&) { completed = true; });
    jobs.Wait(job);
    jobs.DeliverCompleted();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Contains("bad input"));
}

class JobSystemFrameTest : public testing_support::EngineFixture {};

TEST_F(JobSystemFrameTest, TheFrameDeliversFinishedJobsBeforeUpdate) {
    auto& jobs = JobSystem::Current();
    int result = 0;
    auto job = jobs.Schedule([] { return 42; }, [&](int& r) { result = r; });
    jobs.Wait(job);
    // Waiting alone delivers nothing; the result arrives with the Step below.
    EXPECT_EQ(result, 0);
    Step();
    EXPECT_EQ(result, 42);
}

}  // namespace
