/*
 * Drives the scheduler by hand with loop ticks and checks when waiting routines resume and what
 * ending a scope does to them. The small coroutines at the top each wait in one way and then write
 * through raw pointers into locals of the test, so those locals must outlive the routine. A
 * routine joins the scope that is current when it starts, and a scheduler has to be entered first.
 * Time moves only when a test calls Tick or Run, so each expectation between two ticks describes
 * one exact step.
 */
#include "engine/async/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::Task;

// The condition is taken by value and so lives in the coroutine frame, which matters because the
// lambda passed in is a temporary that is gone before the first tick.
Task<void> UntilThenMark(engine::Scheduler* s, std::function<bool()> cond, bool* resumed) {
    co_await s->WaitUntil(std::move(cond));
    *resumed = true;
}

Task<void> UntilThenLog(engine::Scheduler* s, const int* value, int wanted, std::string name,
                        int* set, int newValue, std::vector<std::string>* log) {
    // The pointer is captured, not the number, so each test of the condition sees what other
    // routines have written since the last one.
    co_await s->WaitUntil([value, wanted] { return *value >= wanted; });
    log->push_back(name);
    *set = newValue;
}

// The end is recorded in unscaled time for both kinds of delay, which lets a test compare a scaled
// delay with an unscaled one on the same clock.
Task<void> DelayThenMark(engine::Scheduler* s, float seconds, bool unscaled, double* at,
                         const engine::Clock* clock) {
    if (unscaled) {
        co_await s->DelayUnscaled(seconds);
    } else {
        co_await s->Delay(seconds);
    }
    *at = clock->UnscaledTime();
}

// Counts destructions: what a routine owns must go with it when its scope ends.
struct Owned {
    int* destroyed;
    explicit Owned(int* d) : destroyed(d) {}
    Owned(const Owned&) = delete;
    ~Owned() { ++*destroyed; }
};

// Destroys a scene object when the routine that owns it goes away.
struct OwnedObject {
    engine::Handle<engine::GameObject> obj;
    ~OwnedObject() {
        // The handle is looked up at destruction because the object may already be gone by then,
        // in which case there is nothing to destroy.
        if (engine::GameObject* o = obj.Get()) {
            o->scene().Destroy(*o);
        }
    }
};

Task<void> Inner(engine::Scheduler* s, int* destroyed, bool* after) {
    // Lives in the coroutine frame across the wait, so its destructor runs when the frame is
    // destroyed, even if the line after the wait is never reached.
    Owned owned(destroyed);
    co_await s->Delay(1.0f);
    *after = true;
}

Task<void> Outer(engine::Scheduler* s, int* destroyed, bool* after) {
    Owned owned(destroyed);
    // Outer waits on Inner and not on the scheduler, so the pair counts as two routines but one
    // pending wait.
    co_await Inner(s, destroyed, after);
    *after = true;
}

Task<void> Detached(engine::Scheduler* s, engine::GameObject* obj, bool* after) {
    OwnedObject owned{obj};
    co_await s->WaitUntil([] { return false; });
    *after = true;
}

Task<void> EndsItsOwnScope(engine::Scheduler* s, std::shared_ptr<engine::TaskScope> scope,
                           std::vector<std::string>* log) {
    co_await s->NextFrame();
    // The routine is running while its own scope ends, so it is not cut off here; it carries on to
    // the next co_await and is dropped there.
    s->EndScope(scope);
    log->push_back("went on until its next wait");
    co_await s->NextFrame();
    log->push_back("after the wait");
}

class SchedulerTest : public ::testing::Test {
  protected:
    // The order of these members matters: the loop owns the scheduler that the other two refer to,
    // and reverse destruction leaves the scheduler before the loop goes.
    engine::FrameLoop loop;
    engine::Scheduler& s = loop.scheduler();
    engine::Scheduler::Enter entered{s};
};

TEST_F(SchedulerTest, AWaitUntilAlreadyTrueDoesNotCompleteInsideTheCallThatStartsIt) {
    bool resumed = false;
    engine::Detach(UntilThenMark(
        &s, [] { return true; }, &resumed));
    // Even a condition that is true from the start is first tested in a tick, so code after Detach
    // can rely on the routine not having finished.
    EXPECT_FALSE(resumed);
    loop.Tick();
    EXPECT_TRUE(resumed);
}

TEST_F(SchedulerTest, WaitsResumeInRegistrationOrderEachSeeingTheEarlierOnes) {
    int a = 0;
    int b = 0;
    std::vector<std::string> log;
    // Registered first, it is tested before "first" sets b, so it waits one more step.
    engine::Detach(UntilThenLog(&s, &b, 1, "early", &a, a, &log));
    // This starts a chain within one tick: a >= 0 holds and sets b to 1, which lets "second" set a
    // to 5, which lets "third" set b to 2. Each condition is tested after the earlier routines
    // have resumed, not all up front.
    engine::Detach(UntilThenLog(&s, &a, 0, "first", &b, 1, &log));
    engine::Detach(UntilThenLog(&s, &b, 1, "second", &a, 5, &log));
    engine::Detach(UntilThenLog(&s, &a, 5, "third", &b, 2, &log));
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    // By now b is 2, so "early" passes its test of b >= 1 on this second pass.
    loop.Tick();
    EXPECT_EQ(log.back(), "early");
}

