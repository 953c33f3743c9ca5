/*
 * Builds the object trees of the home panel, the settings menu and the win menu out of ready-made
 * sprites and layout constants. Each public method returns a template whose builder receives an
 * empty root. The builder first puts a canvas and a view component on that root, then hangs
 * pictures, captions and buttons below it and stores pointers to the changing ones in the view's
 * fields. The small helpers at the top make one object each, or a picture with its caption, and
 * hand back the component the caller needs next. Nothing is kept here between builds but the
 * shared looks.
 */
#include "app/scene/MenuTemplates.h"

#include <string>
#include <utility>

#include "app/scene/MenuLayout.h"
#include "app/scene/MenuLooks.h"
#include "app/scene/SettingsPanelFit.h"
#include "app/scene/ShadowText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/HomePanelView.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsMenuView.h"
#include "game/ui/WinMenuView.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::TextAlignment;
using engine::Vector2;
using engine::Vector3;

// The ink colours are for words on light plates and panels; captions on coloured faces keep the
// white of Style's default.
const Color kInk = Color::FromRgb(0x5d3d24);
const Color kInkSoft = Color::FromRgb(0x9b7b55);

// The position is local to the parent, so objects hung on a panel or a button move with it.
GameObject& Child(GameObject& parent, std::string name, Vector3 at) {
    GameObject& obj = parent.scene().CreateObject(std::move(name), &parent);
    obj.SetLocalPosition(at);
    return obj;
}

// A picture shown one picture pixel to one canvas unit.
engine::ui::Image& Picture(GameObject& parent, std::string name, const Sprite& sprite, Vector3 at) {
    auto& image = Child(parent, std::move(name), at).AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    // The size comes from the sprite's picture, so the sprite must already hold one: the pointer
    // is followed without a check.
    const auto& picture = *sprite.Picture();
    image.SetSize({static_cast<float>(picture.Width()), static_cast<float>(picture.Height())});
    return image;
}

// Defaults suit a white, bold, centred caption with a soft dark shadow. Callers name just the
// fields that differ, in the order declared here, as designated initializers demand.
struct Style {
    float size = 32.0f;
    bool bold = true;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color shadow = Color::Black().WithAlpha(0.35f);
};

// The box is centred on `at`, so for left-aligned text the words start half the box's width left
// of that point. Callers add this half when they want a given left edge.
ShadowText& Label(GameObject& parent, std::string name, std::string text, Vector3 at, Vector2 box,
                  const Style& style) {
    auto& label = Child(parent, std::move(name), at).AddComponent<ShadowText>();
    label.SetText(std::move(text));
    label.SetFontSize(style.size);
    label.SetBold(style.bold);
    label.SetColor(style.color);
    label.SetAlignment(style.alignment);
    label.SetShadowColor(style.shadow);
    label.SetSize(box);
    // Words take no taps: a tap on a caption is one on what lies under it.
    label.SetTakesTaps(false);
    return label;
}

// The view's root: its own canvas in its own layer.
template <class View>
View& Root(GameObject& root, int order) {
    // The sorting override gives this canvas its own order instead of its parent's, which is what
    // keeps the menus in separate layers even though they may share one menu root.
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpace);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
    return root.AddComponent<View>();
}

// A full-screen graphic that takes the taps around a menu's buttons.
engine::ui::Image& Backdrop(GameObject& root, std::string name) {
    // No sprite is set, just a size covering the whole menu area; the caller gives the colour.
    auto& image = Child(root, std::move(name), {kMenuCentreX, kMenuHeight * 0.5f, 0.0f})
                      .AddComponent<engine::ui::Image>();
    image.SetSize({kMenuWidth, kMenuHeight});
    return image;
}

// The button component sits on the face's own object and the caption is a child of it. Since
// labels take no taps, a tap on the word still reaches the button.
engine::ui::Button& GreenButton(GameObject& parent, std::string name, const std::string& caption,
                                Vector3 at, const MenuLooks& looks) {
    engine::ui::Image& face = Picture(parent, std::move(name), looks.GreenButton(), at);
    Label(face.gameObject(), "Caption", caption, {0.0f, 8.0f, 0.0f}, {280.0f, 80.0f},
          {.size = 50.0f, .shadow = Color::FromRgb(0x1d5e1d, 0.8f)});
    return face.gameObject().AddComponent<engine::ui::Button>();
}

