#pragma once

#include "engine/scene/Template.h"

namespace engine {
class GameObject;
}

namespace game {
class HomePanelView;
class SettingsMenuView;
class WinMenuView;
}  // namespace game

namespace app::scene {

// What the game's composition takes from the menus' part of the scene: the menu root under
// which the menu factories copy the views, the scene's inactive instance of each view (kept
// outside the menu root, which the menu manager empties) and the templates the factories copy.
struct MenuSceneParts {
    engine::GameObject* menuRoot = nullptr;
    game::HomePanelView* homePanelView = nullptr;
    game::SettingsMenuView* settingsMenuView = nullptr;
    game::WinMenuView* winMenuView = nullptr;
    engine::Template homePanel;
    engine::Template settingsMenu;
    engine::Template winMenu;
};

}  // namespace app::scene
