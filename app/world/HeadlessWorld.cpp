#include "app/world/HeadlessWorld.h"

#include <algorithm>
#include <filesystem>

#include "app/scene/BoardLayout.h"
#include "app/scene/BoardLooks.h"
#include "app/scene/BoardScene.h"
#include "app/scene/BoardTemplates.h"
#include "app/scene/GameScreenLooks.h"
#include "app/scene/GameScreenScene.h"
#include "app/scene/GameScreenTemplates.h"
#include "app/scene/TutorialLooks.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/audio/IHaptics.h"
#include "engine/broker/BrokerRegistration.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IPublisherSdk.h"
#include "framework/composition/DruxLifeTimeExtensions.h"
#include "framework/menu/MenuFactoryExtension.h"
#include "framework/menu/MenuFactoryService.h"
#include "framework/pool/ObjectSpawnService.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BasketContainer.h"
#include "game/board/BasketItem.h"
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
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/TutorialCanvas.h"

namespace app::world {

namespace {

using engine::Lifetime;
using qv::drux::framework::DruxLifeTimeExtensions;

template <class... T>
void Brokers(engine::ContainerBuilder& b, const engine::BrokerOptions& options) {
    (engine::RegisterMessageBroker<T>(b, options), ...);
}

template <class View, class Model>
void Spawner(engine::ContainerBuilder& b, const engine::Template& tpl) {
    DruxLifeTimeExtensions::RegisterObjectSpawner<engine::GameObject, Model, View>(
        b, tpl, Lifetime::Scoped, true);
}

engine::PictureGlyphs& Glyphs() {
    static engine::PictureGlyphs glyphs;
    return glyphs;
}

// The board's templates and looks, drawn once per process: they never change.
const app::scene::BoardTemplates& Templates() {
    static const app::scene::BoardTemplates templates(
        std::make_shared<const app::scene::BoardLooks>(Glyphs()));
    return templates;
}

class DroppedAnalytics final : public engine::IAnalytics {
  public:
    void DesignEvent(const std::string&) override {}
    void DesignEvent(const std::string&, float) override {}
};

class DroppedPublisherSdk final : public engine::IPublisherSdk {
  public:
    void GameStarted(const std::string&) override {}
    void GameFinished(bool, float, const std::string&) override {}
};

}  // namespace

struct HeadlessWorld::Own {
    engine::Random random;
    engine::SilentAudio audio;
    engine::DesktopHaptics haptics;
    DroppedAnalytics analytics;
    DroppedPublisherSdk publisher;
};

const app::scene::GameScreenTemplates& HeadlessWorld::ScreenTemplates() {
    static const auto looks =
        std::make_shared<const app::scene::GameScreenLooks>(Glyphs(), Templates().Looks());
    static const app::scene::GameScreenTemplates templates(
        looks, std::make_shared<const app::scene::TutorialLooks>(Glyphs(), *looks));
    return templates;
}

HeadlessWorld::HeadlessWorld() : HeadlessWorld(Options()) {}

HeadlessWorld::HeadlessWorld(Options options)
    : own_(std::make_unique<Own>()),
      random_(options.random != nullptr ? options.random : &own_->random),
      application_(loop_, options.version,
                   options.data.empty() ? std::string(ORCHARD_SOURCE_DATA_DIR) : options.data),
      entered_(loop_.scheduler()) {
    loop_.logger().SetEnabled(false);
    for (const auto& [key, value] : options.settings) {
        settings_.SetInt(key, value);
    }
    engine::IAudioOutput& audio = options.audio != nullptr ? *options.audio : own_->audio;
    engine::IHaptics& haptics = options.haptics != nullptr ? *options.haptics : own_->haptics;
    engine::IAnalytics& analytics =
        options.analytics != nullptr ? *options.analytics : own_->analytics;
    engine::IPublisherSdk& publisher =
        options.publisher != nullptr ? *options.publisher : own_->publisher;
    parts_ = app::scene::BoardScene::Build(loop_.scene(), Templates());
    if (options.gameScreen) {
        screenParts_ = app::scene::GameScreenScene::Build(loop_.scene(), ScreenTemplates());
        menuRoot_ = &loop_.scene().CreateObject("MenuRoot");
    }

    engine::ContainerBuilder b;
    engine::EngineServices services;
    services.loop = &loop_;
    services.random = random_;
    services.settings = &settings_;
    services.application = &application_;
    services.analytics = &analytics;
    services.publisher = &publisher;
    services.more = [this, &audio, &haptics](engine::ContainerBuilder& more) {
        more.RegisterInstance<engine::IAudioOutput>(audio);
        more.RegisterInstance<engine::IHaptics>(haptics);
        more.RegisterInstance(*parts_.camera);
    };
    services.RegisterAll(b);
    const engine::BrokerOptions brokers = engine::RegisterBrokerOptions(b);
    b.Register<qv::drux::framework::spawner::ObjectSpawnService>(Lifetime::Singleton);
    b.Register<qv::drux::framework::menu::MenuFactoryService>(Lifetime::Singleton);

    b.RegisterComponent(*parts_.basketContainer);
    b.RegisterComponent(*parts_.particleContainer);
    b.RegisterComponent(*parts_.gridContainer);
    b.RegisterComponent(*parts_.gridBgItem);
    b.RegisterComponent(*parts_.confettiCamera);
    b.RegisterComponent(*parts_.gridBgCanvas);
    if (options.gameScreen) {
        b.RegisterComponent(*screenParts_.gamePlayViewInstance);
        b.RegisterComponent(*screenParts_.tutorialCanvas);
        Brokers<game::OpenMenuEvent, game::CloseMenuEvent, game::CloseOtherMenuEvent>(b, brokers);
    }

    Brokers<game::LevelLoadEvent, game::CreateGamePlaySceneEvent, game::GoalFruitChangedEvent,
            game::LevelDestroyEvent, game::RestartButtonClickEvent, game::NoMergeEvent,
            game::NoMoveCountEvent, game::CloseFailRestartEvent, game::FeelingEvent,
            game::MaxLevelListEvent, game::BuyMoveCountButtonClickEvent,
            game::GoalBlockerChangedEvent, game::BasketReadyEvent, game::SortButtonClickEvent,
            game::SortUsedEvent, game::SwapFruitButtonClickEvent, game::HammerButtonClickEvent,
            game::HammerUsedEvent, game::SwapFruitUsedEvent>(b, brokers);

    Spawner<game::CellItem, game::CellItemModel>(b, parts_.cellItem);
    Spawner<game::GridBGItem, game::GridBGItemModel>(b, parts_.gridBgItemTemplate);
    Spawner<game::BoxH4BlockerItem, game::BlockerItemModel>(b, parts_.boxH4);
    Spawner<game::BoxH3BlockerItem, game::BlockerItemModel>(b, parts_.boxH3);
    Spawner<game::BoxH2BlockerItem, game::BlockerItemModel>(b, parts_.boxH2);
    Spawner<game::BoxH1BlockerItem, game::BlockerItemModel>(b, parts_.boxH1);
    Spawner<game::IceBlockerItem, game::BlockerItemModel>(b, parts_.ice);
    Spawner<game::ChainBlockerItem, game::BlockerItemModel>(b, parts_.chain);
    Spawner<game::GelatinBlockerItem, game::BlockerItemModel>(b, parts_.gelatin);
    Spawner<game::BasketItem, game::BasketItemModel>(b, parts_.basketItem);

    if (!options.gameScreen) {
        b.RegisterInstance<game::IGoalCompletion>(goals_);
    }
    b.Register<game::BoardCreator>(Lifetime::Singleton);
    b.Register<game::BoardController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.Register<game::GameModel>(Lifetime::Singleton);
    b.Register<game::BasketCreator>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.Register<game::BasketController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    if (options.gameScreen) {
        b.Register<game::GamePlayPresenter>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
        qv::drux::framework::menu::MenuFactoryExtension::RegisterMenuFactory<
            game::MenuNames, game::GamePlayView, game::GamePlayPresenter>(
            b, screenParts_.gamePlayView, menuRoot_, Lifetime::Scoped);
    }
    if (options.more) {
        options.more(*this, b);
    }
    container_ = b.Build(&loop_.scene());
    if (options.gameScreen) {
        gamePlay_ = &container_->Resolve<game::GamePlayPresenter>();
    }
    basketCreator_ = &container_->Resolve<game::BasketCreator>();
    basketController_ = &container_->Resolve<game::BasketController>();
    creator_ = &container_->Resolve<game::BoardCreator>();
    model_ = &container_->Resolve<game::GameModel>();
    controller_ = &container_->Resolve<game::BoardController>();
    container_->Resolve<engine::ISubscriber<game::GoalFruitChangedEvent>>().Subscribe(
        [this](const game::GoalFruitChangedEvent& e) { goals_.OnFruit(e); });
    container_->Resolve<engine::ISubscriber<game::GoalBlockerChangedEvent>>().Subscribe(
        [this](const game::GoalBlockerChangedEvent& e) { goals_.OnBlocker(e); });
    container_->Resolve<engine::ISubscriber<game::SortUsedEvent>>().Subscribe(
        [this](const game::SortUsedEvent&) {
            if (mode_ == Mode::Sort) {
                mode_ = Mode::None;
            }
        });
    container_->Resolve<engine::ISubscriber<game::HammerUsedEvent>>().Subscribe(
        [this](const game::HammerUsedEvent&) {
            if (mode_ == Mode::Hammer) {
                mode_ = Mode::None;
            }
        });
    container_->Resolve<engine::ISubscriber<game::SwapFruitUsedEvent>>().Subscribe(
        [this](const game::SwapFruitUsedEvent&) {
            if (mode_ == Mode::Swap) {
                mode_ = Mode::None;
            }
        });
}

HeadlessWorld::~HeadlessWorld() {
    if (scope_) {
        loop_.scheduler().EndScope(scope_);
    }
    container_.reset();
}

void HeadlessWorld::Load(std::shared_ptr<game::WrapperLevelData> level) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    scope_ = loop_.scheduler().OpenScope();
    goals_.SetLevel(*level);
    random_->InitState(level->SeedID);
    Hook();
    mode_ = Mode::None;
    PlaceCamera(*level);
    creator_->CreateBoard(level);
    engine::Detach(controller_->LoadLevel(level));
    basketCreator_->CreateLevel(level);
    basketController_->LoadLevel(level);
    model_->SetMoveCount(level->MoveCount);
}

