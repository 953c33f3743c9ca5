/*
 * Describes the game screen's objects as templates: named builders that, given a root object, add
 * its pictures, labels, buttons and animators. While building, they store pointers to those parts
 * in the fields of the game's own components, which is how GamePlayView, GoalItem, BoosterButton,
 * BoosterPopup and TutorialCanvas reach what they control. The builders hold the shared looks
 * themselves, so a template stays usable after the GameScreenTemplates that made it is gone.
 * GamePlayView's template carries the goal item and flying check templates inside it. Parts that
 * appear later are built in their hidden state here.
 */
#include "app/scene/GameScreenTemplates.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/scene/GameScreenLayout.h"
#include "app/scene/GameScreenLooks.h"
#include "app/scene/ShadowText.h"
#include "app/scene/TutorialLooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorPresets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/state/FruitKinds.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GoalItem.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/TutorialHand.h"

namespace app::scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Template;
using engine::TextAlignment;
using engine::Vector2;
using engine::Vector3;

const Color kCream = Color::FromRgb(0xfff1cf);
// Dark text for light backs. Where it is used, Label's dark shadow is swapped for a pale one,
// since a dark shadow would blur dark letters.
const Color kInk = Color::FromRgb(0x5b3414);

// The position is relative to the parent, so a part moves with the plate or panel it sits on.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 at = {}) {
    GameObject& obj = parent.scene().CreateObject(name, &parent);
    obj.SetLocalPosition(at);
    return obj;
}

// Taps are off unless asked for, so decoration does not take a tap meant for something else. It
// adds the image to the object it is given; the overload below makes a child for it first.
engine::ui::Image& Picture(GameObject& obj, const Sprite& sprite, Vector2 size,
                           bool takesTaps = false) {
    auto& image = obj.AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    image.SetSize(size);
    image.SetTakesTaps(takesTaps);
    return image;
}

// A picture at its own size on an object of its own.
engine::ui::Image& Picture(GameObject& parent, const std::string& name, const Sprite& sprite,
                           Vector3 at, bool takesTaps = false) {
    return Picture(Child(parent, name, at), sprite, sprite.Size(), takesTaps);
}

// Gives the text a dark shadow to the lower right (y runs up here, unlike in the pictures'
// pixels). The label is returned so a caller can replace the shadow afterwards.
ShadowText& Label(GameObject& obj, const std::string& text, float fontSize, bool bold, Color color,
                  Vector2 size, TextAlignment alignment = TextAlignment::MiddleCenter) {
    auto& label = obj.AddComponent<ShadowText>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(bold);
    label.SetColor(color);
    label.SetSize(size);
    label.SetAlignment(alignment);
    label.SetTakesTaps(false);
    label.SetShadowColor(Color::FromRgb(0x2a1608, 0.75f));
    label.SetShadowOffset({1.5f, -2.0f});
    return label;
}

ShadowText& Label(GameObject& parent, const std::string& name, Vector3 at, const std::string& text,
                  float fontSize, bool bold, Color color, Vector2 size,
                  TextAlignment alignment = TextAlignment::MiddleCenter) {
    return Label(Child(parent, name, at), text, fontSize, bold, color, size, alignment);
}

// A round button: its disc takes the taps, its icon sits on it.
engine::ui::Button& RoundButton(GameObject& parent, const std::string& name, Vector3 at,
                                const GameScreenLooks& looks, const Sprite& icon) {
    GameObject& obj = Child(parent, name, at);
    Picture(obj, looks.RoundButton(), looks.RoundButton().Size(), true);
    Picture(obj, "Icon", icon, {0.0f, 1.0f, 0.0f});
    return obj.AddComponent<engine::ui::Button>();
}

