/*
 * Drives the game screen's presenter inside a whole menu world and checks what the screen shows
 * and what the board is told. Opening the menu connects the presenter to the view's callbacks and
 * to the model, the level's load fills the goal row, and goal events then lower the counts and
 * send check marks flying to their items. The board asks the presenter whether that row is
 * complete before it declares a win. Tests move the clock themselves with Tick and Run, so
 * animation times can be checked closely, and they read the view's fields directly.
 */
#include "game/ui/GamePlayPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BlockerItemModel.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GoalItem.h"
#include "game/ui/TutorialCanvas.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::BlockerType;
using game::GamePlayPresenter;
using game::GamePlayView;
using game::GamePlayViewData;
using game::MenuNames;
using testsupport::LevelBuilder;
using testsupport::MenuWorld;

// A world with the game screen, opened on a level as the level flow opens it: the screen
// first, through the game's menu manager, then the level's load, whose message the presenter
// hears after the board is built.
class GamePlayPresenterTest : public ::testing::Test {
  protected:
    // Opens the screen without publishing the level's load, so a test can look at the show alone
    // or publish LevelLoadEvent itself later.
    void Open(const std::shared_ptr<game::WrapperLevelData>& level) {
        w.Open(MenuNames::GamePlayMenu, std::make_shared<GamePlayViewData>(level));
    }
    // The world opens the screen with the record, then publishes its load.
    void Start(const std::shared_ptr<game::WrapperLevelData>& level) { w.LoadAndOpen(level); }
    GamePlayView& View() { return *presenter.View(); }
    // The row as one string, items in order and separated by a space. A first goal with 2 left and
    // a second one done reads "2 0x", so one comparison covers both the counts and their
    // visibility.
    std::string Row() {
        std::string out;
        for (const auto& item : View()._goalItems) {
            out += (out.empty() ? "" : " ") + item->_text->GetText();
            if (!item->_text->gameObject().ActiveSelf()) {
                out += "x";  // the count is hidden once done
            }
        }
        return out;
    }
    // Counts the check mark copies in flight, which are direct children of the view. A copy
    // already marked for destruction stays among the children until it is really removed, so it is
    // left out here.
    std::size_t FlyingChecks() {
        std::size_t n = 0;
        for (const auto& child : View().gameObject().Children()) {
            n += child->Name() == "GoalCheck" && !child->IsMarkedForDestroy() ? 1 : 0;
        }
        return n;
    }
    // Sound and haptic must both match, so a success haptic that comes with another sound is not
    // counted.
    int TargetMerges() const {
        int n = 0;
        for (const game::FeelingEvent& f : w.feelings) {
            n += f.SoundType == game::PlaySound::TargetMerge &&
                         f.HapticType == game::HapticPreset::Success
                     ? 1
                     : 0;
        }
        return n;
    }

    MenuWorld w;
    // Bound from w, so w has to stay declared above it: members are initialised in the order of
    // their declaration.
    GamePlayPresenter& presenter = *w.GamePlay();
};

