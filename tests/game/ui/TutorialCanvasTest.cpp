/*
 * Runs the scene's tutorial canvas in a frame loop stepped by hand, and checks the dim's fades,
 * the reset on enabling, and the hand's moves and triggers. The canvas starts switched off, so
 * each test enables it before using it. Mark and Until share one starting time, which lets a test
 * look just before and just after the moment a fade or move should end.
 */
#include "game/ui/TutorialCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/scene/GameScreenLayout.h"
#include "app/scene/GameScreenScene.h"
#include "app/world/HeadlessWorld.h"
#include "engine/async/Scheduler.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/ui/TutorialHand.h"

namespace {

using engine::Vector3;
using game::TutorialCanvas;

// The scene's tutorial canvas, injected by a container as the game's composition does.
class TutorialCanvasTest : public ::testing::Test {
  protected:
    // The scheduler is entered for the fixture's whole life, so tasks started in a test body run
    // on this loop. The canvas already exists by now and is registered as a finished component for
    // the container to inject.
    TutorialCanvasTest() : entered_(loop.scheduler()) {
        engine::ContainerBuilder b;
        engine::EngineServices services;
        services.loop = &loop;
        services.RegisterAll(b);
        b.RegisterComponent(canvas);
        container_ = b.Build(&loop.scene());
    }

    float Alpha() const { return canvas.FadeImage->GetColor().a; }
    // Counts from the last Mark and not from the call, so Until(0.14) followed by Until(0.16) runs
    // only about 20 more milliseconds. The small margin keeps rounding in the summed steps from
    // adding an extra tick.
    void Until(double seconds) {
        while (loop.clock().Time() - mark < seconds - 1e-9) {
            loop.Tick(kStep);
        }
    }
    void Mark() { mark = loop.clock().Time(); }
    // The list is kept by hand, so a new level's panel is covered by the reset test only once its
    // animator is added here.
    std::vector<engine::GameObject*> Panels() const {
        std::vector<engine::GameObject*> out;
        for (engine::ui::Animator* a :
             {canvas._Level1_1Animator, canvas._Level1_2Animator, canvas._Level2Animator,
              canvas._Level4Animator, canvas._Level5Animator, canvas._Level8Animator,
              canvas._Level12Animator, canvas._Level15Animator}) {
            out.push_back(&a->gameObject());
        }
        return out;
    }

    static constexpr double kStep = 0.001;
    // Declared before `canvas`, whose initialiser builds the scene inside this loop. Members are
    // destroyed in reverse order, so the container and the entered scheduler go before the loop
    // they use.
    engine::FrameLoop loop;
    TutorialCanvas& canvas = *app::scene::GameScreenScene::Build(
                                  loop.scene(), app::world::HeadlessWorld::ScreenTemplates())
                                  .tutorialCanvas;
    double mark = 0.0;

  private:
    engine::Scheduler::Enter entered_;
    std::unique_ptr<engine::Container> container_;
};

TEST_F(TutorialCanvasTest, StartsOffWithItsDimsAlphaAndEnablingShowsABareDim) {
    EXPECT_FALSE(canvas.gameObject().ActiveSelf());
    EXPECT_EQ(canvas.BaseAlpha, app::scene::kTutorialDimColor.a);
    canvas.gameObject().SetActive(true);
    canvas.ShowTutorialHand();
    // Everything is switched on first, so that the off and on again below has something to reset.
    for (engine::GameObject* panel : Panels()) {
        panel->SetActive(true);
    }
    // Without this check the later one could pass on a hand that was never shown.
    ASSERT_TRUE(canvas._tutorialHand->gameObject().ActiveSelf());
    canvas.gameObject().SetActive(false);
    canvas.gameObject().SetActive(true);
    EXPECT_FALSE(canvas._tutorialHand->gameObject().ActiveSelf());
    for (engine::GameObject* panel : Panels()) {
        EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
    }
    EXPECT_EQ(Alpha(), canvas.BaseAlpha);
}

TEST_F(TutorialCanvasTest, AFadeTakesAFifteenthOfASecondAndKeepsTheColour) {
    canvas.gameObject().SetActive(true);
    const engine::Color base = canvas.FadeImage->GetColor();
    // The fade has to end between 0.14 and 0.16 seconds after this call.
    canvas.SetTransparency(0.0f);
    Mark();
    Until(0.14);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), base.a);
    Until(0.16);
    EXPECT_EQ(Alpha(), 0.0f);
    // Still measured from the first Mark, so the second fade starts well after the first has
    // ended.
    Until(0.4);
    canvas.SetTransparency(canvas.BaseAlpha);
    Mark();
    Until(0.14);
    EXPECT_LT(Alpha(), canvas.BaseAlpha);
    Until(0.16);
    EXPECT_EQ(canvas.FadeImage->GetColor(), base) << "back at exactly its alpha, same colour";
}

