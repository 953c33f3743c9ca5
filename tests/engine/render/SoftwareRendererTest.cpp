#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Color kBackground = Color::FromRgb(0x102030);
const Color kRed = Color::FromRgb(0xe02020);
const Color kGreen = Color::FromRgb(0x20c040);
const Color kBlue = Color::FromRgb(0x2040e0);
const Color kYellow = Color::FromRgb(0xf0d020);
const Color kPanel = Color::FromRgb(0xf0f0f0);
const Color kInk = Color::FromRgb(0x202020);

bool Near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
    return "(" + std::to_string(Color::ToByte(c.r)) + ", " + std::to_string(Color::ToByte(c.g)) +
           ", " + std::to_string(Color::ToByte(c.b)) + ")";
}

engine::Sprite Square(const char* name, Vector2 size = {1.0f, 1.0f}) {
    auto image = std::make_shared<const engine::Image>(16, 16, Color::White());
    return engine::Sprite(name, image, size);
}

// A small scene with a camera placed as the game places it, seen at 60 pixels per unit: the
// world point (x, y) lands on the screen at (270 + (x - 4) * 60, 480 + (y - 3.5) * 60).
class SoftwareRendererTest : public ::testing::Test {
  protected:
    SoftwareRendererTest() {
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.SetPosition({4.0f, 3.5f, -8.0f});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(8.0f);
        camera->SetBackgroundColor(kBackground);
    }

    engine::SpriteRenderer& SpriteAt(const char* name, Vector3 pos, Color color, int order = 0,
                                     Vector2 size = {1.0f, 1.0f}) {
        GameObject& obj = scene.CreateObject(name);
        obj.SetPosition(pos);
        auto& r = obj.AddComponent<engine::SpriteRenderer>();
        r.SetSprite(Square(name, size));
        r.SetColor(color);
        r.SetSortingOrder(order);
        return r;
    }

    GameObject& CanvasObject(const char* name, int order,
                             engine::ui::RenderMode mode = engine::ui::RenderMode::ScreenSpace) {
        GameObject& obj = scene.CreateObject(name);
        auto& canvas = obj.AddComponent<engine::ui::Canvas>();
        canvas.SetSortingOrder(order);
        canvas.SetRenderMode(mode);
        return obj;
    }

    template <class G = engine::ui::Image>
    G& GraphicAt(GameObject& parent, const char* name, Vector2 at, Vector2 size, Color color) {
        GameObject& obj = scene.CreateObject(name, &parent);
        obj.SetLocalPosition({at.x, at.y, 0.0f});
        G& g = obj.AddComponent<G>();
        g.SetSize(size);
        g.SetColor(color);
        return g;
    }

    Color Screen(float x, float y) const {
        return renderer.ReadPixel(static_cast<int>(x), static_cast<int>(y));
    }
    Color World(float x, float y) const {
        const Vector3 s = camera->WorldToScreenPoint({x, y, 0.0f});
        return Screen(s.x, s.y);
    }

    // Pixels of a screen box (lower left corner, size) that are far from the background.
    int CountNot(Color background, float x, float y, float w, float h) const {
        int n = 0;
        for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py) {
            for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px) {
                n += Near(renderer.ReadPixel(px, py), background, 0.1f) ? 0 : 1;
            }
        }
        return n;
    }

    void Draw() {
        loop.Tick();
        renderer.Render(scene);
    }

    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    engine::Camera* camera = nullptr;
    engine::SoftwareRenderer renderer;
};

#define EXPECT_COLOR(actual, expected)  \
    EXPECT_TRUE(Near(actual, expected)) \
        << "got " << Describe(actual) << ", expected " << Describe(expected)

