/*
 * Sends taps at screen positions through a whole board world and checks what they are allowed to
 * do. The main test crosses five targets with four booster modes: each row builds its own stage,
 * arms the mode, taps once, waits until the board is at rest and compares the effects. Move count,
 * coins, box health and recorded events tell what happened. The other tests cover taps before the
 * board opens, after a win, during a tutorial step and on a fruit that has left the board, as well
 * as modes that are still armed when a new level loads.
 */
#include "game/ui/InputController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/board/BasketItem.h"
#include "game/board/BasketItemModel.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/TutorialCanvas.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using engine::Vector2;
using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// Sort differs from the other two boosters: it needs no target and starts on arming, so its rows
// test taps that come while it runs.
enum class Mode { None, Hammer, Swap, Sort };
// HudButton is the only target that belongs to the UI; the others must get past it to the router.
enum class Target { Fruit, Blocker, BasketForSale, EmptySpace, HudButton };

// The names go into the trace of each row, so a failure reads like "a fruit with hammer".
const char* Name(Mode m) {
    switch (m) {
        case Mode::None:
            return "no booster";
        case Mode::Hammer:
            return "hammer";
        case Mode::Swap:
            return "swap";
        case Mode::Sort:
            return "sort";
    }
    return "";
}

const char* Name(Target t) {
    switch (t) {
        case Target::Fruit:
            return "a fruit";
        case Target::Blocker:
            return "a blocker";
        case Target::BasketForSale:
            return "a basket for sale";
        case Target::EmptySpace:
            return "empty space";
        case Target::HudButton:
            return "the settings button";
    }
    return "";
}

// A pair of A1 at the bottom left, a two-hit box over the top right cell, one basket owned and
// one for sale; 500 coins. The booster popup is shown before each tap.
struct Stage {
    Stage() {
        // Enough for the basket on sale, which costs 75, so no row fails for want of coins.
        w.Model().SetCoinCount(500);
        // Rows are listed from the top but numbered from the bottom: the last string is row 0. The
        // box at {1, 3} therefore covers the D1 of the first string, and one A1 of the pair sits
        // at (0, 0).
        w.LoadAndOpen(LevelBuilder()
                          .Rows({"A1 B1 C1 D1", "A1 B2 E1 D2"})
                          .Blocker(BlockerType::BoxH2, {{1, 3}})
                          .Usable({0, 1, 2, 3, 4})
                          .GoalFruit(0, 5)
                          .Baskets(1, 1)
                          .Build());
        w.Run(0.2);
    }

    game::GamePlayView& View() { return *w.GamePlay()->View(); }
    // The popup is shown and hidden by its scale, so any scale other than zero counts as shown,
    // also in the middle of an animation.
    bool PopupShown() {
        return View()._boosterPopup->Popup->LocalScale() != engine::Vector3::Zero();
    }

    // Gives each target as a screen point. Cells and the basket go through the world's
    // conversions, while the button's position is used as it is.
    Vector2 Where(Target t) {
        switch (t) {
            case Target::Fruit:
                return w.CellScreenPoint(0, 0);
            case Target::Blocker:
                return w.CellScreenPoint(1, 3);
            case Target::BasketForSale:
                // The owned basket comes first in the list, so index 1 is the one for sale.
                return w.ScreenPoint(
                    w.Baskets().BasketItemModels()[1]->Item->gameObject().Position());
            case Target::EmptySpace:
                // The columns run from 0 to 3, so column -2 lies off the board to the side.
                return w.CellScreenPoint(0, -2);
            case Target::HudButton: {
                const engine::Vector3 at = View()._settingsButton->gameObject().Position();
                return {at.x, at.y};
            }
        }
        return {};
    }

    // Publishes the booster's click event instead of tapping its button, so arming is not a tap
    // and leaves the popup up for the tap under test.
    void Arm(Mode m) {
        switch (m) {
            case Mode::None:
                return;
            case Mode::Hammer:
                return w.Publish(game::HammerButtonClickEvent{});
            case Mode::Swap:
                return w.Publish(game::SwapFruitButtonClickEvent{});
            case Mode::Sort:
                return w.Publish(game::SortButtonClickEvent{});  // the sort starts at once
        }
    }

    BoardWorld w;
};

