#pragma once

#include "framework/menu/IMenuData.h"

namespace game {

// The two switches of the settings menu, 1 on and anything else off.
class SettingsMenuViewData : public qv::drux::framework::menu::MenuData {
  public:
    SettingsMenuViewData(int sound, int haptic) : Sound(sound), Haptic(haptic) {}

    int Sound;
    int Haptic;
};

}  // namespace game
