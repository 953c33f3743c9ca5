#pragma once

#include <memory>
#include <utility>

#include "framework/menu/IMenuData.h"
#include "game/state/WrapperLevelData.h"

namespace game {

// What the game screen is opened with: the level about to be played.
class GamePlayViewData : public qv::drux::framework::menu::MenuData {
  public:
    explicit GamePlayViewData(std::shared_ptr<WrapperLevelData> levelData)
        : levelData_(std::move(levelData)) {}

    const std::shared_ptr<WrapperLevelData>& LevelData() const { return levelData_; }

  private:
    std::shared_ptr<WrapperLevelData> levelData_;
};

}  // namespace game
