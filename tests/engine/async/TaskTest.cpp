/*
 * Checks how tasks run, finish and fail. A task starts at once and runs inside the caller until
 * its first real wait; after that it needs a tick. An exception travels to whoever awaits the
 * task, and if nobody does it goes to the scheduler, either at once for a detached routine or when
 * a held task is dropped. The fixture keeps the scheduler entered for the whole test, which
 * starting a routine requires.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::Task;

// Never waits, so the task is already finished when the caller receives it.
Task<int> Ready(int v) {
    co_return v;
}

Task<void> AwaitReady(std::vector<std::string>* log) {
    log->push_back("before");
    const int v = co_await Ready(7);
    log->push_back("got " + std::to_string(v));
}

Task<void> Child(engine::Scheduler* s, std::vector<std::string>* log) {
    log->push_back("child starts");
    co_await s->NextFrame();
    log->push_back("child resumes");
}

Task<void> Starter(engine::Scheduler* s, std::vector<std::string>* log) {
    log->push_back("starter");
    engine::Detach(Child(s, log));
    log->push_back("starter goes on");
    co_return;
}

Task<void> Throws(engine::Scheduler* s) {
    // The wait comes first so that the exception is thrown during a tick and not inside the call
    // that starts the routine.
    co_await s->NextFrame();
    throw std::runtime_error("boom");
}

Task<std::string> Catches(engine::Scheduler* s) {
    try {
        // The exception stored in the awaited task is thrown again here, so an ordinary try block
        // around the await catches it.
        co_await Throws(s);
    } catch (const std::exception& e) {
        co_return e.what();
    }
    co_return "no failure";
}

Task<bool> AfterFrames(engine::Scheduler* s, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await s->NextFrame();
    }
    co_return true;
}

Task<void> Frames(engine::Scheduler* s, int frames) {
    // Drops the bool result, which turns the routine into a Task<void> that fits the vector
    // WhenAll takes.
    co_await AfterFrames(s, frames);
}

// The vector is taken by value so that the coroutine frame owns the tasks; the caller's vector may
// be gone before they finish.
Task<void> AwaitAll(std::vector<Task<void>> tasks, bool* done) {
    co_await engine::WhenAll(std::move(tasks));
    *done = true;
}

Task<void> Nothing() {
    co_return;
}

class TaskTest : public ::testing::Test {
  protected:
    engine::FrameLoop loop;
    engine::Scheduler::Enter entered{loop.scheduler()};
};

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInTheSameStep) {
    std::vector<std::string> log;
    Task<void> t = AwaitReady(&log);
    // No tick has run, which shows that awaiting a finished task does not suspend the awaiter.
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "got 7"}));
}

TEST_F(TaskTest, ADetachedRoutineRunsToItsFirstWaitBeforeTheStarterContinues) {
    std::vector<std::string> log;
    engine::Detach(Starter(&loop.scheduler(), &log));
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "child starts", "starter goes on"}));
    loop.Tick();
    EXPECT_EQ(log.back(), "child resumes");
}

TEST_F(TaskTest, AFailureReachesTheAwaiter) {
    Task<std::string> t = Catches(&loop.scheduler());
    loop.Tick();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "boom");
    // Awaiting the task counts as observing its failure, so nothing is reported to the scheduler.
    EXPECT_EQ(loop.scheduler().FailureCount(), 0);
}

TEST_F(TaskTest, ADetachedFailureGoesToTheFailureHook) {
    std::vector<std::string> failures;
    loop.scheduler().SetFailureHook([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            failures.push_back(ex.what());
        }
    });
    engine::Detach(Throws(&loop.scheduler()));
    loop.Tick();
    EXPECT_EQ(failures, std::vector<std::string>{"boom"});
    EXPECT_EQ(loop.WaitingRoutines(), 0);
}

TEST_F(TaskTest, AFailureKeptInAHeldTaskIsReportedWhenTheTaskIsDroppedUnobserved) {
    {
        // The inner block sets when the task is destroyed: while it is held the failure is only
        // stored and the count is 0, and at the closing brace it becomes 1.
        Task<void> held = Throws(&loop.scheduler());
        loop.Tick();
        EXPECT_TRUE(held.IsFaulted());
        EXPECT_EQ(loop.scheduler().FailureCount(), 0);
    }
    EXPECT_EQ(loop.scheduler().FailureCount(), 1);
}

TEST_F(TaskTest, ResultsComeBackAndWhenAllWaitsForTheLast) {
    bool done = false;
    std::vector<Task<void>> tasks;
    tasks.push_back(Nothing());
    // One task is finished and the other needs two ticks, so WhenAll is still waiting after the
    // first tick and goes on in the second.
    tasks.push_back(Frames(&loop.scheduler(), 2));
    engine::Detach(AwaitAll(std::move(tasks), &done));
    loop.Tick();
    EXPECT_FALSE(done);
    loop.Tick();
    EXPECT_TRUE(done);

    Task<bool> b = AfterFrames(&loop.scheduler(), 1);
    loop.Tick();
    EXPECT_TRUE(b.Result());
}

TEST_F(TaskTest, WhenAllOfNoneOrOfFinishedTasksContinuesInTheSameStep) {
    bool none = false;
    // With nothing to wait for, the flag is set before Detach returns and no tick is needed.
    engine::Detach(AwaitAll({}, &none));
    EXPECT_TRUE(none);

    bool finished = false;
    std::vector<Task<void>> tasks;
    tasks.push_back(Nothing());
    tasks.push_back(Nothing());
    engine::Detach(AwaitAll(std::move(tasks), &finished));
    EXPECT_TRUE(finished);
}

}  // namespace
