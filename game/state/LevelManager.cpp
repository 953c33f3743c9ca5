/*
 * Runs a level from opening to restart by turning events into calls on the level controller, and
 * the controller's outcomes back into events, menus and analytics. A scene event or a restart
 * leads to OpenGamePlay, which publishes a record only after validation passes; the resulting
 * LevelLoadEvent comes back to this class, which reports the start, seeds the random source and
 * has the controller build the level. The current level and the move count are read from the
 * shared GameModel at each use, not kept here. Inject has to run before the other methods, since
 * they use the pointers it fills without checking them.
 */
#include "game/state/LevelManager.h"

#include <iostream>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/di/Resolver.h"
#include "engine/io/IStoredSettings.h"
#include "engine/random/IRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/sdk/IPublisherSdk.h"
#include "engine/tween/TweenManager.h"
#include "game/board/GridBGCanvas.h"
#include "game/state/GameModel.h"
#include "game/state/LevelController.h"
#include "game/ui/GamePlayViewData.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/WinMenuViewData.h"

namespace game {

namespace {

constexpr float kTutorialStepDelay = 0.1f;
constexpr float kGridCanvasScale = 0.15f;

// Pads the digits and puts the sign back afterwards, so 7 with 5 digits gives "00007" and -7 gives
// "-00007". A longer number is never cut: 123456 stays as it is. Negating as long long keeps the
// lowest int from overflowing.
std::string ZeroPadded(int n, std::size_t digits) {
    std::string text = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return n < 0 ? "-" + text : text;
}

// The first tutorial step of each tutorial level.
int FirstTutorialStep(int level) {
    switch (level) {
        case 1:
            return 101;
        case 2:
            return 201;
        case 4:
            return 401;
        case 5:
            return 501;
        case 8:
            return 801;
        case 12:
            return 1201;
        case 15:
            return 1501;
        default:
            return -1;
    }
}

engine::Delegate<> Handler(LevelManager* m, void (LevelManager::*method)()) {
    return engine::Delegate<>::Of(m, method);
}

}  // namespace

// Keeps plain pointers to what the resolver hands out; nothing is owned or freed here.
void LevelManager::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _levelLoadEventPublisher = &r.Resolve<engine::IPublisher<LevelLoadEvent>>();
    _levelLoadEventSubscriber = &r.Resolve<engine::ISubscriber<LevelLoadEvent>>();
    _createGamePlaySceneEventSubscriber =
        &r.Resolve<engine::ISubscriber<CreateGamePlaySceneEvent>>();
    _openMenuEventPublisher = &r.Resolve<engine::IPublisher<OpenMenuEvent>>();
    _closeMenuEventPublisher = &r.Resolve<engine::IPublisher<CloseMenuEvent>>();
    _levelController = &r.Resolve<LevelController>();
    _gameModel = &r.Resolve<GameModel>();
    _levelDestroyEventPublisher = &r.Resolve<engine::IPublisher<LevelDestroyEvent>>();
    _levelDestroyEventSubscriber = &r.Resolve<engine::ISubscriber<LevelDestroyEvent>>();
    _restartButtonClickEventSubscriber = &r.Resolve<engine::ISubscriber<RestartButtonClickEvent>>();
    _noMergeEventPublisher = &r.Resolve<engine::IPublisher<NoMergeEvent>>();
    _noMoveCountEventPublisher = &r.Resolve<engine::IPublisher<NoMoveCountEvent>>();
    _gridBgCanvas = &r.Resolve<GridBGCanvas>();
    analytics_ = &r.Resolve<engine::IAnalytics>();
    publisher_ = &r.Resolve<engine::IPublisherSdk>();
    settings_ = &r.Resolve<engine::IStoredSettings>();
    random_ = &r.Resolve<engine::IRandom>();
    scheduler_ = &r.Resolve<engine::Scheduler>();
    tweens_ = &r.Resolve<engine::TweenManager>();
}

void LevelManager::Initialize() {
    BaseSubscribable::Initialize();
    // From here on the controller calls back into this object, so it must live as long as the
    // controller can raise these outcomes.
    _levelController->OnLevelCompleted += Handler(this, &LevelManager::LevelCompleted);
    _levelController->OnNoMerge += Handler(this, &LevelManager::NoMerge);
    _levelController->OnNoMoveCount += Handler(this, &LevelManager::NoMoveCount);
}