// Builds both looks of a booster button, an "Unlocked" and a "Locked" child, over one shared back.
// The type picks only the icon; no field set on the button records it, so the view tells its
// boosters apart by which of its own fields holds each button.
game::BoosterButton& BoosterButton(GameObject& parent, const std::string& name, Vector3 at,
                                   const GameScreenLooks& looks, game::BoosterType type,
                                   int openLevel) {
    GameObject& root = Child(parent, name, at);
    auto& button = root.AddComponent<game::BoosterButton>();
    button.Button = &root.AddComponent<engine::ui::Button>();
    // On the button's own object, above every graphic that takes its click.
    button._tutorialFocus = &root.AddComponent<engine::ui::TutorialHighlight>();
    // Present but disabled, so the button is not highlighted until something enables it.
    button._tutorialFocus->SetEnabled(false);
    // The one picture of this button that takes taps. The icon, price and lock parts lie over it
    // without catching them.
    button.BoosterBGImage =
        &Picture(Child(root, "Back"), looks.BoosterBack(), {kBoosterSize, kBoosterSize}, true);
    // These two colours stand for whether the booster can be afforded. Being locked by level is
    // shown by the "Locked" child instead.
    button._openColor = kAffordableColor;
    button._closeColor = kUnaffordableColor;
    button.OpenLevel = openLevel;

    GameObject& unlocked = Child(root, "Unlocked");
    auto& icon = Picture(Child(unlocked, "Icon", {0.0f, 7.0f, 0.0f}), looks.BoosterIcon(type),
                         {60.0f, 60.0f});
    // Fits the icon inside its 60 by 60 box without stretching one that is not square.
    icon.SetPreserveAspect(true);
    GameObject& plate = Child(unlocked, "Price", kPricePlateAt);
    button.PaymantBGImage = &Picture(plate, looks.PricePlate(), kPricePlateSize);
    Picture(plate, "Coin", looks.SmallCoin(), {-22.0f, 1.0f, 0.0f});
    auto& price =
        Label(plate, "PriceText", {10.0f, 1.0f, 0.0f}, "0", 17.0f, true, kInk, {44.0f, 24.0f});
    price.SetShadowColor(Color::White().WithAlpha(0.5f));
    price.SetShadowOffset({0.0f, -1.0f});
    button.PaymentText = &price;
    button.UnlockedObject = &unlocked;

    GameObject& locked = Child(root, "Locked");
    Picture(locked, "Shade", looks.LockShade(), {});
    Picture(locked, "Padlock", looks.Padlock(), {0.0f, 8.0f, 0.0f});
    GameObject& ribbon = Child(locked, "Ribbon", {0.0f, -34.0f, 0.0f});
    Picture(ribbon, looks.LockRibbon(), looks.LockRibbon().Size());
    // The ribbon is written from the same openLevel that goes into OpenLevel, so the two agree: 5
    // reads "Level 5".
    button.LockText =
        &Label(ribbon, "LockText", {0.0f, 2.0f, 0.0f}, "Level " + std::to_string(openLevel), 13.0f,
               true, Color::White(), {80.0f, 22.0f});
    button.LockObject = &locked;
    // The button starts with its unlocked look; the lock parts wait, fully built, to be switched
    // on.
    locked.SetActive(false);
    return button;
}

game::BoosterPopup& Popup(GameObject& parent, const GameScreenLooks& looks) {
    GameObject& root = Child(parent, "BoosterPopup", kBannerAt);
    auto& popup = root.AddComponent<game::BoosterPopup>();
    GameObject& panel = Child(root, "Popup");
    // Hidden by a zero scale, not by being switched off: the panel stays active, and _showScale,
    // set at the end, is the full size it has when open.
    panel.SetLocalScale(Vector3::Zero());
    popup.Popup = &panel;
    Picture(panel, "Back", looks.PopupBack(), {});
    Picture(panel, "IconDisc", looks.IconDisc(), {-196.0f, 2.0f, 0.0f});
    // The hammer's icon and caption are only a first picture. They give both images a valid sprite
    // before another is picked from the lists filled below.
    popup._boosterIconeImage =
        &Picture(Child(panel, "Icon", {-196.0f, 4.0f, 0.0f}),
                 looks.BoosterIcon(game::BoosterType::Hammer), {60.0f, 60.0f});
    popup._boosterIconeImage->SetPreserveAspect(true);
    popup._boosterTextImage =
        &Picture(Child(panel, "Caption", {36.0f, 2.0f, 0.0f}),
                 looks.BoosterCaption(game::BoosterType::Hammer), {340.0f, 96.0f});
    popup._boosterTextImage->SetPreserveAspect(true);
    GameObject& close = Child(panel, "Close", {234.0f, 34.0f, 0.0f});
    Picture(close, looks.CloseButton(), looks.CloseButton().Size(), true);
    popup._button = &close.AddComponent<engine::ui::Button>();
    // Each sprite's place in the lists is its booster's enum value, so the values have to be 0, 1
    // and 2. A further booster needs this count raised together with the three-element arrays in
    // GameScreenLooks.
    for (int i = 0; i < 3; ++i) {
        popup._boosterIconeSprites.push_back(looks.BoosterIcon(static_cast<game::BoosterType>(i)));
        popup._boosterTextSprites.push_back(
            looks.BoosterCaption(static_cast<game::BoosterType>(i)));
    }
    popup._showScale = Vector3::One();
    return popup;
}

