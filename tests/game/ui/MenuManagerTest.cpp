/*
 * Opens and closes menus by name in a menu world and checks which are open afterwards. A request
 * carries a name and the menu's data: a Single menu such as the home or the game screen first
 * closes whatever is open, an Additive one such as settings leaves the others, and the win menu
 * opens 1.5 s after it was asked for. OpenMenus puts the state into one string, so a check
 * compares the whole set at once. The later tests follow the win menu's wait across other menus,
 * the end of a level and the destruction of the manager.
 */
#include "game/ui/MenuManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/BlockerItemModel.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GamePlayViewData.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::MenuNames;
using qv::drux::framework::menu::IMenuData;
using testsupport::LevelBuilder;
using testsupport::MenuWorld;

// The game screen's data needs a level. The tests that use this one only open menus and do not
// load it onto the board.
std::shared_ptr<game::WrapperLevelData> SmallLevel() {
    return LevelBuilder().Rows({"A1 B1"}).GoalFruit(0, 1).Build();
}

// The menus open now, in the order of the menu names.
std::string OpenMenus(MenuWorld& w) {
    std::string out;
    auto add = [&out](bool open, const char* name) {
        if (open) {
            // The space goes in front from the second name on, so the strings match exactly, and
            // no open menu gives an empty one.
            out += (out.empty() ? "" : " ") + std::string(name);
        }
    };
    add(w.GamePlay()->IsAlreadyOpened(), "game");
    add(w.SettingsMenu().IsAlreadyOpened(), "settings");
    add(w.Win().IsAlreadyOpened(), "win");
    add(w.Home().IsAlreadyOpened(), "home");
    return out;
}

// Every fail panel shown and both guards set, with the booster popup up.
void ShowFailPanels(game::GamePlayView& v) {
    for (engine::GameObject* o : {v._outOfMovesObj, v._moveCountRestartObj, v._buyMoveCountObj,
                                  v._noPossibleMoveObj, v._noMergeRestartObj}) {
        o->SetActive(true);
    }
    v._isMovePanel = true;
    v._isMergePanel = true;
    v._boosterPopup->Popup->SetLocalScale(engine::Vector3::One());
}

// One leftover is enough for true: a panel, a guard or a popup with any scale. Panels are asked
// for their own active flag, so one left on under a hidden screen still counts.
bool AnyFailPanelShown(const game::GamePlayView& v) {
    for (const engine::GameObject* o :
         {v._outOfMovesObj, v._moveCountRestartObj, v._buyMoveCountObj, v._noPossibleMoveObj,
          v._noMergeRestartObj}) {
        if (o->ActiveSelf()) {
            return true;
        }
    }
    return v._isMovePanel || v._isMergePanel ||
           v._boosterPopup->Popup->LocalScale() != engine::Vector3::Zero();
}