// Rows lists the top row first, so row 0 is the last string and the tap at (0, 3) hits a B1. The
// fruit goal counts baskets, not fruits: six A3 fill two baskets of three, which takes it from 2
// to 1 to 0.
TEST_F(GamePlayPresenterTest, ALevelIsWonThroughThePresentersGoalRow) {
    // The pair of B1 breaks both boxes; then both baskets fill with the six A3.
    const auto level = LevelBuilder()
                           .Rows({"A3 A3 A3 C1 C1", "A3 A3 A3 B1 B1"})
                           .Blocker(BlockerType::BoxH1, {{1, 3}})
                           .Blocker(BlockerType::BoxH1, {{1, 4}})
                           .GoalFruit(0, 2)
                           .GoalBlocker(BlockerType::BoxH1, 2)
                           .Usable({0, 1, 2})
                           .Baskets(2)
                           .Build();
    Start(level);
    ASSERT_EQ(Row(), "2 2");
    std::vector<std::string> rows;
    // The first row recorded is "2 1" and not the starting "2 2", which shows that the goal row is
    // already updated when this subscriber runs.
    auto note = [this, &rows](const auto&) {
        rows.push_back(Row());
    };
    w.Container().Resolve<engine::ISubscriber<game::GoalFruitChangedEvent>>().Subscribe(note);
    w.Container().Resolve<engine::ISubscriber<game::GoalBlockerChangedEvent>>().Subscribe(note);
    int completed = 0;
    w.Controller().OnLevelCompleted +=
        engine::Delegate<>::Keyed(&completed, [&completed] { ++completed; });

    ASSERT_TRUE(w.Tap(0, 3));
    ASSERT_TRUE(w.RunUntilIdle(20.0, 0.01));
    // The board can be idle while the last check mark is still in the air. Its flight takes 0.9 s,
    // so one more second lets it land before the marks are checked.
    w.Run(1.0);
    EXPECT_EQ(rows, (std::vector<std::string>{"2 1", "2 0x", "1 0x", "0x 0x"}));
    EXPECT_EQ(completed, 1) << "won once, at the last goal";
    EXPECT_EQ(w.wins, 1);
    EXPECT_TRUE(presenter.IsGoalCompleted());
    EXPECT_EQ(TargetMerges(), 2) << "each goal gives its feedback once";
    for (const auto& item : View()._goalItems) {
        EXPECT_TRUE(item->_checkObject->ActiveSelf()) << "its check mark has landed";
    }
    EXPECT_EQ(FlyingChecks(), 0u);
}

TEST_F(GamePlayPresenterTest, TheBoardAsksThePresenterWhetherTheGoalsAreMet) {
    const auto level = LevelBuilder().Rows({"A1 B1 C1"}).GoalFruit(0, 1).Build();
    w.Publish(game::LevelLoadEvent(level));  // before the screen was ever opened: no row
    w.Publish(game::GoalFruitChangedEvent(game::GoalFruitData{0, 1}));
    EXPECT_FALSE(presenter.IsGoalCompleted()) << "without a view nothing is met";
    Start(level);
    w.Controller().LevelEndControl();
    EXPECT_EQ(w.wins, 0) << "the goal row still wants a basket";
    // Only the row changes here, no move is played. The second LevelEndControl can therefore win
    // only because the presenter's answer has changed.
    View().DestroyGoalItems();
    w.Controller().LevelEndControl();
    EXPECT_EQ(w.wins, 1) << "an empty row counts as complete";
}

TEST_F(GamePlayPresenterTest, TheCheckMarkFliesForNineTenthsOfASecond) {
    // The second goal stays open at 3, so completing the first one does not complete the whole
    // row.
    Start(LevelBuilder().Rows({"A1 B1"}).GoalFruit(0, 1).GoalFruit(1, 3).Build());
    game::GoalItem& item = *View()._goalItems[0];
    const double t0 = w.Loop().clock().Time();
    w.Publish(game::GoalFruitChangedEvent(game::GoalFruitData{0, 1}));
    EXPECT_EQ(TargetMerges(), 1) << "the feedback at once";
    EXPECT_EQ(FlyingChecks(), 1u);
    w.Publish(game::GoalFruitChangedEvent(game::GoalFruitData{0, 2}));
    EXPECT_EQ(TargetMerges(), 1) << "a completed item reaches nobody again";
    EXPECT_EQ(FlyingChecks(), 1u);
    float peak = 0.0f;
    // Steps of a millisecond bracket the landing: the item's own mark must stay hidden on each
    // tick up to about 0.89 s and must show by about 0.91 s.
    while (w.Loop().clock().Time() - t0 < 0.89) {
        w.Tick(0.001);
        for (const auto& child : View().gameObject().Children()) {
            if (child->Name() == "GoalCheck") {
                peak = std::max(peak, child->LocalScale().x);
            }
        }
        ASSERT_FALSE(item._checkObject->ActiveSelf()) << w.Loop().clock().Time() - t0;
    }
    EXPECT_GT(peak, 2.9f) << "it swells to three times its size before it flies";
    while (w.Loop().clock().Time() - t0 < 0.91) {
        w.Tick(0.001);
    }
    EXPECT_TRUE(item._checkObject->ActiveSelf());
    w.Tick(0.001);
    EXPECT_EQ(FlyingChecks(), 0u) << "the copy is gone once landed";
}

