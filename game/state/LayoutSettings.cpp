/*
 * Feeds the game's padding, cell size and default size to the framework's fit, which does the
 * arithmetic.
 */
#include "game/state/LayoutSettings.h"

namespace game {

namespace {

constexpr engine::Vector2 kUnitSize{1.0f, 1.0f};

qv::drux::framework::OrthographicFit::Sides SidesOf(const ::game::Padding& p) {
    return {p.top, p.bottom, p.left, p.right};
}

}  // namespace

void LayoutSettings::Initialize(int row, int column, float aspect, ::game::Padding padding) {
    // Kept for GetOrigin, which takes no padding of its own and so relies on an earlier
    // Initialize.
    padding_ = padding;
    fit_.Initialize(row, column, aspect, SidesOf(padding), kUnitSize, DEFAULT_ORTHOGRAPHIC_SIZE);
}

void LayoutSettings::Initialize(int row, float aspect, ::game::Padding padding) {
    padding_ = padding;
    fit_.Initialize(row, aspect, SidesOf(padding), kUnitSize, DEFAULT_ORTHOGRAPHIC_SIZE);
}

engine::Vector3 LayoutSettings::GetOrigin() {
    return fit_.GetOrigin(SidesOf(padding_), DEFAULT_ORTHOGRAPHIC_SIZE);
}

}  // namespace game
