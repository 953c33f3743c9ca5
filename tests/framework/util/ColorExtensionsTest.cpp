/*
 * Checks that setting alpha changes only that channel, on an image and on a material, and that a
 * material's alpha reaches the pixels its renderer draws.
 */
#include "framework/util/ColorExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using qv::drux::framework::extensions::ColorExtensions;

TEST(ColorExtensionsTest, SetAlphaKeepsRedGreenAndBlue) {
    engine::FrameLoop loop;
    auto& image = loop.scene().CreateObject("dim").AddComponent<engine::ui::Image>();
    engine::Material material;
    for (const float alpha : {0.0f, 0.35f, 1.0f}) {
        // The colour is set afresh on each pass with an alpha of 0.9, which none of the tested
        // values equals, so a call that did nothing would fail.
        image.SetColor({0.1f, 0.2f, 0.3f, 0.9f});
        ColorExtensions::SetAlpha(image, alpha);
        EXPECT_EQ(image.GetColor(), (Color{0.1f, 0.2f, 0.3f, alpha}));
        material.SetColor({0.7f, 0.6f, 0.5f, 0.4f});
        ColorExtensions::SetAlpha(material, alpha);
        EXPECT_EQ(material.GetColor(), (Color{0.7f, 0.6f, 0.5f, alpha}));
    }
}

TEST(ColorExtensionsTest, AMaterialsAlphaFadesWhatItsRendererDraws) {
    engine::FrameLoop loop;
    engine::GameObject& cam = loop.scene().CreateObject("Main Camera");
    cam.AddComponent<engine::Camera>().SetBackgroundColor(Color::Black());
    auto& sprite = loop.scene().CreateObject("fruit").AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::Sprite(
        "white", std::make_shared<const engine::Image>(8, 8, Color::White()), {1.0f, 1.0f}));
    engine::SoftwareRenderer renderer;

    // Alpha is set before the tick and the render, so the pixel read back belongs to the new
    // value.
    const auto centre = [&](float alpha) {
        ColorExtensions::SetAlpha(sprite.GetMaterial(), alpha);
        loop.Tick();
        renderer.Render(loop.scene());
        return renderer.ReadPixel(270, 480);
    };
    EXPECT_EQ(centre(1.0f), Color::White());
    // White over the black background at half alpha gives 0.5; the tolerance is two steps of an
    // 8-bit channel.
    EXPECT_NEAR(centre(0.5f).g, 0.5f, 2.0f / 255.0f);
    EXPECT_EQ(centre(0.0f), Color::Black());
}

}  // namespace
