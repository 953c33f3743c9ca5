#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;

TEST(VerticalLayoutGroupTest, ActiveChildrenStandInACentredColumnTopToBottom) {
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    GameObject& column = scene.CreateObject("rows", &canvas);
    column.SetLocalPosition({270.0f, 480.0f, 0.0f});
    auto& layout = column.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildHeight(30.0f);

    const auto child = [&](const char* name, float height) -> GameObject& {
        GameObject& c = scene.CreateObject(name, &column);
        c.SetLocalPosition({7.0f, 500.0f, 0.0f});
        if (height > 0.0f) {
            c.AddComponent<engine::ui::Image>().SetSize({40.0f, height});
        }
        return c;
    };
    GameObject& a = child("a", 100.0f);
    GameObject& hidden = child("hidden", 100.0f);
    hidden.SetActive(false);
    GameObject& b = child("b", 50.0f);
    GameObject& c = child("c", 0.0f);     // no graphic: ChildHeight
    c.SetLocalScale({3.0f, 3.0f, 1.0f});  // scale does not count

    loop.Tick();  // 100 + 10 + 50 + 10 + 30 = 200 tall, from 100 down to -100
    EXPECT_FLOAT_EQ(a.LocalPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, -35.0f);
    EXPECT_FLOAT_EQ(c.LocalPosition().y, -85.0f);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 7.0f) << "only y is laid out";
    EXPECT_FLOAT_EQ(hidden.LocalPosition().y, 500.0f);

    // A child shown or hidden takes or gives back its room at the next layout, or at once when
    // the group itself is enabled.
    column.SetActive(false);
    b.SetActive(false);
    column.SetActive(true);
    EXPECT_FLOAT_EQ(a.LocalPosition().y, 20.0f);  // 100 + 10 + 30 = 140 tall
    EXPECT_FLOAT_EQ(c.LocalPosition().y, -55.0f);
}

}  // namespace
