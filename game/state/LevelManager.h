#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "framework/services/BaseSubscribable.h"
#include "game/state/GameEvents.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class IAnalytics;
class IPublisherSdk;
class IRandom;
class IStoredSettings;
class Scheduler;
class TweenManager;
}  // namespace engine

namespace game {

class GameModel;
class GridBGCanvas;
class LevelController;

// The life of a level: opens the game screen on the stored level, announces the record, builds
// the level, reports the win and the fail panels' causes, and restarts. Level starts, wins and
// restarts go to the publisher SDK and to analytics, each name ending with the stored level
// written with at least five digits. A record that breaks a rule of the level files never
// reaches LevelLoadEvent: each broken rule is printed as a line on stderr and the home panel is
// asked for; above the last level of its own, the other files of the random range are tried
// first, in ascending order from the drawn one, wrapping around, each once.
class LevelManager : public qv::drux::framework::BaseSubscribable {
  public:
    void Inject(engine::Resolver& resolver) override;
    // The base's initialisation, then the hooks on LevelController's outcomes.
    void Initialize() override;
    void Init() override {}
    void Subscriptions() override;

    void CreateGamePlayScene(const CreateGamePlaySceneEvent& e);
    void OnLevelLoadEvent(const LevelLoadEvent& e);
    void LevelCompleted();
    void NoMerge();
    void NoMoveCount();
    void RestartButtonClick(const RestartButtonClickEvent& e);
    void LevelDestroy(const LevelDestroyEvent& e);

    // The stored level with at least five digits: 7 gives "00007".
    std::string LevelName() const;

  private:
    // Closes the home panel, reads and checks the stored level's record, then opens the game
    // screen with it and publishes LevelLoadEvent; a broken record asks for the home panel.
    void OpenGamePlay();
    // The stored level's record, checked; none when every file tried is broken.
    std::shared_ptr<WrapperLevelData> ReadPlayableLevel();
    bool Playable(const std::shared_ptr<WrapperLevelData>& record);
    // 0.1 s of unscaled time after a load, the first step of a tutorial level.
    engine::Task<void> SetFirstTutorialStep();

    engine::IPublisher<LevelLoadEvent>* _levelLoadEventPublisher = nullptr;
    engine::ISubscriber<LevelLoadEvent>* _levelLoadEventSubscriber = nullptr;
    engine::ISubscriber<CreateGamePlaySceneEvent>* _createGamePlaySceneEventSubscriber = nullptr;
    engine::IPublisher<OpenMenuEvent>* _openMenuEventPublisher = nullptr;
    engine::IPublisher<CloseMenuEvent>* _closeMenuEventPublisher = nullptr;
    LevelController* _levelController = nullptr;
    GameModel* _gameModel = nullptr;
    engine::IPublisher<LevelDestroyEvent>* _levelDestroyEventPublisher = nullptr;
    engine::ISubscriber<LevelDestroyEvent>* _levelDestroyEventSubscriber = nullptr;
    engine::ISubscriber<RestartButtonClickEvent>* _restartButtonClickEventSubscriber = nullptr;
    engine::IPublisher<NoMergeEvent>* _noMergeEventPublisher = nullptr;
    engine::IPublisher<NoMoveCountEvent>* _noMoveCountEventPublisher = nullptr;
    GridBGCanvas* _gridBgCanvas = nullptr;

    engine::IAnalytics* analytics_ = nullptr;
    engine::IPublisherSdk* publisher_ = nullptr;
    engine::IStoredSettings* settings_ = nullptr;
    engine::IRandom* random_ = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
