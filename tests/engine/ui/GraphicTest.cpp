/*
 * Checks which screen points a graphic covers and which canvas decides whether it is drawn. A
 * point is tested against the graphic's rect after position, rotation and scale of the whole
 * parent chain, directly in pixels for a screen canvas and through a camera for one in world
 * space. The last case nests two canvases and switches them and the graphic on and off in turn.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::Graphic;
using engine::ui::RenderMode;

class GraphicTest : public ::testing::Test {
  protected:
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
};

TEST_F(GraphicTest, HitsOnAScreenCanvasFollowTheHierarchy) {
    GameObject& root = scene.CreateObject("canvas");
    root.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("panel", &root);
    panel.SetLocalPosition({200.0f, 300.0f, 0.0f});
    panel.SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject& button = scene.CreateObject("button", &panel);
    button.SetLocalPosition({10.0f, 0.0f, 0.0f});  // 220, 300 on the screen
    Graphic& g = button.AddComponent<Graphic>();
    // Centred on (220, 300), the rect reaches from 180 to 260 in x and from 280 to 320 in y. The
    // points below lie one pixel inside or two pixels outside these edges.
    g.SetSize({40.0f, 20.0f});  // 80 x 40 pixels once scaled

    struct Case {
        Vector2 point;
        bool hit;
    };
    const Case flat[] = {{{220, 300}, true},  {{181, 281}, true},  {{259, 319}, true},
                         {{262, 300}, false}, {{220, 322}, false}, {{178, 300}, false}};
    for (const Case& c : flat) {
        EXPECT_EQ(g.ContainsScreenPoint(c.point, nullptr), c.hit)
            << "(" << c.point.x << ", " << c.point.y << ")";
    }
    // The half sizes swap to 20 and 40: a point 35 above the centre is now inside, one 30 to the
    // right is outside.
    button.SetLocalRotation(90.0f);  // now 40 wide, 80 high
    EXPECT_TRUE(g.ContainsScreenPoint({220, 335}, nullptr));
    EXPECT_FALSE(g.ContainsScreenPoint({250, 300}, nullptr));

    // A panel scaled away to nothing (a hidden popup) covers no point at all, not even its
    // own centre, nor one far from it.
    for (const engine::Vector3 flat :
         {engine::Vector3(0, 0, 0), engine::Vector3(0, 2, 1), engine::Vector3(2, 0, 1)}) {
        // With a zero on either axis the transform has no inverse, so a screen point cannot be
        // taken back into the rect. Each axis is tried alone as well as both together.
        panel.SetLocalScale(flat);
        EXPECT_FALSE(g.ContainsScreenPoint({200, 300}, nullptr));
        EXPECT_FALSE(g.ContainsScreenPoint({5, 900}, nullptr));
    }
}

TEST_F(GraphicTest, HitsOnAWorldCanvasGoThroughTheCamera) {
    GameObject& cam = scene.CreateObject("camera");
    cam.SetPosition({4.0f, 3.5f, -8.0f});
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    // Half the view is 8 units high, so 960 pixels show 16 units.
    camera.SetOrthographicSize(8.0f);  // 60 pixels per unit

    GameObject& root = scene.CreateObject("grid background");
    root.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    root.SetLocalScale({0.01f, 0.01f, 1.0f});
    GameObject& tile = scene.CreateObject("tile", &root);
    // The canvas scale of 0.01 turns 400 and 300 into 4 and 3. The camera looks at (4, 3.5), which
    // is the screen centre (270, 480), so the tile lies 0.5 units or 30 pixels below it.
    tile.SetLocalPosition({400.0f, 300.0f, 0.0f});  // world (4, 3): screen (270, 450)
    Graphic& g = tile.AddComponent<Graphic>();
    g.SetSize({100.0f, 100.0f});  // one world unit: 60 pixels

    EXPECT_TRUE(g.ContainsScreenPoint({270, 450}, &camera));
    // The tile covers 240 to 300 in x and 420 to 480 in y, so this is just inside its lower left
    // corner.
    EXPECT_TRUE(g.ContainsScreenPoint({241, 421}, &camera));
    EXPECT_FALSE(g.ContainsScreenPoint({270, 482}, &camera));
    EXPECT_FALSE(g.ContainsScreenPoint({270, 450}, nullptr)) << "no camera, no hit";
}

TEST_F(GraphicTest, NestedCanvasesBelongToTheTopOneUnlessTheyOverrideSorting) {
    GameObject& top = scene.CreateObject("top");
    Canvas& topCanvas = top.AddComponent<Canvas>();
    topCanvas.SetRenderMode(RenderMode::WorldSpace);
    GameObject& inner = scene.CreateObject("inner", &top);
    Canvas& innerCanvas = inner.AddComponent<Canvas>();
    Graphic& g = scene.CreateObject("graphic", &inner).AddComponent<Graphic>();

    // A graphic belongs to the nearest canvas above it, even when that canvas does not draw on its
    // own.
    EXPECT_EQ(g.GetCanvas(), &innerCanvas);
    EXPECT_EQ(innerCanvas.ParentCanvas(), &topCanvas);
    EXPECT_FALSE(innerCanvas.DrawsOnItsOwn());
    // The inner canvas was given no mode; it takes the one of the canvas above.
    EXPECT_EQ(innerCanvas.EffectiveRenderMode(), RenderMode::WorldSpace);
    innerCanvas.SetOverrideSorting(true);
    EXPECT_TRUE(innerCanvas.DrawsOnItsOwn());
    EXPECT_TRUE(topCanvas.DrawsOnItsOwn());

    EXPECT_TRUE(g.IsDrawn());
    topCanvas.SetEnabled(false);
    EXPECT_FALSE(g.IsDrawn()) << "a disabled canvas hides the canvases below it";
    // Back on first, so that the next check depends on the graphic's own switch alone.
    topCanvas.SetEnabled(true);
    g.SetEnabled(false);
    EXPECT_FALSE(g.IsDrawn());

    // Without a canvas above it a graphic is valid but has nothing to draw it.
    Graphic& loose = scene.CreateObject("loose").AddComponent<Graphic>();
    EXPECT_EQ(loose.GetCanvas(), nullptr);
    EXPECT_FALSE(loose.IsDrawn());
    EXPECT_THROW(loose.SetSize({-1.0f, 4.0f}), std::invalid_argument);
}

}  // namespace