TEST(MenuManagerTest, EachMenuNameOpensItsMenuWithItsDataInItsMode) {
    struct Case {
        // A plain int, so that numbers such as -1 and 99 can go through the same table and be cast
        // to the enum.
        int name;
        std::shared_ptr<IMenuData> data;
        std::string atOnce;  // the menus open right after the publish
        std::string later;   // and 1.6 s later
        // The home is the only menu in the table that is expected to write a line.
        std::vector<std::string> logged;
    };
    const auto level = SmallLevel();
    // Before each case the game screen is open with the settings menu over it.
    const std::vector<Case> cases = {
        {0, std::make_shared<game::GamePlayViewData>(level), "game", "game", {}},
        {1,
         std::make_shared<game::SettingsMenuViewData>(1, 0),
         "game settings",
         "game settings",
         {}},
        {2, nullptr, "game settings", "game settings", {}},
        {3, std::make_shared<game::WinMenuViewData>(), "game settings", "game settings win", {}},
        {4, std::make_shared<game::HomePanelViewData>(9), "home", "home", {"Home Menu Opened"}},
        {5, std::make_shared<game::HomePanelViewData>(9), "game settings", "game settings", {}},
        {-1, std::make_shared<game::HomePanelViewData>(9), "game settings", "game settings", {}},
        {99, nullptr, "game settings", "game settings", {}},
    };
    for (const Case& c : cases) {
        engine::MemoryLogSink sink;  // outlives the world, whose teardown may log
        MenuWorld w;
        w.Loop().logger().SetSink(sink);
        w.Loop().logger().SetEnabled(true);
        w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
        w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
        ASSERT_EQ(OpenMenus(w), "game settings");
        // Drops whatever the setup logged, so that only lines written by the case itself are
        // compared.
        sink.Clear();

        w.Open(static_cast<MenuNames>(c.name), c.data);
        EXPECT_EQ(OpenMenus(w), c.atOnce) << "menu name " << c.name;
        EXPECT_EQ(sink.Lines(), c.logged) << "menu name " << c.name;
        // Just past the win menu's 1.5 s. For the other names the run shows that nothing opens or
        // closes late.
        w.Run(1.6);
        EXPECT_EQ(OpenMenus(w), c.later) << "menu name " << c.name;
        // The 9 exists only in the data of this row, so the label proves that it reached the home.
        // Rows 5 and -1 carry the same data and must open nothing.
        if (c.name == 4) {
            EXPECT_EQ(w.Home().View()->LevelText->GetText(), "Level 9") << "the home's own data";
        }
        // Compared a second time, since a menu that opened during the run could have logged as
        // well.
        EXPECT_EQ(sink.Lines(), c.logged) << "menu name " << c.name;
    }
}

TEST(MenuManagerTest, ASingleMenuClosesEveryOpenMenuItselfIncludedAnAdditiveOneLeavesThem) {
    MenuWorld w;
    const auto level = SmallLevel();
    w.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(4));
    w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    // The game screen is Single, so this closes both the home and the settings menu opened before
    // it.
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    EXPECT_EQ(OpenMenus(w), "game");

    // The game screen opened again hides, then shows: its show switches the tutorial off.
    game::GamePlayView& screen = *w.GamePlay()->View();
    // Switched on by hand as a marker: finding it off afterwards proves that the screen was really
    // shown again, although it was already open.
    w.ScreenParts().tutorialCanvas->gameObject().SetActive(true);
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    EXPECT_EQ(OpenMenus(w), "game");
    EXPECT_FALSE(w.ScreenParts().tutorialCanvas->gameObject().ActiveSelf());
    // Two shows without a hide between them would leave 2 handlers, and a hide that ran after the
    // new show would leave none.
    EXPECT_EQ(screen.OnSettingsButtonClick.Count(), 1u) << "one hide for the one show before";

    w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    // Returns with the win menu already open, so the test does not have to run the wait itself.
    w.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    EXPECT_EQ(OpenMenus(w), "game settings win");
    w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    EXPECT_EQ(OpenMenus(w), "game settings win") << "an open Additive menu is shown again";

    w.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(5));
    EXPECT_EQ(OpenMenus(w), "home");
    EXPECT_EQ(screen.OnSettingsButtonClick.Count(), 0u) << "the game screen's hide ran";
    EXPECT_EQ(w.Home().View()->LevelText->GetText(), "Level 5");
    // The home is asked for while it is the open menu. It closes and shows again with the new
    // data, so the label moves from 5 to 6.
    w.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(6));
    EXPECT_EQ(OpenMenus(w), "home");
    EXPECT_EQ(w.Home().View()->LevelText->GetText(), "Level 6");
}

