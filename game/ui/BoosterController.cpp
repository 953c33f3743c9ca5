/*
 * Listens for the sort button's click message and starts the board's sort in response. Inject
 * collects the services, and Init and Subscriptions then use those pointers without checks, so it
 * must run before either of them. The cell list is read through the board creator on request and
 * is not kept here.
 */
#include "game/ui/BoosterController.h"

#include "engine/async/Task.h"
#include "engine/di/Resolver.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/GridContainer.h"
#include "game/state/GameModel.h"
#include "game/ui/TutorialCanvas.h"

namespace game {

void BoosterController::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _gridContainer = &r.Resolve<GridContainer>();
    _gameModel = &r.Resolve<GameModel>();
    _boardController = &r.Resolve<BoardController>();
    _boardCreator = &r.Resolve<BoardCreator>();
    _feelingEventPublisher = &r.Resolve<engine::IPublisher<FeelingEvent>>();
    _tutorialCanvas = &r.Resolve<TutorialCanvas>();
    _sortButtonClickEventSubscriber = &r.Resolve<engine::ISubscriber<SortButtonClickEvent>>();
}

void BoosterController::Init() {
    _gameModel->AddPropertyChanged(qv::drux::framework::PropertyChangedEventHandler::Of(
        this, &BoosterController::OnPropertyChanged));
}

void BoosterController::Subscriptions() {
    // The lambda holds a plain pointer to this controller, which therefore has to live as long as
    // messages can arrive.
    _sortButtonClickEventSubscriber->Subscribe(
        [this](const SortButtonClickEvent& e) { OnSortButtonClickEvent(e); });
}

void BoosterController::OnSortButtonClickEvent(const SortButtonClickEvent&) {
    // SortBoard's task is detached, so the handler returns without waiting for the sort to finish.
    engine::Detach(_boardController->SortBoard());
}

void BoosterController::OnPropertyChanged(qv::drux::framework::INotifyPropertyChanged*,
                                          const qv::drux::framework::PropertyChangedEventArgs&) {}

const std::vector<std::shared_ptr<CellItemModel>>& BoosterController::_cellItemModels() const {
    // The function returns a reference, so the empty fallback has to be a member; a temporary
    // would dangle.
    return _boardCreator != nullptr ? _boardCreator->CellItemModels() : noCells_;
}

}  // namespace game
