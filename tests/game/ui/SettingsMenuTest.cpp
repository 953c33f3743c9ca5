/*
 * Opens the settings menu in a MenuWorld, mostly taps it as a player would, and checks what is
 * stored, what is drawn and which menu events go out. The stored Sound and Haptic values decide
 * what the switches show, while the view data handed to Open has no say. A test therefore sets the
 * settings or the model first, opens the menu, and only then takes the view from the presenter.
 */
#include "game/ui/SettingsMenuPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsMenuViewData.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::MenuNames;
using testsupport::MenuWorld;

// Leaves the other options at their defaults, so a world made from it differs only in whether its
// device can vibrate.
MenuWorld::Options Vibrating(bool canVibrate) {
    MenuWorld::Options options;
    options.canVibrate = canVibrate;
    return options;
}

// Takes both values from the model at the moment of the call, sound first and haptic second, so a
// reopened menu gets current data after a switch was flipped.
std::shared_ptr<game::SettingsMenuViewData> Stored(const game::GameModel& model) {
    return std::make_shared<game::SettingsMenuViewData>(model.Sound(), model.Haptic());
}

// Compares the picture now shown with the button's `on` sprite. Any other sprite counts as off, so
// a false result does not prove that a particular off picture is shown.
bool ShowsOn(const game::SettingsButton& button) {
    return button.image->GetSprite() == button.on;
}

// A button of a screen canvas in the HUD's layer, under `at`, counting its clicks.
struct ButtonBeneath {
    // The click handler is bound to `this`, so the object has to stay where it was built for as
    // long as its button can be clicked. The canvas object is never moved, which lets a caller
    // pass another object's position as the local position `at`.
    ButtonBeneath(engine::Scene& scene, engine::Vector3 at) {
        engine::GameObject& canvas = scene.CreateObject("HUD");
        canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(0);
        engine::GameObject& obj = scene.CreateObject("HUD button", &canvas);
        obj.SetLocalPosition(at);
        // The image gives the button an area that a tap can hit; without one, a count of zero
        // clicks would prove nothing about what covers it.
        obj.AddComponent<engine::ui::Image>().SetSize({200.0f, 200.0f});
        obj.AddComponent<engine::ui::Button>().OnClick +=
            engine::Delegate<>::Of(this, &ButtonBeneath::Clicked);
    }
    void Clicked() { ++clicks; }
    int clicks = 0;
};

TEST(SettingsMenuTest, EachSwitchFlipsItsStoredValueAndItsPicture) {
    struct Case {
        const char* key;
        int stored;
        int after;
    };
    // 1 becomes 0; anything else becomes 1.
    const std::vector<Case> cases = {
        {"Sound", 1, 0},  {"Sound", 0, 1},  {"Sound", 5, 1},
        {"Haptic", 1, 0}, {"Haptic", 0, 1}, {"Haptic", -1, 1},
    };
    // Each case gets a fresh world, so no stored value leaks from one case into the next.
    for (const Case& c : cases) {
        MenuWorld world(Vibrating(true));
        // Written straight into the settings before the menu opens, so that odd values such as 5
        // and -1 reach the switches as they are.
        world.Settings().SetInt(c.key, c.stored);
        world.Open(MenuNames::SettingsMenu, Stored(world.Model()));
        game::SettingsMenuView& view = *world.SettingsMenu().View();
        const std::string key = c.key;
        game::SettingsButton& flipped = key == "Sound" ? *view.SoundButton : *view.HapticButton;
        game::SettingsButton& other = key == "Sound" ? *view.HapticButton : *view.SoundButton;
        const int otherBefore = world.Settings().GetInt(key == "Sound" ? "Haptic" : "Sound");
        // Only a stored 1 shows as on. A stored 5 shows as off, and the first tap then turns it
        // into 1.
        EXPECT_EQ(ShowsOn(flipped), c.stored == 1) << c.key << " " << c.stored;

        world.Tap(flipped);
        EXPECT_EQ(world.Settings().GetInt(c.key), c.after) << c.key << " " << c.stored;
        EXPECT_EQ(ShowsOn(flipped), c.after == 1);
        // The untouched switch has to keep both its value and its picture, which catches a tap
        // that is routed to the wrong setting.
        EXPECT_EQ(world.Settings().GetInt(key == "Sound" ? "Haptic" : "Sound"), otherBefore);
        EXPECT_EQ(ShowsOn(other), otherBefore == 1);

        // The second tap starts from a clean 0 or 1, so it has to undo the first: a stored 5 goes
        // to 1 and then to 0.
        world.Tap(flipped);
        EXPECT_EQ(world.Settings().GetInt(c.key), c.after == 1 ? 0 : 1);
    }
}

