#include "tests/support/MenuWorld.h"

#include "app/scene/MenuLooks.h"
#include "app/scene/MenuScene.h"
#include "app/scene/MenuTemplates.h"
#include "engine/async/Scheduler.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/render/PictureGlyphs.h"
#include "framework/menu/MenuFactoryExtension.h"
#include "game/ui/HomePanelView.h"
#include "game/ui/SettingsMenuView.h"
#include "game/ui/WinMenuView.h"

namespace testsupport {

namespace {

using engine::Lifetime;
using game::MenuNames;
namespace menu = qv::drux::framework::menu;

template <class... P>
void Presenters(engine::ContainerBuilder& b) {
    (b.Register<P>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf(), ...);
}

template <class View, class Presenter>
void Factory(engine::ContainerBuilder& b, const engine::Template& tpl, engine::GameObject* root) {
    menu::MenuFactoryExtension::RegisterMenuFactory<MenuNames, View, Presenter>(b, tpl, root,
                                                                                Lifetime::Scoped);
}

// The menus' templates and looks, drawn once per process: they never change.
const app::scene::MenuTemplates& Templates() {
    static engine::PictureGlyphs glyphs;
    static const app::scene::MenuTemplates templates(
        std::make_shared<const app::scene::MenuLooks>(glyphs));
    return templates;
}

}  // namespace

void MenuWorldParts::Register(app::world::HeadlessWorld& world, engine::ContainerBuilder& b) {
    engine::Scene& scene = world.Loop().scene();
    menuParts = app::scene::MenuScene::Build(scene, Templates(), world.MenuRoot());
    manager = &scene.CreateObject("MenuManager").AddComponent<game::MenuManager>();
    manager->SetMenuRoot(menuParts.menuRoot);

    // The world has registered the menu messages, the game model and the game screen.
    b.RegisterComponent(*menuParts.homePanelView);
    b.RegisterComponent(*menuParts.settingsMenuView);
    b.RegisterComponent(*menuParts.winMenuView);
    Presenters<game::HomePanelPresenter, game::SettingsMenuPresenter, game::WinMenuPresenter>(b);
    b.RegisterComponent(*manager);
    Factory<game::HomePanelView, game::HomePanelPresenter>(b, menuParts.homePanel,
                                                           menuParts.menuRoot);
    Factory<game::SettingsMenuView, game::SettingsMenuPresenter>(b, menuParts.settingsMenu,
                                                                 menuParts.menuRoot);
    Factory<game::WinMenuView, game::WinMenuPresenter>(b, menuParts.winMenu, menuParts.menuRoot);
}

MenuWorld::MenuWorld() : MenuWorld(Options{}) {}

MenuWorld::MenuWorld(Options options)
    : MenuWorldParts(options.canVibrate),
      BoardWorld(Screen::Game, 1,
                 [this, &options](app::world::HeadlessWorld::Options& o) {
                     o.haptics = &haptics;
                     o.version = options.version;
                     o.more = [parts = static_cast<MenuWorldParts*>(this)](
                                  app::world::HeadlessWorld& world, engine::ContainerBuilder& b) {
                         parts->Register(world, b);
                     };
                 }),
      input_(Loop().scene()) {
    input_.Install(Loop());
    input_.OnFingerTap += engine::Delegate<engine::Vector2>::Of(this, &MenuWorld::FingerTapped);
    home_ = &Container().Resolve<game::HomePanelPresenter>();
    settingsMenu_ = &Container().Resolve<game::SettingsMenuPresenter>();
    win_ = &Container().Resolve<game::WinMenuPresenter>();
}

void MenuWorld::Open(MenuNames name, std::shared_ptr<menu::IMenuData> data) {
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::OpenMenuEvent(name, std::move(data)));
}

void MenuWorld::Close(MenuNames name) {
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::CloseMenuEvent(name));
}

void MenuWorld::CloseOthers(std::vector<MenuNames> keep) {
    engine::Scheduler::Enter entered(Loop().scheduler());
    Publish(game::CloseOtherMenuEvent(std::move(keep)));
}

void MenuWorld::OpenWinMenu(std::shared_ptr<menu::IMenuData> data) {
    Open(MenuNames::WinMenu, std::move(data));
    Run(kWinMenuWait + 0.01);
}

void MenuWorld::TapAt(engine::Vector2 position) {
    input_.ScheduleTap(Loop().clock().UnscaledTime(), position);
    Tick();
}

void MenuWorld::Tap(const engine::GameObject& obj) {
    const engine::Vector3 at = obj.Position();
    TapAt({at.x, at.y});
}

void MenuWorld::FingerTapped(engine::Vector2 position) {
    fingerTaps.push_back(position);
}

}  // namespace testsupport