// Each handler captures this, so the manager must outlive its subscriptions. The class both
// publishes and receives LevelLoadEvent and LevelDestroyEvent: the building and the teardown
// happen in these handlers, not at the place that publishes.
void LevelManager::Subscriptions() {
    _levelLoadEventSubscriber->Subscribe([this](const LevelLoadEvent& e) { OnLevelLoadEvent(e); });
    _createGamePlaySceneEventSubscriber->Subscribe(
        [this](const CreateGamePlaySceneEvent& e) { CreateGamePlayScene(e); });
    _levelDestroyEventSubscriber->Subscribe(
        [this](const LevelDestroyEvent&) { _levelController->LevelDestroy(); });
    _restartButtonClickEventSubscriber->Subscribe(
        [this](const RestartButtonClickEvent& e) { RestartButtonClick(e); });
}

std::string LevelManager::LevelName() const {
    return ZeroPadded(_gameModel->Level(), 5);
}

void LevelManager::CreateGamePlayScene(const CreateGamePlaySceneEvent&) {
    OpenGamePlay();
}

// The game screen is asked for before the level is announced, and both get the same shared record.
// When no file is playable, neither is published and the home panel opens again with the stored
// level.
void LevelManager::OpenGamePlay() {
    _closeMenuEventPublisher->Publish(CloseMenuEvent(MenuNames::HomeMenu));
    std::shared_ptr<WrapperLevelData> record = ReadPlayableLevel();
    if (!record) {
        _openMenuEventPublisher->Publish(OpenMenuEvent(
            MenuNames::HomeMenu, std::make_shared<HomePanelViewData>(_gameModel->Level())));
        return;
    }
    _openMenuEventPublisher->Publish(
        OpenMenuEvent(MenuNames::GamePlayMenu, std::make_shared<GamePlayViewData>(record)));
    _levelLoadEventPublisher->Publish(LevelLoadEvent(record));
}

std::shared_ptr<WrapperLevelData> LevelManager::ReadPlayableLevel() {
    std::shared_ptr<WrapperLevelData> record = _gameModel->GetLevelData(_gameModel->Level());
    if (Playable(record)) {
        return record;
    }
    // A level up to maxLevel has a file of its own, so a broken one is not replaced by another
    // level's board.
    if (_gameModel->Level() <= _gameModel->maxLevel) {
        return nullptr;
    }
    constexpr int first = GameModel::kRandomLevelFirst;
    constexpr int count = GameModel::kRandomLevelLast - first + 1;
    // Taken before the loop, because Playable relies on LastFileNumber following each load, and
    // the walk needs a fixed starting point.
    const int drawn = _gameModel->LastFileNumber();
    for (int step = 1; step < count; ++step) {
        // Walks the range as a ring. If it were 10 to 14 (count 5) with 13 drawn, the steps 1 to 4
        // would give 14, 10, 11 and 12. Stopping before count leaves out the drawn file, which has
        // already failed. The drawn number must not be below first, or the remainder could turn
        // negative.
        record = _gameModel->LoadLevelFile(first + (drawn - first + step) % count);
        if (Playable(record)) {
            return record;
        }
    }
    return nullptr;
}

// The path in the messages comes from LastFileNumber, so call this straight after loading the
// record and before any other load; otherwise the lines on stderr name the wrong file.
bool LevelManager::Playable(const std::shared_ptr<WrapperLevelData>& record) {
    const std::vector<std::string> broken = _levelController->ValidateLevel(
        record, _gameModel->LevelFilePath(_gameModel->LastFileNumber()));
    for (const std::string& line : broken) {
        std::cerr << line << '\n';
    }
    return broken.empty();
}