TEST_F(GamePlayPresenterTest, ATeardownCutsTheFlightLeavingNoCopyAndNoCheck) {
    Start(LevelBuilder().Rows({"A1 B1"}).GoalBlocker(BlockerType::Ice, 1).Build());
    game::GoalItem& item = *View()._goalItems[0];
    w.Publish(game::GoalBlockerChangedEvent(game::GoalBlockerData{1, 1}));
    // Half a second is inside the 0.9 s flight, so the teardown meets a copy that is still moving.
    w.Run(0.5, 0.001);
    ASSERT_EQ(FlyingChecks(), 1u);
    // The level flow's teardown: the level's scope ends first, then the row goes (its items
    // are destroyed at the end of the frame).
    w.Teardown();
    // The item may be read only before the next tick. Teardown leaves its destruction to the end
    // of the frame, after which this reference dangles.
    EXPECT_FALSE(item._checkObject->ActiveSelf()) << "the cut flight shows no check";
    w.Tick(0.001);
    EXPECT_EQ(FlyingChecks(), 0u);
    // Runs well past the moment the flight would have landed, so an animation that survived the
    // teardown would have time to show itself.
    w.Run(1.0, 0.001);
    EXPECT_EQ(FlyingChecks(), 0u);
    EXPECT_TRUE(View()._goalItems.empty());
    EXPECT_EQ(View().HorizontalLG->ChildCount(), 0u) << "the row's items are destroyed";
}

TEST_F(GamePlayPresenterTest, ClosingAndReopeningLeavesOneHandlerPerCallback) {
    w.Model().SetLevel(2);  // level 1 has no restart button
    const auto level = LevelBuilder().Rows({"A1 B1"}).GoalFruit(0, 1).Build();
    // Taken before the first show, so the later checks count exactly what the presenter adds: one
    // handler while open and none once closed.
    const std::size_t modelHandlers = w.Model().PropertyChanged.Count();
    Open(level);
    w.Close(MenuNames::GamePlayMenu);
    EXPECT_FALSE(presenter.IsAlreadyOpened());
    Open(level);
    Open(level);  // a Single menu opened while open hides, then shows again
    w.Close(MenuNames::GamePlayMenu);
    Start(level);

    GamePlayView& v = View();
    // The screen has been shown several times by now. A show that connected again without a
    // matching disconnect would leave a count of 2, and one click would then be served twice.
    EXPECT_EQ(v.OnSortButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnHammerButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnSwapFruitButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnSettingsButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnRestartButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnNoMergeRestartButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnMoveCountRestartButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnBuyMoveCountButtonClick.Count(), 1u);
    EXPECT_EQ(v.OnGoalItemCompleted.Count(), 1u);
    EXPECT_EQ(v.OnCanNotBuy.Count(), 1u);
    EXPECT_EQ(w.Model().PropertyChanged.Count(), modelHandlers + 1);

    w.Publish(game::GoalFruitChangedEvent(game::GoalFruitData{0, 1}));
    EXPECT_EQ(TargetMerges(), 1) << "a completed goal is reported once";
    EXPECT_TRUE(v._restartButton->Click());
    // The text would read the same with two handlers, so this proves only that the screen still
    // follows the model. The counts above are what rule out a duplicate.
    w.Model().SetCoinCount(321);
    EXPECT_EQ(v._coinText->GetText(), "321");

    w.Close(MenuNames::GamePlayMenu);
    EXPECT_EQ(v.OnSettingsButtonClick.Count(), 0u);
    EXPECT_EQ(w.Model().PropertyChanged.Count(), modelHandlers);
    w.Model().SetCoinCount(5);
    EXPECT_EQ(v._coinText->GetText(), "321") << "closed, the screen no longer follows the coins";
    Open(level);
    EXPECT_EQ(v._coinText->GetText(), "5") << "refreshed at the next show";
}

