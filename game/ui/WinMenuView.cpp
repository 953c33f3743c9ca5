/*
 * Relays the button's click to the view's own event, so listeners need not know the button, and
 * writes the reward as text.
 */
#include "game/ui/WinMenuView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void WinMenuView::Awake() {
    _nextLevelButton->OnClick += engine::Delegate<>::Of(this, &WinMenuView::NextLevelButtonClicked);
}

void WinMenuView::NextLevelButtonClicked() {
    OnNextLevelButtonClick.Invoke();
}

void WinMenuView::SetCoinText(int i) {
    _coinText->SetText(std::to_string(i));
}

}  // namespace game