// A fail panel over the top band, on a canvas of its own above the tutorial's overlay. Only
// its buttons take taps.
GameObject& FailPanel(GameObject& parent, const std::string& name, const Sprite& back,
                      const std::string& title, const std::string& subtitle) {
    GameObject& panel = Child(parent, name, kBannerAt);
    auto& canvas = panel.AddComponent<engine::ui::Canvas>();
    // This canvas sits inside the HUD's own canvas; the override lets it use kFailPanelOrder
    // instead of the order around it.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kFailPanelOrder);
    Picture(panel, back, back.Size());
    // The box is 250 wide and centred at x = -125, so it spans -250 to 0 and the left-aligned
    // title starts at -250. The subtitle uses the same span, which lines up their left edges.
    Label(panel, "Title", {-125.0f, 20.0f, 0.0f}, title, 27.0f, true, Color::White(),
          {250.0f, 36.0f}, TextAlignment::MiddleLeft);
    Label(panel, "Subtitle", {-125.0f, -16.0f, 0.0f}, subtitle, 16.0f, false, kCream,
          {250.0f, 24.0f}, TextAlignment::MiddleLeft);
    panel.SetActive(false);
    return panel;
}

// Fills two of the view's fields at once: the button through the reference to its pointer, and the
// object, to be shown or hidden, through the return value.
GameObject& RetryButton(GameObject& panel, const std::string& name, engine::ui::Button*& button,
                        const GameScreenLooks& looks) {
    GameObject& obj = Child(panel, name, {208.0f, 0.0f, 0.0f});
    Picture(obj, looks.RetryButton(), looks.RetryButton().Size(), true);
    Picture(obj, "Icon", looks.RestartIcon(), {0.0f, 11.0f, 0.0f});
    Label(obj, "Label", {0.0f, -17.0f, 0.0f}, "Retry", 16.0f, true, Color::White(), {90.0f, 22.0f});
    button = &obj.AddComponent<engine::ui::Button>();
    // Switched off on its own, apart from its panel. Activating the panel does not bring the
    // button up; both have to be made active.
    obj.SetActive(false);
    return obj;
}

// Gives the view's hint fields real animators on objects that are switched off. No picture or text
// is added to them, so they are there to be pointed at and draw nothing.
void Hints(GameObject& root, game::GamePlayView& view) {
    GameObject& hand = Child(root, "HandHint");
    view._handAnimator = &Child(hand, "Hand").AddComponent<engine::ui::Animator>();
    hand.SetActive(false);
    // Addresses of the view's fields in number order, so the loop fills _textAnimator1 at i = 0
    // and _textAnimator5 at i = 4, matching the names "TextHint 1" to "TextHint 5".
    engine::ui::Animator** texts[] = {&view._textAnimator1, &view._textAnimator2,
                                      &view._textAnimator3, &view._textAnimator4,
                                      &view._textAnimator5};
    for (int i = 0; i < 5; ++i) {
        GameObject& hint = Child(root, "TextHint " + std::to_string(i + 1));
        *texts[i] = &hint.AddComponent<engine::ui::Animator>();
        hint.SetActive(false);
    }
}

}  // namespace

