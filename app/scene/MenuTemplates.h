#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace app::scene {

class MenuLooks;

// The menus' view templates, each a builder over the shared pictures. A view's root carries its
// canvas, drawn in its own layer (see MenuLayout), and the view component with its fields set;
// the settings and win menus lie on a dim that takes every tap beside their buttons, so nothing
// beneath them can be clicked while they are open.
class MenuTemplates {
  public:
    explicit MenuTemplates(std::shared_ptr<const MenuLooks> looks);

    const MenuLooks& Looks() const { return *looks_; }

    // The orchard with the level road, the title, the coins, the settings button and Play.
    engine::Template HomePanel() const;
    // The panel with the sound and haptic switches, the version and the close button.
    engine::Template SettingsMenu() const;
    // The trophy, the reward and Next.
    engine::Template WinMenu() const;

  private:
    std::shared_ptr<const MenuLooks> looks_;
};

}  // namespace app::scene
