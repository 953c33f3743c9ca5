/*
 * Checks where the game screen's graphics lie and what a tap on them reaches, without reading a
 * pixel. Each test builds its own GameScreenStage, gathers the Graphic components under the HUD or
 * the tutorial canvas, and compares their screen rectangles or asks GraphicRaycaster what lies
 * topmost at a point. ShowAll and EverythingShown change the stage they are given and do not put
 * it back. Several size assertions keep the loops from passing on an empty list.
 */
#include "app/scene/GameScreenLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/board/BoardCreator.h"
#include "game/board/CellItemModel.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/TutorialHand.h"
#include "tests/support/GameScreenStage.h"
#include "tests/support/LevelBuilder.h"

namespace {

using engine::GameObject;
using engine::Rect;
using testsupport::GameScreenStage;

// Fractions are cut off, not rounded: a width of 59.8 prints as 59. An overlap of less than one
// unit can therefore look like mere touching in a message.
std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " +
           std::to_string(static_cast<int>(r.y)) + ") " +
           std::to_string(static_cast<int>(r.width)) + " x " +
           std::to_string(static_cast<int>(r.height));
}

// Sets each object's own flag, parent first, since a child switched off by itself would stay
// hidden under a shown parent. The earlier flags are not kept.
void ShowAll(GameObject& obj) {
    obj.SetActive(true);
    for (const auto& child : obj.Children()) {
        ShowAll(*child);
    }
}

// Every HUD element, panel and popup, with all of them shown at once: both fail panels, the
// popup at full size, the locked and the unlocked looks of the buttons, five goals, the
// tutorial's panels. The dim and the hand are meant to lie over the board.
struct Shown {
    std::string name;
    Rect rect;
};

// Showing and scaling come before ScreenRect is read, because the rectangles are those of the
// moment. The entries hold their own name and Rect rather than pointers into the scene.
std::vector<Shown> EverythingShown(GameScreenStage& stage) {
    game::GamePlayView& view = stage.View();
    ShowAll(view.gameObject());
    view._boosterPopup->Popup->SetLocalScale(engine::Vector3::One());
    game::TutorialCanvas& canvas = *stage.world.ScreenParts().tutorialCanvas;
    ShowAll(canvas.gameObject());
    std::vector<engine::ui::Graphic*> graphics;
    view.gameObject().CollectComponents(graphics);
    canvas.gameObject().CollectComponents(graphics);
    std::vector<Shown> out;
    for (engine::ui::Graphic* g : graphics) {
        // Left in, these two would be reported against the very cells they are meant to lie over.
        if (g == canvas.FadeImage ||
            g->gameObject().IsDescendantOf(canvas._tutorialHand->gameObject())) {
            continue;
        }
        out.push_back({g->gameObject().Name(), GameScreenStage::ScreenRect(*g)});
    }
    return out;
}

// Crosses two lists: 90 cells and 5 baskets to keep free, and the rectangles from EverythingShown.
// With the 61 graphics it takes to pass the size check, that makes 5795 comparisons.
TEST(GameScreenLayoutTest, NothingOfTheScreenCoversACellOrABasketOfTheLargestBoard) {
    GameScreenStage stage(GameScreenStage::LargestLevel());
    ASSERT_EQ(stage.View()._goalItems.size(), 4u);
    stage.View().DestroyGoalItems();
    stage.world.Tick();
    // The one-cell board here just carries the goals; the stage keeps its own board, as the count
    // of 90 cells below shows.
    stage.View().CreateGoalItems(testsupport::LevelBuilder()
                                     .Rows({"A1"})
                                     .GoalFruit(0, 1)
                                     .GoalFruit(1, 1)
                                     .GoalFruit(2, 1)
                                     .GoalBlocker(game::BlockerType::Chain, 1)
                                     .GoalBlocker(game::BlockerType::Gelatin, 1)
                                     .Build());  // a full row of five
    stage.world.Tick();                          // the row lays its items out

    std::vector<Shown> keepOut;
    for (const auto& cell : stage.world.Creator().CellItemModels()) {
        // GridAddress holds the row in x and the column in y, not a horizontal and a vertical
        // position.
        const int row = static_cast<int>(cell->GridAddress.x);
        const int column = static_cast<int>(cell->GridAddress.y);
        keepOut.push_back({"cell (" + std::to_string(row) + ", " + std::to_string(column) + ")",
                           stage.CellRect(row, column)});
    }
    ASSERT_EQ(keepOut.size(), 90u);
    const std::vector<Rect> baskets = stage.BasketRects();
    ASSERT_EQ(baskets.size(), 5u);
    for (std::size_t i = 0; i < baskets.size(); ++i) {
        keepOut.push_back({"basket " + std::to_string(i), baskets[i]});
    }

    const std::vector<Shown> shown = EverythingShown(stage);
    ASSERT_GT(shown.size(), 60u);
    const Rect screen{0.0f, 0.0f, 540.0f, 960.0f};
    for (const Shown& s : shown) {
        // Half a unit of slack on each side: a left edge at -0.3 passes, one at -0.6 fails, and a
        // right edge may reach 540.5.
        EXPECT_GE(s.rect.x, screen.x - 0.5f) << s.name << " leaves the screen";
        EXPECT_LE(s.rect.XMax(), screen.XMax() + 0.5f) << s.name << " leaves the screen";
        EXPECT_GE(s.rect.y, screen.y - 0.5f) << s.name << " leaves the screen";
        EXPECT_LE(s.rect.YMax(), screen.YMax() + 0.5f) << s.name << " leaves the screen";
        for (const Shown& k : keepOut) {
            EXPECT_FALSE(testsupport::Overlap(s.rect, k.rect))
                << s.name << " " << Describe(s.rect) << " covers " << k.name << " "
                << Describe(k.rect);
        }
    }
}

