#pragma once

#include <memory>
#include <vector>

#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"
#include "framework/model/INotifyPropertyChanged.h"
#include "framework/services/BaseSubscribable.h"
#include "game/state/GameEvents.h"

namespace game {

class BoardController;
class BoardCreator;
class CellItemModel;
class GameModel;
class GridContainer;
class TutorialCanvas;

// Starts the sort booster at its click: the sort needs no target, so it begins at once, while
// the hammer and the swap wait for the tap router's next tap. It subscribes before the tap
// router, so within one click the sort starts before the sort mode is armed.
class BoosterController : public qv::drux::framework::BaseSubscribable {
  public:
    void Inject(engine::Resolver& resolver) override;
    void Init() override;
    void Subscriptions() override;

    void OnSortButtonClickEvent(const SortButtonClickEvent& e);
    // Hooked to the game model's changes; nothing here needs them.
    void OnPropertyChanged(qv::drux::framework::INotifyPropertyChanged* sender,
                           const qv::drux::framework::PropertyChangedEventArgs& e);

    // The board creator's cell models; an empty list without a creator.
    const std::vector<std::shared_ptr<CellItemModel>>& _cellItemModels() const;

  private:
    GridContainer* _gridContainer = nullptr;
    GameModel* _gameModel = nullptr;
    BoardController* _boardController = nullptr;
    BoardCreator* _boardCreator = nullptr;
    engine::IPublisher<FeelingEvent>* _feelingEventPublisher = nullptr;
    TutorialCanvas* _tutorialCanvas = nullptr;
    engine::ISubscriber<SortButtonClickEvent>* _sortButtonClickEventSubscriber = nullptr;

    std::vector<std::shared_ptr<CellItemModel>> noCells_;
};

}  // namespace game
