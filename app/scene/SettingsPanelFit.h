#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace app::scene {

// Fits the settings panel to the switches shown: the panel picture for that many rows, the
// title ribbon and close button on its top edge and the version near its bottom. The view
// hides a switch before it is shown, so the fit runs when the menu is enabled, and again in
// every update.
class SettingsPanelFit : public engine::Component {
  public:
    // Set by the template.
    engine::ui::Image* panel = nullptr;
    engine::GameObject* rows = nullptr;
    engine::GameObject* ribbon = nullptr;
    engine::GameObject* close = nullptr;
    engine::GameObject* version = nullptr;
    // The panel's picture around one row, two rows, ...
    std::vector<engine::Sprite> pictures;

    void Fit();
    // The rows shown, at least one.
    int RowsShown() const;

  protected:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Update(float) override { Fit(); }
};

}  // namespace app::scene
