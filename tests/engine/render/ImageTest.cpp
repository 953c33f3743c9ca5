/*
 * Paints shapes, scales and copies images, then reads single pixels to check coverage, blending
 * and bookkeeping. Partly covered pixels show in the alpha, so several checks compare a colour
 * with a reduced alpha.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Color;
using engine::Image;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// The default tolerance is one and a half steps of an 8-bit channel, which leaves room for
// rounding.
void ExpectColor(Color actual, Color expected, float tolerance = 1.5f / 255.0f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ImageTest, ShapesCoverTheirPixelsWithSmoothEdges) {
    Image img(16, 16);
    img.FillRect(2, 3, 4, 5, kRed);  // whole pixels: x 2..5, y 3..7
    ExpectColor(img.Pixel(2, 3), kRed);
    ExpectColor(img.Pixel(5, 7), kRed);
    EXPECT_EQ(img.Pixel(6, 7).a, 0.0f);
    EXPECT_EQ(img.Pixel(5, 8).a, 0.0f);

    // Spans x 10.5 to 11.5, so pixels 10 and 11 are half covered and get half the alpha.
    img.FillRect(10.5f, 0, 1, 1, kBlue);  // half of two pixels
    ExpectColor(img.Pixel(10, 0), kBlue.WithAlpha(0.5f));
    ExpectColor(img.Pixel(11, 0), kBlue.WithAlpha(0.5f));

    Image disc(32, 32);
    disc.FillCircle(16, 16, 10, kBlue);
    ExpectColor(disc.Pixel(16, 16), kBlue);
    ExpectColor(disc.Pixel(16, 7), kBlue);  // centre 7.5 lies 8.5 from the middle
    // The centre of this pixel is at y 4.5, about 11.5 from the middle and beyond the radius of
    // 10.
    EXPECT_EQ(disc.Pixel(16, 4).a, 0.0f);
    EXPECT_EQ(disc.Pixel(3, 3).a, 0.0f);

    Image ring(32, 32);
    ring.FillRing(16, 16, 10, 3, kRed);
    EXPECT_EQ(ring.Pixel(16, 16).a, 0.0f);
    ExpectColor(ring.Pixel(16, 7), kRed);

    Image rounded(20, 20);
    rounded.FillRoundedRect(0, 0, 20, 20, 8, kRed);
    // The pixel's centre is about 10.6 from (8, 8), the centre of the corner's arc, whose radius
    // is 8.
    EXPECT_EQ(rounded.Pixel(0, 0).a, 0.0f) << "the corner is cut";
    ExpectColor(rounded.Pixel(10, 0), kRed);
    ExpectColor(rounded.Pixel(10, 10), kRed);
}

TEST(ImageTest, PaintingBlendsOverWhatIsThere) {
    Image img(2, 1, kRed);
    img.FillRect(0, 0, 1, 1, kBlue.WithAlpha(0.5f));
    // Half blue and half of the red below; the opaque ground keeps alpha at 1.
    ExpectColor(img.Pixel(0, 0), {0.5f, 0.0f, 0.5f, 1.0f});
    Image clear(1, 1);
    clear.FillRect(0, 0, 1, 1, kBlue.WithAlpha(0.5f));
    ExpectColor(clear.Pixel(0, 0), kBlue.WithAlpha(0.5f));  // not darkened by the clear below
}

TEST(ImageTest, ResizingAveragesAndDrawingScales) {
    Image halves(64, 64);
    halves.FillRect(0, 0, 32, 64, kRed);
    halves.FillRect(32, 0, 32, 64, kBlue);
    ExpectColor(halves.Resized(1, 1).Pixel(0, 0), {0.5f, 0.0f, 0.5f, 1.0f}, 0.02f);
    const Image two = halves.Resized(2, 2);
    ExpectColor(two.Pixel(0, 1), kRed, 0.02f);
    ExpectColor(two.Pixel(1, 0), kBlue, 0.02f);

    Image dot(8, 8);
    dot.FillCircle(4, 4, 3, kRed);
    const Image shrunk = dot.Resized(2, 2);
    // Alpha is left out of the comparison since part of the 4 x 4 block is clear; the colour has
    // to be weighted by alpha to stay pure red.
    ExpectColor(shrunk.Pixel(0, 0).WithAlpha(1.0f), kRed, 0.02f);  // clear pixels do not darken

    Image canvas(10, 10);
    // One pixel is stretched over x and y 2 to 5, and the colour's alpha of 0.5 scales the drawn
    // alpha.
    canvas.Draw(Image(1, 1, kBlue), 2, 2, 4, 4, Color{1, 1, 1, 0.5f});
    ExpectColor(canvas.Pixel(2, 2), kBlue.WithAlpha(0.5f));
    ExpectColor(canvas.Pixel(5, 5), kBlue.WithAlpha(0.5f));
    EXPECT_EQ(canvas.Pixel(6, 6).a, 0.0f);
}

TEST(ImageTest, EveryWriteChangesTheRevisionAndCopiesAreNewImages) {
    Image img(4, 4);
    const auto r0 = img.Revision();
    img.SetPixel(1, 1, kRed);
    const auto r1 = img.Revision();
    img.FillCircle(2, 2, 1, kBlue);
    EXPECT_LT(r0, r1);
    EXPECT_LT(r1, img.Revision());

    Image copy = img;
    EXPECT_NE(copy.Id(), img.Id());
    ExpectColor(copy.Pixel(1, 1), img.Pixel(1, 1));
    // Saved first, because the move gives the target a new id and empties the source.
    const auto id = img.Id();
    Image moved = std::move(img);
    EXPECT_NE(moved.Id(), id);
    EXPECT_TRUE(img.Empty());
}

TEST(ImageTest, BadSizesAndCoordinatesAreNamed) {
    EXPECT_THROW(Image(-1, 4), std::invalid_argument);
    Image img(4, 3);
    try {
        // With a width of 4 the last valid x is 3. FAIL keeps a missing exception from passing
        // unnoticed.
        img.Pixel(4, 0);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Image::Pixel: (4, 0) is outside 4 x 3");
    }
    EXPECT_THROW(img.SetPixel(0, -1, kRed), std::out_of_range);
}

}  // namespace
