#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"

namespace engine {
class TweenManager;
namespace ui {
class Animator;
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class TutorialHand;

// The tutorial's overlay: the full-screen dim that highlighted objects show through, the
// pointing hand and the eight text panels, each shown by activating its animator's object and
// dismissed by its "Close" trigger. A scene component of the game's composition; the scene
// sets every field but BaseAlpha.
class TutorialCanvas : public engine::Component, public engine::IInjectable {
  public:
    engine::ui::Image* FadeImage = nullptr;
    TutorialHand* _tutorialHand = nullptr;
    // The dim's normal alpha, read from FadeImage before the canvas's first frame.
    float BaseAlpha = 0.0f;
    engine::ui::Animator* _Level1_1Animator = nullptr;
    engine::ui::Animator* _Level1_2Animator = nullptr;
    engine::ui::Animator* _Level2Animator = nullptr;
    engine::ui::Animator* _Level4Animator = nullptr;
    engine::ui::Animator* _Level5Animator = nullptr;
    engine::ui::Animator* _Level8Animator = nullptr;
    engine::ui::Animator* _Level12Animator = nullptr;
    engine::ui::Animator* _Level15Animator = nullptr;

    static constexpr float kFadeSeconds = 0.15f;

    // Takes the tween engine and hands it to the hand.
    void Inject(engine::Resolver& resolver) override;

    // Fades the dim from its alpha now to `alpha` over 0.15 s, keeping its colour. Not
    // awaited; an earlier fade still running goes on writing until it ends.
    void SetTransparency(float alpha);
    void ShowTutorialHand();

  protected:
    void Awake() override;
    // Hides the hand and the panels, and gives the dim its base alpha back: a fade cut short
    // (by a teardown) leaves no invisible dim.
    void OnEnable() override;

  private:
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
