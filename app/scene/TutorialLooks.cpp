/*
 * Draws the tutorial's pictures once, in the constructor, and keeps them as sprites that the
 * getters hand out by reference. The hand is a scaled emoji whose fingertip offset is worked out
 * from the glyph's proportions, and the panel back is painted in layers from the shadow up. Panel
 * texts and the hand's animator states are static, so they need no instance.
 */
#include "app/scene/TutorialLooks.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "app/scene/GameScreenLayout.h"
#include "app/scene/GameScreenLooks.h"
#include "app/scene/GameScreenPictures.h"
#include "app/scene/PictureDrawing.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/HoldClip.h"
#include "engine/ui/PulseClip.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Sprite;
using engine::Vector2;
using D = PictureDrawing;
using P = GameScreenPictures;

constexpr float kHandHeight = 64.0f;
// Where the finger's tip is in the hand's glyph, as shares of its size from the top left.
constexpr Vector2 kTipInGlyph{0.03f, 0.45f};

// Paper in a green frame, a little like the board's tiles.
Image PanelBackPicture() {
    const float w = kBannerSize.x;
    // The body is 4 pixels shorter than the image, which leaves room for the same shape drawn 4
    // lower as its shadow.
    const float h = kBannerSize.y - 4.0f;
    Image image(static_cast<int>(kBannerSize.x), static_cast<int>(kBannerSize.y));
    image.FillRoundedRect(0.0f, 4.0f, w, h, 22.0f, Color::Black().WithAlpha(0.4f));
    image.FillRoundedRect(0.0f, 0.0f, w, h, 22.0f, Color::FromRgb(0x2f7a45));
    // Each inset takes the same amount off the corner radius (22 - 3.5 = 18.5, then 22 - 7.5 =
    // 14.5), which keeps the nested corners concentric.
    D::FillRoundedGradient(image, 3.5f, 3.5f, w - 7.0f, h - 7.0f, 18.5f, Color::FromRgb(0xfffcf1),
                           Color::FromRgb(0xf6e6c2));
    D::FillRoundedFrame(image, 7.5f, 7.5f, w - 15.0f, h - 15.0f, 14.5f, 1.5f,
                        Color::FromRgb(0x7fc48f, 0.8f));
    // The disc the panel's picture sits on.
    const Vector2 disc{58.0f, h * 0.5f};
    image.FillCircle(disc.x, disc.y, 42.0f, Color::FromRgb(0x2f7a45));
    D::FillRadial(image, disc - Vector2(0.0f, 8.0f), 39.0f, Color::FromRgb(0xd9f7c8),
                  Color::FromRgb(0x8fd18a));
    return image;
}

}  // namespace

TutorialLooks::TutorialLooks(engine::PictureGlyphs& glyphs, const GameScreenLooks& screen) {
    const std::shared_ptr<const Image> hand = glyphs.Picture("👈");
    const Image picture = P::GlyphPicture(*hand, kHandHeight);
    const float glyphWidth =
        kHandHeight * static_cast<float>(hand->Width()) / static_cast<float>(hand->Height());
    // The shares count from the top left with y down, the result from the centre with y up. A
    // square glyph gives x = 64 * (0.03 - 0.5) = -30.08 and y = 1 + 64 * 0.05 = 4.2.
    handTip_ = {glyphWidth * (kTipInGlyph.x - 0.5f), 1.0f + kHandHeight * (0.5f - kTipInGlyph.y)};
    hand_ = P::PixelSprite("Hand", picture);
    panelBack_ = P::PixelSprite("Tutorial panel", PanelBackPicture());

    // The order must match the texts in PanelText. The null entry, panel 5, takes the swap
    // booster's own icon from the game screen instead of a glyph.
    const char* glyphOf[kPanelCount] = {"👆", "🧺", "📦", "🧊", "🔨", nullptr, "🪄", "⛓️"};
    for (int i = 0; i < kPanelCount; ++i) {
        icons_[i] = glyphOf[i] != nullptr
                        ? P::PixelSprite(std::string("Tutorial icon ") + std::to_string(i),
                                         P::GlyphPicture(*glyphs.Picture(glyphOf[i]), 56.0f))
                        : screen.BoosterIcon(game::BoosterType::SwapFruit);
    }
}

const Sprite& TutorialLooks::PanelIcon(int panel) const {
    // A negative panel turns into a huge index, so at() throws for it just as for one past the
    // end.
    return icons_.at(static_cast<std::size_t>(panel));
}

const char* TutorialLooks::PanelText(int panel) {
    static const char* const kTexts[kPanelCount] = {
        "Tap a group of matching fruit\nto merge them into a bigger one!",
        "Top-grade fruit go into the baskets.\nFull baskets count for your goals!",
        "Crates block the board! Merge fruit\nnext to a crate to break it open.",
        "Ice holds fruit in place. Merge\nbeside the ice until it cracks!",
        "Meet the Hammer! Tap its button,\nthen smash a blocker with it.",
        "Swap Fruit turns every fruit of the\nkind you tap into one your goals need.",
        "Stuck? Sort lines every fruit up\nby kind and grade for you.",
        "Chains lock fruit down! Merge next\nto a chain to snap its links.",
    };
    // A plain array has no bounds check of its own, so this gives the texts the same exception as
    // the icons.
    if (panel < 0 || panel >= kPanelCount) {
        throw std::out_of_range("TutorialLooks: no panel " + std::to_string(panel));
    }
    return kTexts[panel];
}

void TutorialLooks::HandAnimator(engine::ui::Animator& animator) {
    animator.AddState("Idle", std::make_unique<engine::ui::HoldClip>());
    animator.AddState("Tap", std::make_unique<engine::ui::PulseClip>(0.6f, 0.8f, true));
    animator.AddState("Open", std::make_unique<engine::ui::PulseClip>(1.2f, 1.15f, true));
    for (const char* name : {"Tap", "Open", "Idle"}) {
        animator.AddTransition(name, name);
    }
}

}  // namespace app::scene
