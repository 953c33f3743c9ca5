#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/di/EntryPoints.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class Scheduler;
class TaskScope;
}  // namespace engine

namespace game {

class BasketController;
class BasketCreator;
class BoardController;
class BoardCreator;
class CellItemModel;
class ConfettiCamera;
class GameModel;
class TutorialCanvas;

// The hinge between the level flow and the board: builds a level from its record across the
// board and the baskets, tears it down again, and relays the board's three outcomes. A level's
// routines run in a scope of their own, opened first by LoadLevel and ended first by
// LevelDestroy, so nothing of a torn-down level acts on the next one.
class LevelController : public engine::IInjectable, public engine::IInitializable {
  public:
    void Inject(engine::Resolver& resolver) override;
    void Initialize() override {}

    engine::Multicast<> OnNoMerge;
    engine::Multicast<> OnNoMoveCount;
    engine::Multicast<> OnLevelCompleted;
    // Nothing raises it.
    engine::Multicast<std::shared_ptr<CellItemModel>> OnMaxLevelMerge;

    // Every broken rule of a record just read from `path`; without a record (the file could
    // not be read or parsed), why not. Empty when the level can be played.
    std::vector<std::string> ValidateLevel(const std::shared_ptr<WrapperLevelData>& getLevelData,
                                           const std::string& path) const;

    // Opens the level's scope (ending one still open), hooks the board's outcomes, places the
    // camera, builds the board, starts the board on the level (taps count 0.1 s later), builds
    // the baskets and sets the move budget.
    void LoadLevel(std::shared_ptr<WrapperLevelData> getLevelData);
    // Ends the level's scope, switches the tutorial canvas off, unhooks the outcomes and tears
    // the board and the baskets down.
    void LevelDestroy();
    // The scope of the running level; null between levels.
    const std::shared_ptr<engine::TaskScope>& Scope() const { return scope_; }

    void ListenLevelEvents();
    void DeListenLevelEvents();
    void NoMerge();
    void NoMoveCount();
    // Unhooks the outcomes, stops the board taking taps, plays the confetti, then raises
    // OnLevelCompleted.
    void LevelCompleted();

  private:
    BoardController* _boardController = nullptr;
    BoardCreator* _boardCreator = nullptr;
    ConfettiCamera* _confettiCamera = nullptr;
    GameModel* _gameModel = nullptr;
    BasketCreator* _basketCreator = nullptr;
    BasketController* _basketController = nullptr;

    engine::Scheduler* scheduler_ = nullptr;
    TutorialCanvas* tutorialCanvas_ = nullptr;
    std::shared_ptr<engine::TaskScope> scope_;
};

}  // namespace game
