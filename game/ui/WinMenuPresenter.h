#pragma once

#include <memory>

#include "framework/menu/BaseMenuPresenter.h"
#include "game/state/GameEnums.h"
#include "game/ui/WinMenuView.h"
#include "game/ui/WinMenuViewData.h"

namespace engine {
template <class T>
class IPublisher;
}  // namespace engine

namespace game {

class CloseMenuEvent;
class GameModel;
class OpenMenuEvent;
struct FeelingEvent;
struct LevelDestroyEvent;

// The win menu (WinMenu, Additive): shows the reward with the win feedback; Next pays it,
// moves on a level, tears the level down and opens the home panel on the new level.
class WinMenuPresenter
    : public qv::drux::framework::menu::BaseMenuPresenter<MenuNames, WinMenuViewData, WinMenuView> {
  public:
    void Inject(engine::Resolver& resolver) override;

    void Subscriptions() override {}
    qv::drux::framework::menu::MenuMode MenuMode() const override {
        return qv::drux::framework::menu::MenuMode::Additive;
    }
    MenuNames MenuName() const override { return MenuNames::WinMenu; }
    void OnShow(std::shared_ptr<WinMenuViewData> menuData) override;
    void OnHide() override;

    // 5 x the stored Level + 4 x the stored MoveCount. Sums beyond int's range stay at its
    // end, so no number wraps.
    int GetEndCoinCount() const;
    void NextLevelButtonClick();

  private:
    GameModel* _gameModel = nullptr;
    engine::IPublisher<OpenMenuEvent>* _openMenuEventPublisher = nullptr;
    engine::IPublisher<CloseMenuEvent>* _closeMenuEventPublisher = nullptr;
    engine::IPublisher<LevelDestroyEvent>* _levelDestroyEventPublisher = nullptr;
    engine::IPublisher<FeelingEvent>* _feelingEventPublisher = nullptr;
};

}  // namespace game
