#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/menu/BaseCloseMenuEvent.h"
#include "framework/menu/BaseCloseOthersMenuEvent.h"
#include "framework/menu/BaseOpenMenuEvent.h"
#include "framework/menu/IMenuData.h"
#include "game/state/GameEnums.h"
#include "game/state/GoalBlockerData.h"
#include "game/state/GoalFruitData.h"
#include "game/state/WrapperLevelData.h"

// The game's broker messages. Read-only fields are accessors; the others are public fields.
namespace game {

class CellItemModel;

// Open the game screen on the stored level.
struct CreateGamePlaySceneEvent {};

// The level about to be played.
class LevelLoadEvent {
  public:
    explicit LevelLoadEvent(std::shared_ptr<WrapperLevelData> levelData)
        : levelData_(std::move(levelData)) {}

    const std::shared_ptr<WrapperLevelData>& LevelData() const { return levelData_; }

  private:
    std::shared_ptr<WrapperLevelData> levelData_;
};

// Tear the level down.
struct LevelDestroyEvent {};

// A restart button was clicked; From names which.
struct RestartButtonClickEvent {
    explicit RestartButtonClickEvent(RestartFrom from) : From(from) {}

    RestartFrom From;
};

// No merge is possible on the board.
struct NoMergeEvent {};

// The level ran out of moves.
struct NoMoveCountEvent {};

// A move is possible again, or the level is won.
struct CloseFailRestartEvent {};

// The cumulative tally of one fruit kind.
class GoalFruitChangedEvent {
  public:
    explicit GoalFruitChangedEvent(GoalFruitData goalFruit) : goalFruit_(goalFruit) {}

    const GoalFruitData& GoalFruit() const { return goalFruit_; }

  private:
    GoalFruitData goalFruit_;
};

// The cumulative tally of one blocker kind.
class GoalBlockerChangedEvent {
  public:
    explicit GoalBlockerChangedEvent(GoalBlockerData goalBlocker) : goalBlocker_(goalBlocker) {}

    const GoalBlockerData& GoalBlocker() const { return goalBlocker_; }

  private:
    GoalBlockerData goalBlocker_;
};

// The top-grade groups: each a list of cells and their fruit kind.
struct MaxLevelListEvent {
    using Group = std::pair<std::vector<std::shared_ptr<CellItemModel>>, int>;

    MaxLevelListEvent() = default;
    explicit MaxLevelListEvent(std::vector<Group> maxLevelList)
        : MaxLevelList(std::move(maxLevelList)) {}

    std::vector<Group> MaxLevelList;
};

// A basket became usable.
struct BasketReadyEvent {};

// Extra moves were bought.
struct BuyMoveCountButtonClickEvent {};

// A booster was bought or given.
struct SortButtonClickEvent {};
struct HammerButtonClickEvent {};
struct SwapFruitButtonClickEvent {};

// A booster has been applied.
struct SortUsedEvent {};
struct HammerUsedEvent {};
struct SwapFruitUsedEvent {};

// One piece of feedback; None in either field skips that part.
struct FeelingEvent {
    PlaySound SoundType = PlaySound::None;
    HapticPreset HapticType = HapticPreset::None;
};

class OpenMenuEvent : public qv::drux::framework::menu::BaseOpenMenuEvent<
                          MenuNames, std::shared_ptr<qv::drux::framework::menu::IMenuData>> {
  public:
    OpenMenuEvent(MenuNames menuName,
                  std::shared_ptr<qv::drux::framework::menu::IMenuData> menuData)
        : BaseOpenMenuEvent(menuName, std::move(menuData)) {}
};

class CloseMenuEvent : public qv::drux::framework::menu::BaseCloseMenuEvent<MenuNames> {
  public:
    explicit CloseMenuEvent(MenuNames menuName) : BaseCloseMenuEvent(menuName) {}
};

// Close every open menu not named; the base stores nothing, so the names are kept here.
class CloseOtherMenuEvent : public qv::drux::framework::menu::BaseCloseOthersMenuEvent<MenuNames> {
  public:
    explicit CloseOtherMenuEvent(std::vector<MenuNames> keepMenuNames)
        : BaseCloseOthersMenuEvent(keepMenuNames), KeepMenuNames(std::move(keepMenuNames)) {}

    std::vector<MenuNames> KeepMenuNames;
};

// Declared for completeness; no broker carries it.
class LevelReadyEvent {
  public:
    explicit LevelReadyEvent(int levelIndex) : levelIndex_(levelIndex) {}

    int LevelIndex() const { return levelIndex_; }

  private:
    int levelIndex_;
};

}  // namespace game