GameScreenTemplates::GameScreenTemplates(std::shared_ptr<const GameScreenLooks> looks,
                                         std::shared_ptr<const TutorialLooks> tutorial)
    : looks_(std::move(looks)), tutorial_(std::move(tutorial)) {
    // Tests the members, not the parameters, which the moves above have already emptied. Throwing
    // here stops a null from reaching a builder, which would dereference it much later.
    if (!looks_ || !tutorial_) {
        throw std::invalid_argument("GameScreenTemplates: no looks");
    }
}

Template GameScreenTemplates::GoalItem() const {
    return {"GoalItem", [looks = looks_](GameObject& root) {
                Picture(root, looks->GoalTile(), kGoalTileSize);
                auto& item = root.AddComponent<game::GoalItem>();
                item.animator = &root.AddComponent<engine::ui::Animator>();
                engine::ui::AnimatorPresets::Pulse(*item.animator);
                // Starts as fruit kind 0, a stand-by picture until the item is given its goal; the
                // lists below hold the ones to choose from.
                item._image = &Picture(Child(root, "Picture", {0.0f, 2.0f, 0.0f}),
                                       looks->GoalFruit(0), {kGoalPictureSize, kGoalPictureSize});
                GameObject& count = Child(root, "Count", kGoalCountAt);
                Picture(count, looks->CountBadge(), kGoalCountSize);
                // The number shares the badge's object and size, so it stays centred on it.
                item._text = &Label(count, "0", 15.0f, true, Color::White(), kGoalCountSize);
                GameObject& check = Child(root, "Check", kGoalCheckAt);
                Picture(check, looks->Check(), {kGoalCheckSize, kGoalCheckSize});
                check.SetActive(false);
                item._checkObject = &check;
                // Both lists are filled in order from zero, so a fruit kind or a blocker code is
                // itself the index of its sprite. Skipping an entry would shift the ones after it.
                for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
                    item._fruitSprites.push_back(looks->GoalFruit(kind));
                }
                for (int code = 0; code < GameScreenLooks::kBlockerKindCount; ++code) {
                    item._blockerSprites.push_back(looks->GoalBlocker(code));
                }
            }};
}

Template GameScreenTemplates::GoalCheck() const {
    return {"GoalCheck", [looks = looks_](GameObject& root) {
                Picture(root, looks->Check(), {kFlyingCheckSize, kFlyingCheckSize});
                // A copy starts switched off, so whoever makes one has to place it and make it
                // active before it shows.
                root.SetActive(false);
            }};
}

