/*
 * Renders a small scene of sprites and canvases in software and reads pixels back, to check that
 * highlighted objects stand out above a dimming overlay. The fixture builds the scene; tests add
 * highlights, name the overlay's fade image as the one to rise above, and draw. The other cases
 * check the lookup of highlights from an object upwards and that taps follow the same order as
 * drawing.
 */
#include "engine/ui/TutorialHighlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color kBackground = Color::FromRgb(0x204060);
const Color kRed = Color::FromRgb(0xe02020);
const Color kGreen = Color::FromRgb(0x20c040);
const Color kBlue = Color::FromRgb(0x2040e0);
const Color kWhite = Color::White();
// Black at 0.75 alpha lets a quarter of what lies below show through, which is the factor in
// Dimmed.
const Color kDim = Color(0.0f, 0.0f, 0.0f, 0.75f);

// Allows three steps of an 8-bit channel for rounding in blending and storing; alpha is not
// compared.
bool Near(Color a, Color b) {
    const float t = 3.0f / 255.0f;
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

// What a colour looks like under the dim.
Color Dimmed(Color c) {
    return {c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, 1.0f};
}

// The world origin lands on the screen centre, 96 pixels to a unit. Two fruit sprites on the
// board, a HUD button (layer 0), the overlay (layer 30) with its dim and, later in it, the hand.
class TutorialHighlightTest : public ::testing::Test {
  protected:
    // Order matters in the overlay: the hand is made after the fade and so lies above it. The
    // fruit at x = -1 has its centre at 270 - 96 = 174 and covers 432 to 528 in y, and the hand
    // covers 425 to 455. At (174, 440) the two overlap, while (174, 500) shows the fruit alone.
    TutorialHighlightTest() {
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.SetPosition({0.0f, 0.0f, -10.0f});
        cam.AddComponent<engine::Camera>().SetBackgroundColor(kBackground);
        highlighted = &Fruit("highlighted fruit", -1.0f, kRed);
        plain = &Fruit("plain fruit", 1.0f, kGreen);

        GameObject& hud = CanvasObject("hud", 0);
        button = &ImageAt(hud, "booster", {270.0f, 150.0f}, {120.0f, 80.0f}, kBlue);
        GameObject& overlay = CanvasObject("tutorial", 30);
        fade = &ImageAt(overlay, "fade", {270.0f, 480.0f}, {540.0f, 960.0f}, kDim);
        hand = &ImageAt(overlay, "hand", {174.0f, 440.0f}, {30.0f, 30.0f}, kWhite);
    }

    // Returns the parent, while the sprite sits on a child, so a highlight added to the result has
    // to reach sprites below its own object. The picture is plain white and takes its colour from
    // the renderer.
    GameObject& Fruit(const char* name, float x, Color color) {
        GameObject& obj = scene.CreateObject(name);
        obj.SetPosition({x, 0.0f, 0.0f});
        GameObject& body = scene.CreateObject("body", &obj);
        auto& r = body.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(engine::Sprite(name, std::make_shared<const engine::Image>(8, 8, kWhite),
                                   {1.0f, 1.0f}));
        r.SetColor(color);
        r.SetSortingOrder(1);
        return obj;
    }

    GameObject& CanvasObject(const char* name, int order) {
        GameObject& obj = scene.CreateObject(name);
        obj.AddComponent<engine::ui::Canvas>().SetSortingOrder(order);
        return obj;
    }

    // The position is relative to the parent, which on these canvases at the origin is the same as
    // screen pixels.
    engine::ui::Image& ImageAt(GameObject& parent, const char* name, Vector2 at, Vector2 size,
                               Color color) {
        GameObject& obj = scene.CreateObject(name, &parent);
        obj.SetLocalPosition({at.x, at.y, 0.0f});
        auto& image = obj.AddComponent<engine::ui::Image>();
        image.SetSize(size);
        image.SetColor(color);
        return image;
    }

    // Reads the picture of the last Draw; a change to the scene shows here after the next one.
    Color Pixel(float x, float y) const {
        return renderer.ReadPixel(static_cast<int>(x), static_cast<int>(y));
    }

    void Draw() {
        loop.Tick();
        renderer.Render(scene);
    }

    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    engine::SoftwareRenderer renderer;
    // The scene owns the objects and images these point to; the constructor fills them in.
    GameObject* highlighted = nullptr;
    GameObject* plain = nullptr;
    engine::ui::Image* button = nullptr;
    engine::ui::Image* fade = nullptr;
    engine::ui::Image* hand = nullptr;
};

// A macro, so that a failure is reported at the line of the check, and so that a message can be
// added with <<.
#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(Near(actual, expected))

TEST_F(TutorialHighlightTest, AHighlightedSpriteDrawsAboveTheOverlayAndAPlainOneUnderIt) {
    auto& focus = highlighted->AddComponent<engine::ui::TutorialHighlight>();
    auto& buttonFocus = button->gameObject().AddComponent<engine::ui::TutorialHighlight>();
    // Both highlights share one fade image, though one sits on a sprite in the world and the other
    // on a graphic of a lower canvas.
    focus.SetFadeImage(fade);
    buttonFocus.SetFadeImage(fade);
    Draw();
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    // Saved before the checks, so the picture is there to look at when a colour is wrong.
    renderer.SavePng((dir / "tutorial_highlight.png").string());

    EXPECT_COLOR(Pixel(174, 500), kRed) << "the highlighted fruit, above the dim";
    EXPECT_COLOR(Pixel(366, 500), Dimmed(kGreen)) << "the plain fruit, under it";
    EXPECT_COLOR(Pixel(270, 150), kBlue) << "the highlighted HUD button, above the dim";
    EXPECT_COLOR(Pixel(174, 440), kWhite) << "the hand, later in the overlay, above the fruit";
    EXPECT_COLOR(Pixel(30, 900), Dimmed(kBackground));

    // Switched off, or with its overlay gone, a highlight leaves the object in its place.
    focus.SetEnabled(false);
    Draw();
    EXPECT_COLOR(Pixel(174, 500), Dimmed(kRed));
    focus.SetEnabled(true);
    // Switches off the whole overlay canvas, so the dim is gone for the plain fruit as well. The
    // highlight is enabled but has nothing to rise above.
    fade->gameObject().Parent()->SetActive(false);
    Draw();
    EXPECT_COLOR(Pixel(174, 500), kRed);
    EXPECT_COLOR(Pixel(366, 500), kGreen);
    EXPECT_FALSE(focus.IsHighlighting());
}

TEST_F(TutorialHighlightTest, HighlightsAreFoundOnAnObjectOrAboveIt) {
    auto& focus = highlighted->AddComponent<engine::ui::TutorialHighlight>();
    // The child that carries the sprite has no highlight itself; Covering has to climb to its
    // parent.
    GameObject& body = *highlighted->Child(0);
    EXPECT_EQ(engine::ui::TutorialHighlight::Covering(body), nullptr) << "no fade image yet";
    EXPECT_FALSE(engine::ui::TutorialHighlight::AnyHighlighting(scene));
    focus.SetFadeImage(fade);
    EXPECT_EQ(engine::ui::TutorialHighlight::Covering(body), &focus);
    EXPECT_EQ(engine::ui::TutorialHighlight::Covering(*plain), nullptr);
    EXPECT_TRUE(engine::ui::TutorialHighlight::AnyHighlighting(scene));

    scene.Destroy(fade->gameObject());
    // After this tick the image is gone, and the fixture's own fade pointer must no longer be
    // used.
    loop.Tick();
    EXPECT_EQ(focus.FadeImage(), nullptr) << "a destroyed fade image is gone, not dangling";
    EXPECT_FALSE(engine::ui::TutorialHighlight::AnyHighlighting(scene));
}

TEST_F(TutorialHighlightTest, TapsFindAHighlightedGraphicWhereItIsDrawn) {
    // The dim takes taps here: the HUD button under it is out of reach until highlighted.
    const Vector2 onButton{270.0f, 150.0f};
    // The overlay's order of 30 beats the HUD's 0, and the fade covers the whole screen.
    EXPECT_EQ(engine::ui::GraphicRaycaster::TopmostAt(scene, onButton), fade);
    button->gameObject().AddComponent<engine::ui::TutorialHighlight>().SetFadeImage(fade);
    EXPECT_EQ(engine::ui::GraphicRaycaster::TopmostAt(scene, onButton), button);
    // The hand comes later in the overlay than the fade, so it is found first without a highlight.
    EXPECT_EQ(engine::ui::GraphicRaycaster::TopmostAt(scene, {174.0f, 440.0f}), hand);
    fade->SetTakesTaps(false);
    // Only the fade covers this point: the button ends at x = 330 and y = 190. Once the fade lets
    // taps through, nothing is left to find.
    EXPECT_EQ(engine::ui::GraphicRaycaster::TopmostAt(scene, {400.0f, 700.0f}), nullptr);
}

}  // namespace