// Where the level flow puts the camera and the board's background canvas for this board.
void HeadlessWorld::PlaceCamera(const game::WrapperLevelData& level) {
    const float columns = static_cast<float>(level.ColumnCount);
    const float rows = static_cast<float>(level.RowCount);
    parts_.camera->gameObject().SetPosition({columns * 0.5f - 0.5f, rows * 0.5f - 1.5f, -8.0f});
    engine::GameObject& canvas = parts_.gridBgCanvas->gameObject();
    canvas.SetPosition({columns * 0.5f - 0.5f, rows * 0.5f - 0.5f, 1.0f});
    canvas.SetLocalScale({columns * app::scene::kGridCanvasScale,
                          rows * app::scene::kGridCanvasScale, app::scene::kGridCanvasScale});
}

void HeadlessWorld::LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level) {
    Load(std::move(level));
    while (!controller_->IsLevelRunning()) {
        Tick();
    }
}

void HeadlessWorld::Teardown() {
    engine::Scheduler::Enter entered(loop_.scheduler());
    if (scope_) {
        loop_.scheduler().EndScope(scope_);
        scope_.reset();
    }
    Unhook();
    controller_->DestroyLevel();
    creator_->DestroyBoard();
    basketCreator_->DestroyLevel();
    basketController_->DestroyLevel();
}