// The goal and check templates are made once, when this method is called, and captured by the
// builder; each view built from it gets its own copies of them.
Template GameScreenTemplates::GamePlayView() const {
    return {
        "GamePlayView", [looks = looks_, goal = GoalItem(), check = GoalCheck()](GameObject& root) {
            const GameScreenLooks& l = *looks;
            auto& canvas = root.AddComponent<engine::ui::Canvas>();
            canvas.SetSortingOrder(kHudOrder);
            auto& view = root.AddComponent<game::GamePlayView>();
            view.GoalItemPrefab = goal;
            view._goalCheckObj = check;
            view._goalCheckStart = kGoalCheckStart;

            // The canvas's origin is the screen's bottom left corner and pictures are placed by
            // their centre, so a bar 120 high would sit at y = 60.
            Picture(root, "BoosterBar", l.BoosterBar(),
                    {kScreenWidth * 0.5f, kBoosterBarHeight * 0.5f, 0.0f});

            // Moves, left.
            GameObject& moves = Child(root, "Moves", kMovesPlateAt);
            Picture(moves, l.MovesPlate(), kMovesPlateSize);
            // The layout gives positions on the screen, while a child's is relative to its parent,
            // hence the subtraction: a caption at y = 700 on a plate at y = 680 gets 20. The same
            // is done for the other parts of the plates.
            Label(moves, "Caption", kMovesCaptionAt - kMovesPlateAt, "MOVES", 15.0f, true, kCream,
                  {96.0f, 20.0f});
            // The count has an object of its own so that the pulse plays on the number and leaves
            // the plate and its caption still.
            GameObject& moveText = Child(moves, "MoveCount", kMovesTextAt - kMovesPlateAt);
            view.MoveCountText = &Label(moveText, "0", 44.0f, true, Color::White(), {96.0f, 56.0f});
            view.MoveCountTextAnimator = &moveText.AddComponent<engine::ui::Animator>();
            engine::ui::AnimatorPresets::Pulse(*view.MoveCountTextAnimator);

            // The goals, in the middle; the tutorial highlights the plate with its row.
            GameObject& goals = Child(root, "Goals", kGoalPlateAt);
            Picture(goals, l.GoalPlate(), kGoalPlateSize);
            view._goaltutorialFocus = &goals.AddComponent<engine::ui::TutorialHighlight>();
            view._goaltutorialFocus->SetEnabled(false);
            Label(goals, "Caption", kGoalCaptionAt - kGoalPlateAt, "GOALS", 15.0f, true, kCream,
                  {200.0f, 20.0f});
            // Left empty here: the layout group spaces out whatever goal items are put under it,
            // so their number need not be known.
            GameObject& row = Child(goals, "HorizontalLG", kGoalRowAt - kGoalPlateAt);
            row.AddComponent<engine::ui::HorizontalLayoutGroup>().SetSpacing(kGoalSpacing);
            view.HorizontalLG = &row;

            // Coins, settings and restart, right.
            Picture(root, "CoinPill", l.CoinPill(), kCoinPillAt);
            // The view keeps the coin's object, not its image, so the object is taken from the
            // image just added.
            view._coinIconObj = &Picture(root, "CoinIcon", l.Coin(), kCoinIconAt).gameObject();
            GameObject& coinText = Child(root, "CoinText", kCoinTextAt);
            view._coinText = &Label(coinText, "0", 21.0f, true, Color::White(), {64.0f, 30.0f});
            view._coinTextObj = &coinText;
            view._settingsButton =
                &RoundButton(root, "SettingsButton", kSettingsButtonAt, l, l.SettingsIcon());
            view._restartButton =
                &RoundButton(root, "RestartButton", kRestartButtonAt, l, l.RestartIcon());

            view._hammerButton = &BoosterButton(root, "HammerButton", kHammerButtonAt, l,
                                                game::BoosterType::Hammer, kHammerOpenLevel);
            view._swapFruitButton =
                &BoosterButton(root, "SwapFruitButton", kSwapFruitButtonAt, l,
                               game::BoosterType::SwapFruit, kSwapFruitOpenLevel);
            view._sortButton = &BoosterButton(root, "SortButton", kSortButtonAt, l,
                                              game::BoosterType::Sort, kSortOpenLevel);
            Hints(root, view);

            view._boosterPopup = &Popup(root, l);

            // Comes back already switched off. The offer and the retry button are added to it in
            // that state, and each has a switch of its own besides the panel's.
            GameObject& outOfMoves = FailPanel(root, "OutOfMoves", l.OutOfMovesBack(),
                                               "Out of moves!", "Buy 5 more, or try again.");
            view._outOfMovesObj = &outOfMoves;
            GameObject& offer = Child(outOfMoves, "BuyMoveCount", {88.0f, 0.0f, 0.0f});
            Picture(offer, l.OfferButton(), l.OfferButton().Size(), true);
            // The count of five is written here and in the panel's subtitle, and the view gets a
            // pointer to neither. Another number of moves means changing both strings; the price
            // below does have a field in the view.
            Label(offer, "Label", {0.0f, 13.0f, 0.0f}, "+5 Moves", 19.0f, true, Color::White(),
                  {124.0f, 24.0f});
            Picture(offer, "Coin", l.SmallCoin(), {-22.0f, -14.0f, 0.0f});
            view._buyMoveCountText = &Label(offer, "Price", {12.0f, -14.0f, 0.0f}, "100", 18.0f,
                                            true, Color::White(), {50.0f, 24.0f});
            view._buyMoveCountButton = &offer.AddComponent<engine::ui::Button>();
            view._buyMoveCountObj = &offer;
            offer.SetActive(false);
            view._moveCountRestartObj =
                &RetryButton(outOfMoves, "MoveCountRestart", view._moveCountRestartButton, l);

            // Has no offer to buy moves, only the retry button, which goes into its own pair of
            // fields so the two panels' buttons are handled separately.
            GameObject& noMerge = FailPanel(root, "NoPossibleMove", l.NoMergeBack(),
                                            "No more merges!", "No group is left to merge.");
            view._noPossibleMoveObj = &noMerge;
            view._noMergeRestartObj =
                &RetryButton(noMerge, "NoMergeRestart", view._noMergeRestartButton, l);
        }};
}