// Neither panel is switched on, as the rectangles alone are compared. Each graphic of both panels
// is held against each graphic of the three booster buttons, so a failure names the exact pair.
TEST(GameScreenLayoutTest, TheFailPanelsLeaveTheBoosterBarFree) {
    GameScreenStage stage(GameScreenStage::LargestLevel());
    game::GamePlayView& view = stage.View();
    std::vector<engine::ui::Graphic*> panels;
    view._outOfMovesObj->CollectComponents(panels);
    view._noPossibleMoveObj->CollectComponents(panels);
    std::vector<engine::ui::Graphic*> bar;
    for (game::BoosterButton* b : {view._hammerButton, view._swapFruitButton, view._sortButton}) {
        b->gameObject().CollectComponents(bar);
    }
    ASSERT_FALSE(panels.empty());
    for (const engine::ui::Graphic* p : panels) {
        for (const engine::ui::Graphic* b : bar) {
            EXPECT_FALSE(testsupport::Overlap(GameScreenStage::ScreenRect(*p),
                                              GameScreenStage::ScreenRect(*b)))
                << p->gameObject().Name() << " covers " << b->gameObject().Name();
        }
        // Only the panels' buttons take taps, and they take them above the tutorial's dim.
        if (p->TakesTaps()) {
            EXPECT_NE(engine::ui::Button::Of(p->gameObject()), nullptr) << p->gameObject().Name();
        }
    }
}

// Takes the boosters one at a time: open the tutorial on a button, lay the hand over it, probe
// four points, close it. Closing comes before the next turn, so one highlight is tried at a time.
TEST(GameScreenLayoutTest, ATapOnAHighlightedBoosterIsATapOnItsHighlight) {
    GameScreenStage stage(GameScreenStage::LargestLevel(), 12);
    game::TutorialCanvas& canvas = *stage.world.ScreenParts().tutorialCanvas;
    canvas.gameObject().SetActive(true);
    game::GamePlayView& view = stage.View();
    for (game::BoosterButton* b : {view._hammerButton, view._swapFruitButton, view._sortButton}) {
        b->OpenTutorial(canvas.FadeImage);
        // The hand points at the button, as the tutorial has it.
        canvas.ShowTutorialHand();
        canvas._tutorialHand->gameObject().SetPosition(b->gameObject().Position());
        // The centre, two opposite corners and a low point, so the result does not hang on which
        // graphic of the button lies there. A button at (270, 100) is probed at (270, 100), (300,
        // 130), (240, 70) and (270, 60).
        for (const engine::Vector3 offset :
             {engine::Vector3(0, 0, 0), engine::Vector3(30, 30, 0), engine::Vector3(-30, -30, 0),
              engine::Vector3(0, -40, 0)}) {
            const engine::Vector3 at = b->gameObject().Position() + offset;
            const engine::ui::Graphic* hit =
                engine::ui::GraphicRaycaster::TopmostAt(stage.world.Loop().scene(), {at.x, at.y});
            ASSERT_NE(hit, nullptr) << b->gameObject().Name();
            // The graphic hit may be a part of the button, so its owning button is looked up and
            // compared, not the graphic itself.
            EXPECT_EQ(engine::ui::Button::Of(hit->gameObject()), b->Button)
                << b->gameObject().Name() << ": the hand and the dim take no tap";
            EXPECT_EQ(engine::ui::TutorialHighlight::Covering(hit->gameObject()), b->_tutorialFocus)
                << b->gameObject().Name();
        }
        // The canvas and the hand are left as they are, so what is checked is that closing removes
        // the highlight itself.
        b->CloseTutorial();
        const engine::Vector3 at = b->gameObject().Position();
        EXPECT_EQ(
            engine::ui::TutorialHighlight::Covering(
                engine::ui::GraphicRaycaster::TopmostAt(stage.world.Loop().scene(), {at.x, at.y})
                    ->gameObject()),
            nullptr);
    }
}

TEST(GameScreenLayoutTest, TheDimTheHandAndTheTutorialsPanelsTakeNoTaps) {
    GameScreenStage stage(GameScreenStage::LargestLevel());
    game::TutorialCanvas& canvas = *stage.world.ScreenParts().tutorialCanvas;
    // Shown before the tap at the end, so that the panels are really in its way.
    ShowAll(canvas.gameObject());
    std::vector<engine::ui::Graphic*> graphics;
    canvas.gameObject().CollectComponents(graphics);
    ASSERT_GT(graphics.size(), 20u);
    for (const engine::ui::Graphic* g : graphics) {
        EXPECT_FALSE(g->TakesTaps()) << g->gameObject().Name();
    }
    // So a tap on a panel over the HUD reaches the HUD's buttons below it.
    const engine::Vector3 settings = stage.View()._settingsButton->gameObject().Position();
    const engine::ui::Graphic* hit = engine::ui::GraphicRaycaster::TopmostAt(
        stage.world.Loop().scene(), {settings.x, settings.y});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(engine::ui::Button::Of(hit->gameObject()), stage.View()._settingsButton);
}

}  // namespace
