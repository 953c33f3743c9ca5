#pragma once

#include "framework/menu/IMenuData.h"

namespace game {

// The win menu reads everything it shows from the game model.
class WinMenuViewData : public qv::drux::framework::menu::MenuData {};

}  // namespace game
