/*
 * Checks how a grid is fitted into an orthographic view, first against worked numbers and then
 * against the framework's own layout. The layout keeps its results in static state, so each case
 * sets the size field, initializes, and reads the results before the next case overwrites them.
 */
#include "game/state/LayoutSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/util/OrthographicLayout.h"

namespace {

using game::LayoutSettings;
using qv::drux::framework::OrthographicLayout;

struct Case {
    const char* what;
    float d;  // DEFAULT_ORTHOGRAPHIC_SIZE
    int row;
    int column;  // -1: the row-only form
    float aspect;
    game::Padding padding;  // top, right, bottom, left
    float size;
    int columns;
    engine::Vector2 origin;
};

class LayoutSettingsTest : public ::testing::Test {
  protected:
    // The field is static and would carry a case's value into later tests, so it is put back to 5.
    void TearDown() override { LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f; }

    static void Run(const Case& c) {
        LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE = c.d;
        if (c.column < 0) {
            LayoutSettings::Initialize(c.row, c.aspect, c.padding);
        } else {
            LayoutSettings::Initialize(c.row, c.column, c.aspect, c.padding);
        }
    }
};

TEST_F(LayoutSettingsTest, FitsTheGridAndCentresIt) {
    // In the third case 9 columns and 1 of left padding at aspect 0.5 need a height of 10 / 0.5 =
    // 20, hence size 10. The top padding of 2 is measured against a field height of 10; in a view
    // twice as tall it takes 4, and the centre moves down by half of that.
    const std::vector<Case> cases = {
        {"the width fits", 5, 5, 5, 0.5f, {}, 5.0f, 5, {0, 0}},
        {"the rows need more height", 5, 12, 5, 0.5f, {}, 6.0f, 5, {0, 0}},
        {"padding shifts the centre", 5, 10, 9, 0.5f, {2, 0, 0, 1}, 10.0f, 9, {0.5f, -2.0f}},
        {"the game's padding", 5, 10, 9, 0.5f, {0, 0.5f, 0, 0.5f}, 10.0f, 9, {0, 0}},
        {"the row-only form adds columns", 5, 10, -1, 0.5f, {2.5f, 0, 2.5f, 0}, 10.0f, 10, {0, 0}},
        {"a size field of 10", 10, 12, 5, 0.5f, {4, 0, 0, 0}, 7.5f, 5, {0, -1.5f}},
        // Zero divisors: no infinite or NaN size or origin.
        {"top and bottom of twice the field", 5, 12, 5, 0.5f, {6, 0, 4, 0}, 5.0f, 5, {0, -1.0f}},
        {"an aspect of 0", 5, 5, 5, 0.0f, {}, 2.5f, 5, {0, 0}},
        {"a size field of 0", 0, 12, 5, 0.5f, {1, 0, 0, 0}, 0.0f, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        Run(c);
        EXPECT_FLOAT_EQ(LayoutSettings::OrthographicSize(), c.size) << c.what;
        EXPECT_EQ(LayoutSettings::Column(), c.columns) << c.what;
        EXPECT_FLOAT_EQ(LayoutSettings::Origin().x, c.origin.x) << c.what;
        EXPECT_FLOAT_EQ(LayoutSettings::Origin().y, c.origin.y) << c.what;
        EXPECT_TRUE(std::isfinite(LayoutSettings::GetOrigin().y)) << c.what;
        EXPECT_EQ(LayoutSettings::Padding(), c.padding) << c.what;
    }
}

TEST_F(LayoutSettingsTest, WithTheFieldAt5ItMatchesTheFrameworkLayoutOfUnitCells) {
    // Size, columns and origin are left blank because the expected values come from the
    // framework's layout.
    const std::vector<Case> cases = {
        {"", 5, 5, 5, 0.5f, {}, 0, 0, {}},
        {"", 5, 12, 5, 0.5625f, {1.5f, 0.25f, 0.5f, 0.75f}, 0, 0, {}},
        {"", 5, 9, 7, 0.75f, {3, 1, 2, 0}, 0, 0, {}},
        {"", 5, 10, -1, 0.5625f, {1, 0.5f, 1, 0.5f}, 0, 0, {}},
        {"", 5, 14, -1, 0.5f, {2.5f, 0, 2.5f, 0}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        Run(c);
        // The framework's padding takes top, bottom, left, right, while the case lists top, right,
        // bottom, left. All four are plain numbers, so a wrong order would still compile.
        const qv::drux::framework::Padding twin(c.padding.top, c.padding.bottom, c.padding.left,
                                                c.padding.right);
        if (c.column < 0) {
            OrthographicLayout::Initialize(c.row, c.aspect, twin, {1, 1});
        } else {
            OrthographicLayout::Initialize(c.row, c.column, c.aspect, twin, {1, 1});
        }
        EXPECT_FLOAT_EQ(LayoutSettings::OrthographicSize(), OrthographicLayout::OrthographicSize())
            << c.row << " x " << c.column;
        EXPECT_EQ(LayoutSettings::Column(), OrthographicLayout::Column()) << c.row;
        EXPECT_FLOAT_EQ(LayoutSettings::Origin().x, OrthographicLayout::Origin().x) << c.row;
        EXPECT_FLOAT_EQ(LayoutSettings::Origin().y, OrthographicLayout::Origin().y) << c.row;
    }
}

}  // namespace
