/*
 * Checks how an image turns its size, fill settings and sprite shape into the rect it draws and
 * the part of the sprite it shows. Both results are read straight from the component, so nothing
 * is rendered and no canvas is needed.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/FrameLoop.h"

namespace {

using engine::Rect;
using engine::ui::FillMethod;
using engine::ui::FillOrigin;

TEST(UiImageTest, AFillShowsTheFilledPartOfTheRectAndOfTheSprite) {
    engine::FrameLoop loop;
    auto& image = loop.scene().CreateObject("bar").AddComponent<engine::ui::Image>();
    image.SetSize({200.0f, 40.0f});

    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        Rect drawn;
        Rect shown;
    };
    // Rects are x, y, width, height, around the image's centre. Filling 0.25 from the end draws
    // 200 * 0.25 = 50 wide, starting at 100 - 50 = 50, and shows the sprite from 1 - 0.25 = 0.75.
    // Both rects shrink together, so the picture is cut off and not squeezed. Without a fill
    // method the amount has no effect.
    const Case cases[] = {
        {FillMethod::None, FillOrigin::Start, 0.3f, {-100, -20, 200, 40}, {0, 0, 1, 1}},
        {FillMethod::Horizontal, FillOrigin::Start, 0.25f, {-100, -20, 50, 40}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, FillOrigin::End, 0.25f, {50, -20, 50, 40}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, FillOrigin::Start, 0.5f, {-100, -20, 200, 20}, {0, 0, 1, 0.5f}},
        {FillMethod::Vertical, FillOrigin::End, 0.5f, {-100, 0, 200, 20}, {0, 0.5f, 1, 0.5f}},
        {FillMethod::Horizontal, FillOrigin::Start, 0.0f, {-100, -20, 0, 40}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                        << static_cast<int>(c.origin) << " amount " << c.amount);
        // One image serves all cases, so each sets all three values and inherits nothing from the
        // case before.
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        EXPECT_EQ(image.DrawnRect(), c.drawn);
        EXPECT_EQ(image.ShownPart(), c.shown);
    }
}

TEST(UiImageTest, FillAmountsAreClampedAndAspectCanBeKept) {
    engine::FrameLoop loop;
    auto& image = loop.scene().CreateObject("icon").AddComponent<engine::ui::Image>();
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
    // NaN compares false with both limits, so a plain clamp would let it through into the rects.
    image.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image.FillAmount(), 0.0f);

    auto picture = std::make_shared<const engine::Image>(20, 10, engine::Color::White());
    image.SetSprite(engine::Sprite("wide", picture, {2.0f, 1.0f}));
    image.SetSize({100.0f, 100.0f});
    image.SetPreserveAspect(true);
    // The picture is twice as wide as high: at the full width of 100 it is 50 high, centred from
    // -25 to 25.
    EXPECT_EQ(image.DrawnRect(), (Rect{-50, -25, 100, 50}));
}

}  // namespace