TEST_F(SoftwareRendererTest, DrawsTheTestSceneAndWritesItsScreenshot) {
    SpriteAt("red", {0.0f, 0.0f, 0.0f}, kRed);
    // Sorting order wins over scene order; farther first among equal orders; then scene order.
    SpriteAt("green on top", {2.0f, 0.0f, 0.0f}, kGreen, 2);
    SpriteAt("blue below", {2.3f, 0.0f, 0.0f}, kBlue, 1);
    SpriteAt("near", {4.0f, 0.0f, -1.0f}, kYellow);
    SpriteAt("far", {4.3f, 0.0f, 1.0f}, kBlue);
    SpriteAt("first", {6.0f, 0.0f, 0.0f}, kRed);
    SpriteAt("later", {6.3f, 0.0f, 0.0f}, kGreen);
    SpriteAt("turned", {8.0f, 2.0f, 0.0f}, kYellow, 0, {2.0f, 0.4f}).gameObject().SetRotation(90);
    SpriteAt("inactive", {0.0f, 2.0f, 0.0f}, kRed).gameObject().SetActive(false);
    SpriteAt("disabled", {0.0f, 2.0f, 0.0f}, kRed).SetEnabled(false);

    engine::PictureGlyphs glyphs;
    GameObject& apple = scene.CreateObject("apple");
    apple.SetPosition({2.0f, 3.0f, 0.0f});
    apple.AddComponent<engine::SpriteRenderer>().SetSprite(glyphs.GlyphSprite("🍎", 1.5f));

    GameObject& price = scene.CreateObject("price");
    price.SetPosition({6.0f, 3.0f, 0.0f});
    auto& priceText = price.AddComponent<engine::WorldText>();
    priceText.SetText("250");
    priceText.SetHeight(0.8f);

    GameObject& grid = CanvasObject("grid background", -1, engine::ui::RenderMode::WorldSpace);
    grid.SetPosition({0.0f, 5.0f, 0.2f});
    grid.SetLocalScale({0.01f, 0.01f, 1.0f});
    GraphicAt(grid, "tile", {0.0f, 0.0f}, {100.0f, 100.0f}, kBlue);
    SpriteAt("over the tile", {0.5f, 5.0f, 0.0f}, kYellow);

    GameObject& sparks = scene.CreateObject("sparks");
    sparks.SetPosition({8.0f, 5.0f, 0.0f});
    auto& ps = sparks.AddComponent<engine::ParticleSystem>();
    ps.settings.burst = 20;
    ps.settings.speed = {0.0f, 0.0f};
    ps.settings.gravity = {};
    ps.settings.size = {0.5f, 0.5f};
    ps.settings.colors = {kGreen};
    ps.settings.lifetime = {10.0f, 10.0f};

    GameObject& popup = CanvasObject("popup", 5);
    GraphicAt(popup, "popup rect", {440.0f, 700.0f}, {80.0f, 80.0f}, kBlue);
    GameObject& hud = CanvasObject("hud", 0);
    GraphicAt(hud, "panel", {270.0f, 880.0f}, {400.0f, 100.0f}, kPanel);
    auto& label =
        GraphicAt<engine::ui::Text>(hud, "label", {270.0f, 880.0f}, {400.0f, 100.0f}, kInk);
    label.SetText("Orchard");
    label.SetFontSize(48.0f);
    GraphicAt(hud, "earlier sibling", {100.0f, 700.0f}, {80.0f, 80.0f}, kRed);
    GraphicAt(hud, "later sibling", {130.0f, 700.0f}, {80.0f, 80.0f}, kGreen);
    GraphicAt(hud, "under the popup", {440.0f, 700.0f}, {80.0f, 80.0f}, kYellow);
    SpriteAt("world under the hud", {4.0f, 7.0f, 0.0f}, kRed);
    GraphicAt(hud, "cover", {270.0f, 690.0f}, {20.0f, 20.0f}, kInk);
    auto& bar = GraphicAt(hud, "bar", {270.0f, 560.0f}, {200.0f, 40.0f}, kGreen);
    bar.SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    auto& column = GraphicAt(hud, "column", {300.0f, 740.0f}, {40.0f, 120.0f}, kYellow);
    column.SetFillMethod(engine::ui::FillMethod::Vertical);
    column.SetFillOrigin(engine::ui::FillOrigin::End);
    column.SetFillAmount(0.25f);
    GameObject& hidden = CanvasObject("hidden", 9);
    hidden.GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    GraphicAt(hidden, "never shown", {270.0f, 560.0f}, {540.0f, 40.0f}, kRed);

    Draw();
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    const std::string shot = (dir / "render_test_scene.png").string();
    renderer.SavePng(shot);

    // A sprite's colour inside its rectangle, the background outside it.
    EXPECT_COLOR(World(0.0f, 0.0f), kRed);
    EXPECT_COLOR(World(-0.4f, -0.4f), kRed);
    EXPECT_COLOR(World(0.0f, 0.6f), kBackground);
    EXPECT_COLOR(World(0.6f, 0.0f), kBackground);
    EXPECT_COLOR(Screen(30.0f, 270.0f), kRed) << "origin at the bottom left, y up";

    // Sorting order, then depth, then scene order decide overlaps.
    EXPECT_COLOR(World(2.2f, 0.0f), kGreen);
    EXPECT_COLOR(World(2.7f, 0.0f), kBlue);
    EXPECT_COLOR(World(4.2f, 0.0f), kYellow);
    EXPECT_COLOR(World(6.2f, 0.0f), kGreen);

    // Turned by its world rotation; hidden objects and disabled renderers are not drawn.
    EXPECT_COLOR(World(8.0f, 2.8f), kYellow);
    EXPECT_COLOR(World(8.4f, 2.0f), kBackground);
    EXPECT_COLOR(World(0.0f, 2.0f), kBackground);

    // A picture glyph's box is not all background, and the apple is red.
    const Vector3 a = camera->WorldToScreenPoint({2.0f, 3.0f, 0.0f});
    EXPECT_GT(CountNot(kBackground, a.x - 40.0f, a.y - 40.0f, 80.0f, 80.0f), 3000);
    const Color middle = Screen(a.x, a.y - 5.0f);
    EXPECT_GT(middle.r, 0.7f) << Describe(middle);
    EXPECT_LT(middle.b, 0.4f) << Describe(middle);

    // World text, particles, and a world-space canvas drawn by its order and depth.
    const Vector3 p = camera->WorldToScreenPoint({6.0f, 3.0f, 0.0f});
    EXPECT_GT(CountNot(kBackground, p.x - 60.0f, p.y - 30.0f, 120.0f, 60.0f), 200);
    EXPECT_EQ(CountNot(kBackground, p.x - 60.0f, p.y + 30.0f, 120.0f, 20.0f), 0);
    EXPECT_COLOR(World(8.0f, 5.0f), kGreen);
    EXPECT_COLOR(World(-0.3f, 5.0f), kBlue);
    EXPECT_COLOR(World(0.3f, 5.0f), kYellow) << "the sprite's order 0 is above the canvas's -1";

    // Dark text pixels inside the label's box, none in the panel outside it.
    const int ink = CountNot(kPanel, 120.0f, 850.0f, 300.0f, 60.0f);
    EXPECT_GT(ink, 500);
    EXPECT_EQ(CountNot(kPanel, 75.0f, 835.0f, 40.0f, 90.0f), 0);
    const int left = CountNot(kPanel, 120.0f, 850.0f, 150.0f, 60.0f);
    EXPECT_NEAR(left, ink - left, ink / 5) << "centred in its box";

    // Screen canvases: later siblings on top, higher sorting order on top, all over the world.
    EXPECT_COLOR(Screen(120.0f, 700.0f), kGreen);
    EXPECT_COLOR(Screen(80.0f, 700.0f), kRed);
    EXPECT_COLOR(Screen(440.0f, 700.0f), kBlue);
    EXPECT_COLOR(Screen(270.0f, 690.0f), kInk);
    EXPECT_COLOR(Screen(290.0f, 690.0f), kRed);

    // Fill amounts, from the left and from the top; a disabled canvas shows nothing.
    EXPECT_COLOR(Screen(200.0f, 560.0f), kGreen);
    EXPECT_COLOR(Screen(340.0f, 560.0f), kBackground);
    EXPECT_COLOR(Screen(300.0f, 785.0f), kYellow);
    EXPECT_COLOR(Screen(300.0f, 700.0f), kBackground);

    // The file holds the frame.
    const engine::Image written = engine::PngFile::Read(shot);
    const engine::Image frame = renderer.Capture();
    ASSERT_EQ(written.Width(), 540);
    ASSERT_EQ(written.Height(), 960);
    EXPECT_EQ(0, std::memcmp(written.Data(), frame.Data(), 540u * 960u * 4u));
}