TEST(MenuManagerTest, ClosingAMenuThatIsNotOpenChangesNothing) {
    MenuWorld w;
    const auto level = SmallLevel();
    w.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    w.Close(MenuNames::WinMenu);  // listed, now closed
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    // A snapshot, not a reference, so any change that the calls below make to the manager's list
    // shows up in the comparison.
    const auto listed = w.Manager().MenuList();
    game::GamePlayView& screen = *w.GamePlay()->View();

    // The names cover a menu that was opened and closed again, one that this test has not opened,
    // and a bare number cast to the enum.
    for (const MenuNames name : {MenuNames::WinMenu, MenuNames::HomeMenu, MenuNames::FailMenu,
                                 static_cast<MenuNames>(7)}) {
        w.Close(name);
        EXPECT_EQ(OpenMenus(w), "game settings") << static_cast<int>(name);
        EXPECT_EQ(w.Manager().MenuList(), listed) << static_cast<int>(name);
        EXPECT_EQ(screen.OnSettingsButtonClick.Count(), 1u) << "no hide ran";
    }

    w.Close(MenuNames::SettingsMenu);
    EXPECT_EQ(OpenMenus(w), "game");
    w.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    // Takes the names to keep, not those to close: the game screen is not among them, so it goes.
    w.CloseOthers({MenuNames::SettingsMenu});
    EXPECT_EQ(OpenMenus(w), "settings") << "close-others keeps only the names given";
    // Settings was closed and opened again since the snapshot, so equality also shows that opening
    // a menu twice adds no second entry.
    EXPECT_EQ(w.Manager().MenuList(), listed) << "and drops nobody from the list";
}

TEST(MenuManagerTest, TheWinMenuClearsTheFailPanelsAtOnceAndOpensOneAndAHalfSecondsLater) {
    MenuWorld w;
    const auto level = SmallLevel();
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    game::GamePlayView& screen = *w.GamePlay()->View();
    ShowFailPanels(screen);
    // Taken before the request, so the times below are measured from the moment the menu was asked
    // for.
    const double t0 = w.Loop().clock().Time();

    w.Open(MenuNames::WinMenu, std::make_shared<game::WinMenuViewData>());
    EXPECT_FALSE(AnyFailPanelShown(screen)) << "cleared inside the publish";
    EXPECT_EQ(OpenMenus(w), "game");
    // The steps of 1 ms bracket the wait: closed up to 1.49 s and open by 1.51 s. The assert
    // inside the loop catches an opening in any earlier frame.
    while (w.Loop().clock().Time() - t0 < 1.49) {
        w.Tick(0.001);
        ASSERT_FALSE(w.Win().IsAlreadyOpened()) << w.Loop().clock().Time() - t0;
    }
    while (w.Loop().clock().Time() - t0 < 1.51) {
        w.Tick(0.001);
    }
    EXPECT_EQ(OpenMenus(w), "game win") << "over the game screen, which stays open";

    // A menu opened or closed during the wait does not stop it.
    w.Close(MenuNames::WinMenu);
    w.Open(MenuNames::WinMenu, std::make_shared<game::WinMenuViewData>());
    w.Run(0.5);
    w.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(3));
    EXPECT_EQ(OpenMenus(w), "home");
    // With the 0.5 s before it this makes 1.6 s since the request. The home closed only what was
    // open when it came, so the pending win menu still joins it.
    w.Run(1.1);
    EXPECT_EQ(OpenMenus(w), "win home");
}

