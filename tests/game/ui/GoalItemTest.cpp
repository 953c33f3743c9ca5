/*
 * Drives goal counters, first one item at a time and then as the row a game-play view builds. The
 * fixture holds a frame loop, its entered scheduler and a canvas, and the items come from the
 * screen template under that canvas. A test initialises an item with a kind, a goal and a goal
 * type, then sends running totals and reads back its text, trigger, completion reports and active
 * flags. The last test sends its totals through the view, which picks the item that each one
 * belongs to.
 */
#include "game/ui/GoalItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene/GameScreenTemplates.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePlayView.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::GoalItem;
using game::GoalTypeEnum;

class GoalItemTest : public ::testing::Test {
  protected:
    // Each call adds another item under the one canvas and earlier ones stay in the scene, so a
    // test can hold several and compare them.
    GoalItem& Make() {
        return *loop.scene().Instantiate<GoalItem>(
            app::world::HeadlessWorld::ScreenTemplates().GoalItem(), &canvas);
    }

    // The order of these members matters: the loop must exist before its scheduler is entered and
    // before the canvas initialiser uses its scene. Destruction runs backwards, so the scheduler
    // is left before the loop goes away.
    engine::FrameLoop loop;
    engine::Scheduler::Enter entered{loop.scheduler()};
    engine::GameObject& canvas = [this]() -> engine::GameObject& {
        engine::GameObject& c = loop.scene().CreateObject("canvas");
        c.AddComponent<engine::ui::Canvas>();
        return c;
    }();
};

// After each total: the text, whether "Start" played, how often completion was reported so
// far and whether the count is still shown.
struct Step {
    // The sum so far, not the amount added by this step: with a goal of 3, totals of 1 and 2 show
    // "2" and then "1".
    int total;
    const char* text;
    bool pulse;
    // Counted since the item was made, so it reaches 2 when a goal of 3 gets the totals 3 and 4.
    int completions;
    // Also stands for "not completed": the loop expects IsCompleted to be its opposite.
    bool countShown;
};

struct Case {
    const char* name;
    int goal;
    std::vector<Step> steps;
};

TEST_F(GoalItemTest, RunningTotalsCountDownAndCompleteAtTheGoal) {
    // The text is the goal minus the total and stops at zero: a goal of 2 with a total of 5 shows
    // "0", not "-3".
    const std::vector<Case> cases = {
        {"a goal of 3 counts down, then completes at 3 and again at 4",
         3,
         {{1, "2", true, 0, true},
          {2, "1", true, 0, true},
          {3, "0", false, 1, false},
          {4, "0", false, 2, false}}},
        {"one total past the goal completes once", 2, {{5, "0", false, 1, false}}},
        {"the first total still short always plays", 2, {{0, "2", true, 0, true}}},
        {"a total equal to the last one plays nothing",
         3,
         {{1, "2", true, 0, true}, {1, "2", false, 0, true}}},
        {"a total that falls back counts up again",
         3,
         {{2, "1", true, 0, true}, {1, "2", true, 0, true}}},
    };
    for (const Case& c : cases) {
        GoalItem& item = Make();
        int completions = 0;
        // The key is the address of the local counter and the lambda captures it by reference, so
        // the handler belongs to this turn of the loop; the item gets no totals after it.
        item.OnTargetCompleted += engine::Delegate<GoalItem*>::Keyed(
            &completions, [&completions, &item](GoalItem* reported) {
                EXPECT_EQ(reported, &item);
                ++completions;
            });
        item.Initialize(4, c.goal, GoalTypeEnum::Fruit);
        EXPECT_EQ(item._text->GetText(), std::to_string(c.goal)) << c.name;
        EXPECT_FALSE(item.IsCompleted()) << c.name;
        for (const Step& s : c.steps) {
            item.UpdateMergeValue(s.total);
            const std::string at = std::string(c.name) + ", total " + std::to_string(s.total);
            EXPECT_EQ(item._text->GetText(), s.text) << at;
            EXPECT_EQ(item.animator->IsTriggerSet("Start"), s.pulse) << at;
            // No frame runs between the totals, so the trigger is cleared by hand. Otherwise the
            // second total of 1 in the "plays nothing" case would still find it set.
            item.animator->ResetTrigger("Start");
            EXPECT_EQ(completions, s.completions) << at;
            EXPECT_EQ(item._text->gameObject().ActiveSelf(), s.countShown) << at;
            EXPECT_EQ(item.IsCompleted(), !s.countShown) << at;
        }
        EXPECT_TRUE(item.gameObject().ActiveSelf()) << c.name;
    }
}

// Initialize alone settles these items, without a total being sent. A goal of -50 reads back as a
// current value of 0, so the negative number is not carried on.
TEST_F(GoalItemTest, AGoalOfZeroOrLessIsHiddenAndComplete) {
    for (const int goal : {0, -1, -50}) {
        GoalItem& item = Make();
        item.Initialize(2, goal, GoalTypeEnum::Blocker);
        EXPECT_FALSE(item.gameObject().ActiveSelf()) << goal;
        EXPECT_TRUE(item.IsCompleted()) << goal;
        EXPECT_EQ(item.GetCurrentValue(), 0) << goal;
    }
}

