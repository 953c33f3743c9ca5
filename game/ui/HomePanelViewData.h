#pragma once

#include "framework/menu/IMenuData.h"

namespace game {

// What the home panel shows: the level to play next.
class HomePanelViewData : public qv::drux::framework::menu::MenuData {
  public:
    explicit HomePanelViewData(int level) : Level(level) {}

    int Level;
};

}  // namespace game