TEST(SettingsMenuTest, TheSwitchesShowTheStoredValuesNotTheMenuData) {
    MenuWorld world(Vibrating(true));
    world.Model().SetSound(1);
    world.Model().SetHaptic(0);
    // The data says the opposite of the model on both counts, sound 0 against 1 and haptic 1
    // against 0, so a switch drawn from the data would fail its check.
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(0, 1));
    const game::SettingsMenuView& view = *world.SettingsMenu().View();
    EXPECT_TRUE(ShowsOn(*view.SoundButton));
    EXPECT_FALSE(ShowsOn(*view.HapticButton));
}

TEST(SettingsMenuTest, WhileOpenNothingBeneathTakesAClick) {
    MenuWorld world(Vibrating(true));
    // Recording starts before the first Open, and the list keeps growing as events arrive, so
    // later checks compare its size with an earlier one.
    const auto opens = world.Record<game::OpenMenuEvent>();
    world.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(4));
    world.Run(1.6);
    const game::HomePanelView& home = *world.Home().View();
    world.Tap(*home.SettingsButton);
    ASSERT_TRUE(world.SettingsMenu().IsAlreadyOpened());
    // A baseline taken once the settings menu is up; taps that are blocked must leave the count
    // here.
    const std::size_t opened = opens->size();

    // The home panel's settings button lies under the dim: the dim takes the tap.
    const engine::Vector3 at = home.SettingsButton->gameObject().Position();
    // Asks the raycaster directly which graphic is frontmost at the button's position. That shows
    // the tap is taken by something inside the settings menu, and not merely that no event
    // followed.
    const engine::ui::Graphic* top =
        engine::ui::GraphicRaycaster::TopmostAt(world.Scene(), {at.x, at.y});
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->gameObject().IsDescendantOf(world.SettingsMenu().View()->gameObject()));
    world.Tap(*home.SettingsButton);
    world.Tap(*home.PlayButton);
    EXPECT_EQ(opens->size(), opened) << "no second settings menu";

    // One click on a switch flips it once, though a HUD button lies under it too.
    game::SettingsMenuView& view = *world.SettingsMenu().View();
    // Sits exactly under the sound switch, so a tap that passed through the menu would be counted
    // here.
    ButtonBeneath beneath(world.Scene(), view.SoundButton->gameObject().Position());
    const int sound = world.Model().Sound();
    world.Tap(*view.SoundButton);
    // A tap handled twice would flip the value back and leave it unchanged, so this also rules out
    // a double flip.
    EXPECT_EQ(world.Model().Sound(), sound == 1 ? 0 : 1);
    EXPECT_EQ(beneath.clicks, 0);
    world.TapAt({20.0f, 20.0f});  // the dim beside the panel
    EXPECT_EQ(beneath.clicks, 0);
    EXPECT_TRUE(world.fingerTaps.empty()) << "no tap reaches the board";
    EXPECT_TRUE(world.SettingsMenu().IsAlreadyOpened()) << "only the close button closes it";

    // Once closed, what lies beneath takes its clicks again.
    const auto closes = world.Record<game::CloseMenuEvent>();
    // The home panel stays open underneath, so closing the settings has to publish one close
    // event, for the settings menu alone.
    world.Tap(*view.SettingsCloseButton);
    ASSERT_EQ(closes->size(), 1u);
    EXPECT_EQ(closes->at(0).MenuName(), MenuNames::SettingsMenu);
    EXPECT_FALSE(world.SettingsMenu().IsAlreadyOpened());
    EXPECT_TRUE(world.Home().IsAlreadyOpened());
    // The same button that was blocked before now opens the menu, which shows that the earlier
    // silence came from the cover and not from a dead button.
    world.Tap(*home.SettingsButton);
    EXPECT_EQ(opens->size(), opened + 1);
}