TEST_F(GoalItemTest, ShowsItsKindsPictureAndNoCheckUntilDone) {
    GoalItem& fruit = Make();
    // Switched on by hand, so that finding it off below shows that Initialize hides it, whatever
    // the template's own state is.
    fruit._checkObject->SetActive(true);
    fruit.Initialize(7, 2, GoalTypeEnum::Fruit);
    EXPECT_EQ(fruit._image->GetSprite(), fruit._fruitSprites[7]);
    EXPECT_FALSE(fruit._checkObject->ActiveSelf());
    EXPECT_EQ(fruit.GoalType(), GoalTypeEnum::Fruit);
    EXPECT_EQ(fruit.GoalTypeValue(), 7);

    GoalItem& blocker = Make();
    blocker.Initialize(2, 1, GoalTypeEnum::Blocker);
    EXPECT_EQ(blocker._image->GetSprite(), blocker._blockerSprites[2]);
    // Kind 2 has a different picture in each table, so the check above cannot pass with the
    // fruit's sprite.
    EXPECT_NE(blocker._blockerSprites[2], blocker._fruitSprites[2]);

    // A kind the scene has no picture for shows none rather than failing.
    GoalItem& unknown = Make();
    unknown.Initialize(12, 1, GoalTypeEnum::Blocker);
    EXPECT_FALSE(unknown._image->GetSprite());
    EXPECT_TRUE(unknown.gameObject().ActiveSelf());

    // Counts at the ends of int's range do not overflow.
    GoalItem& huge = Make();
    huge.Initialize(0, 2147483647, GoalTypeEnum::Fruit);
    // Written as a difference because 2147483648 does not fit an int. The goal minus this total
    // would be 4294967295, which the item holds at 2147483647.
    huge.UpdateMergeValue(-2147483647 - 1);
    EXPECT_EQ(huge.GetCurrentValue(), 2147483647);
}

// The goal row sends each running total to the first item of its kind and goal type.
TEST_F(GoalItemTest, TheRowSendsATotalToTheFirstItemOfItsKind) {
    auto* view = loop.scene().Instantiate<game::GamePlayView>(
        app::world::HeadlessWorld::ScreenTemplates().GamePlayView(), nullptr);
    ASSERT_NE(view, nullptr);
    view->SetTweens(&loop.tweens());
    // Two goals for fruit kind 1 make the first-match rule visible, and the Ice goal has the code
    // 1 as well, so a total sent by number alone would land on the wrong item.
    view->CreateGoalItems(testsupport::LevelBuilder()
                              .Rows({"A1 B1"})
                              .GoalFruit(1, 4)
                              .GoalFruit(1, 6)
                              .GoalFruit(3, 2)
                              .GoalBlocker(game::BlockerType::Ice, 2)
                              .GoalBlocker(game::BlockerType::Chain, 3)
                              .Build());
    ASSERT_EQ(view->_goalItems.size(), 5u);
    auto text = [view](std::size_t i) {
        return view->_goalItems[i]->_text->GetText();
    };
    // Reading all five texts as one string makes each check also prove that the items not
    // addressed kept their values.
    auto row = [&] {
        return text(0) + " " + text(1) + " " + text(2) + " " + text(3) + " " + text(4);
    };
    EXPECT_EQ(row(), "4 6 2 2 3") << "fruit goals first, then blocker goals, in file order";
    EXPECT_EQ(view->_goalItems[3]->GoalType(), GoalTypeEnum::Blocker);

    view->UpdateGoalItems(game::GoalFruitData{1, 3});
    EXPECT_EQ(row(), "1 6 2 2 3") << "only the first item of a kind takes its totals";
    view->UpdateGoalItems(game::GoalBlockerData{1, 1});
    EXPECT_EQ(row(), "1 6 2 1 3") << "a blocker code reaches the blocker goal, not fruit kind 1";
    view->UpdateGoalItems(game::GoalFruitData{3, 1});
    view->UpdateGoalItems(game::GoalFruitData{3, 2});
    EXPECT_EQ(row(), "1 6 0 1 3") << "totals, not increments";
    view->UpdateGoalItems(game::GoalFruitData{5, 9});
    view->UpdateGoalItems(game::GoalBlockerData{0, 9});
    EXPECT_EQ(row(), "1 6 0 1 3") << "a kind without a goal changes nothing";
    // Only the third item is down to 0; one unfinished goal is enough to keep the row incomplete.
    EXPECT_FALSE(view->IsGoalCompleted());

    view->DestroyGoalItems();
    EXPECT_TRUE(view->_goalItems.empty());
    EXPECT_TRUE(view->IsGoalCompleted()) << "an empty row counts as complete";
}

}  // namespace
