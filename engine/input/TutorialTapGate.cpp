#include "engine/input/TutorialTapGate.h"

#include "engine/input/FingerSelection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TutorialHighlight.h"
#include "engine/ui/TutorialTapRule.h"

namespace engine {

namespace {

// The sorting order the graphic is drawn at: that of the canvas that draws it.
int DrawnOrder(const ui::Graphic& g) {
    const ui::Canvas* canvas = g.GetCanvas();
    while (canvas != nullptr && !canvas->DrawsOnItsOwn()) {
        canvas = canvas->ParentCanvas();
    }
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

}  // namespace

TutorialTapGate::TutorialTapGate(const Scene& scene, FingerSelection& selection, int overlayOrder,
                                 std::function<State()> state)
    : scene_(scene), selection_(selection), overlayOrder_(overlayOrder), state_(std::move(state)) {}

bool TutorialTapGate::Allows(const InputSystem::TapTarget& target) const {
    if (target.graphic != nullptr && DrawnOrder(*target.graphic) > overlayOrder_) {
        return true;
    }
    const State s = state_ ? state_() : State{};
    ui::TutorialTapRule::Inputs in;
    in.overlayShown = s.overlayShown;
    in.tutorialCode = s.tutorialCode;
    in.hammerArmed = s.hammerArmed;
    in.swapArmed = s.swapArmed;
    in.highlightVisible = ui::TutorialHighlight::AnyHighlighting(scene_);
    if (!ui::TutorialTapRule::Restricts(in)) {
        return true;
    }
    if (target.graphic != nullptr) {
        in.hitsHighlight = ui::TutorialHighlight::Covering(target.graphic->gameObject()) != nullptr;
    } else {
        const auto& hits = selection_.Select(target.position);
        in.hitsHighlight =
            !hits.empty() && ui::TutorialHighlight::Covering(*hits.front()) != nullptr;
    }
    return ui::TutorialTapRule::MayReach(in);
}

}  // namespace engine
