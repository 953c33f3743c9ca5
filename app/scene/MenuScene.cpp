#include "app/scene/MenuScene.h"

#include "app/scene/MenuTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/HomePanelView.h"
#include "game/ui/SettingsMenuView.h"
#include "game/ui/WinMenuView.h"

namespace app::scene {

MenuSceneParts MenuScene::Build(engine::Scene& scene, const MenuTemplates& templates,
                                engine::GameObject* menuRoot) {
    MenuSceneParts parts;
    parts.menuRoot = menuRoot != nullptr ? menuRoot : &scene.CreateObject("MenuRoot");
    parts.homePanel = templates.HomePanel();
    parts.settingsMenu = templates.SettingsMenu();
    parts.winMenu = templates.WinMenu();

    // Made under an inactive holder, the instances never wake: nothing of them is drawn or
    // wired, and the menu root's clearing cannot reach them.
    engine::GameObject& holder = scene.CreateObject("MenuViews");
    holder.SetActive(false);
    parts.homePanelView =
        scene.Instantiate(parts.homePanel, &holder).GetComponent<game::HomePanelView>();
    parts.settingsMenuView =
        scene.Instantiate(parts.settingsMenu, &holder).GetComponent<game::SettingsMenuView>();
    parts.winMenuView = scene.Instantiate(parts.winMenu, &holder).GetComponent<game::WinMenuView>();
    return parts;
}

}  // namespace app::scene
