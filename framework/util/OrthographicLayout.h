#pragma once

#include "engine/core/Vector3.h"
#include "framework/util/OrthographicProperties.h"
#include "framework/util/Padding.h"

namespace qv::drux::framework {

// Works out the orthographic size that shows a grid of cells with padding around it on a screen
// of a given aspect (width / height), and the offset of the grid's centre from the view's
// centre; the row-only form also works out how many whole columns fit. Inputs and results are
// kept in static properties. The arithmetic, and what it does with zero divisors, is
// OrthographicFit's.
class OrthographicLayout
    : public OrthographicProperties<OrthographicLayout, ::qv::drux::framework::Padding> {
  public:
    // The size at which one padding unit of Top and Bottom measures one world unit.
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    // Width and height of one cell in world units.
    static engine::Vector2 UnitSize();
    static void SetUnitSize(engine::Vector2 value);

    // Fits `row` x `column` cells: the size that fits the width, raised where the rows do not
    // fit between the scaled top and bottom padding; then the origin.
    static void Initialize(int row, int column, float aspect,
                           const ::qv::drux::framework::Padding& padding, engine::Vector2 unitSize);
    // Fits `row` rows and as many whole columns as the width allows (the count may shrink).
    static void Initialize(int row, float aspect, const ::qv::drux::framework::Padding& padding,
                           engine::Vector2 unitSize);

    // ((Left - Right) / 2, (k Bottom - k Top) / 2, 0) with k = OrthographicSize / 5.
    static engine::Vector3 GetOrigin();
};

}  // namespace qv::drux::framework
