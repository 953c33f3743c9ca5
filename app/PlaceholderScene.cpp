#include "app/PlaceholderScene.h"

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

engine::Sprite Tile() {
    auto image = std::make_shared<engine::Image>(128, 128);
    image->FillRoundedRect(4, 8, 120, 118, 24, engine::Color::FromRgb(0xb98a4b));
    image->FillRoundedRect(4, 2, 120, 116, 24, engine::Color::FromRgb(0xf3e2c0));
    return engine::Sprite::FromPixelsPerUnit("Tile", std::move(image), 128.0f / 3.0f);
}

void Label(engine::GameObject& canvas, const char* name, const char* text, float y, float size,
           bool bold, engine::Color color) {
    engine::GameObject& obj = canvas.scene().CreateObject(name, &canvas);
    obj.SetLocalPosition({270.0f, y, 0.0f});
    auto& label = obj.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetSize({500.0f, size * 1.5f});
}

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene, engine::PictureGlyphs& glyphs) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::FromRgb(0x2f5d50));

    engine::GameObject& tile = scene.CreateObject("Tile");
    tile.SetPosition({0.0f, -0.6f, 0.0f});
    tile.AddComponent<engine::SpriteRenderer>().SetSprite(Tile());

    engine::GameObject& fruit = scene.CreateObject("Apple");
    fruit.SetPosition({0.0f, -0.55f, 0.0f});
    auto& picture = fruit.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(glyphs.GlyphSprite("\xF0\x9F\x8D\x8E", 2.2f));
    picture.SetSortingOrder(1);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    Label(canvas, "Title", "Orchard", 760.0f, 76.0f, true, engine::Color::White());
    Label(canvas, "Subtitle", "a fruit-merge puzzle", 680.0f, 28.0f, false,
          engine::Color::FromRgb(0xd8efe4));
    Label(canvas, "Note", "the game itself is on its way", 180.0f, 22.0f, false,
          engine::Color::FromRgb(0xa9cbbd));
}

}  // namespace app