void HeadlessWorld::Hook() {
    controller_->OnNoMerge += engine::Delegate<>::Of(this, &HeadlessWorld::NoMerge);
    controller_->OnNoMoveCount += engine::Delegate<>::Of(this, &HeadlessWorld::NoMoves);
    controller_->OnLevelCompleted += engine::Delegate<>::Of(this, &HeadlessWorld::Won);
}

void HeadlessWorld::Unhook() {
    controller_->OnNoMoveCount -= engine::Delegate<>::Of(this, &HeadlessWorld::NoMoves);
    controller_->OnNoMerge -= engine::Delegate<>::Of(this, &HeadlessWorld::NoMerge);
    controller_->OnLevelCompleted -= engine::Delegate<>::Of(this, &HeadlessWorld::Won);
}

void HeadlessWorld::Won() {
    Unhook();
    controller_->SetIsLevelRunning(false);
    ++wins;
}

void HeadlessWorld::NoMoves() {
    ++outOfMoves;
}

void HeadlessWorld::NoMerge() {
    ++noMerges;
}

bool HeadlessWorld::Tap(int row, int column) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    if (mode_ == Mode::Sort || !controller_->IsLevelRunning()) {
        return false;
    }
    auto cell = At(row, column);
    if (!cell) {
        return false;
    }
    game::BaseBlockerItem* blocker = nullptr;
    if (cell->BlockerItemModel) {
        blocker = cell->BlockerItemModel->Item.Get();
        if (blocker != nullptr && !blocker->gameObject().ActiveInHierarchy()) {
            blocker = nullptr;
        }
    }
    game::CellItem* view = cell->Item.Get();
    if (view != nullptr && !view->gameObject().ActiveInHierarchy()) {
        view = nullptr;
    }
    if (blocker != nullptr) {
        if (mode_ == Mode::Hammer) {
            engine::Detach(controller_->HammerTap(engine::Handle<game::BaseBlockerItem>(blocker)));
            return true;
        }
        return false;  // a blocker is no item: no swap, no merge
    }
    if (view == nullptr) {
        return false;
    }
    switch (mode_) {
        case Mode::Hammer:
            engine::Detach(controller_->HammerTap(view->ItemModel()));
            break;
        case Mode::Swap:
            engine::Detach(controller_->SwapFruitTap(view->ItemModel()));
            break;
        default:
            engine::Detach(controller_->FingerTap(view->ItemModel()));
            break;
    }
    return true;
}

