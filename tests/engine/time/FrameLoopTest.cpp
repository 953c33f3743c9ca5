#include "engine/time/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"

namespace {

class Phases : public engine::Component {
  public:
    explicit Phases(std::vector<std::string>* log) : log_(log) {}

  protected:
    void Awake() override { RequestUpdates(); }
    void Start() override { log_->push_back("start hook"); }
    void Update(float) override { log_->push_back("update"); }

  private:
    std::vector<std::string>* log_;
};

engine::Task<void> Waiter(engine::Scheduler* s, std::vector<std::string>* log) {
    co_await s->NextFrame();
    log->push_back("wait");
}

TEST(FrameLoopTest, ATickRunsItsStepsInOrder) {
    engine::FrameLoop loop;
    std::vector<std::string> log;
    engine::Scheduler::Enter entered(loop.scheduler());
    loop.SetInputPhase([&] { log.push_back("input"); });
    loop.SetRenderPhase([&] { log.push_back("render"); });
    loop.AddEndOfFrame([&] { log.push_back("flush"); });
    loop.QueueStart([&] { log.push_back("container start"); });
    loop.scene().CreateObject("obj").AddComponent<Phases>(&log);
    engine::Detach(Waiter(&loop.scheduler(), &log));
    loop.tweens().DelayedCall(0.0f, [&] { log.push_back("tween"); });
    engine::GameObject& doomed = loop.scene().CreateObject("doomed");
    loop.scene().Destroy(doomed);
    engine::Handle<engine::GameObject> doomedHandle(doomed);
    loop.AddEndOfFrame(
        [&] { log.push_back(doomedHandle ? "not yet destroyed" : "destroyed before render"); });

    loop.Tick();
    EXPECT_EQ(log,
              (std::vector<std::string>{"input", "start hook", "container start", "update", "wait",
                                        "tween", "render", "flush", "destroyed before render"}));
    log.clear();
    loop.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "update", "render", "flush",
                                             "destroyed before render"}));
}

TEST(FrameLoopTest, GameTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
    engine::FrameLoop loop;
    loop.SetTimeScale(0.5);
    loop.Run(1.0, 0.01);
    EXPECT_NEAR(loop.clock().UnscaledTime(), 1.0, 1e-9);
    EXPECT_NEAR(loop.clock().Time(), 0.5, 1e-9);
    EXPECT_EQ(loop.clock().Frame(), 100);
}

}  // namespace
