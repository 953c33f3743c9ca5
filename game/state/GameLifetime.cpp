/*
 * Wires the game together: scene components, message brokers, view spawners, services and menus
 * are registered in one container. Configure only records registrations; Awake then lets the base
 * class start up and uses the container to put the tutorial's tap gate into the input system.
 * Dispose undoes this in reverse, taking the gate out before the container's objects go.
 */
#include "game/state/GameLifetime.h"

#include "engine/broker/BrokerRegistration.h"
#include "engine/di/Container.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TutorialTapGate.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/composition/DruxLifeTimeExtensions.h"
#include "framework/menu/MenuFactoryExtension.h"
#include "game/board/BasketContainer.h"
#include "game/board/BasketController.h"
#include "game/board/BasketCreator.h"
#include "game/board/BasketItem.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/BoxH1BlockerItem.h"
#include "game/board/BoxH2BlockerItem.h"
#include "game/board/BoxH3BlockerItem.h"
#include "game/board/BoxH4BlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/ChainBlockerItem.h"
#include "game/board/ConfettiCamera.h"
#include "game/board/GelatinBlockerItem.h"
#include "game/board/GridBGCanvas.h"
#include "game/board/GridBGItem.h"
#include "game/board/GridContainer.h"
#include "game/board/IceBlockerItem.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameEvents.h"
#include "game/state/GameModel.h"
#include "game/state/LevelController.h"
#include "game/state/LevelManager.h"
#include "game/ui/BoosterController.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/HapticManager.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/HomePanelView.h"
#include "game/ui/InputController.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/SettingsMenuView.h"
#include "game/ui/SoundManager.h"
#include "game/ui/SoundPack.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/TutorialTapRule.h"
#include "game/ui/WinMenuPresenter.h"
#include "game/ui/WinMenuView.h"

