/*
 * Fronts the fit arithmetic with static state: each Initialize keeps the padding and passes it on
 * with the fixed default size, and the shared fit_ then holds the results. A later Initialize
 * overwrites those of the earlier one.
 */
#include "framework/util/OrthographicLayout.h"

namespace qv::drux::framework {

namespace {

// Sides is filled by position, so this order must match its fields: top, bottom, left, right.
OrthographicFit::Sides SidesOf(const ::qv::drux::framework::Padding& p) {
    return {p.Top, p.Bottom, p.Left, p.Right};
}

}  // namespace

engine::Vector2 OrthographicLayout::UnitSize() {
    return fit_.unitSize;
}

void OrthographicLayout::SetUnitSize(engine::Vector2 value) {
    fit_.unitSize = value;
}

void OrthographicLayout::Initialize(int row, int column, float aspect,
                                    const ::qv::drux::framework::Padding& padding,
                                    engine::Vector2 unitSize) {
    padding_ = padding;
    fit_.Initialize(row, column, aspect, SidesOf(padding), unitSize, DEFAULT_ORTHOGRAPHIC_SIZE);
}

void OrthographicLayout::Initialize(int row, float aspect,
                                    const ::qv::drux::framework::Padding& padding,
                                    engine::Vector2 unitSize) {
    padding_ = padding;
    fit_.Initialize(row, aspect, SidesOf(padding), unitSize, DEFAULT_ORTHOGRAPHIC_SIZE);
}

// Computed afresh from the current size and padding; the stored Origin() is not updated, so the
// two can differ after a setter call.
engine::Vector3 OrthographicLayout::GetOrigin() {
    return fit_.GetOrigin(SidesOf(padding_), DEFAULT_ORTHOGRAPHIC_SIZE);
}

}  // namespace qv::drux::framework
