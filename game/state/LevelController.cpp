/*
 * Starts and ends a level by calling the board, the baskets, the camera and the move count in a
 * fixed order. Between the two, the board's outcomes arrive through hooks on this class and are
 * passed on to its own listeners. Completion removes the hooks itself, and LevelDestroy removes
 * them again. Inject must have run before a level is loaded or destroyed.
 */
#include "game/state/LevelController.h"

#include <filesystem>

#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"
#include "game/board/BasketController.h"
#include "game/board/BasketCreator.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/ConfettiCamera.h"
#include "game/state/GameModel.h"
#include "game/state/LevelValidator.h"
#include "game/ui/TutorialCanvas.h"

namespace game {

namespace {

// Hooking and unhooking both build their delegate here, so a removal names the same object and
// method as the hook it takes off.
engine::Delegate<> Handler(LevelController* c, void (LevelController::*method)()) {
    return engine::Delegate<>::Of(c, method);
}

}  // namespace

void LevelController::Inject(engine::Resolver& r) {
    _boardController = &r.Resolve<BoardController>();
    _boardCreator = &r.Resolve<BoardCreator>();
    _confettiCamera = &r.Resolve<ConfettiCamera>();
    _gameModel = &r.Resolve<GameModel>();
    _basketCreator = &r.Resolve<BasketCreator>();
    _basketController = &r.Resolve<BasketController>();
    scheduler_ = &r.Resolve<engine::Scheduler>();
    // The canvas may be absent, so LevelDestroy checks it for null; the other services are
    // required.
    tutorialCanvas_ = r.TryResolve<TutorialCanvas>();
}

std::vector<std::string> LevelController::ValidateLevel(
    const std::shared_ptr<WrapperLevelData>& getLevelData, const std::string& path) const {
    // Without a record the file itself is examined again to find the reason. With one, only the
    // file name, not the folder, goes to the validator.
    if (!getLevelData) {
        return LevelValidator::ValidateFile(path);
    }
    return LevelValidator::Validate(*getLevelData, std::filesystem::path(path).filename().string());
}

void LevelController::LoadLevel(std::shared_ptr<WrapperLevelData> getLevelData) {
    if (scope_) {
        scheduler_->EndScope(scope_);
    }
    scope_ = scheduler_->OpenScope();
    // A level loaded over one never torn down keeps one hook per outcome.
    DeListenLevelEvents();
    ListenLevelEvents();
    // The camera is placed from the record the model holds, not from getLevelData, so the model
    // must already have read or been given this level.
    _gameModel->SetCameraPosition();
    _gameModel->SetCameraSettings();
    _boardCreator->CreateBoard(getLevelData);
    // The board's start is not awaited: the baskets and the move count are set without waiting for
    // it to finish.
    engine::Detach(_boardController->LoadLevel(getLevelData));
    _basketCreator->CreateLevel(getLevelData);
    _basketController->LoadLevel(getLevelData);
    // Set last, so listeners to MoveCount are notified after the board and basket creation calls.
    // The record must not be null.
    _gameModel->SetMoveCount(getLevelData->MoveCount);
}

void LevelController::LevelDestroy() {
    if (scope_) {
        scheduler_->EndScope(scope_);
        scope_.reset();
    }
    if (tutorialCanvas_ != nullptr) {
        tutorialCanvas_->gameObject().SetActive(false);
    }
    // Unhooked before the teardown, so an outcome raised while the board is destroyed is not
    // relayed.
    DeListenLevelEvents();
    _boardController->DestroyLevel();
    _boardCreator->DestroyBoard();
    _basketCreator->DestroyLevel();
    _basketController->DestroyLevel();
}

void LevelController::ListenLevelEvents() {
    _boardController->OnNoMerge += Handler(this, &LevelController::NoMerge);
    _boardController->OnNoMoveCount += Handler(this, &LevelController::NoMoveCount);
    _boardController->OnLevelCompleted += Handler(this, &LevelController::LevelCompleted);
}

void LevelController::DeListenLevelEvents() {
    _boardController->OnNoMoveCount -= Handler(this, &LevelController::NoMoveCount);
    _boardController->OnNoMerge -= Handler(this, &LevelController::NoMerge);
    _boardController->OnLevelCompleted -= Handler(this, &LevelController::LevelCompleted);
}

void LevelController::NoMerge() {
    OnNoMerge.Invoke();
}

void LevelController::NoMoveCount() {
    OnNoMoveCount.Invoke();
}

void LevelController::LevelCompleted() {
    // Unhooked first, so no further outcome of the finished level is relayed. Listeners are told
    // last, when the board has already been stopped.
    DeListenLevelEvents();
    _boardController->SetIsLevelRunning(false);
    _confettiCamera->ConfettiPlay();
    OnLevelCompleted.Invoke();
}

}  // namespace game