TEST_F(SoftwareRendererTest, AChangedPictureIsShownAnew) {
    auto picture = std::make_shared<engine::Image>(8, 8, kRed);
    GameObject& obj = scene.CreateObject("changing");
    obj.SetPosition({4.0f, 3.5f, 0.0f});
    obj.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite("changing", picture, {2, 2}));
    Draw();
    EXPECT_COLOR(Screen(270.0f, 480.0f), kRed);
    picture->Fill(kGreen);
    Draw();
    EXPECT_COLOR(Screen(270.0f, 480.0f), kGreen);
}

TEST_F(SoftwareRendererTest, AFillCutsTheSpriteInsteadOfSqueezingIt) {
    auto picture = std::make_shared<engine::Image>(16, 8, kRed);
    picture->FillRect(8, 0, 8, 8, kBlue);
    GameObject& hud = CanvasObject("hud", 0);
    auto& bar = GraphicAt(hud, "bar", {270.0f, 480.0f}, {400.0f, 100.0f}, Color::White());
    bar.SetSprite(engine::Sprite("halves", picture, {2, 1}));
    bar.SetFillMethod(engine::ui::FillMethod::Horizontal);
    bar.SetFillAmount(0.5f);
    Draw();
    EXPECT_COLOR(Screen(100.0f, 480.0f), kRed);
    EXPECT_COLOR(Screen(220.0f, 480.0f), kRed);
    EXPECT_COLOR(Screen(300.0f, 480.0f), kBackground);

    bar.SetFillOrigin(engine::ui::FillOrigin::End);
    Draw();
    EXPECT_COLOR(Screen(320.0f, 480.0f), kBlue);
    EXPECT_COLOR(Screen(240.0f, 480.0f), kBackground);
}

