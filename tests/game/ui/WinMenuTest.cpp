/*
 * Checks the win menu's reward, its feedback, what its next button does, and that it keeps taps
 * from what lies beneath. The reward comes from the level and moves left in the model, not from
 * the view data, so Won has to fill the model before the menu opens. The next button works the
 * reward out again, pays it, raises the level, announces the level's teardown and then opens the
 * home panel.
 */
#include "game/ui/WinMenuPresenter.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::MenuNames;
using testsupport::MenuWorld;

// The top of int's range, where rewards, coins and levels have to stop instead of wrapping to
// negative numbers.
constexpr int kMax = std::numeric_limits<int>::max();

// `level` is the level just won, before the next button moves on to the following one.
void Won(MenuWorld& world, int level, int movesLeft, int coins) {
    world.Model().SetLevel(level);
    world.Model().SetMoveCount(movesLeft);
    world.Model().SetCoinCount(coins);
}

TEST(WinMenuTest, ShowsTheRewardWithTheWinFeedback) {
    struct Case {
        int level, movesLeft;
        std::string shown;
    };
    // 5 x Level + 4 x moves left; a sum past int's range stays at its end.
    const std::vector<Case> cases = {
        {7, 3, "47"},
        {1, 0, "5"},
        {12, 10, "100"},
        {kMax, kMax, std::to_string(kMax)},
    };
    // Level 7 with 3 moves left gives 35 + 12 = 47. The 500 coins already owned play no part in
    // the text shown.
    for (const Case& c : cases) {
        MenuWorld world;
        Won(world, c.level, c.movesLeft, 500);
        // Recording must start before the menu opens, since the opening itself sends the feedback.
        const auto feelings = world.Record<game::FeelingEvent>();
        world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
        ASSERT_TRUE(world.Win().IsAlreadyOpened());
        EXPECT_EQ(world.Win().View()->_coinText->GetText(), c.shown);
        ASSERT_EQ(feelings->size(), 1u);
        EXPECT_EQ(feelings->at(0).SoundType, game::PlaySound::Win);
        EXPECT_EQ(feelings->at(0).HapticType, game::HapticPreset::Success);
    }
}

TEST(WinMenuTest, NextPaysTheRewardMovesOnTearsTheLevelDownAndOpensHome) {
    MenuWorld world;
    Won(world, 7, 3, 500);
    // Both subscribers write to one log, so the order between two different kinds of event can be
    // compared.
    std::vector<std::string> log;
    world.Container().Resolve<engine::ISubscriber<game::LevelDestroyEvent>>().Subscribe(
        [&log](const game::LevelDestroyEvent&) { log.push_back("destroy"); });
    world.Container().Resolve<engine::ISubscriber<game::OpenMenuEvent>>().Subscribe(
        [&log](const game::OpenMenuEvent& e) {
            // The cast gives null for any other kind of menu data, which is then logged as "none"
            // instead of being read.
            const auto data = std::dynamic_pointer_cast<game::HomePanelViewData>(e.MenuData());
            log.push_back("open " + std::to_string(static_cast<int>(e.MenuName())) + " " +
                          (data ? std::to_string(data->Level) : "none"));
        });
    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    // Drops whatever the opening of the win menu logged, leaving only what the tap causes.
    log.clear();

    world.Tap(*world.Win().View()->_nextLevelButton);
    // 500 coins plus the reward of 47. The settings are checked as well, so the payment and the
    // new level are known to be stored.
    EXPECT_EQ(world.Model().CoinCount(), 547);
    EXPECT_EQ(world.Model().Level(), 8);
    EXPECT_EQ(world.Settings().GetInt("CoinCount"), 547);
    EXPECT_EQ(world.Settings().GetInt("Level"), 8);
    // The teardown comes first. The 8 is the level carried by the home panel's data, so the level
    // was already raised when the event went out.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy", "open 4 8"}));

    EXPECT_FALSE(world.Win().IsAlreadyOpened()) << "the home panel closes the win menu";
    ASSERT_TRUE(world.Home().IsAlreadyOpened());
    const game::HomePanelView& home = *world.Home().View();
    EXPECT_EQ(home.LevelText->GetText(), "Level 8");
    EXPECT_EQ(home.CoinText->GetText(), "547") << "the balance already holds the reward";
}

TEST(WinMenuTest, NextWorksTheRewardOutAgainFromTheStoredValues) {
    MenuWorld world;
    Won(world, 7, 3, 500);
    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    EXPECT_EQ(world.Win().View()->_coinText->GetText(), "47");
    // The reward is now 35 + 20 = 55, so 555 coins are expected; paying the 47 still on screen
    // would give 547.
    world.Model().SetMoveCount(5);
    world.Tap(*world.Win().View()->_nextLevelButton);
    EXPECT_EQ(world.Model().CoinCount(), 555);
}

TEST(WinMenuTest, ARichPlayersCoinsStayAtTheTopInsteadOfWrapping) {
    MenuWorld world;
    // The reward, the coin sum and the next level would each pass int's range here, so each has to
    // stop at the top by itself.
    Won(world, kMax, 2, kMax - 10);
    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    world.Tap(*world.Win().View()->_nextLevelButton);
    EXPECT_EQ(world.Model().CoinCount(), kMax);
    EXPECT_EQ(world.Model().Level(), kMax);
}

TEST(WinMenuTest, NothingBeneathTakesATapWhileItIsOpen) {
    MenuWorld world;
    engine::GameObject& canvas = world.Scene().CreateObject("HUD");
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(0);
    engine::GameObject& restart = world.Scene().CreateObject("Restart", &canvas);
    restart.SetLocalPosition({480.0f, 900.0f, 0.0f});
    restart.AddComponent<engine::ui::Image>().SetSize({80.0f, 80.0f});
    int clicks = 0;
    restart.AddComponent<engine::ui::Button>().OnClick +=
        engine::Delegate<>::Keyed(&clicks, [&clicks] { ++clicks; });

    // The first tap hits the button and the second misses it, giving one click and one board tap
    // as the baseline before the menu opens.
    world.TapAt({480.0f, 900.0f});
    world.TapAt({270.0f, 480.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.fingerTaps.size(), 1u) << "the board has the rest of the screen";

    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    // The same two spots again, and one near a corner, to show that the menu covers more than its
    // own panel.
    world.TapAt({480.0f, 900.0f});
    world.TapAt({270.0f, 480.0f});
    world.TapAt({30.0f, 30.0f});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world.fingerTaps.size(), 1u);
    EXPECT_TRUE(world.Win().IsAlreadyOpened());
}

}  // namespace
