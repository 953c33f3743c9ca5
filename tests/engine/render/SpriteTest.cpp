#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using engine::Image;

TEST(SpriteTest, HasASizeInWorldUnitsAndNeedsAPicture) {
    auto picture = std::make_shared<const Image>(128, 64, engine::Color(1, 0, 0));
    const engine::Sprite s = engine::Sprite::FromPixelsPerUnit("bar", picture, 64.0f);
    EXPECT_EQ(s.Size(), (engine::Vector2{2.0f, 1.0f}));
    EXPECT_TRUE(s);
    EXPECT_FALSE(engine::Sprite());
    EXPECT_EQ(s, engine::Sprite("bar", picture, {2.0f, 1.0f}));
    EXPECT_NE(s, engine::Sprite("bar", picture, {1.0f, 1.0f}));

    EXPECT_THROW(engine::Sprite("none", nullptr, {1, 1}), std::invalid_argument);
    EXPECT_THROW(engine::Sprite("empty", std::make_shared<const Image>(), {1, 1}),
                 std::invalid_argument);
    EXPECT_THROW(engine::Sprite("flat", picture, {1, 0}), std::invalid_argument);
    EXPECT_THROW(engine::Sprite::FromPixelsPerUnit("zero", picture, 0.0f), std::invalid_argument);
}

}  // namespace
