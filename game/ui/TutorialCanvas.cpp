/*
 * Runs the tutorial overlay's dim, hand and panels. Injection supplies the tween engine that the
 * fades need, Awake records the dim's starting alpha, and OnEnable puts that alpha back and hides
 * the hand and panels. From then on callers fade the dim and show the hand as the tutorial goes
 * along.
 */
#include "game/ui/TutorialCanvas.h"

#include <stdexcept>

#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "game/ui/TutorialHand.h"

namespace game {

namespace {

void SetAlpha(engine::ui::Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

void TutorialCanvas::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    if (_tutorialHand != nullptr) {
        _tutorialHand->SetTweens(tweens_);
    }
}

void TutorialCanvas::Awake() {
    if (FadeImage != nullptr) {
        BaseAlpha = FadeImage->GetColor().a;
    }
}

void TutorialCanvas::OnEnable() {
    if (_tutorialHand != nullptr) {
        _tutorialHand->gameObject().SetActive(false);
    }
    for (engine::ui::Animator* panel :
         {_Level1_1Animator, _Level1_2Animator, _Level2Animator, _Level4Animator, _Level5Animator,
          _Level8Animator, _Level12Animator, _Level15Animator}) {
        if (panel != nullptr) {
            panel->gameObject().SetActive(false);
        }
    }
    if (FadeImage != nullptr) {
        if (tweens_ != nullptr) {
            // The kill comes before the alpha is written, or a fade still running would overwrite
            // it at its next step.
            tweens_->Kill(FadeImage);
        }
        SetAlpha(*FadeImage, BaseAlpha);
    }
}

void TutorialCanvas::SetTransparency(float alpha) {
    if (FadeImage == nullptr) {
        return;
    }
    if (tweens_ == nullptr) {
        throw std::logic_error("TutorialCanvas: not injected, it has no tween engine");
    }
    // The lambdas copy this pointer, so a running fade works on the image itself and does not read
    // the canvas's field again.
    engine::ui::Image* fade = FadeImage;
    tweens_->Float(
        fade, [fade] { return fade->GetColor().a; }, [fade](float a) { SetAlpha(*fade, a); }, alpha,
        kFadeSeconds, &fade->gameObject());
}

void TutorialCanvas::ShowTutorialHand() {
    if (_tutorialHand != nullptr) {
        _tutorialHand->gameObject().SetActive(true);
    }
}

}  // namespace game
