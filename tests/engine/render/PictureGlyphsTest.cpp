#include "engine/render/PictureGlyphs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

using engine::Color;
using engine::Image;

// Opaque pixels, and distinct colours among them.
struct Look {
    int opaque = 0;
    std::size_t colours = 0;
};

Look LookAt(const Image& img) {
    Look look;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const Color c = img.Pixel(x, y);
            if (c.a > 0.9f) {
                ++look.opaque;
                colours.insert((Color::ToByte(c.r) << 16) | (Color::ToByte(c.g) << 8) |
                               Color::ToByte(c.b));
            }
        }
    }
    look.colours = colours.size();
    return look;
}

TEST(PictureGlyphsTest, DrawsEmojiFromTheColourFontOnce) {
    ASSERT_TRUE(std::filesystem::exists(engine::PictureGlyphs::kDefaultFontPath))
        << "fonts-noto-color-emoji is a dependency (scripts/setup installs it)";
    engine::PictureGlyphs glyphs;
    ASSERT_TRUE(glyphs.HasFont());
    EXPECT_TRUE(glyphs.Provides("🍎"));
    EXPECT_TRUE(glyphs.Provides("❤️")) << "a variation selector is allowed";
    EXPECT_FALSE(glyphs.Provides("A")) << "the picture font has no letters";

    const auto apple = glyphs.Picture("🍎");
    EXPECT_EQ(glyphs.Picture("🍎"), apple) << "rasterised once";
    EXPECT_GT(apple->Width(), 100);
    EXPECT_GT(apple->Height(), 100);
    const Look look = LookAt(*apple);
    EXPECT_GT(look.opaque, apple->Width() * apple->Height() / 3);
    EXPECT_GT(look.colours, 50u) << "a colour picture, not a flat stand-in";

    const engine::Sprite sprite = glyphs.GlyphSprite("🍎", 2.0f);
    EXPECT_EQ(sprite.Picture(), apple);
    EXPECT_FLOAT_EQ(sprite.Size().y, 2.0f);
    EXPECT_FLOAT_EQ(sprite.Size().x, 2.0f * static_cast<float>(apple->Width()) /
                                         static_cast<float>(apple->Height()));
    EXPECT_THROW(glyphs.Picture(""), std::invalid_argument);
}

TEST(PictureGlyphsTest, WithoutTheFontEachPictureIsADiscOfItsOwnColour) {
    engine::PictureGlyphs glyphs("/nonexistent/emoji.ttf");
    EXPECT_FALSE(glyphs.HasFont());
    EXPECT_FALSE(glyphs.Provides("🍎"));
    const auto apple = glyphs.Picture("🍎");
    const auto pear = glyphs.Picture("🍐");
    ASSERT_EQ(apple->Width(), engine::PictureGlyphs::kFallbackSize);
    const int mid = apple->Width() / 2;
    EXPECT_EQ(apple->Pixel(0, 0).a, 0.0f) << "a disc: the corners are clear";
    EXPECT_GT(apple->Pixel(mid, mid / 4 + 8).a, 0.9f);
    EXPECT_EQ(apple->Pixel(mid, mid * 2 / 5 + 2), Color::White()) << "the mark";
    EXPECT_NE(apple->Pixel(mid, mid), pear->Pixel(mid, mid));
    EXPECT_GT(LookAt(*apple).opaque, 5000);
}

}  // namespace