// The win is decided inside a level routine; the teardown that follows ends the level's scope
// while the win menu waits, and the menu still opens.
TEST(MenuManagerTest, TheWinMenusWaitOutlivesTheLevelsScope) {
    MenuWorld w;
    // The pair of B1 breaks the box above it, the level's one goal.
    const auto level = LevelBuilder()
                           .Rows({"C1 A1", "B1 B1"})
                           .Blocker(game::BlockerType::BoxH1, {{1, 0}})
                           .GoalBlocker(game::BlockerType::BoxH1, 1)
                           .Usable({0, 1, 2})
                           .Build();
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    w.LoadAndOpen(level);
    w.Publish(game::LevelLoadEvent(level));
    // Set last, so that no step of the setup can clear the panels before the win does.
    ShowFailPanels(*w.GamePlay()->View());

    // Asks for the win menu from inside the controller's completion callback. It first notes the
    // time and whether the scheduler's current scope is the level's, so the test can show that the
    // wait began within a scope that ends before the wait does.
    struct WinAsker {
        void Won() {
            inLevelScope = world->Loop().scheduler().CurrentScope() == world->Scope();
            at = world->Loop().clock().Time();
            world->Publish(
                game::OpenMenuEvent(MenuNames::WinMenu, std::make_shared<game::WinMenuViewData>()));
        }
        MenuWorld* world;
        bool inLevelScope = false;
        // Negative until the win comes. Clock times are not negative, so the loop below can use
        // this as its flag.
        double at = -1.0;
    } asker{&w};
    w.Controller().OnLevelCompleted += engine::Delegate<>::Of(&asker, &WinAsker::Won);

    ASSERT_TRUE(w.Tap(0, 0));
    // Gives up at 10 s on the clock, so a level that is not won fails at the assert instead of
    // looping for ever.
    while (asker.at < 0.0 && w.Loop().clock().Time() < 10.0) {
        w.Tick(0.001);
    }
    ASSERT_GE(asker.at, 0.0) << "the level was not won";
    EXPECT_TRUE(asker.inLevelScope) << "the win came from a routine of the level";
    EXPECT_FALSE(AnyFailPanelShown(*w.GamePlay()->View()));

    // Only 0.5 s of the 1.5 s have passed after this, so the wait is still pending when the
    // level's scope ends.
    w.Run(0.5, 0.001);
    // Removed with the same object and method it was added with, before the teardown and while the
    // asker still exists.
    w.Controller().OnLevelCompleted -= engine::Delegate<>::Of(&asker, &WinAsker::Won);
    w.Teardown();  // ends the level's scope first
    w.Publish(game::LevelDestroyEvent{});
    EXPECT_FALSE(w.Win().IsAlreadyOpened());
    // Counted from the win and not from the teardown, so ending the level must not start the wait
    // again.
    while (w.Loop().clock().Time() - asker.at < 1.51) {
        w.Tick(0.001);
    }
    EXPECT_TRUE(w.Win().IsAlreadyOpened());
    EXPECT_TRUE(w.GamePlay()->IsAlreadyOpened());
}

TEST(MenuManagerTest, AManagerDestroyedDuringTheWaitOpensNothingAfterIt) {
    MenuWorld w;
    w.Open(MenuNames::WinMenu, std::make_shared<game::WinMenuViewData>());
    w.Run(0.5);
    // Destroys the object that carries the manager with 1 s of the wait still to go.
    w.Scene().Destroy(w.Manager().gameObject());
    // Brings the total to 2 s, well past the 1.5 s at which the menu would have opened.
    w.Run(1.5);
    EXPECT_FALSE(w.Win().IsAlreadyOpened());
    // A wait that went on without its manager could fail without opening anything, so the
    // scheduler's failures are checked as well.
    EXPECT_EQ(w.Loop().scheduler().FailureCount(), 0);
}

TEST(MenuManagerTest, TheScenesViewInstancesSurviveTheMenuRootsClearing) {
    MenuWorld w;
    // One frame gives a destroy that was only marked the chance to be carried out, so the flags
    // below describe a settled scene.
    w.Tick();
    const engine::GameObject* root = w.MenuRoot();
    ASSERT_EQ(root, w.MenuParts().menuRoot) << "one root for the four menus";
    EXPECT_EQ(root->ChildCount(), 0u);
    const engine::GameObject* instances[] = {&w.ScreenParts().gamePlayViewInstance->gameObject(),
                                             &w.MenuParts().homePanelView->gameObject(),
                                             &w.MenuParts().settingsMenuView->gameObject(),
                                             &w.MenuParts().winMenuView->gameObject()};
    for (const engine::GameObject* view : instances) {
        EXPECT_FALSE(view->IsDestroyed()) << view->Name();
        EXPECT_FALSE(view->IsMarkedForDestroy()) << view->Name();
        EXPECT_FALSE(view->ActiveInHierarchy()) << view->Name();
    }
    w.Open(MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(SmallLevel()));
    // The root had no children before, so the view came under it only by being opened, and it is
    // the scene's instance that is used.
    EXPECT_EQ(w.GamePlay()->View()->gameObject().Parent(), root);
}

}  // namespace