TEST(SettingsMenuTest, ACloseAndReopenLeavesOneHandlerPerSwitch) {
    MenuWorld world(Vibrating(true));
    world.Model().SetSound(1);
    world.Model().SetHaptic(0);
    // Three rounds of opening and closing, then a fourth opening. If closing left handlers
    // attached, they would pile up to four, and four flips of a sound value of 1 end at 1 again,
    // as if the switch were dead.
    for (int round = 0; round < 3; ++round) {
        world.Open(MenuNames::SettingsMenu, Stored(world.Model()));
        game::SettingsMenuView& view = *world.SettingsMenu().View();
        world.Tap(view.SettingsCloseButton->gameObject());
        ASSERT_FALSE(world.SettingsMenu().IsAlreadyOpened());
    }
    world.Open(MenuNames::SettingsMenu, Stored(world.Model()));
    game::SettingsMenuView& view = *world.SettingsMenu().View();
    // Handlers sit at two levels, on the view's own events and on each switch's button, and a
    // leftover at either level would repeat the work of one tap.
    EXPECT_EQ(view.OnSettingsButtonClicked.Count(), 1u);
    EXPECT_EQ(view.OnSettingsCloseButtonClicked.Count(), 1u);
    EXPECT_EQ(view.SoundButton->button->OnClick.Count(), 1u);
    EXPECT_EQ(view.HapticButton->button->OnClick.Count(), 1u);
    world.Tap(*view.SoundButton);
    world.Tap(*view.HapticButton);
    EXPECT_EQ(world.Model().Sound(), 0);
    EXPECT_EQ(world.Model().Haptic(), 1);
}

TEST(SettingsMenuTest, ShowsTheVersion) {
    MenuWorld::Options options;
    // The version is given without a prefix; the menu adds the "v" itself.
    options.version = "2.7.1";
    MenuWorld world(options);
    world.Open(MenuNames::SettingsMenu, Stored(world.Model()));
    EXPECT_EQ(world.SettingsMenu().View()->versionText->GetText(), "v2.7.1");
}

TEST(SettingsMenuTest, TheHapticSwitchIsHiddenWhereTheDeviceCannotVibrate) {
    // Two games side by side, each with its own device.
    MenuWorld still(Vibrating(false));
    // Both worlds are alive at once and opened in turn, so an answer kept somewhere shared between
    // games would show up in the wrong one.
    MenuWorld shaking(Vibrating(true));
    // The second round checks that showing the menu again does not bring the hidden switch back.
    for (int round = 0; round < 2; ++round) {
        still.Open(MenuNames::SettingsMenu, Stored(still.Model()));
        shaking.Open(MenuNames::SettingsMenu, Stored(shaking.Model()));
        EXPECT_FALSE(still.SettingsMenu().View()->HapticButton->gameObject().ActiveSelf());
        EXPECT_TRUE(still.SettingsMenu().View()->SoundButton->gameObject().ActiveSelf());
        EXPECT_TRUE(shaking.SettingsMenu().View()->HapticButton->gameObject().ActiveSelf());
        still.Close(MenuNames::SettingsMenu);
        shaking.Close(MenuNames::SettingsMenu);
    }

    // The answer is asked once and kept, for every later show and click.
    still.haptics.SetCanVibrate(true);
    still.Open(MenuNames::SettingsMenu, Stored(still.Model()));
    still.Tap(*still.SettingsMenu().View()->SoundButton);
    EXPECT_FALSE(still.SettingsMenu().View()->HapticButton->gameObject().ActiveSelf());
    // Still one question after three openings and a tap on the sound switch, even though the
    // device's answer changed in between.
    EXPECT_EQ(still.haptics.asked, 1);
    EXPECT_EQ(shaking.haptics.asked, 1);

    // A tap where the hidden switch would be changes nothing.
    const int haptic = still.Model().Haptic();
    // The hidden switch must not react even though its object still exists and has a position to
    // tap.
    still.Tap(*still.SettingsMenu().View()->HapticButton);
    EXPECT_EQ(still.Model().Haptic(), haptic);
}

}  // namespace