TEST_F(TutorialCanvasTest, EnablingAfterACutFadeGivesTheDimItsAlphaBack) {
    // Faded out, then switched off before the fade back (a teardown in a step's wait).
    canvas.gameObject().SetActive(true);
    canvas.SetTransparency(0.0f);
    // Longer than a fade, so the alpha is fully at 0 before the canvas is switched off.
    loop.Run(0.2, kStep);
    ASSERT_EQ(Alpha(), 0.0f);
    canvas.gameObject().SetActive(false);
    canvas.gameObject().SetActive(true);
    EXPECT_EQ(Alpha(), canvas.BaseAlpha);

    // Switched off in the middle of a fade: the fade does not go on writing once enabled.
    canvas.SetTransparency(0.0f);
    // Stops inside the fade, while its tween is still running.
    loop.Run(0.05, kStep);
    canvas.gameObject().SetActive(false);
    canvas.gameObject().SetActive(true);
    // Long enough for a surviving tween to finish, so any later write to the alpha would show.
    loop.Run(0.3, kStep);
    EXPECT_EQ(Alpha(), canvas.BaseAlpha);
}

// Counts only once the awaited move has ended, whether it arrived or was stopped. The coroutine
// holds plain pointers, so the hand and the counter must outlive it.
engine::Task<void> MoveAndCount(game::TutorialHand* hand, Vector3 to, int* ended) {
    co_await hand->HandMove(to);
    ++*ended;
}

TEST_F(TutorialCanvasTest, TheHandMovesInHalfASecondAndAStopResumesItsCaller) {
    canvas.gameObject().SetActive(true);
    game::TutorialHand& hand = *canvas._tutorialHand;
    hand.gameObject().SetPosition({100.0f, 100.0f, 0.0f});
    int ended = 0;
    engine::Task<void> move = MoveAndCount(&hand, {300.0f, 500.0f, 0.0f}, &ended);
    Mark();
    Until(0.25);
    // Half of the way from 100 to 300 after half of the time. The hand covers 0.4 units in x per
    // step, so a tolerance of 2 allows for about five steps.
    EXPECT_NEAR(hand.gameObject().Position().x, 200.0f, 2.0f) << "linear";
    Until(0.49);
    EXPECT_EQ(ended, 0);
    Until(0.51);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(hand.gameObject().Position(), Vector3(300.0f, 500.0f, 0.0f));

    // Every tween stopped (a teardown): the caller goes on, the hand stays where it was left.
    engine::Task<void> stopped = MoveAndCount(&hand, {100.0f, 100.0f, 0.0f}, &ended);
    loop.Run(0.2, kStep);
    loop.tweens().KillAll();
    const Vector3 left = hand.gameObject().Position();
    EXPECT_EQ(ended, 1) << "resumed in the next tween step, not inside the stop";
    loop.Tick(kStep);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(stopped.IsCompleted());
    // Enough time for the stopped move to have finished, so an unchanged position shows that its
    // tween is really gone.
    loop.Run(0.5, kStep);
    EXPECT_EQ(hand.gameObject().Position(), left);
}

TEST_F(TutorialCanvasTest, TheHandsTriggersAreNamedAfterTheEnum) {
    canvas.gameObject().SetActive(true);
    canvas.ShowTutorialHand();
    game::TutorialHand& hand = *canvas._tutorialHand;
    struct Case {
        game::HandAnimEnum anim;
        const char* trigger;
    };
    for (const Case& c :
         {Case{game::HandAnimEnum::Idle, "Idle"}, Case{game::HandAnimEnum::Tap, "Tap"},
          Case{game::HandAnimEnum::Open, "Open"}}) {
        hand.HandAnimTrigger(c.anim);
        // Looked at before the tick, because the tick is what turns the trigger into the state of
        // the same name.
        EXPECT_TRUE(hand._animator->IsTriggerSet(c.trigger)) << c.trigger;
        loop.Tick(kStep);
        EXPECT_EQ(hand._animator->CurrentState(), c.trigger);
    }
}

}  // namespace
