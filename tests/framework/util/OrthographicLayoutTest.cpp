/*
 * Checks the camera size, column count and origin computed for a grid of cells, through a table of
 * cases. The layout is static state shared by all calls, so each Initialize must replace what the
 * case before it left behind.
 */
#include "framework/util/OrthographicLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using qv::drux::framework::OrthographicLayout;
using qv::drux::framework::Padding;

// The inputs come first, from row to unit, then the expected size, columns and origin.
struct Case {
    const char* what;
    int row;
    int column;  // -1: the row-only form
    float aspect;
    Padding padding;  // top, bottom, left, right
    engine::Vector2 unit;
    float size;
    int columns;
    engine::Vector2 origin;
};

TEST(OrthographicLayoutTest, FitsTheGridAndCentresIt) {
    // The larger of two fits wins. Five columns at aspect 0.5 need 5 / 0.5 / 2 = 5, while 12 rows
    // need 12 / 2 = 6. Top and bottom padding count in tenths of the view height: with 1 and 1, 12
    // rows need 6 / (1 - 0.2) = 7.5. A sum of 10 would therefore divide by zero.
    const std::vector<Case> cases = {
        {"the width fits", 5, 5, 0.5f, {}, {1, 1}, 5.0f, 5, {0, 0}},
        {"the rows need more height", 12, 5, 0.5f, {}, {1, 1}, 6.0f, 5, {0, 0}},
        {"padding shifts the centre", 10, 9, 0.5f, {2, 0, 1, 0}, {1, 1}, 10.0f, 9, {0.5f, -2.0f}},
        {"padded rows need more height", 12, 5, 0.5f, {1, 1, 0, 0}, {1, 1}, 7.5f, 5, {0, 0}},
        {"wide cells", 5, 5, 0.5f, {}, {2, 1}, 10.0f, 5, {0, 0}},
        {"the row-only form keeps the estimate", 10, -1, 0.5f, {}, {1, 1}, 5.0f, 5, {0, 0}},
        {"the row-only form adds columns",
         10,
         -1,
         0.5f,
         {2.5f, 2.5f, 0, 0},
         {1, 1},
         10.0f,
         10,
         {0, 0}},
        // Zero divisors: no infinite or NaN size.
        {"top and bottom of 10 keep the width fit",
         12,
         5,
         0.5f,
         {6, 4, 0, 0},
         {1, 1},
         5.0f,
         5,
         {0, -1.0f}},
        {"an aspect of 0 leaves the height fit", 5, 5, 0.0f, {}, {1, 1}, 2.5f, 5, {0, 0}},
        {"an aspect of 0 finds no columns", 5, -1, 0.0f, {}, {1, 1}, 2.5f, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        if (c.column < 0) {
            OrthographicLayout::Initialize(c.row, c.aspect, c.padding, c.unit);
        } else {
            OrthographicLayout::Initialize(c.row, c.column, c.aspect, c.padding, c.unit);
        }
        EXPECT_FLOAT_EQ(OrthographicLayout::OrthographicSize(), c.size) << c.what;
        EXPECT_TRUE(std::isfinite(OrthographicLayout::OrthographicSize())) << c.what;
        EXPECT_EQ(OrthographicLayout::Column(), c.columns) << c.what;
        EXPECT_EQ(OrthographicLayout::Row(), c.row) << c.what;
        EXPECT_FLOAT_EQ(OrthographicLayout::Origin().x, c.origin.x) << c.what;
        EXPECT_FLOAT_EQ(OrthographicLayout::Origin().y, c.origin.y) << c.what;
        EXPECT_EQ(OrthographicLayout::Padding(), c.padding) << c.what;
    }

    // The origin follows the size it is asked at.
    OrthographicLayout::SetOrthographicSize(10.0f);
    // No Initialize runs in between: a top padding of 1 at size 10 moves the origin down by 10 * 1
    // / 10 = 1.
    OrthographicLayout::SetPadding({1, 0, 0, 0});
    EXPECT_EQ(OrthographicLayout::GetOrigin(), engine::Vector3(0.0f, -1.0f, 0.0f));
}

}  // namespace