TEST_F(GamePlayPresenterTest, EachShowHidesTheTutorialAndHandsTheViewItsServices) {
    auto& canvas = *w.ScreenParts().tutorialCanvas;
    // Switched on first, so that finding it off afterwards is the work of the show.
    canvas.gameObject().SetActive(true);
    // 140 coins lie between the hammer's price of 100 and the swap's 150, so one show must give
    // the open colour to the first and the closed colour to the second.
    w.Model().SetCoinCount(140);
    Open(LevelBuilder().Rows({"A1 B1"}).Build());
    EXPECT_FALSE(canvas.gameObject().ActiveSelf());
    EXPECT_EQ(View()._gameModel, &w.Model());
    EXPECT_EQ(View()._coinText->GetText(), "140");
    EXPECT_EQ(View()._hammerButton->BoosterBGImage->GetColor(), View()._hammerButton->_openColor);
    EXPECT_EQ(View()._swapFruitButton->BoosterBGImage->GetColor(),
              View()._swapFruitButton->_closeColor);
    View()._boosterPopup->Show(game::BoosterType::Hammer);  // it has the tween engine
    w.Run(0.6);
    EXPECT_EQ(View()._boosterPopup->Popup->LocalScale(), engine::Vector3::One());
}

TEST_F(GamePlayPresenterTest, ALevelLoadSetsTheHudUpForTheStoredLevel) {
    struct Case {
        int level;
        bool restart, hammer, swap, sort;
    };
    // Levels 4 and 5 pin the hammer's unlocking exactly. The swap is only known to open somewhere
    // from 6 to 8, and the sort from 9 to 12.
    for (const Case& c : {Case{1, false, false, false, false}, Case{4, true, false, false, false},
                          Case{5, true, true, false, false}, Case{8, true, true, true, false},
                          Case{12, true, true, true, true}}) {
        w.Model().SetLevel(c.level);
        const auto level = LevelBuilder().Rows({"A1 B1"}).GoalFruit(0, 1).Build();
        Open(level);
        // The tutorial's hand and text are switched on after the screen opens, so only the load
        // published next can be what hides them.
        View()._handAnimator->gameObject().Parent()->SetActive(true);
        View()._textAnimator2->gameObject().SetActive(true);
        w.Publish(game::LevelLoadEvent(level));
        EXPECT_EQ(View()._restartButton->gameObject().ActiveSelf(), c.restart) << c.level;
        EXPECT_EQ(View()._hammerButton->Button->Interactable(), c.hammer) << c.level;
        EXPECT_EQ(View()._swapFruitButton->Button->Interactable(), c.swap) << c.level;
        EXPECT_EQ(View()._sortButton->Button->Interactable(), c.sort) << c.level;
        EXPECT_FALSE(View()._handAnimator->gameObject().Parent()->ActiveSelf());
        EXPECT_FALSE(View()._textAnimator2->gameObject().ActiveSelf());
        ASSERT_EQ(View()._goalItems.size(), 1u);
        // Ends the level before the next pass. Items carried over from one pass to the next would
        // make the row longer than the single goal expected above.
        w.Publish(game::LevelDestroyEvent{});
    }
    // The moves text follows every write of the moves while shown, and pulses.
    w.Model().SetMoveCount(17);
    EXPECT_EQ(View().MoveCountText->GetText(), "17");
    EXPECT_TRUE(View().MoveCountTextAnimator->IsTriggerSet("Start"));
}