// A titled ribbon over the top edge of something.
ShadowText& Ribbon(GameObject& parent, const std::string& title, Vector3 at, const Sprite& ribbon,
                   float size) {
    engine::ui::Image& image = Picture(parent, "Ribbon", ribbon, at);
    // Returns the title's label rather than the ribbon's picture, so a caller wanting the ribbon
    // itself takes the label's parent. The box leaves 30 units free at each end of the ribbon, and
    // its height follows the font: size 40 gives 56.
    return Label(image.gameObject(), "Title", title, {0.0f, 6.0f, 0.0f},
                 {static_cast<float>(ribbon.Picture()->Width()) - 60.0f, size * 1.4f},
                 {.size = size, .shadow = Color::FromRgb(0x7a1e12, 0.9f)});
}

void BuildHomePanel(GameObject& root, const MenuLooks& looks) {
    auto& view = Root<game::HomePanelView>(root, kHomeMenuOrder);
    Picture(root, "Background", looks.HomeBackground(), {kMenuCentreX, kMenuHeight * 0.5f, 0.0f});

    // The level just finished: the bar that fills towards the next one, and its node.
    GameObject& previous = Child(root, "FirstLevelObject", Vector3::Zero());
    // The track, the bar and the finished level's node all hang on this one object, so the view
    // can move or hide them together.
    view.FirstLevelObject = &previous;
    const float barY = (kRoadY[0] + kRoadY[1]) * 0.5f;
    Picture(previous, "FillTrack", looks.FillTrack(), {kMenuCentreX, barY, 0.0f});
    engine::ui::Image& bar =
        Picture(previous, "FillStick", looks.FillBar(), {kMenuCentreX, barY, 0.0f});
    // The bar fills along its height from its start end, which lets the view show progress through
    // the fill amount without resizing the picture.
    bar.SetFillMethod(engine::ui::FillMethod::Vertical);
    bar.SetFillOrigin(engine::ui::FillOrigin::Start);
    view.FillStickImage = &bar;

    for (int i = 0; i < kRoadLabels; ++i) {
        using Node = MenuLooks::Node;
        // Index 0 is the finished level, 1 the one to play and the rest lie ahead. The road's
        // position and scale tables are read by the same index, so both need at least kRoadLabels
        // entries.
        const Node node = i == 0 ? Node::Done : i == 1 ? Node::Current : Node::Ahead;
        GameObject& parent = i == 0 ? previous : root;
        engine::ui::Image& disc = Picture(parent, "Level " + std::to_string(i),
                                          looks.RoadNode(node), {kMenuCentreX, kRoadY[i], 0.0f});
        // The scale is set on the disc's object, so its number and tick, being children, shrink or
        // grow with it.
        disc.gameObject().SetLocalScale({kRoadScale[i], kRoadScale[i], 1.0f});
        const Style style =
            node == Node::Ahead
                ? Style{.size = 32.0f, .color = kInk, .shadow = Color::White().WithAlpha(0.7f)}
            : node == Node::Current
                ? Style{.size = 44.0f, .shadow = Color::FromRgb(0x9a5a00, 0.85f)}
                : Style{.size = 32.0f, .shadow = Color::FromRgb(0x1f5e1c, 0.85f)};
        // Labels are pushed in road order, so LevelTexts[i] is the number on node i. Changing the
        // loop's order would put numbers on the wrong nodes.
        view.LevelTexts.push_back(&Label(disc.gameObject(), "Number", i == 0 ? "0" : "",
                                         {0.0f, 1.0f, 0.0f}, {110.0f, 60.0f}, style));
        // The tick lies on the disc's lower right rim: 0.72 of the radius both ways is about 1.02
        // radii from the centre.
        if (node == Node::Done) {
            Picture(disc.gameObject(), "Done", looks.DoneMark(),
                    {kDoneNodeRadius * 0.72f, -kDoneNodeRadius * 0.72f, 0.0f});
        }
    }

    // The title starts empty and is reached through LevelText.
    view.LevelText = &Ribbon(root, "", kHomeTitleAt, looks.TitleRibbon(true), 52.0f);

    engine::ui::Image& coins = Picture(root, "Coins", looks.CoinPill(), kCoinPillAt);
    // A box 110 wide centred at 20 starts at -35, so the left-aligned balance begins there
    // whatever its number of digits.
    view.CoinText =
        &Label(coins.gameObject(), "CoinText", "0", {20.0f, 2.0f, 0.0f}, {110.0f, 44.0f},
               {.size = 30.0f, .alignment = TextAlignment::MiddleLeft});

    engine::ui::Image& settings =
        Picture(root, "SettingsButton", looks.SettingsButton(), kHomeSettingsAt);
    view.SettingsButton = &settings.gameObject().AddComponent<engine::ui::Button>();

    view.PlayButton = &GreenButton(root, "PlayButton", "Play", kPlayButtonAt, looks);
}