// Screen positions through the engine's input, the UI and the tap router: what each armed mode
// does to each target.
TEST(InputControllerTest, EachModeActsOnItsTargetsOnly) {
    // Everything starts as false, so a row of the table names only the effects it expects, and
    // whatever it leaves out must not happen.
    struct Outcome {
        bool merged = false;
        bool hammered = false;  // the hammer was used (on a fruit or a blocker)
        bool blockerHit = false;
        bool swapped = false;
        bool bought = false;
        bool settings = false;
        bool popupHidden = false;
        bool stillArmed = false;  // once the used messages have come
        bool operator==(const Outcome&) const = default;
    };
    struct Case {
        Target target;
        Mode mode;
        Outcome outcome;
    };
    // Turns a lambda that sets flags into a finished outcome, so that a row fits in one expression
    // and can set several flags in a chain.
    auto O = [](std::function<void(Outcome&)> set) {
        Outcome o;
        set(o);
        return o;
    };
    const Case cases[] = {
        {Target::Fruit, Mode::None, O([](Outcome& o) { o.merged = o.popupHidden = true; })},
        {Target::Fruit, Mode::Hammer, O([](Outcome& o) { o.hammered = o.popupHidden = true; })},
        {Target::Fruit, Mode::Swap, O([](Outcome& o) { o.swapped = o.popupHidden = true; })},
        // While the sort runs a tap is dropped: it does not even hide the popup.
        {Target::Fruit, Mode::Sort, O([](Outcome&) {})},
        {Target::Blocker, Mode::None, O([](Outcome& o) { o.popupHidden = true; })},
        {Target::Blocker, Mode::Hammer,
         O([](Outcome& o) { o.hammered = o.blockerHit = o.popupHidden = true; })},
        {Target::Blocker, Mode::Swap, O([](Outcome& o) { o.popupHidden = o.stillArmed = true; })},
        {Target::Blocker, Mode::Sort, O([](Outcome&) {})},
        {Target::BasketForSale, Mode::None, O([](Outcome& o) { o.bought = o.popupHidden = true; })},
        {Target::BasketForSale, Mode::Hammer,
         O([](Outcome& o) { o.popupHidden = o.stillArmed = true; })},
        {Target::BasketForSale, Mode::Swap,
         O([](Outcome& o) { o.popupHidden = o.stillArmed = true; })},
        {Target::BasketForSale, Mode::Sort, O([](Outcome&) {})},
        {Target::EmptySpace, Mode::None, O([](Outcome& o) { o.popupHidden = true; })},
        {Target::EmptySpace, Mode::Hammer,
         O([](Outcome& o) { o.popupHidden = o.stillArmed = true; })},
        {Target::EmptySpace, Mode::Swap,
         O([](Outcome& o) { o.popupHidden = o.stillArmed = true; })},
        {Target::EmptySpace, Mode::Sort, O([](Outcome&) {})},
        // The UI takes the tap: the router never sees it, the popup stays.
        {Target::HudButton, Mode::None, O([](Outcome& o) { o.settings = true; })},
        {Target::HudButton, Mode::Hammer, O([](Outcome& o) { o.settings = o.stillArmed = true; })},
        {Target::HudButton, Mode::Swap, O([](Outcome& o) { o.settings = o.stillArmed = true; })},
        {Target::HudButton, Mode::Sort, O([](Outcome& o) { o.settings = true; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.target)) + " with " + Name(c.mode));
        Stage fresh;
        BoardWorld& b = fresh.w;
        const Vector2 at = fresh.Where(c.target);
        // Asks the raycaster beforehand what lies at the point. If a panel came to cover a board
        // target, the row would test the UI instead of the router, and the assert stops it.
        const bool onUi = engine::ui::GraphicRaycaster::TopmostAt(b.Loop().scene(), at) != nullptr;
        ASSERT_EQ(onUi, c.target == Target::HudButton);
        // The popup is shown for the hammer in every row, whatever the mode; here it only serves
        // as something for the tap to hide.
        fresh.View()._boosterPopup->Show(game::BoosterType::Hammer);
        b.Run(0.6);
        ASSERT_TRUE(fresh.PopupShown());
        fresh.Arm(c.mode);
        // The counts are taken and the recorders started after arming, so that what arming itself
        // sets off is not put down to the tap.
        const int moves = b.Model().MoveCount();
        const int coins = b.Model().CoinCount();
        const auto hammers = b.Record<game::HammerUsedEvent>();
        const auto swaps = b.Record<game::SwapFruitUsedEvent>();
        const auto menus = b.Record<game::OpenMenuEvent>();
        // The stage has one blocker, so the front entry is the box. It takes two hits, so a single
        // hit leaves it on the board with one health less.
        const auto& box = b.Creator().BlockerItemModels().front();
        const int health = box->Health;

        b.TapAt(at);
        // Merges, purchases and used messages need many frames, so the result is read only once
        // the board is idle. The 0.6 s after that lets the popup finish shrinking before its scale
        // is checked.
        ASSERT_TRUE(b.RunUntilIdle(20.0));
        b.Run(0.6);
        Outcome got;
        // Using a booster disarms it, so this must be read after the wait: the hammer is off again
        // after hitting a fruit but still armed after a tap on empty space.
        const auto modes = b.TapRouter().ArmedModes();
        got.stillArmed = modes.hammer || modes.swapFruit || modes.sort;
        got.popupHidden = !fresh.PopupShown();
        // A merge costs one move. The hammer and swap rows expect false here, so a booster must
        // not take a move.
        got.merged = b.Model().MoveCount() == moves - 1;
        got.hammered = !hammers->empty();
        got.blockerHit = box->Health == health - 1;
        got.swapped = !swaps->empty();
        // The basket's price: a purchase takes the coins from 500 to 425.
        got.bought = b.Model().CoinCount() == coins - 75;
        got.settings = std::any_of(menus->begin(), menus->end(), [](const auto& e) {
            return e.MenuName() == game::MenuNames::SettingsMenu;
        });
        EXPECT_EQ(got.merged, c.outcome.merged);
        EXPECT_EQ(got.hammered, c.outcome.hammered);
        EXPECT_EQ(got.blockerHit, c.outcome.blockerHit);
        EXPECT_EQ(got.swapped, c.outcome.swapped);
        EXPECT_EQ(got.bought, c.outcome.bought);
        EXPECT_EQ(got.settings, c.outcome.settings);
        EXPECT_EQ(got.popupHidden, c.outcome.popupHidden);
        EXPECT_EQ(got.stillArmed, c.outcome.stillArmed);
    }
}