TEST_F(GamePlayPresenterTest, TheFailPanelsCloseAsTheirGuardsSay) {
    Start(LevelBuilder().Rows({"A1 B1"}).GoalFruit(0, 1).Build());
    GamePlayView& v = View();
    // Sets the panels and their guards by hand, without the failure events. Three objects belong
    // to the out-of-moves panel and two to the no-merge one, and each group has its own guard.
    auto show = [&v](bool moves, bool merge) {
        for (engine::GameObject* o :
             {v._outOfMovesObj, v._moveCountRestartObj, v._buyMoveCountObj}) {
            o->SetActive(moves);
        }
        v._noPossibleMoveObj->SetActive(merge);
        v._noMergeRestartObj->SetActive(merge);
        v._isMovePanel = moves;
        v._isMergePanel = merge;
    };

    // A merge possible again closes the no-merge panel and leaves the out-of-moves one.
    show(true, true);
    w.Publish(game::CloseFailRestartEvent{});
    EXPECT_FALSE(v._noPossibleMoveObj->ActiveSelf());
    EXPECT_FALSE(v._noMergeRestartObj->ActiveSelf());
    EXPECT_FALSE(v._isMergePanel);
    EXPECT_TRUE(v._outOfMovesObj->ActiveSelf());
    EXPECT_TRUE(v._isMovePanel);

    // Before the win menu everything closes, the popup too.
    v._boosterPopup->Show(game::BoosterType::Sort);
    w.Run(0.2);
    show(true, true);
    presenter.CloseFailPanels();
    for (engine::GameObject* o : {v._outOfMovesObj, v._moveCountRestartObj, v._buyMoveCountObj,
                                  v._noPossibleMoveObj, v._noMergeRestartObj}) {
        EXPECT_FALSE(o->ActiveSelf()) << o->Name();
    }
    EXPECT_FALSE(v._isMovePanel || v._isMergePanel);
    // Long enough for a popup that was still growing to reach full size, so a scale of zero means
    // that its growth was stopped as well.
    w.Run(0.6);
    EXPECT_EQ(v._boosterPopup->Popup->LocalScale(), engine::Vector3::Zero());

    // Each restart button resets the view after its callback.
    for (engine::ui::Button* b :
         {v._restartButton, v._noMergeRestartButton, v._moveCountRestartButton}) {
        show(true, true);
        b->gameObject().SetActive(true);
        int calls = 0;
        bool panelOpenInCallback = false;
        // Each button has its own callback, and the handler must be added to the one this button
        // raises or calls would stay at 0.
        auto& callback = b == v._restartButton          ? v.OnRestartButtonClick
                         : b == v._noMergeRestartButton ? v.OnNoMergeRestartButtonClick
                                                        : v.OnMoveCountRestartButtonClick;
        const auto handler = engine::Delegate<>::Keyed(&calls, [&] {
            ++calls;
            // Reads the guard while the click is still being served. It must still be true here
            // and false once Click returns, which fixes the order of callback and reset.
            panelOpenInCallback = v._isMovePanel;
        });
        callback += handler;
        EXPECT_TRUE(b->Click());
        // Removed before the pass ends, because the handler holds references to calls and
        // panelOpenInCallback, which are locals of this pass.
        callback -= handler;
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(panelOpenInCallback) << "the reset comes after the callback";
        EXPECT_FALSE(v._isMovePanel || v._isMergePanel);
        EXPECT_FALSE(v._outOfMovesObj->ActiveSelf());
    }

    // Becoming active hides the panels but keeps their guards.
    show(true, false);
    v.SetActive(false);
    v.SetActive(true);
    EXPECT_FALSE(v._outOfMovesObj->ActiveSelf());
    EXPECT_TRUE(v._isMovePanel);
}

}  // namespace
