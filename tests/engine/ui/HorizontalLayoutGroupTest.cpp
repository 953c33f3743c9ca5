/*
 * Lays out a row of children of different kinds and compares their positions with sums done by
 * hand: once through a tick, and once by calling Layout directly after a child was destroyed.
 * Positions are child centres relative to the row, whose own centre is 0.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;

TEST(HorizontalLayoutGroupTest, ActiveChildrenStandInACentredRowLeftToRight) {
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    GameObject& row = scene.CreateObject("goal row", &canvas);
    row.SetLocalPosition({270.0f, 850.0f, 0.0f});
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildWidth(30.0f);

    // Children start at an unlikely place, so a coordinate the layout leaves alone is easy to
    // tell. A width of 0 adds no Image.
    const auto child = [&](const char* name, float width) -> GameObject& {
        GameObject& c = scene.CreateObject(name, &row);
        c.SetLocalPosition({500.0f, 7.0f, 0.0f});
        if (width > 0.0f) {
            c.AddComponent<engine::ui::Image>().SetSize({width, 40.0f});
        }
        return c;
    };
    GameObject& a = child("a", 100.0f);
    GameObject& hidden = child("hidden", 100.0f);
    hidden.SetActive(false);
    GameObject& b = child("b", 50.0f);
    GameObject& c = child("c", 0.0f);     // no graphic: ChildWidth
    c.SetLocalScale({3.0f, 3.0f, 1.0f});  // scale does not count

    loop.Tick();  // 100 + 10 + 50 + 10 + 30 = 200 wide, from -100 to 100
    // From the left edge at -100: a is centred at -100 + 50, b starts at 10 and is centred at 10 +
    // 25, c starts at 70 and is centred at 70 + 15.
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -50.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 35.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 85.0f);
    EXPECT_FLOAT_EQ(a.LocalPosition().y, 7.0f) << "only x is laid out";
    EXPECT_FLOAT_EQ(hidden.LocalPosition().x, 500.0f);

    scene.Destroy(b);
    // Called without a tick, while b is still waiting to be removed. The row is now 100 + 10 + 30
    // = 140 wide and starts at -70, so a stands at -20 and c at 40 + 15 = 55.
    layout.Layout();
    EXPECT_FLOAT_EQ(a.LocalPosition().x, -20.0f) << "a child on its way out takes no room";
    EXPECT_FLOAT_EQ(c.LocalPosition().x, 55.0f);
}

}  // namespace
