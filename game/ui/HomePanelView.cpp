/*
 * Drives the home panel's widgets and turns its button clicks into the view's own events. The
 * presenter listens to those events and calls the update methods. SetTweens must come before
 * ScaleButton, FillStick or ResetHomeScreen, since each of them starts a tween; the text updates
 * do not need it.
 */
#include "game/ui/HomePanelView.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

engine::TweenManager& Required(engine::TweenManager* tweens) {
    if (tweens == nullptr) {
        throw std::logic_error("HomePanelView: animated before its presenter handed it the tweens");
    }
    return *tweens;
}

}  // namespace

void HomePanelView::Awake() {
    PlayButton->OnClick += engine::Delegate<>::Of(this, &HomePanelView::PlayButtonClicked);
    SettingsButton->OnClick += engine::Delegate<>::Of(this, &HomePanelView::SettingButtonClicked);
}

void HomePanelView::PlayButtonClicked() {
    OnPlayButtonClick.Invoke();
}

void HomePanelView::SettingButtonClicked() {
    OnSettingsButtonClick.Invoke();
}

void HomePanelView::UpdateCoinText(int coin) {
    CoinText->SetText(std::to_string(coin));
}

void HomePanelView::ResetFillStick() {
    FillStickImage->SetFillAmount(0.0f);
}

void HomePanelView::ScaleButton(float scale) {
    Required(tweens_)
        .Scale(PlayButton->gameObject(), {scale, scale, scale}, kScaleSeconds)
        ->SetEase(engine::Ease::OutBack);
}

void HomePanelView::FillStick() {
    engine::ui::Image* bar = FillStickImage;
    const engine::TweenPtr fill = Required(tweens_).Float(
        bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f,
        kFillSeconds, &bar->gameObject());
    fill->SetEase(engine::Ease::Linear);
    // The button's growth hangs on the end of the fill, so play returns to full size only with a
    // full bar.
    fill->OnComplete += engine::Delegate<>::Of(this, &HomePanelView::FillStickFilled);
}

void HomePanelView::FillStickFilled() {
    ScaleButton(1.0f);
}

void HomePanelView::UpdateLevelTexts(int level) {
    LevelText->SetText("Level " + std::to_string(level));
    const bool first = level == 1;
    FirstLevelObject->SetActive(!first);
    FillStickImage->gameObject().SetActive(!first);
    // On level 5 the labels read 4, 5, 6 and so on. On level 1 the loop starts at index 1 and
    // writes 1, 2 and so on.
    for (std::size_t i = first ? 1 : 0; i < LevelTexts.size(); ++i) {
        // Counted wide, so the road runs on past the top of int's range.
        const auto index = static_cast<std::int64_t>(i);
        LevelTexts[i]->SetText(std::to_string(first ? index : std::int64_t{level} - 1 + index));
    }
}

// The bar empties at once, but the button shrinks over half a second. A fill started right after
// lasts a full second, so the shrink is over before the growth begins.
void HomePanelView::ResetHomeScreen() {
    ResetFillStick();
    ScaleButton(0.0f);
}

}  // namespace game
