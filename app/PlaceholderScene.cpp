/*
 * Fills a scene with a camera, two stacked sprites, and a canvas of labels with one button. Build
 * creates the objects and wires them once; after that the only behaviour added here is
 * ClickReporter, which the button calls through its OnClick. The audio output is handed to the
 * button's source by address, so it has to outlive the source's use of it.
 */
#include "app/PlaceholderScene.h"

#include <cstdio>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

engine::Sprite Tile() {
    auto image = std::make_shared<engine::Image>(128, 128);
    // The darker shape covers rows 8 to 126 and the lighter one rows 2 to 118, so a strip of 8
    // rows stays visible as the tile's edge.
    image->FillRoundedRect(4, 8, 120, 118, 24, engine::Color::FromRgb(0xb98a4b));
    image->FillRoundedRect(4, 2, 120, 116, 24, engine::Color::FromRgb(0xf3e2c0));
    // 128 pixels at 128/3 per unit make the tile 3 units wide.
    return engine::Sprite::FromPixelsPerUnit("Tile", std::move(image), 128.0f / 3.0f);
}

engine::ui::Text& Label(engine::GameObject& parent, const char* name, const char* text, float y,
                        float size, bool bold, engine::Color color) {
    engine::GameObject& obj = parent.scene().CreateObject(name, &parent);
    // Labels are placed at x = 270, half of the 540-pixel screen, relative to their parent.
    obj.SetLocalPosition({270.0f, y, 0.0f});
    auto& label = obj.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetSize({500.0f, size * 1.5f});
    return label;
}

// Says on standard output that the button was clicked, at once (tests read it as it comes),
// and plays a click.
class ClickReporter : public engine::Component {
  public:
    ClickReporter(engine::ui::Button& button, engine::AudioSource& source)
        : source_(source),
          click_(engine::ClipSynth::Tone("click", 880.0f, 0.08f, engine::ClipSynth::Wave::Sine,
                                         {0.002f, 0.03f, 0.3f, 0.04f})) {
        // The delegate keeps this component's address, so the component must stay alive while the
        // button can still be clicked.
        button.OnClick += engine::Delegate<>::Of(this, &ClickReporter::Clicked);
    }

    void Clicked() {
        std::fputs("clicked\n", stdout);
        std::fflush(stdout);
        source_.PlayOneShot(click_.get());
    }

  private:
    engine::AudioSource& source_;
    // Owns the clip; PlayOneShot is given only the bare pointer.
    engine::AudioClipPtr click_;
};

}  // namespace

void PlaceholderScene::Build(engine::Scene& scene, engine::PictureGlyphs& glyphs,
                             engine::IAudioOutput& audio) {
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
    // Tile and apple overlap, so the higher order puts the apple on top.
    picture.SetSortingOrder(1);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    Label(canvas, "Title", "Orchard", 760.0f, 76.0f, true, engine::Color::White());
    Label(canvas, "Subtitle", "a fruit-merge puzzle", 680.0f, 28.0f, false,
          engine::Color::FromRgb(0xd8efe4));
    Label(canvas, "Note", "the game itself is on its way", 180.0f, 22.0f, false,
          engine::Color::FromRgb(0xa9cbbd));

    engine::GameObject& button = scene.CreateObject("Button", &canvas);
    button.SetLocalPosition({kButtonX, kButtonY, 0.0f});
    auto& face = button.AddComponent<engine::ui::Image>();
    face.SetSize({kButtonWidth, kButtonHeight});
    face.SetColor(engine::Color::FromRgb(0xf0b429));
    auto& click = button.AddComponent<engine::ui::Button>();
    auto& source = button.AddComponent<engine::AudioSource>();
    source.SetOutput(&audio);
    // Comes last because its constructor needs the button and the source to exist.
    button.AddComponent<ClickReporter>(click, source);
    engine::ui::Text& caption =
        Label(button, "Caption", "Tap me", 0.0f, 30.0f, true, engine::Color::FromRgb(0x2f3a2f));
    // Label put the caption at x = 270, which under the button would be 270 pixels off to the
    // right; zero centres it on the face.
    caption.gameObject().SetLocalPosition({0.0f, 0.0f, 0.0f});
    caption.SetSize({kButtonWidth, kButtonHeight});
}

}  // namespace app
