/*
 * Swaps a switch's picture between two sprites; `image` must be set.
 */
#include "game/ui/SettingsButton.h"

#include "engine/ui/Image.h"

namespace game {

void SettingsButton::SetSprite(bool isOn) {
    image->SetSprite(isOn ? on : off);
}

}  // namespace game
