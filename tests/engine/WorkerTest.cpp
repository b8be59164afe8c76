/*
 * Pins down how work crosses threads: closures posted to MainThread wait there until a RunPosted
 * pass, and a Worker runs one body at a time on a thread of its own. The worker tests read what a
 * body wrote only after Join or destruction, so no result hangs on timing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "RoutineFrames.h"
#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/Worker.h"
#include "engine/testing/LogCapture.h"

using namespace engine;
using routine_test::Frames;

TEST(MainThread, PostsFromAWorkerRunInRunPostedInOrder) {
    Frames f;
    std::vector<int> ran;
    // Starts true so that the later false proves the body really ran and stored its answer.
    std::atomic<bool> workerIsMain{true};
    Worker worker("Poster");
    worker.Start([&](std::stop_token) {
        workerIsMain = MainThread::IsCurrent();
        // Each closure copies i but refers to ran, which has to outlive the pass that runs it.
        for (int i = 1; i <= 3; ++i) MainThread::Post([&ran, i] { ran.push_back(i); });
    });
    worker.Join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThread::IsCurrent());
    EXPECT_TRUE(ran.empty());
    MainThread::RunPosted();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThread, APostMadeWhileRunningWaitsForTheNextPass) {
    engine::testing::LogCapture log;
    Frames f;
    int second = 0;
    // The nested post misses the pass in progress, and the throw is logged without stopping the
    // next post: second is 1 after one pass, 2 after two.
    MainThread::Post([&] {
        MainThread::Post([&] { ++second; });
        throw std::runtime_error("post failed");
    });
    MainThread::Post([&] { ++second; });
    MainThread::RunPosted();
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "post failed"));
    MainThread::RunPosted();
    EXPECT_EQ(second, 2);
}

TEST(MainThread, ResetDropsPendingPosts) {
    Frames f;
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    MainThread::Reset();
    MainThread::RunPosted();
    EXPECT_EQ(ran, 0);
}

TEST(Worker, RunsUntilAStopIsRequested) {
    engine::testing::LogCapture log;
    Worker worker;
    std::atomic<bool> started{false};
    EXPECT_FALSE(worker.IsRunning());
    // The body sets started before it first looks at the token, so even a stop requested at once
    // leaves it true.
    ASSERT_TRUE(worker.Start([&](std::stop_token stop) {
        started = true;
        while (!stop.stop_requested()) std::this_thread::yield();
    }));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.Start([](std::stop_token) {}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "already running"));
    worker.RequestStop();
    worker.Join();
    EXPECT_TRUE(started);
    EXPECT_FALSE(worker.IsRunning());
    // A finished worker can run again.
    std::atomic<int> runs{0};
    EXPECT_TRUE(worker.Start([&](std::stop_token) { ++runs; }));
    worker.Join();
    EXPECT_EQ(runs, 1);
}

TEST(Worker, AnExceptionIsLoggedAtTheNextDeliveryAndEndsTheRun) {
    engine::testing::LogCapture log;
    Worker worker("TableParse");
    worker.Start([](std::stop_token) { throw std::runtime_error("bad table"); });
    // Join ends the run; the exception is looked for only after DeliverPending, under the worker's
    // name.
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    Debug::DeliverPending();
    EXPECT_TRUE(log.Contains(LogType::Exception, "TableParse: bad table"));
}

TEST(Worker, DestructionStopsAndJoins) {
    // Declared outside the block because the body still writes to it while the worker's destructor
    // waits.
    std::atomic<bool> stopped{false};
    {
        Worker worker;
        worker.Start([&](std::stop_token stop) {
            while (!stop.stop_requested()) std::this_thread::yield();
            stopped = true;
        });
    }
    EXPECT_TRUE(stopped);
}