// Builds one switch row. It is created at zero because the layout group on `rows` places its
// children.
game::SettingsButton& SettingsRow(GameObject& rows, std::string name, const std::string& caption,
                                  const Sprite& badge, const MenuLooks& looks) {
    engine::ui::Image& plate = Picture(rows, std::move(name), looks.RowPlate(), Vector3::Zero());
    GameObject& row = plate.gameObject();
    Picture(row, "Badge", badge, {-kSettingsRowSize.x * 0.5f + 46.0f, 2.0f, 0.0f});
    // The 75 is half the caption's box of 150, so the words begin 88 units from the row's left
    // edge, clear of the badge centred at 46.
    Label(row, "Caption", caption, {-kSettingsRowSize.x * 0.5f + 88.0f + 75.0f, 2.0f, 0.0f},
          {150.0f, 50.0f},
          {.size = 30.0f,
           .color = kInk,
           .alignment = TextAlignment::MiddleLeft,
           .shadow = Color::White().WithAlpha(0.6f)});
    // The whole row is the switch's button: a tap anywhere on it flips it.
    auto& button = row.AddComponent<game::SettingsButton>();
    button.button = &row.AddComponent<engine::ui::Button>();
    button.image = &Picture(row, "Switch", looks.Switch(true),
                            {kSettingsRowSize.x * 0.5f - 74.0f, 2.0f, 0.0f});
    // Both pictures are handed over so that the component can swap them; the row is built showing
    // the on state.
    button.on = looks.Switch(true);
    button.off = looks.Switch(false);
    return button;
}

void BuildSettingsMenu(GameObject& root, const MenuLooks& looks) {
    auto& view = Root<game::SettingsMenuView>(root, kSettingsMenuOrder);
    Backdrop(root, "Dim").SetColor(kDimColor);

    // The fit places the title, the close button and the version around the rows shown.
    engine::ui::Image& panel =
        Picture(root, "Panel", looks.SettingsPanel(kSettingsRowCount), kSettingsPanelAt);
    ShadowText& title =
        Ribbon(panel.gameObject(), "Settings", Vector3::Zero(), looks.TitleRibbon(false), 40.0f);
    engine::ui::Image& close =
        Picture(panel.gameObject(), "Close", looks.CloseButton(), Vector3::Zero());
    view.SettingsCloseButton = &close.gameObject().AddComponent<engine::ui::Button>();

    // The rows hang on the root, not on the panel, so their position is in the root's space while
    // the ribbon's and the close button's are relative to the panel.
    GameObject& rows = Child(root, "Rows", kSettingsRowsAt);
    rows.AddComponent<engine::ui::VerticalLayoutGroup>().SetSpacing(kSettingsRowSpacing);
    view.SoundButton = &SettingsRow(rows, "SoundButton", "Sound", looks.SoundBadge(), looks);
    view.HapticButton = &SettingsRow(rows, "HapticButton", "Vibration", looks.HapticBadge(), looks);

    view.versionText =
        &Label(root, "Version", "v", Vector3::Zero(), {300.0f, 30.0f},
               {.size = 20.0f, .bold = false, .color = kInkSoft, .shadow = Color::Clear()});

    auto& fit = root.AddComponent<SettingsPanelFit>();
    fit.panel = &panel;
    fit.rows = &rows;
    // Ribbon returned the title's label, so its parent is the ribbon picture that has to be moved.
    fit.ribbon = title.gameObject().Parent();
    fit.close = &close.gameObject();
    fit.version = &view.versionText->gameObject();
    // Pictures are pushed from one row upwards, so the panel for n rows is at index n - 1.
    for (int n = 1; n <= kSettingsRowCount; ++n) {
        fit.pictures.push_back(looks.SettingsPanel(n));
    }
    // Must come last: the parts made at zero above have no real place until the fit runs, and it
    // needs its fields and pictures filled.
    fit.Fit();
}

