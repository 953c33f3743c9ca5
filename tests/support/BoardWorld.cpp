#include "tests/support/BoardWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/audio/IAudioOutput.h"
#include "engine/broker/BrokerRegistration.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "framework/composition/DruxLifeTimeExtensions.h"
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

namespace testsupport {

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

}  // namespace

BoardWorld::BoardWorld(int randomSeed)
    : random_(randomSeed),
      application_(loop_, "test", ORCHARD_SOURCE_DATA_DIR),
      entered_(loop_.scheduler()) {
    loop_.logger().SetEnabled(false);  // as the game's composition does at start-up
    parts_ = BuildBoardSceneParts(loop_.scene());

    engine::ContainerBuilder b;
    engine::EngineServices services;
    services.loop = &loop_;
    services.random = &random_;
    services.settings = &settings_;
    services.application = &application_;
    services.analytics = &analytics;
    services.publisher = &publisher;
    services.more = [this](engine::ContainerBuilder& more) {
        more.RegisterInstance<engine::IAudioOutput>(audio);
        more.RegisterInstance<engine::IHaptics>(haptics);
        more.RegisterInstance(*parts_.camera);
    };
    services.RegisterAll(b);
    const engine::BrokerOptions options = engine::RegisterBrokerOptions(b);
    b.Register<qv::drux::framework::spawner::ObjectSpawnService>(Lifetime::Singleton);
    b.Register<qv::drux::framework::menu::MenuFactoryService>(Lifetime::Singleton);

    b.RegisterComponent(*parts_.basketContainer);
    b.RegisterComponent(*parts_.particleContainer);
    b.RegisterComponent(*parts_.gridContainer);
    b.RegisterComponent(*parts_.gridBgItem);
    b.RegisterComponent(*parts_.confettiCamera);
    b.RegisterComponent(*parts_.gridBgCanvas);

    Brokers<game::LevelLoadEvent, game::CreateGamePlaySceneEvent, game::GoalFruitChangedEvent,
            game::LevelDestroyEvent, game::RestartButtonClickEvent, game::NoMergeEvent,
            game::NoMoveCountEvent, game::CloseFailRestartEvent, game::FeelingEvent,
            game::MaxLevelListEvent, game::BuyMoveCountButtonClickEvent,
            game::GoalBlockerChangedEvent, game::BasketReadyEvent, game::SortButtonClickEvent,
            game::SortUsedEvent, game::SwapFruitButtonClickEvent, game::HammerButtonClickEvent,
            game::HammerUsedEvent, game::SwapFruitUsedEvent>(b, options);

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

    b.RegisterInstance<game::IGoalCompletion>(goals);
    b.Register<game::BoardCreator>(Lifetime::Singleton);
    b.Register<game::BoardController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.Register<game::GameModel>(Lifetime::Singleton);
    b.Register<game::BasketCreator>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.Register<game::BasketController>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    container_ = b.Build(&loop_.scene());
    basketCreator_ = &container_->Resolve<game::BasketCreator>();
    basketController_ = &container_->Resolve<game::BasketController>();
    creator_ = &container_->Resolve<game::BoardCreator>();
    model_ = &container_->Resolve<game::GameModel>();
    controller_ = &container_->Resolve<game::BoardController>();
    container_->Resolve<engine::ISubscriber<game::FeelingEvent>>().Subscribe(
        [this](const game::FeelingEvent& e) { feelings.push_back(e); });
    container_->Resolve<engine::ISubscriber<game::GoalFruitChangedEvent>>().Subscribe(
        [this](const game::GoalFruitChangedEvent& e) { goals.OnFruit(e); });
    container_->Resolve<engine::ISubscriber<game::GoalBlockerChangedEvent>>().Subscribe(
        [this](const game::GoalBlockerChangedEvent& e) { goals.OnBlocker(e); });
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

BoardWorld::~BoardWorld() {
    if (scope_) {
        loop_.scheduler().EndScope(scope_);
    }
    container_.reset();
}

void BoardWorld::Load(std::shared_ptr<game::WrapperLevelData> level) {
    engine::Scheduler::Enter entered(loop_.scheduler());
    scope_ = loop_.scheduler().OpenScope();
    goals.SetLevel(*level);
    random_.InitState(level->SeedID);
    Hook();
    mode_ = Mode::None;
    creator_->CreateBoard(level);
    engine::Detach(controller_->LoadLevel(level));
    basketCreator_->CreateLevel(level);
    basketController_->LoadLevel(level);
    model_->SetMoveCount(level->MoveCount);
}

void BoardWorld::LoadAndOpen(std::shared_ptr<game::WrapperLevelData> level) {
    Load(std::move(level));
    while (!controller_->IsLevelRunning()) {
        Tick();
    }
}

void BoardWorld::Teardown() {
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

void BoardWorld::Hook() {
    controller_->OnNoMerge += engine::Delegate<>::Of(this, &BoardWorld::NoMerge);
    controller_->OnNoMoveCount += engine::Delegate<>::Of(this, &BoardWorld::NoMoves);
    controller_->OnLevelCompleted += engine::Delegate<>::Of(this, &BoardWorld::Won);
}

void BoardWorld::Unhook() {
    controller_->OnNoMoveCount -= engine::Delegate<>::Of(this, &BoardWorld::NoMoves);
    controller_->OnNoMerge -= engine::Delegate<>::Of(this, &BoardWorld::NoMerge);
    controller_->OnLevelCompleted -= engine::Delegate<>::Of(this, &BoardWorld::Won);
}

void BoardWorld::Won() {
    Unhook();
    controller_->SetIsLevelRunning(false);
    ++wins;
}

void BoardWorld::NoMoves() {
    ++outOfMoves;
}

void BoardWorld::NoMerge() {
    ++noMerges;
}

bool BoardWorld::Tap(int row, int column) {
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

bool BoardWorld::TapBasket(std::size_t index) {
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

void BoardWorld::ClickSort() {
    engine::Scheduler::Enter entered(loop_.scheduler());
    engine::Detach(controller_->SortBoard());
    mode_ = Mode::Sort;
}

void BoardWorld::ArmHammer() {
    mode_ = Mode::Hammer;
}

void BoardWorld::ArmSwap() {
    mode_ = Mode::Swap;
}

void BoardWorld::RandomAction(engine::Random& tapper) {
    const int roll = tapper.Int(0, 100);
    if (roll < 4 && mode_ == Mode::None) {
        ArmHammer();
    } else if (roll < 8 && mode_ == Mode::None) {
        ArmSwap();
    } else if (roll < 10 && mode_ == Mode::None) {
        ClickSort();
        return;
    } else if (roll < 14) {
        auto& baskets = basketCreator_->BasketItemModels();
        if (!baskets.empty()) {
            TapBasket(static_cast<std::size_t>(tapper.Int(0, static_cast<int>(baskets.size()))));
        }
        return;
    }
    RandomTap(tapper);
}

bool BoardWorld::RandomTap(engine::Random& tapper) {
    const auto& cells = creator_->CellItemModels();
    if (cells.empty()) {
        return false;
    }
    const auto& cell =
        cells[static_cast<std::size_t>(tapper.Int(0, static_cast<int>(cells.size())))];
    return Tap(static_cast<int>(cell->GridAddress.x), static_cast<int>(cell->GridAddress.y));
}

std::uint64_t BoardWorld::BoardHash() const {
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

void BoardWorld::Tick(double dt) {
    loop_.Tick(dt);
    if (checkInvariants) {
        const std::vector<std::string> broken = Violations();
        if (!broken.empty()) {
            std::ostringstream text;
            for (const std::string& line : broken) {
                text << "\n  " << line;
            }
            ADD_FAILURE() << "at " << loop_.clock().Time() << " s the board breaks:" << text.str();
        }
    }
}

void BoardWorld::Run(double seconds, double dt) {
    const double end = loop_.clock().UnscaledTime() + seconds - 1e-9;
    while (loop_.clock().UnscaledTime() < end) {
        Tick(dt);
    }
}

bool BoardWorld::RunUntilIdle(double limit, double dt) {
    const double end = loop_.clock().UnscaledTime() + limit;
    while (scope_ && scope_->Size() > 0) {
        if (loop_.clock().UnscaledTime() >= end) {
            return false;
        }
        Tick(dt);
    }
    return true;
}

std::shared_ptr<game::CellItemModel> BoardWorld::At(int row, int column) const {
    for (const auto& cell : creator_->CellItemModels()) {
        if (cell->GridAddress ==
            engine::Vector2(static_cast<float>(row), static_cast<float>(column))) {
            return cell;
        }
    }
    return nullptr;
}

std::vector<std::string> BoardWorld::Violations() const {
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

}  // namespace testsupport