// The record must not be null, as it is dereferenced unchecked; OpenGamePlay publishes only
// records that passed Playable.
void LevelManager::OnLevelLoadEvent(const LevelLoadEvent& e) {
    const std::shared_ptr<WrapperLevelData>& record = e.LevelData();
    const std::string level = LevelName();
    publisher_->GameStarted(level);
    analytics_->DesignEvent("LevelStart:Level" + level);
    // The stored key makes the unique event go out once per level number for as long as the
    // settings last, while LevelStart goes out on each load, restarts included.
    const std::string uniqueKey = "UniqueLevelStart" + level;
    if (!settings_->HasKey(uniqueKey)) {
        settings_->SetInt(uniqueKey, 1);
        analytics_->DesignEvent("UniqueLevelStart:Level" + level);
    }
    // Seeded before the controller builds the level, so that random draws made during the build
    // start from the record's seed.
    random_->InitState(record->SeedID);
    _levelController->LoadLevel(record);

    const float columns = static_cast<float>(record->ColumnCount);
    const float rows = static_cast<float>(record->RowCount);
    engine::GameObject& canvas = _gridBgCanvas->gameObject();
    // A board of 10 rows and 9 columns gets the scale (1.35, 1.5, 0.15). Its centre is (4, 4.5),
    // the midpoint of columns 0 to 8 and rows 0 to 9, which is why half a unit is taken off.
    canvas.SetLocalScale({columns * kGridCanvasScale, rows * kGridCanvasScale, kGridCanvasScale});
    canvas.SetPosition({columns * 0.5f - 0.5f, rows * 0.5f - 0.5f, 1.0f});
    // Started after the level's scope is open: a teardown within the 0.1 s drops it.
    engine::Detach(SetFirstTutorialStep());
}

engine::Task<void> LevelManager::SetFirstTutorialStep() {
    co_await scheduler_->DelayUnscaled(kTutorialStepDelay);
    // The level is looked up after the wait, so the step matches the level stored at that moment.
    const int step = FirstTutorialStep(_gameModel->Level());
    if (step != -1) {
        _gameModel->SetTutorial(step);
    }
}

// The level name and move count are read before the win menu is requested, so both reports
// describe the level just won.
void LevelManager::LevelCompleted() {
    const std::string level = LevelName();
    const float moves = static_cast<float>(_gameModel->MoveCount());
    publisher_->GameFinished(true, moves, level);
    analytics_->DesignEvent("LevelComplete:Level" + level, moves);
    // The win menu's wait outlives the level: it starts in the root scope, whatever routine
    // of the level found the win.
    engine::Scheduler::ScopeGuard root(*scheduler_, scheduler_->RootScope());
    // The guard lives until the end of the method, so whatever starts during this publish starts
    // in the root scope. Moving the publish out of the guard's lifetime would undo that.
    _openMenuEventPublisher->Publish(
        OpenMenuEvent(MenuNames::WinMenu, std::make_shared<WinMenuViewData>()));
}

// Only passes the outcome on. No failed game is reported at this point; that happens in
// RestartButtonClick.
void LevelManager::NoMerge() {
    _noMergeEventPublisher->Publish(NoMergeEvent{});
}

void LevelManager::NoMoveCount() {
    _noMoveCountEventPublisher->Publish(NoMoveCountEvent{});
}

// The level and moves are captured first, before the teardown and the reload can change the model.
// The publisher is told of a lost game whichever button was used, but LevelFail goes to analytics
// only for a restart from the game screen.
void LevelManager::RestartButtonClick(const RestartButtonClickEvent& e) {
    const std::string level = LevelName();
    const float moves = static_cast<float>(_gameModel->MoveCount());
    const std::string from(ToString(e.From));
    publisher_->GameFinished(false, moves, level);
    if (e.From == RestartFrom::GamePlayView) {
        analytics_->DesignEvent("LevelFail:" + from + ":Level" + level, moves);
    }
    analytics_->DesignEvent("Click:RestartButton:" + from + ":Level" + level, moves);
    if (_gameModel->Level() == 1) {
        // Stops all tweens of the manager, not just the level's, and does so before the teardown.
        tweens_->KillAll();
    }
    // The old level has to be torn down before OpenGamePlay announces the next one, because
    // loading reuses the same controller.
    _levelDestroyEventPublisher->Publish(LevelDestroyEvent{});
    OpenGamePlay();
}

void LevelManager::LevelDestroy(const LevelDestroyEvent&) {
    _levelController->LevelDestroy();
}

}  // namespace game
