#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

// An on/off switch of the settings menu: a button whose picture shows the setting. The
// template sets the fields; the settings view adds the button's listener.
class SettingsButton : public engine::Component {
  public:
    engine::ui::Button* button = nullptr;
    engine::ui::Image* image = nullptr;
    engine::Sprite on;
    engine::Sprite off;

    // `image` shows `on` when the setting is on, else `off`.
    void SetSprite(bool isOn);
};

}  // namespace game