TEST(InputControllerTest, TapsAreDroppedUntilTheBoardRunsAndAfterAWin) {
    BoardWorld fresh;
    // Load alone does not wait for the board to open, which gives the first tap a moment at which
    // it must be dropped.
    fresh.Load(LevelBuilder().Rows({"A1 A1 B1", "C1 B1 C1"}).Build());  // no goals
    fresh.TapAt(fresh.CellScreenPoint(1, 0));
    EXPECT_EQ(fresh.Model().MoveCount(), 20) << "the board opens 0.1 s after the load";
    fresh.Run(0.2);
    // The same point as before, on the A1 pair, is now accepted. With no goals to reach, this one
    // tap wins the level at once.
    fresh.TapAt(fresh.CellScreenPoint(1, 0));
    EXPECT_EQ(fresh.wins, 1);
    ASSERT_TRUE(fresh.RunUntilIdle());
    // Read only after everything has come to rest, so that a move spent on the winning merge does
    // not count against the taps that follow.
    const int moves = fresh.Model().MoveCount();
    fresh.TapAt(fresh.CellScreenPoint(0, 0));
    fresh.TapAt(fresh.CellScreenPoint(0, 1));
    EXPECT_EQ(fresh.Model().MoveCount(), moves) << "from the win on";
}

TEST(InputControllerTest, ALoadDisarmsAModeThatWasNotUsed) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder().Rows({"A1 B1"}).Build());
    w.Publish(game::HammerButtonClickEvent{});
    // This click replaces the hammer, and no tap uses the swap, so it is still armed when the
    // teardown comes.
    w.Publish(game::SwapFruitButtonClickEvent{});
    auto modes = w.TapRouter().ArmedModes();
    EXPECT_TRUE(modes.swapFruit && !modes.hammer && !modes.sort) << "the last click wins";
    // The second level is loaded into the same world on purpose: a new one would have nothing
    // armed to begin with.
    w.Teardown();
    w.LoadAndOpen(LevelBuilder().Rows({"A1 B1"}).Build());
    modes = w.TapRouter().ArmedModes();
    EXPECT_FALSE(modes.swapFruit || modes.hammer || modes.sort);
}