bool HeadlessWorld::TapBasket(std::size_t index) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    if (mode_ == Mode::Sort || !controller_->IsLevelRunning()) {
        return false;
    }
    auto& baskets = basketCreator_->BasketItemModels();
    if (index >= baskets.size()) {
        return false;
    }
    game::BasketItem* view = baskets[index]->Item.Get();
    if (view == nullptr || baskets[index]->BasketMoodEnum != game::BasketMoodEnum::SellOn ||
        mode_ != Mode::None) {
        return false;
    }
    basketCreator_->BuyBasket(view);
    return true;
}

void HeadlessWorld::ClickSort() {
    engine::Scheduler::Enter entered(loop_.scheduler());
    engine::Detach(controller_->SortBoard());
    mode_ = Mode::Sort;
}

void HeadlessWorld::ArmHammer() {
    mode_ = Mode::Hammer;
}

void HeadlessWorld::ArmSwap() {
    mode_ = Mode::Swap;
}

std::uint64_t HeadlessWorld::BoardHash() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](long long v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>((v >> (8 * i)) & 0xff);
            h *= 1099511628211ull;
        }
    };
    for (const auto& c : creator_->CellItemModels()) {
        mix(static_cast<long long>(c->GridAddress.x));
        mix(static_cast<long long>(c->GridAddress.y));
        mix(c->CellType);
        mix(c->CellValue);
        mix((c->IsEmpty ? 1 : 0) | (c->IsLock ? 2 : 0) | (c->IsRunnig ? 4 : 0) | (c->Item ? 8 : 0));
        if (c->BlockerItemModel) {
            mix(c->BlockerItemModel->BlockerType);
            mix(c->BlockerItemModel->Health);
        }
    }
    return h;
}

