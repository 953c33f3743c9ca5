/*
 * Computes the view size, the origin and, in the row-only form, the column count of a padded grid.
 * Both Initialize forms store their inputs in the fields first, because FitSize reads them from
 * there. GetOrigin comes last, since its padding scale depends on the size FitSize has just
 * stored.
 */
#include "framework/util/OrthographicFit.h"

#include <cstdint>

#include "framework/util/IntRounding.h"

namespace qv::drux::framework {

namespace {

using utility::IntRounding;

float PaddingScale(float size, float defaultSize) {
    return defaultSize == 0.0f ? 0.0f : size / defaultSize;
}

}  // namespace

void OrthographicFit::FitSize(Sides padding, float defaultSize) {
    const float widthDivisor = aspect * 2.0f;
    float size = widthDivisor == 0.0f
                     ? 0.0f
                     : (unitSize.x * static_cast<float>(column) + (padding.left + padding.right)) /
                           widthDivisor;
    const float rowsHeight = unitSize.y * static_cast<float>(row);
    const float topAndBottom = padding.top + padding.bottom;
    // Checks the height left between the scaled paddings. With a width fit of 5, defaultSize 5 and
    // top + bottom 4, 10 - 4 = 6 units remain, too few for 8 rows of height 1.
    if (2.0f * size - PaddingScale(size, defaultSize) * topAndBottom < rowsHeight) {
        const float heightDivisor = (defaultSize * 2.0f - topAndBottom) * 0.5f;
        if (heightDivisor != 0.0f) {
            // Solves 2 x size - (size / defaultSize) x (top + bottom) = rowsHeight for size. In
            // the same example 8 x 0.5 x 5 / 3 gives about 6.67, which leaves exactly 8 units for
            // the rows.
            size = (rowsHeight * 0.5f * defaultSize) / heightDivisor;
        }
    }
    orthographicSize = size;
}

void OrthographicFit::Initialize(int row_, int column_, float aspect_, Sides padding,
                                 engine::Vector2 unitSize_, float defaultSize) {
    aspect = aspect_;
    row = row_;
    column = column_;
    unitSize = unitSize_;
    FitSize(padding, defaultSize);
    const engine::Vector3 o = GetOrigin(padding, defaultSize);
    origin = {o.x, o.y};
}

void OrthographicFit::Initialize(int row_, float aspect_, Sides padding, engine::Vector2 unitSize_,
                                 float defaultSize) {
    aspect = aspect_;
    row = row_;
    unitSize = unitSize_;
    // A first estimate only; FitSize needs some column count before it can give a size.
    column = IntRounding::FloorToInt(
        aspect * (unitSize.y * static_cast<float>(row) + padding.top + padding.bottom));
    FitSize(padding, defaultSize);
    // Turns width left over at the fitted size into further columns. With 10 rows of 1 x 1 cells,
    // aspect 1, top and bottom 4 each, no side padding and defaultSize 5, the estimate is 18, the
    // size becomes 25 and 50 - 18 = 32 columns are added, giving 50.
    const int more = IntRounding::FloorToInt(
        orthographicSize * aspect * 2.0f -
        (unitSize.x * static_cast<float>(column) + (padding.left + padding.right)));
    // The sum is taken in 64 bits because two clamped ints can overflow an int when added.
    column = IntRounding::ClampToInt(static_cast<double>(static_cast<std::int64_t>(column) + more));
    const engine::Vector3 o = GetOrigin(padding, defaultSize);
    origin = {o.x, o.y};
}

engine::Vector3 OrthographicFit::GetOrigin(Sides padding, float defaultSize) const {
    const float k = PaddingScale(orthographicSize, defaultSize);
    return {(padding.left - padding.right) * 0.5f, (k * padding.bottom - k * padding.top) * 0.5f,
            0.0f};
}

}  // namespace qv::drux::framework