Template GameScreenTemplates::TutorialCanvas() const {
    return {"TutorialCanvas", [tutorial = tutorial_](GameObject& root) {
                const TutorialLooks& t = *tutorial;
                root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kTutorialOrder);
                auto& canvas = root.AddComponent<game::TutorialCanvas>();
                // Placed at the screen's centre because pictures are placed by their centre; at
                // the canvas's origin a dim of screen size would cover only a quarter of the
                // screen.
                GameObject& fade = Child(root, "Fade", kScreenCentre);
                canvas.FadeImage = &fade.AddComponent<engine::ui::Image>();
                canvas.FadeImage->SetSize({kScreenWidth, kScreenHeight});
                // The dim's full strength has to be set here, because the canvas reads this alpha
                // when GameScreenScene first brings it up, before switching it off.
                canvas.FadeImage->SetColor(kTutorialDimColor);
                // The dim only darkens: a tap passes through it to whatever the step asks the
                // player to touch.
                canvas.FadeImage->SetTakesTaps(false);

                // The animator fields, the object names and the looks' icons and texts share one
                // index: i = 3 is _Level4Animator, "Level4", PanelIcon(3) and PanelText(3). A new
                // panel goes into each at the same place. Were kPanelCount raised without new
                // entries here, the arrays would end in null pointers, which the loop
                // dereferences.
                engine::ui::Animator** panels[TutorialLooks::kPanelCount] = {
                    &canvas._Level1_1Animator, &canvas._Level1_2Animator, &canvas._Level2Animator,
                    &canvas._Level4Animator,   &canvas._Level5Animator,   &canvas._Level8Animator,
                    &canvas._Level12Animator,  &canvas._Level15Animator};
                const char* names[TutorialLooks::kPanelCount] = {"Level1_1", "Level1_2", "Level2",
                                                                 "Level4",   "Level5",   "Level8",
                                                                 "Level12",  "Level15"};
                for (int i = 0; i < TutorialLooks::kPanelCount; ++i) {
                    // The panels share one position and would cover each other, so one is meant to
                    // show at a time. They are not switched off here; showing and closing is left
                    // to their animators.
                    GameObject& panel = Child(root, names[i], kBannerAt);
                    auto& animator = panel.AddComponent<engine::ui::Animator>();
                    engine::ui::AnimatorPresets::Closable(animator);
                    *panels[i] = &animator;
                    Picture(panel, t.PanelBack(), t.PanelBack().Size());
                    auto& icon = Picture(Child(panel, "Icon", {-212.0f, 2.0f, 0.0f}),
                                         t.PanelIcon(i), {62.0f, 62.0f});
                    icon.SetPreserveAspect(true);
                    // The box spans -152 to 252, which leaves 29 units between the text and the
                    // icon, whose right edge is at -181.
                    auto& text =
                        Label(panel, "Text", {50.0f, 0.0f, 0.0f}, TutorialLooks::PanelText(i),
                              19.0f, true, kInk, {404.0f, 96.0f}, TextAlignment::MiddleLeft);
                    text.SetShadowColor(Color::White().WithAlpha(0.6f));
                    text.SetShadowOffset({0.0f, -1.0f});
                }

                GameObject& hand = Child(root, "TutorialHand", kScreenCentre);
                canvas._tutorialHand = &hand.AddComponent<game::TutorialHand>();
                auto& animator = hand.AddComponent<engine::ui::Animator>();
                TutorialLooks::HandAnimator(animator);
                canvas._tutorialHand->_animator = &animator;
                const Vector2 tip = t.HandTip();
                // Shifts the picture by the fingertip's offset so that the tip lies on the hand's
                // own origin: a tip at (10, 20) puts the picture at (-10, -20). Moving the hand to
                // a point then puts the fingertip there, and the animator, on the same object,
                // works about the tip.
                Picture(hand, "Picture", t.Hand(), {-tip.x, -tip.y, 0.0f});
            }};
}

}  // namespace app::scene
