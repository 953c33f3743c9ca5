#include "engine/render/TextPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Color;
using engine::Image;
using engine::TextPicture;

// How many pixels are mostly covered, and whether any is not white.
struct Ink {
    int covered = 0;
    bool coloured = false;
};

Ink InkOf(const Image& img) {
    Ink ink;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const Color c = img.Pixel(x, y);
            if (c.a > 0.5f) {
                ++ink.covered;
                ink.coloured = ink.coloured || c.r < 0.99f || c.g < 0.99f || c.b < 0.99f;
            }
        }
    }
    return ink;
}

TEST(TextPictureTest, SetsWhiteTextAtItsSize) {
    const Image small = TextPicture::Render("Hammer", 20, false);
    const Image large = TextPicture::Render("Hammer", 40, false);
    const Image bold = TextPicture::Render("Hammer", 20, true);
    ASSERT_FALSE(small.Empty());
    EXPECT_NEAR(static_cast<float>(large.Height()) / static_cast<float>(small.Height()), 2.0f,
                0.25f);
    EXPECT_GT(large.Width(), small.Width() * 3 / 2);
    EXPECT_GT(InkOf(bold).covered, InkOf(small).covered) << "the bold face is heavier";
    EXPECT_FALSE(InkOf(small).coloured);
    EXPECT_GT(InkOf(small).covered, 40);

    // Two lines stand one above the other.
    const Image two = TextPicture::Render("Hammer\nHammer", 20, false);
    EXPECT_GT(two.Height(), small.Height() * 3 / 2);
    EXPECT_LE(two.Width(), small.Width() + 2);
}

TEST(TextPictureTest, NothingToSetGivesAnEmptyPictureAndABadSizeIsNamed) {
    EXPECT_TRUE(TextPicture::Render("", 20, false).Empty());
    EXPECT_THROW(TextPicture::Render("x", 0, false), std::invalid_argument);
}

}  // namespace
