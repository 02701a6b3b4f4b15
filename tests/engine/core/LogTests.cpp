#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

// Several threads log at once while the main thread counts and a second sink comes and goes:
// every line must arrive whole and exactly once, in each thread's own order.
TEST(LogTests, LinesFromSeveralThreadsArriveWholeAndInOrder) {
    Log::SetEcho(false);
    LogCapture capture;
    constexpr int kThreads = 6;
    constexpr int kLines = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                std::string text = "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                                   std::string(40, static_cast<char>('a' + t));
                Log::Write(i % 2 ? LogLevel::Warning : LogLevel::Info, text);
            }
        });
    std::thread churn([] {
        for (int i = 0; i < 200; ++i) {
            int id = Log::AddSink([](const engine::LogEntry&) {});
            Log::RemoveSink(id);
        }
    });
    for (int i = 0; i < 100; ++i) (void)capture.Count(LogLevel::Info);
    for (auto& w : writers) w.join();
    churn.join();

    ASSERT_EQ(capture.Entries().size(), static_cast<size_t>(kThreads * kLines));
    std::map<int, int> next;
    for (const auto& e : capture.Entries()) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(e.text.c_str(), "thread %d line %d", &t, &i), 2) << e.text;
        EXPECT_EQ(i, next[t]++) << "out of order for thread " << t;
        EXPECT_EQ(e.text.substr(e.text.size() - 40), std::string(40, static_cast<char>('a' + t)));
        EXPECT_EQ(e.level, i % 2 ? LogLevel::Warning : LogLevel::Info);
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), kThreads * kLines / 2);
}

// A capture made and dropped on a worker while the main thread logs must not be written to after
// it is gone (the sink is removed only once no delivery to it runs). The sanitizers of the test
// build report a write after the capture's end.
TEST(LogTests, CaptureEndingOnAnotherThreadWhileLinesFlow) {
    Log::SetEcho(false);
    LogCapture kept;  // lives through it all: sinks coming and going must not cost it a line
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::thread worker([&] {
        while (!stop) {
            LogCapture shortLived;
            (void)shortLived.Contains("x", LogLevel::Info);
            ++rounds;
        }
    });
    // Lines flow until the worker has made and dropped a good number of captures meanwhile.
    int lines = 0;
    while (lines < 2000 || (rounds < 100 && lines < 2000000)) Log::Info("flowing " + std::to_string(lines++));
    stop = true;
    worker.join();
    EXPECT_GE(rounds.load(), 100);
    ASSERT_EQ(kept.Entries().size(), static_cast<size_t>(lines));
    for (int i = 0; i < lines; i += 997) EXPECT_EQ(kept.Entries()[i].text, "flowing " + std::to_string(i));
}