TEST_F(SoftwareRendererTest, WithoutACameraOnlyTheScreenCanvasesAreDrawn) {
    camera->SetEnabled(false);
    renderer.SetClearColor(kYellow);
    SpriteAt("world", {4.0f, 3.5f, 0.0f}, kRed);
    GameObject& hud = CanvasObject("hud", 0);
    GraphicAt(hud, "rect", {50.0f, 50.0f}, {20.0f, 20.0f}, kBlue);
    Draw();
    EXPECT_COLOR(Screen(270.0f, 480.0f), kYellow);
    EXPECT_COLOR(Screen(50.0f, 50.0f), kBlue);
}

TEST_F(SoftwareRendererTest, TextStillDrawsAfterAnotherRendererIsGone) {
    GameObject& hud = CanvasObject("hud", 0);
    auto& label = GraphicAt<engine::ui::Text>(hud, "label", {270.0f, 480.0f}, {400.0f, 100.0f},
                                              Color::White());
    label.SetText("Orchard");
    { engine::SoftwareRenderer other; }
    Draw();
    EXPECT_GT(CountNot(kBackground, 170.0f, 450.0f, 200.0f, 60.0f), 300);
}

TEST(SoftwareRendererFrameTest, ReadsPixelsFromTheBottomLeftAndNamesBadOnes) {
    engine::SoftwareRenderer r;
    EXPECT_EQ(r.Width(), 540);
    EXPECT_EQ(r.Height(), 960);
    EXPECT_THROW(r.ReadPixel(540, 0), std::out_of_range);
    EXPECT_THROW(r.ReadPixel(0, -1), std::out_of_range);
    EXPECT_THROW(engine::SoftwareRenderer(0, 10), std::invalid_argument);
    try {
        r.SavePng("/nonexistent-dir/shot.png");
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("cannot write /nonexistent-dir/shot.png", 0), 0u)
            << e.what();
    }
}

}  // namespace
