#pragma once

#include "engine/core/Multicast.h"
#include "framework/menu/BaseMenuView.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

// The win menu: the level's coin reward and the next-level button. The template sets the
// fields.
class WinMenuView : public qv::drux::framework::menu::BaseMenuView {
  public:
    engine::ui::Button* _nextLevelButton = nullptr;
    engine::ui::Text* _coinText = nullptr;

    engine::Multicast<> OnNextLevelButtonClick;

    void SetCoinText(int i);

  protected:
    // Wires the button before the first frame.
    void Awake() override;

  private:
    void NextLevelButtonClicked();
};

}  // namespace game