void HeadlessWorld::Tick(double dt) {
    loop_.Tick(dt);
    AfterTick();
}

void HeadlessWorld::SavePng(const std::string& path) {
    if (!renderer_) {
        renderer_ = std::make_unique<engine::SoftwareRenderer>();
    }
    // Rendering is the last scene step of a tick, so drawing now shows what the last tick drew.
    renderer_->Render(loop_.scene());
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
    }
    renderer_->SavePng(path);
}

void HeadlessWorld::Run(double seconds, double dt) {
    const double end = loop_.clock().UnscaledTime() + seconds - 1e-9;
    while (loop_.clock().UnscaledTime() < end) {
        Tick(dt);
    }
}

bool HeadlessWorld::RunUntilIdle(double limit, double dt) {
    const double end = loop_.clock().UnscaledTime() + limit;
    while (scope_ && scope_->Size() > 0) {
        if (loop_.clock().UnscaledTime() >= end) {
            return false;
        }
        Tick(dt);
    }
    return true;
}

std::shared_ptr<game::CellItemModel> HeadlessWorld::At(int row, int column) const {
    for (const auto& cell : creator_->CellItemModels()) {
        if (cell->GridAddress ==
            engine::Vector2(static_cast<float>(row), static_cast<float>(column))) {
            return cell;
        }
    }
    return nullptr;
}

std::vector<std::string> HeadlessWorld::Violations() const {
    std::vector<std::string> out;
    auto name = [](const game::CellItemModel& c) {
        return "cell (" + std::to_string(static_cast<int>(c.GridAddress.x)) + ", " +
               std::to_string(static_cast<int>(c.GridAddress.y)) + ")";
    };
    const auto& cells = creator_->CellItemModels();
    const bool quiet = !scope_ || scope_->Size() == 0;
    for (const auto& cell : cells) {
        game::CellItem* view = cell->Item.Get();
        if (view != nullptr && view->ItemModel().get() != cell.get()) {
            out.push_back(name(*cell) + " holds a view bound to another cell");
        }
        if (cell->IsEmpty && view != nullptr) {
            out.push_back(name(*cell) + " is empty but holds a view");
        }
        if (cell->IsLock && cell->CellValue >= 0) {
            const auto& b = cell->BlockerItemModel;
            if (!b) {
                out.push_back(name(*cell) + " is locked without a blocker");
            } else if (std::find(b->CellItemModels.begin(), b->CellItemModels.end(), cell) ==
                       b->CellItemModels.end()) {
                out.push_back(name(*cell) + " is locked by a blocker that does not list it");
            }
        }
        if (quiet && cell->IsRunnig) {
            out.push_back(name(*cell) + " is busy with no routine left");
        }
    }
    for (const auto& handle : creator_->CellList()) {
        game::CellItem* view = handle.Get();
        if (view == nullptr || !view->gameObject().ActiveSelf()) {
            continue;
        }
        const auto model = view->ItemModel();
        if (!model) {
            out.push_back("a listed view has no cell");
            continue;
        }
        const bool onBoard = std::find(cells.begin(), cells.end(), model) != cells.end();
        if (onBoard && model->Item.Get() != view) {
            out.push_back(name(*model) + " does not hold the view bound to it");
        }
        const long holders = std::count_if(cells.begin(), cells.end(),
                                           [view](const auto& c) { return c->Item.Get() == view; });
        if (holders > 1) {
            out.push_back("a view is held by " + std::to_string(holders) + " cells");
        }
    }
    return out;
}

}  // namespace app::world