void BuildWinMenu(GameObject& root, const MenuLooks& looks) {
    auto& view = Root<game::WinMenuView>(root, kWinMenuOrder);
    Backdrop(root, "Dim").SetColor(kDimColor);

    Picture(root, "Trophy", looks.TrophyBurst(), kTrophyAt);
    // The side's sign mirrors the pair: the left star is at x -140 turned by 14 degrees, the right
    // one at 140 turned by -14, both 40 below the trophy's centre.
    for (const float side : {-1.0f, 1.0f}) {
        engine::ui::Image& star = Picture(root, side < 0 ? "StarLeft" : "StarRight", looks.Star(),
                                          kTrophyAt + Vector3(side * 140.0f, -40.0f, 0.0f));
        star.gameObject().SetLocalScale({0.8f, 0.8f, 1.0f});
        star.gameObject().SetLocalRotation(side * -14.0f);
    }

    engine::ui::Image& panel = Picture(root, "Panel", looks.WinPanel(), kWinPanelAt);
    // Half the panel's height, as children are placed from its centre. `top - 96` is 96 below the
    // upper edge, and `-top + 90` is 90 above the lower one.
    const float top = kWinPanelSize.y * 0.5f;
    Ribbon(panel.gameObject(), "Level Complete", {0.0f, top - 2.0f, 0.0f}, looks.TitleRibbon(true),
           38.0f);
    Label(panel.gameObject(), "Reward", "Reward", {0.0f, top - 96.0f, 0.0f}, {300.0f, 40.0f},
          {.size = 28.0f, .color = kInkSoft, .shadow = Color::Clear()});
    Picture(panel.gameObject(), "Coin", looks.Coin(), {-70.0f, top - 160.0f, 0.0f});
    // The box starts at 50 - 80 = -30, which is 40 right of the coin's centre, so the amount grows
    // away from the coin.
    view._coinText =
        &Label(panel.gameObject(), "CoinText", "0", {50.0f, top - 158.0f, 0.0f}, {160.0f, 70.0f},
               {.size = 60.0f,
                .color = kInk,
                .alignment = TextAlignment::MiddleLeft,
                .shadow = Color::White().WithAlpha(0.7f)});

    view._nextLevelButton = &GreenButton(panel.gameObject(), "NextLevelButton", "Next",
                                         {0.0f, -top + 90.0f, 0.0f}, looks);
}

}  // namespace

// The looks must not be null, as Looks() and the builders follow the pointer unchecked.
MenuTemplates::MenuTemplates(std::shared_ptr<const MenuLooks> looks) : looks_(std::move(looks)) {}

engine::Template MenuTemplates::HomePanel() const {
    // The builder holds its own shared pointer rather than `this`, so a template can still be
    // instantiated after this MenuTemplates is gone.
    return {"HomePanel", [looks = looks_](GameObject& root) {
                BuildHomePanel(root, *looks);
            }};
}

engine::Template MenuTemplates::SettingsMenu() const {
    return {"SettingsMenu", [looks = looks_](GameObject& root) {
                BuildSettingsMenu(root, *looks);
            }};
}

engine::Template MenuTemplates::WinMenu() const {
    return {"WinMenu", [looks = looks_](GameObject& root) {
                BuildWinMenu(root, *looks);
            }};
}

}  // namespace app::scene
