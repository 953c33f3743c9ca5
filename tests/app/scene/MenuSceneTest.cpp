/*
 * Checks how the home, settings and win menu views in the scene serve as patterns for the views
 * that are shown. The test looks at the scene's own views first, then opens the three menus and
 * checks the parent, canvas and sorting order of the views they hold, and last closes and reopens
 * one of them. The steps build on each other: the later child counts hold only because the menu
 * root starts empty.
 */
#include "app/scene/MenuScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/scene/MenuLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::MenuNames;
using testsupport::MenuWorld;

TEST(MenuSceneTest, TheScenesViewsStayAsideAndCopiesAreMadeUnderTheMenuRoot) {
    MenuWorld world;
    world.Tick();  // the menu manager has emptied the menu root by now
    const app::scene::MenuSceneParts& parts = world.MenuParts();
    ASSERT_NE(parts.menuRoot, nullptr);
    EXPECT_EQ(parts.menuRoot->ChildCount(), 0u);
    const engine::GameObject* scenes[] = {&parts.homePanelView->gameObject(),
                                          &parts.settingsMenuView->gameObject(),
                                          &parts.winMenuView->gameObject()};
    for (const engine::GameObject* view : scenes) {
        EXPECT_FALSE(view->IsDestroyed());
        EXPECT_FALSE(view->ActiveInHierarchy());
        EXPECT_FALSE(view->IsDescendantOf(*parts.menuRoot));
    }

    world.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(2));
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    struct Layer {
        const engine::GameObject* view;
        int order;
    };
    // View() is read after the opens above, so these are the views the open menus hold, not the
    // scene's own.
    const Layer layers[] = {
        {&world.Home().View()->gameObject(), app::scene::kHomeMenuOrder},
        {&world.SettingsMenu().View()->gameObject(), app::scene::kSettingsMenuOrder},
        {&world.Win().View()->gameObject(), app::scene::kWinMenuOrder}};
    for (const Layer& l : layers) {
        EXPECT_EQ(l.view->Parent(), parts.menuRoot);
        const auto* canvas = l.view->GetComponent<engine::ui::Canvas>();
        // The next two checks dereference the canvas, so a missing one has to end the test here.
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->DrawsOnItsOwn());
        EXPECT_EQ(canvas->SortingOrder(), l.order);
    }
    EXPECT_EQ(parts.menuRoot->ChildCount(), 3u);

    // Closed menus keep their views for the next open.
    const game::SettingsMenuView* settings = world.SettingsMenu().View();
    world.Close(MenuNames::SettingsMenu);
    world.Tick();
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    // The same address as before the close shows the view was reused; a further copy beside the
    // old one would make the count below 4.
    EXPECT_EQ(world.SettingsMenu().View(), settings);
    EXPECT_EQ(parts.menuRoot->ChildCount(), 3u);
}

}  // namespace
