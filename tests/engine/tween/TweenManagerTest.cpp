/*
 * Drives tweens and delayed calls through a frame loop with fixed steps, then looks at the object
 * they move and at a log of what ran. The fixture supplies the loop, one object and the log;
 * coroutines started with AwaitTween write to that log when their tween ends, which shows in which
 * step and in which order they resume. Many of the durations are chosen to end just before or just
 * after a step. The easing curves are checked on their own at the end, without a loop.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::Ease;
using engine::TweenPtr;
using engine::TweenResult;
using engine::Vector3;

// The coroutine keeps its own TweenPtr in its frame, because it outlives the call that started it.
// The log is a plain pointer and must stay alive until the coroutine has finished.
engine::Task<void> AwaitTween(TweenPtr t, std::vector<std::string>* log) {
    const TweenResult r = co_await t;
    log->push_back(r == TweenResult::Killed ? "killed" : "completed");
}

class TweenTest : public ::testing::Test {
  protected:
    engine::FrameLoop loop;
    // Needs the loop's scheduler, so it stands after loop: members are built in this order and
    // destroyed in reverse, which ends the scope before the loop goes.
    engine::Scheduler::Enter entered{loop.scheduler()};
    engine::TweenManager& tweens = loop.tweens();
    engine::GameObject& obj = loop.scene().CreateObject("obj");
    std::vector<std::string> log;
};

TEST_F(TweenTest, AnAwaiterOfAKilledTweenResumesInTheNextTweenStepNotInsideTheKill) {
    TweenPtr t = tweens.LocalMove(obj, {1, 0, 0}, 1.0f);
    engine::Detach(AwaitTween(t, &log));
    loop.Tick();
    EXPECT_TRUE(tweens.Kill(&obj) == 1);
    EXPECT_TRUE(log.empty()) << "the kill call returns before the awaiter resumes";
    EXPECT_TRUE(t->IsKilled());
    // Read after the kill, so the next tick would show any further step or jump to the end.
    const Vector3 where = obj.LocalPosition();
    loop.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"killed"});
    EXPECT_EQ(obj.LocalPosition(), where) << "a killed tween is not completed";
}

TEST_F(TweenTest, ACompletedTweenResumesItsAwaiterInlineAndAnEndedOneAtOnce) {
    TweenPtr t = tweens.Scale(obj, {0, 0, 0}, 0.1f);
    // Logs before the awaiter does: the handlers of OnComplete run first, then the waiting
    // coroutine, both within the same tick.
    t->OnComplete += engine::Delegate<>::Keyed(this, [this] { log.push_back("on complete"); });
    engine::Detach(AwaitTween(t, &log));
    loop.Run(0.1, 0.001);
    EXPECT_TRUE(log.empty()) << "0.1f lies just above 0.1 s";
    loop.Tick(0.001);
    EXPECT_EQ(log, (std::vector<std::string>{"on complete", "completed"}));
    EXPECT_EQ(obj.LocalScale(), Vector3::Zero());
    log.clear();
    // The tween has already ended, so the coroutine runs through without a tick and its line is in
    // the log when Detach returns.
    engine::Detach(AwaitTween(t, &log));
    EXPECT_EQ(log, std::vector<std::string>{"completed"});
}

TEST_F(TweenTest, AMoveReachesItsEndAtItsDurationFollowingItsCurve) {
    obj.SetLocalPosition({0, 0, 0});
    tweens.LocalMove(obj, {2, 0, 0}, 0.15f)->SetEase(Ease::Linear);
    // Half of 0.15 s on a linear curve gives x = 1. One step moves x by about 0.013, so the
    // tolerance allows for one step of rounding.
    loop.Run(0.075, 0.001);
    EXPECT_NEAR(obj.LocalPosition().x, 1.0f, 0.02f);
    // The total is now 0.149 s, one step short of the end; the next run takes it to 0.151 s.
    loop.Run(0.074, 0.001);
    EXPECT_LT(obj.LocalPosition().x, 2.0f);
    loop.Run(0.002, 0.001);
    EXPECT_EQ(obj.LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenMadeDuringTheTweenStepFirstAdvancesInTheNextTick) {
    obj.SetLocalPosition({0, 0, 0});
    tweens.DelayedCall(0.0f, [this] {
        // With no duration this tween would finish the first time it advances, so a position still
        // at zero after the tick proves that it was not advanced in the step that made it.
        tweens.LocalMove(obj, {1, 0, 0}, 0.0f);
        log.push_back(obj.LocalPosition() == Vector3::Zero() ? "not moved yet" : "moved");
    });
    loop.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"not moved yet"});
    EXPECT_EQ(obj.LocalPosition(), Vector3::Zero());
    loop.Tick();
    EXPECT_EQ(obj.LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOnePropertyWinsEachFrame) {
    obj.SetPosition({0, 0, 0});
    tweens.Move(obj, {10, 0, 0}, 0.35f)->SetEase(Ease::InBack);
    loop.Run(0.25, 0.001);
    obj.SetPosition({10, 0, 0});
    // Made after the move, so its value is written last in each frame. The two overlap until the
    // move ends at 0.35 s, about 0.1 s into this 0.15 s jump.
    tweens.Jump(obj, {0, 0, 0}, 0.5f, 1, 0.15f);
    loop.Run(0.1005, 0.001);  // the older move ends here, at (10, 0, 0); the jump overrides it
    EXPECT_LT(obj.Position().x, 10.0f);
    loop.Run(0.06, 0.001);
    EXPECT_TRUE(engine::SamePosition(obj.Position(), Vector3::Zero()));
}

TEST_F(TweenTest, KillByTargetAndKillAllCancelTweensAndDelayedCallsAlike) {
    engine::GameObject& other = loop.scene().CreateObject("other");
    tweens.LocalMove(obj, {1, 0, 0}, 1.0f);
    tweens.Scale(obj, {2, 2, 2}, 1.0f);
    tweens.LocalMove(other, {1, 0, 0}, 1.0f);
    // The last argument ties the call to obj, so Kill(&obj) finds it: two tweens and one call make
    // 3. The tween on the other object and the call without a target are the 2 left for KillAll.
    tweens.DelayedCall(
        0.5f, [this] { log.push_back("called"); }, false, &obj);
    tweens.DelayedCall(0.5f, [this] { log.push_back("untargeted"); });
    EXPECT_EQ(tweens.Kill(&obj), 3);
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    EXPECT_EQ(tweens.KillAll(), 2);
    loop.Run(1.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, AnUnscaledDelayedCallIgnoresTheTimeScale) {
    loop.SetTimeScale(0.1);
    tweens.DelayedCall(
        0.1f, [this] { log.push_back("unscaled"); }, true);
    tweens.DelayedCall(0.1f, [this] { log.push_back("scaled"); });
    // At a scale of 0.1 these 0.12 s are just 0.012 s of scaled time, far short of the 0.1 s
    // delay.
    loop.Run(0.12, 0.001);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
}

TEST_F(TweenTest, AShakeEndsWhereItStartedAndMovesInBetween) {
    obj.SetPosition({4, 3.5f, -8});
    tweens.ShakePosition(obj, 0.1f, 0.2f, 10, 90, false, true);
    loop.Run(0.03, 0.001);
    EXPECT_FALSE(engine::SamePosition(obj.Position(), {4, 3.5f, -8}));
    // 0.03 + 0.08 = 0.11 s, past the end of the 0.1 s shake.
    loop.Run(0.08, 0.001);
    EXPECT_EQ(obj.Position(), Vector3(4, 3.5f, -8));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InBack, Ease::OutBack, Ease::OutBounce, Ease::OutQuad}) {
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.0f), 1.0f);
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    // The back curves leave the range from 0 to 1 on purpose, so code that uses an eased value
    // must not count on staying between start and end.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    // The first bounce touches the end value here: 7.5625 * (1 / 2.75)^2 = 1. Two pieces of the
    // curve meet at this point, hence the small tolerance.
    EXPECT_NEAR(engine::Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f);
}

}  // namespace