// The tutorial's gate sits on the real input path: at a waiting step with the canvas shown, a
// tap reaches only the highlighted fruit; with the canvas off, any.
TEST(InputControllerTest, AWaitingTutorialStepLetsOnlyTheHighlightedFruitBeTapped) {
    BoardWorld w;
    w.LoadAndOpen(
        LevelBuilder().Rows({"B1 B1 C1", "A1 A1 C1"}).Usable({0, 1, 2}).GoalFruit(0, 3).Build());
    game::TutorialCanvas& canvas = *w.ScreenParts().tutorialCanvas;
    canvas.gameObject().SetActive(true);
    // Highlights the fruit at row 0, column 0, which is one of the A1 pair; the B1 pair in the row
    // above stays without it.
    w.At(0, 0)->Item->OpenTutorial(canvas.FadeImage);
    w.Model().SetTutorial(103);
    // Read before both taps, so the check after the merge also covers the refused one.
    const int moves = w.Model().MoveCount();
    EXPECT_FALSE(w.Tap(1, 0)) << "the B1 pair is not highlighted";
    EXPECT_FALSE(w.At(1, 0)->IsRunnig);
    EXPECT_TRUE(w.Tap(0, 0));
    EXPECT_EQ(w.Model().Tutorial(), 104) << "the tap moved the step on";
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_EQ(w.Model().MoveCount(), moves) << "a tutorial merge is free";

    canvas.gameObject().SetActive(false);
    w.Model().SetTutorial(105);
    EXPECT_TRUE(w.Tap(1, 1)) << "without the canvas taps are free";
}

// A top-grade fruit that has left its cell for a basket belongs to no cell: the hammer passes
// it by, and the basket still gets it.
TEST(InputControllerTest, AFruitOnItsWayIntoABasketTakesNoTap) {
    BoardWorld b;
    // The two A2 merge into an A3, which is the top grade here and goes to the basket instead of
    // staying in a cell.
    b.LoadAndOpen(LevelBuilder()
                      .Rows({"B1 C1 D1", "A2 A2 D2"})
                      .Usable({0, 1, 2, 3})
                      .GoalFruit(0, 1)
                      .Baskets(1)
                      .Build());
    ASSERT_TRUE(b.Tap(0, 0));
    // These are the models that belong to the board's cells, while CellList gives the views. An
    // active view whose model is missing from this list is the fruit in flight. Held by reference,
    // so each tick is seen.
    const auto& cells = b.Creator().CellItemModels();
    const game::CellItem* flying = nullptr;
    // At most 2000 steps of 1 ms, so after 2 s without a flight the assert below fails instead of
    // the loop running on.
    for (int i = 0; i < 2000 && flying == nullptr; ++i) {
        b.Tick(0.001);
        for (const auto& handle : b.Creator().CellList()) {
            const game::CellItem* view = handle.Get();
            if (view != nullptr && view->gameObject().ActiveInHierarchy() && view->ItemModel() &&
                std::find(cells.begin(), cells.end(), view->ItemModel()) == cells.end()) {
                flying = view;
            }
        }
    }
    ASSERT_NE(flying, nullptr) << "the A3 flies to the basket";
    // Another 50 ms into the flight, so that the tap does not come at its very first step.
    b.Run(0.05, 0.001);
    // Armed only now: an armed hammer would have claimed the first tap, and the pair would not
    // have merged.
    b.Publish(game::HammerButtonClickEvent{});
    const auto hammers = b.Record<game::HammerUsedEvent>();
    // The position is read at the moment of the tap, because the fruit is still moving.
    b.TapAt(b.ScreenPoint(flying->gameObject().Position()));
    ASSERT_TRUE(b.RunUntilIdle(20.0));
    EXPECT_TRUE(hammers->empty());
    EXPECT_TRUE(b.TapRouter().ArmedModes().hammer) << "still armed for a fruit of the board";
    const auto& basket = *b.Baskets().BasketItemModels().front();
    EXPECT_EQ(basket.CellItems.size(), 1u) << "the basket got its fruit";
    EXPECT_EQ(basket.BasketType, 0);
}

}  // namespace
