/*
 * Decides whether a tap may go on while the tutorial highlights objects. Allows first lets through
 * graphics drawn above the overlay, then anything while taps are not held, and only then asks
 * whether the target itself is highlighted.
 */
#include "engine/input/TutorialTapGate.h"

#include "engine/input/FingerSelection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TutorialHighlight.h"

namespace engine {

namespace {

// The sorting order the graphic is drawn at: that of the canvas that draws it.
int DrawnOrder(const ui::Graphic& g) {
    const ui::Canvas* canvas = g.GetCanvas();
    // A canvas that does not draw on its own takes the order of its nearest ancestor that does.
    while (canvas != nullptr && !canvas->DrawsOnItsOwn()) {
        canvas = canvas->ParentCanvas();
    }
    return canvas != nullptr ? canvas->SortingOrder() : 0;
}

}  // namespace

TutorialTapGate::TutorialTapGate(const Scene& scene, FingerSelection& selection, int overlayOrder,
                                 HoldsTaps holdsTaps)
    : scene_(scene),
      selection_(selection),
      overlayOrder_(overlayOrder),
      holdsTaps_(std::move(holdsTaps)) {}

bool TutorialTapGate::Allows(const InputSystem::TapTarget& target) const {
    // A graphic at exactly the overlay's order is not above it and goes through the checks below.
    if (target.graphic != nullptr && DrawnOrder(*target.graphic) > overlayOrder_) {
        return true;
    }
    if (!holdsTaps_ || !holdsTaps_() || !ui::TutorialHighlight::AnyHighlighting(scene_)) {
        return true;
    }
    if (target.graphic != nullptr) {
        return ui::TutorialHighlight::Covering(target.graphic->gameObject()) != nullptr;
    }
    // Select replaces the stored hits, so checking a tap here changes what Selected returns
    // afterwards.
    const auto& hits = selection_.Select(target.position);
    return !hits.empty() && ui::TutorialHighlight::Covering(*hits.front()) != nullptr;
}

}  // namespace engine