namespace game {

namespace {

using engine::Lifetime;
using qv::drux::framework::DruxLifeTimeExtensions;
using qv::drux::framework::menu::MenuFactoryExtension;

// The fold registers one broker for each listed type, in list order, all with the same options.
template <class... T>
void Brokers(engine::ContainerBuilder& b, const engine::BrokerOptions& options) {
    (engine::RegisterMessageBroker<T>(b, options), ...);
}

// Callers name the view first, but RegisterObjectSpawner takes the model before the view, so the
// two are swapped here. Swapping them at a call site would pair the types wrongly.
template <class View, class Model>
void Spawner(engine::ContainerBuilder& b, const engine::Template& prefab) {
    DruxLifeTimeExtensions::RegisterObjectSpawner<engine::GameObject, Model, View>(
        b, prefab, Lifetime::Scoped, true);
}

// One shared instance, which can be resolved both by its own type and by the interfaces it
// implements.
template <class T>
void Singleton(engine::ContainerBuilder& b) {
    b.Register<T>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
}

}  // namespace

// Constructor and destructor are defined here, where the tap gate and tap rule are complete types,
// as their owning pointers need for deletion.
GameLifetime::GameLifetime() = default;
GameLifetime::~GameLifetime() = default;

void GameLifetime::Configure(engine::ContainerBuilder& b) {
    AbsLifeTimeScope::Configure(b);

    // These members are dereferenced without a check, so the scene must have set each of them
    // before Configure runs.
    b.RegisterComponent(*_basketContainer);
    b.RegisterComponent(*particleContainer);
    b.RegisterComponent(*_gridContainer);
    b.RegisterComponent(*_fingerSelection);
    b.RegisterComponent(*_gamePlayView);
    b.RegisterComponent(*_homePanelView);
    b.RegisterComponent(*_winMenuView);
    b.RegisterComponent(*_settingsMenuView);
    // This is the tile component itself; the tile spawner below is given a separate member,
    // gridBgItemTemplate.
    b.RegisterComponent(*gridBgItemPrefab);
    b.RegisterComponent(*soundPack);
    b.RegisterComponent(*confettiCamera);
    b.RegisterComponent(*tutorialCanvas);
    b.RegisterComponent(*gridBgCanvas);

    // An event type missing from this list and from the menu list further down gets no broker from
    // this scope.
    Brokers<LevelLoadEvent, CreateGamePlaySceneEvent, GoalFruitChangedEvent, LevelDestroyEvent,
            RestartButtonClickEvent, NoMergeEvent, NoMoveCountEvent, CloseFailRestartEvent,
            FeelingEvent, MaxLevelListEvent, BuyMoveCountButtonClickEvent, GoalBlockerChangedEvent,
            BasketReadyEvent, SortButtonClickEvent, SortUsedEvent, SwapFruitButtonClickEvent,
            HammerButtonClickEvent, HammerUsedEvent, SwapFruitUsedEvent>(b, BrokerOptions());

    Spawner<CellItem, CellItemModel>(b, _cellItemPrefab);
    Spawner<GridBGItem, GridBGItemModel>(b, gridBgItemTemplate);
    Spawner<BasketItem, BasketItemModel>(b, basketItemPrefab);
    // The seven blocker spawners share one model type and differ in view and template, so the view
    // type is what tells them apart.
    Spawner<BoxH4BlockerItem, BlockerItemModel>(b, boxH4BlockerItemPrefab);
    Spawner<BoxH3BlockerItem, BlockerItemModel>(b, boxH3BlockerItemPrefab);
    Spawner<BoxH2BlockerItem, BlockerItemModel>(b, boxH2BlockerItemPrefab);
    Spawner<BoxH1BlockerItem, BlockerItemModel>(b, boxH1BlockerItemPrefab);
    Spawner<IceBlockerItem, BlockerItemModel>(b, iceBlockerItemPrefab);
    Spawner<ChainBlockerItem, BlockerItemModel>(b, chainBlockerItemPrefab);
    Spawner<GelatinBlockerItem, BlockerItemModel>(b, gelatinBlockerItemPrefab);

    // Registered without its interfaces, unlike the services that go through Singleton; GameModel
    // below is handled the same way.
    b.Register<BoardCreator>(Lifetime::Singleton);
    Singleton<BoardController>(b);
    // An entry point is started by the container itself; AsSelf also lets other services resolve
    // the controller by its type.
    b.RegisterEntryPoint<LevelController>(Lifetime::Singleton).AsSelf();
    b.Register<GameModel>(Lifetime::Singleton);
    // The start-up manager, an entry point, comes here.
    Singleton<BasketCreator>(b);
    Singleton<BasketController>(b);
    Singleton<LevelManager>(b);
    Singleton<BoosterController>(b);
    Singleton<HapticManager>(b);
    Singleton<SoundManager>(b);
    Singleton<InputController>(b);
    // The tutorial's script comes here, last of the services.

    Brokers<OpenMenuEvent, CloseMenuEvent, CloseOtherMenuEvent>(b, BrokerOptions());

    b.RegisterComponent(*_menuManager);

    // Each presenter is a singleton here and is also named by the factory of its menu below, where
    // the lifetime is Scoped.
    Singleton<GamePlayPresenter>(b);
    Singleton<HomePanelPresenter>(b);
    Singleton<WinMenuPresenter>(b);
    Singleton<SettingsMenuPresenter>(b);

    // Read while registration is still under way, so the menu manager must be able to give its
    // root before anything is resolved. All four menu factories receive this same root.
    engine::GameObject* menuRoot = _menuManager->MenuRoot();
    MenuFactoryExtension::RegisterMenuFactory<MenuNames, GamePlayView, GamePlayPresenter>(
        b, gamePlayViewPrefab, menuRoot, Lifetime::Scoped);
    MenuFactoryExtension::RegisterMenuFactory<MenuNames, HomePanelView, HomePanelPresenter>(
        b, homePanelViewPrefab, menuRoot, Lifetime::Scoped);
    MenuFactoryExtension::RegisterMenuFactory<MenuNames, WinMenuView, WinMenuPresenter>(
        b, winMenuViewPrefab, menuRoot, Lifetime::Scoped);
    MenuFactoryExtension::RegisterMenuFactory<MenuNames, SettingsMenuView, SettingsMenuPresenter>(
        b, settingsMenuViewPrefab, menuRoot, Lifetime::Scoped);
}

// The base call comes first because InstallTapGate dereferences the container, which must exist by
// then.
void GameLifetime::Awake() {
    AbsLifeTimeScope::Awake();
    InstallTapGate();
}

// Takes the gate out of the input system while the container can still resolve it, then frees gate
// and rule, and only then disposes the base. A second call finds no gate and skips the first step,
// as does a scope where none was installed.
void GameLifetime::Dispose() {
    if (tapGate_ && container() != nullptr) {
        if (engine::InputSystem* input = container()->TryResolve<engine::InputSystem>()) {
            input->SetTapGate(nullptr);
        }
    }
    // The gate goes before the rule because its callback holds a plain pointer to the rule.
    tapGate_.reset();
    tapRule_.reset();
    AbsLifeTimeScope::Dispose();
}

// Taps that would reach the board or the HUD go through the tutorial's rule; what is drawn
// above the tutorial canvas always takes its taps.
void GameLifetime::InstallTapGate() {
    engine::Container& c = *container();
    engine::InputSystem* input = c.TryResolve<engine::InputSystem>();
    // Without an input system neither rule nor gate is created, and taps are left as they are.
    if (input == nullptr) {
        return;
    }
    tapRule_ = std::make_unique<TutorialTapRule>(c.Resolve<GameModel>(), *tutorialCanvas,
                                                 c.Resolve<InputController>());
    const auto* canvas = tutorialCanvas->gameObject().GetComponent<engine::ui::Canvas>();
    // A tutorial object with no Canvas counts as sorting order 0; one whose canvas has order 50
    // gives the gate 50.
    const int overlayOrder = canvas != nullptr ? canvas->SortingOrder() : 0;
    // The callback captures this plain pointer rather than the scope, so tapRule_ must not be
    // replaced or freed while the gate is in use.
    const TutorialTapRule* rule = tapRule_.get();
    // The callback asks the rule anew each time it is called, so the gate follows the tutorial's
    // progress without being reinstalled.
    tapGate_ = std::make_unique<engine::TutorialTapGate>(scene(), *_fingerSelection, overlayOrder,
                                                         [rule] { return rule->HoldsTaps(); });
    // Installed last, once the gate is fully built. This object keeps ownership of the gate, which
    // is why Dispose has to clear it from the input system.
    input->SetTapGate(tapGate_->AsGate());
}

}  // namespace game
