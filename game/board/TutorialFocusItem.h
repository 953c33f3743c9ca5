#pragma once

namespace engine::ui {
class Image;
class TutorialHighlight;
}  // namespace engine::ui

namespace game {

// The tutorial highlight of a board view (fruit, blocker, basket): the template sets it; the
// tutorial shows the view above its fade image and switches the highlight off again. A view
// without one does neither.
class TutorialFocusItem {
  public:
    engine::ui::TutorialHighlight* _tutorialFocus = nullptr;

    void OpenTutorial(engine::ui::Image* fadeImage);
    void CloseTutorial();

  protected:
    TutorialFocusItem() = default;
    ~TutorialFocusItem() = default;
};

}  // namespace game