TEST_F(SchedulerTest, ADelayEndsAtTheFirstTickAtOrPastItsStartPlusItsLength) {
    double at = -1.0;
    engine::Detach(DelayThenMark(&s, 0.25f, false, &at, &loop.clock()));
    // 249 steps of 0.001 reach 0.249, just short of 0.25; the 250th tick is the first to reach the
    // end.
    for (int i = 0; i < 249; ++i) {
        loop.Tick(0.001);
    }
    EXPECT_LT(at, 0.0);
    loop.Tick(0.001);
    EXPECT_NEAR(at, 0.25, 1e-9);
}

TEST_F(SchedulerTest, DelaysOnUnscaledTimeIgnoreTheTimeScale) {
    double scaled = -1.0;
    double unscaled = -1.0;
    loop.SetTimeScale(0.5);
    engine::Detach(DelayThenMark(&s, 0.1f, false, &scaled, &loop.clock()));
    engine::Detach(DelayThenMark(&s, 0.1f, true, &unscaled, &loop.clock()));
    // At half speed 0.1 scaled seconds take 0.2 unscaled ones. The tolerance of 0.0015 allows for
    // ending one 0.001 step late.
    loop.Run(0.3, 0.001);
    EXPECT_NEAR(unscaled, 0.1, 0.0015);
    EXPECT_NEAR(scaled, 0.2, 0.0015);
}

TEST_F(SchedulerTest, EndingAScopeStopsAwaitedAndDetachedRoutinesAndWhatTheyOwn) {
    auto scope = s.OpenScope();
    int destroyed = 0;
    bool outerAfter = false;
    bool detachedAfter = false;
    engine::GameObject& flying = loop.scene().CreateObject("flying copy");
    engine::Handle<engine::GameObject> flyingHandle(flying);

    Task<void> awaited = Outer(&s, &destroyed, &outerAfter);
    engine::Detach(Detached(&s, &flying, &detachedAfter));
    // The three are Outer, Inner and Detached. Only Inner's delay and Detached's condition are
    // waits on the scheduler.
    EXPECT_EQ(scope->Size(), 3u);
    EXPECT_EQ(s.PendingWaits(), 2u);

    loop.Tick();
    s.EndScope(scope);

    EXPECT_EQ(scope->Size(), 0u);
    EXPECT_EQ(s.PendingWaits(), 0u);
    EXPECT_EQ(loop.WaitingRoutines(), 0);
    // One Owned from Outer's frame and one from Inner's, so ending the scope destroys the whole
    // chain of awaiting routines.
    EXPECT_EQ(destroyed, 2);
    loop.Tick();
    EXPECT_FALSE(flyingHandle) << "the detached routine's object goes with it";
    // Runs well past Inner's one-second delay, so a routine that had survived would have set its
    // flag by now.
    loop.Run(2.0);
    EXPECT_FALSE(outerAfter);
    EXPECT_FALSE(detachedAfter);
    // The task object is still held here, but its routine was dropped midway, so it never counts
    // as completed.
    EXPECT_FALSE(awaited.IsCompleted());
    EXPECT_EQ(s.CurrentScope(), s.RootScope());
}

TEST_F(SchedulerTest, RoutinesOutsideTheScopeGoOn) {
    bool rootResumed = false;
    engine::Detach(UntilThenMark(
        &s, [] { return true; }, &rootResumed));
    // Opening a scope also makes it current, so the routine above belongs to the root and the one
    // below to the new scope.
    auto scope = s.OpenScope();
    bool levelResumed = false;
    engine::Detach(UntilThenMark(
        &s, [] { return true; }, &levelResumed));
    {
        // Makes the root current for this block, so the routine started here joins the root even
        // though the newer scope is still open.
        engine::Scheduler::ScopeGuard outside(s, s.RootScope());
        bool guarded = false;
        engine::Detach(UntilThenMark(
            &s, [] { return true; }, &guarded));
        s.EndScope(scope);
        loop.Tick();
        EXPECT_TRUE(guarded);
    }
    EXPECT_TRUE(rootResumed);
    EXPECT_FALSE(levelResumed);
}

TEST_F(SchedulerTest, ARoutineThatEndsItsOwnScopeStopsAtItsNextWait) {
    auto scope = s.OpenScope();
    std::vector<std::string> log;
    engine::Detach(EndsItsOwnScope(&s, scope, &log));
    loop.Tick();
    // The first tick ends the scope and logs one line; this second one would log "after the wait"
    // if the routine were still registered.
    loop.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"went on until its next wait"});
    EXPECT_EQ(scope->Size(), 0u);
}

// Uses plain TEST because the fixture would enter the scheduler, and this case needs a loop whose
// scheduler is not entered.
TEST(SchedulerEntryTest, ARoutineStartedWithNoSchedulerEnteredThrowsAtItsStart) {
    engine::FrameLoop loop;
    bool resumed = false;
    EXPECT_THROW(engine::Detach(UntilThenMark(
                     &loop.scheduler(), [] { return true; }, &resumed)),
                 std::logic_error);
    // The condition is true, so a routine left registered after the throw would resume in these
    // ticks.
    loop.Tick();
    loop.Tick();
    EXPECT_FALSE(resumed);
    EXPECT_EQ(loop.scheduler().WaitingRoutines(), 0);
}

}  // namespace
