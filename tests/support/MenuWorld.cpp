#include "tests/support/MenuWorld.h"

#include "app/scene/BoardLayout.h"
#include "app/scene/MenuLooks.h"
#include "app/scene/MenuScene.h"
#include "app/scene/MenuTemplates.h"
#include "engine/broker/BrokerRegistration.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/render/PictureGlyphs.h"
#include "framework/menu/MenuFactoryExtension.h"
#include "framework/menu/MenuFactoryService.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuViewData.h"

namespace testsupport {

namespace {

using engine::Lifetime;
using game::MenuNames;
namespace menu = qv::drux::framework::menu;

template <class... T>
void Brokers(engine::ContainerBuilder& b, const engine::BrokerOptions& options) {
    (engine::RegisterMessageBroker<T>(b, options), ...);
}

template <class... P>
void Presenters(engine::ContainerBuilder& b) {
    (b.Register<P>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf(), ...);
}

}  // namespace

app::scene::MenuSceneParts BuildMenuSceneParts(engine::Scene& scene) {
    static engine::PictureGlyphs glyphs;
    static const app::scene::MenuTemplates templates(
        std::make_shared<const app::scene::MenuLooks>(glyphs));
    return app::scene::MenuScene::Build(scene, templates);
}

void MenuWorldManager::Inject(engine::Resolver& resolver) {
    home_ = &resolver.Resolve<game::HomePanelPresenter>();
    settings_ = &resolver.Resolve<game::SettingsMenuPresenter>();
    win_ = &resolver.Resolve<game::WinMenuPresenter>();
    opens_ = &resolver.Resolve<engine::ISubscriber<game::OpenMenuEvent>>();
    closes_ = &resolver.Resolve<engine::ISubscriber<game::CloseMenuEvent>>();
    closeOthers_ = &resolver.Resolve<engine::ISubscriber<game::CloseOtherMenuEvent>>();
    AbsMenuManager::Inject(resolver);
}

void MenuWorldManager::BrokerSubscribes() {
    _disposableBagBuilder->Add(opens_->Subscribe(
        [this](const game::OpenMenuEvent& e) { OpenMenu(e.MenuName(), e.MenuData()); }));
    _disposableBagBuilder->Add(
        closes_->Subscribe([this](const game::CloseMenuEvent& e) { CloseMenu(e.MenuName()); }));
    _disposableBagBuilder->Add(closeOthers_->Subscribe(
        [this](const game::CloseOtherMenuEvent& e) { CloseOthers(e.KeepMenuNames); }));
}

void MenuWorldManager::OpenMenu(MenuNames menuName, std::shared_ptr<menu::IMenuData> menuData) {
    switch (menuName) {
        case MenuNames::SettingsMenu:
            return Open<game::SettingsMenuPresenter, game::SettingsMenuViewData>(*settings_,
                                                                                 menuData);
        case MenuNames::WinMenu:
            return Open<game::WinMenuPresenter, game::WinMenuViewData>(*win_, menuData);
        case MenuNames::HomeMenu:
            return Open<game::HomePanelPresenter, game::HomePanelViewData>(*home_, menuData);
        default:
            return;
    }
}

MenuWorld::MenuWorld() : MenuWorld(Options{}) {}

MenuWorld::MenuWorld(Options options)
    : haptics(options.canVibrate),
      application_(loop_, options.version, ORCHARD_SOURCE_DATA_DIR),
      input_(loop_.scene()),
      entered_(loop_.scheduler()) {
    loop_.logger().SetEnabled(false);  // as the game's composition does at start-up
    input_.Install(loop_);
    input_.OnFingerTap += engine::Delegate<engine::Vector2>::Of(this, &MenuWorld::FingerTapped);

    engine::GameObject& cameraObject = loop_.scene().CreateObject("Main Camera");
    cameraObject.SetPosition({0.0f, 0.0f, -8.0f});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->SetBackgroundColor(app::scene::kBackgroundColor);

    parts_ = BuildMenuSceneParts(loop_.scene());
    engine::GameObject& managerObject = loop_.scene().CreateObject("Menus");
    manager_ = &managerObject.AddComponent<MenuWorldManager>();
    manager_->SetMenuRoot(parts_.menuRoot);

    engine::ContainerBuilder b;
    engine::EngineServices services;
    services.loop = &loop_;
    services.random = &random_;
    services.settings = &settings_;
    services.application = &application_;
    services.more = [this](engine::ContainerBuilder& more) {
        more.RegisterInstance<engine::IHaptics>(haptics);
        more.RegisterInstance(*camera_);
    };
    services.RegisterAll(b);
    const engine::BrokerOptions brokers = engine::RegisterBrokerOptions(b);
    b.Register<menu::MenuFactoryService>(Lifetime::Singleton);
    b.RegisterComponent(*parts_.homePanelView);
    b.RegisterComponent(*parts_.settingsMenuView);
    b.RegisterComponent(*parts_.winMenuView);
    Brokers<game::CreateGamePlaySceneEvent, game::LevelDestroyEvent, game::FeelingEvent,
            game::OpenMenuEvent, game::CloseMenuEvent, game::CloseOtherMenuEvent>(b, brokers);
    b.Register<game::GameModel>(Lifetime::Singleton);
    Presenters<game::HomePanelPresenter, game::SettingsMenuPresenter, game::WinMenuPresenter>(b);
    b.RegisterComponent(*manager_);
    menu::MenuFactoryExtension::RegisterMenuFactory<MenuNames, game::HomePanelView,
                                                    game::HomePanelPresenter>(
        b, parts_.homePanel, parts_.menuRoot, Lifetime::Scoped);
    menu::MenuFactoryExtension::RegisterMenuFactory<MenuNames, game::SettingsMenuView,
                                                    game::SettingsMenuPresenter>(
        b, parts_.settingsMenu, parts_.menuRoot, Lifetime::Scoped);
    menu::MenuFactoryExtension::RegisterMenuFactory<MenuNames, game::WinMenuView,
                                                    game::WinMenuPresenter>(
        b, parts_.winMenu, parts_.menuRoot, Lifetime::Scoped);
    container_ = b.Build(&loop_.scene());
    model_ = &container_->Resolve<game::GameModel>();
    home_ = &container_->Resolve<game::HomePanelPresenter>();
    settingsMenu_ = &container_->Resolve<game::SettingsMenuPresenter>();
    win_ = &container_->Resolve<game::WinMenuPresenter>();
}

MenuWorld::~MenuWorld() {
    container_.reset();
}

void MenuWorld::Tick(double dt) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    loop_.Tick(dt);
}

void MenuWorld::Run(double seconds, double dt) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    loop_.Run(seconds, dt);
}

void MenuWorld::Open(MenuNames name, std::shared_ptr<menu::IMenuData> data) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    Publish(game::OpenMenuEvent(name, std::move(data)));
}

void MenuWorld::Close(MenuNames name) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    Publish(game::CloseMenuEvent(name));
}

void MenuWorld::CloseOthers(std::vector<MenuNames> keep) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    Publish(game::CloseOtherMenuEvent(std::move(keep)));
}

void MenuWorld::TapAt(engine::Vector2 position) {
    input_.ScheduleTap(loop_.clock().UnscaledTime(), position);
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
