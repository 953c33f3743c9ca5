#pragma once

#include "engine/core/Vector3.h"

namespace qv::drux::framework {

// The arithmetic of an orthographic layout, with its inputs and results: the orthographic size
// that shows a grid of cells with padding around it on a screen of a given aspect (width /
// height), the offset of the grid's centre from the view's centre, and in the row-only form how
// many whole columns fit. Left and right padding are world units; top and bottom are world
// units at `defaultSize` and scale with size / defaultSize.
//
// Zero divisors: the width fit counts as 0 when the aspect is 0 (the width sets no bound); the
// height correction is skipped when top + bottom is exactly 2 x defaultSize (the size stays at
// the width fit); the padding scale counts as 0 when defaultSize is 0. So the size and the
// origin are never infinite or NaN for finite inputs. Column counts are clamped to the int
// range.
class OrthographicFit {
  public:
    struct Sides {
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
    };

    float aspect = 0.0f;
    float orthographicSize = 5.0f;  // half the view's height in world units
    int row = 0;
    int column = 0;
    engine::Vector2 origin;
    engine::Vector2 unitSize;  // width and height of one cell in world units

    // Fits `row` x `column` cells: the size that fits the width, raised where the rows do not
    // fit between the scaled top and bottom padding; then the origin.
    void Initialize(int row, int column, float aspect, Sides padding, engine::Vector2 unitSize,
                    float defaultSize);
    // Fits `row` rows and as many whole columns as the width allows (the count may shrink).
    void Initialize(int row, float aspect, Sides padding, engine::Vector2 unitSize,
                    float defaultSize);
    // ((left - right) / 2, (k bottom - k top) / 2, 0) with k = orthographicSize / defaultSize.
    engine::Vector3 GetOrigin(Sides padding, float defaultSize) const;

  private:
    void FitSize(Sides padding, float defaultSize);
};

}  // namespace qv::drux::framework
