/*
 * Opens the home, settings and win menus, renders each to a PNG and checks the colour at named
 * points. A test fills a MenuWorld or a GameScreenStage, opens a menu with its view data, lets
 * time pass where the menu needs it and hands the world to Shoot with a list of NamedPixel. Shoot
 * renders the scene as it stands and does not advance it, so opening and settling must be done
 * before the call. One test leaves pixels aside and measures the settings panel's rectangles
 * instead.
 */
#include "app/scene/MenuLooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/MenuLayout.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuView.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/GameScreenStage.h"
#include "tests/support/MenuWorld.h"

namespace {

using engine::Color;
using engine::Vector3;
using game::MenuNames;
using testsupport::MenuWorld;
namespace scene = app::scene;

// One point to look at. Just x and y of the position are used, and the expected text serves the
// failure message alone, so it has to be kept in step with the predicate by hand.
struct NamedPixel {
    std::string name;
    Vector3 at;
    std::function<bool(Color)> looks;
    std::string expected;
};

bool Green(Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.15f;
}
// Fixed limits rather than gaps between channels: (0.95, 0.75, 0.2) passes, and a sandy (0.9, 0.8,
// 0.6) fails on its blue.
bool Gold(Color c) {
    return c.r > 0.85f && c.g > 0.55f && c.b < 0.5f;
}
bool Red(Color c) {
    return c.r > 0.7f && c.g < 0.5f && c.b < 0.45f;
}
bool Blue(Color c) {
    return c.b > c.r + 0.2f;
}
// Blue has to stay below red, which keeps pure white out. The range overlaps with Sand: (0.95,
// 0.85, 0.7) passes both, so these two do not tell one surface from the other.
bool Cream(Color c) {
    return c.r > 0.9f && c.g > 0.8f && c.b > 0.6f && c.b < c.r;
}
bool Sand(Color c) {
    return c.r > 0.8f && c.g > 0.7f && c.b > 0.45f && c.b < 0.8f;
}
// The sum of the channels, so the average must be below 0.4. It suits bright things under a dim;
// something dark to begin with would pass without one.
bool Dark(Color c) {
    return c.r + c.g + c.b < 1.2f;
}

std::string Describe(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Renders the menus, writes the frame under the screenshot folder and checks named pixels.
void Shoot(MenuWorld& world, const std::string& file, const std::vector<NamedPixel>& pixels) {
    engine::SoftwareRenderer renderer;
    // A renderer of its own for each call, so no earlier frame can show through in this one.
    renderer.Render(world.Scene());
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    // Written before the pixels are judged, so the picture is there to look at when a check fails.
    renderer.SavePng((dir / file).string());
    for (const NamedPixel& p : pixels) {
        // The fraction is dropped: a point at x 270.5 is read from pixel 270.
        const Color c = renderer.ReadPixel(static_cast<int>(p.at.x), static_cast<int>(p.at.y));
        EXPECT_TRUE(p.looks(c)) << file << ": " << p.name << " should be " << p.expected << ", is "
                                << Describe(c);
    }
}

// Opens the home menu for a level and waits for its animations. Without the wait the bar and the
// Play button would be caught half grown and the points below would miss them.
void ShowHome(MenuWorld& world, int level) {
    world.Model().SetCoinCount(1250);
    world.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(level));
    world.Run(1.6);  // the bar is full and Play has grown back
}

// Halfway between the first two stops of the road: stops at 300 and 500 would give 400. The two
// nodes below are read off centre, the finished level at the first stop and the level to play at
// the second.
const Vector3 kBarMiddle{scene::kMenuCentreX, (scene::kRoadY[0] + scene::kRoadY[1]) * 0.5f, 0.0f};
const Vector3 kDoneNode{scene::kMenuCentreX - 20.0f, scene::kRoadY[0] + 20.0f, 0.0f};
const Vector3 kCurrentNode{scene::kMenuCentreX - 30.0f, scene::kRoadY[1] + 10.0f, 0.0f};
// Low and left on the button's face, away from its centre; the win menu's next button is read at
// the same offset.
const Vector3 kPlayFace = scene::kPlayButtonAt + Vector3(-110.0f, -20.0f, 0.0f);
const Vector3 kGear = scene::kHomeSettingsAt + Vector3(-26.0f, 0.0f, 0.0f);

// The same points are read at both levels, and what they show depends on progress. At level 1
// nothing is finished, so the first stop and the bar's place show bare road; at level 12 they show
// a green node and a full bar.
TEST(MenuLooksTest, HomeAtLevelOneAndTwelve) {
    {
        MenuWorld world;
        ShowHome(world, 1);
        Shoot(world, "menu_home_level_01.png",
              {{"play button", kPlayFace, Green, "green"},
               {"settings button", kGear, Blue, "blue"},
               {"level to play", kCurrentNode, Gold, "gold"},
               {"road where no level was finished", kDoneNode, Sand, "the sandy road"},
               {"road where the bar is hidden", kBarMiddle, Sand, "the sandy road"}});
    }
    {
        MenuWorld world;
        ShowHome(world, 12);
        // The bar runs from gold to green, so its test asks for high green and low blue and leaves
        // red open: (0.9, 0.8, 0.2) and (0.4, 0.8, 0.2) both pass.
        Shoot(world, "menu_home_level_12.png",
              {{"play button", kPlayFace, Green, "green"},
               {"level just finished", kDoneNode, Green, "green"},
               {"level to play", kCurrentNode, Gold, "gold"},
               {"full bar", kBarMiddle + Vector3(4.0f, 0.0f, 0.0f),
                [](Color c) { return c.g > 0.6f && c.b < 0.4f; }, "gold to green"}});
    }
}

TEST(MenuLooksTest, SettingsOverHome) {
    MenuWorld world;
    ShowHome(world, 12);
    world.Model().SetSound(1);
    // The view data takes sound first and vibration second, and matches what was just set in the
    // model.
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    world.Tick();
    const Vector3 soundSwitch =
        world.SettingsMenu().View()->SoundButton->image->gameObject().Position();
    const Vector3 close = world.SettingsMenu().View()->SettingsCloseButton->gameObject().Position();
    Shoot(world, "menu_settings_over_home.png",
          {{"dimmed play button", kPlayFace, Dark, "dimmed"},
           {"dimmed sky", {40.0f, 760.0f, 0.0f}, Dark, "dimmed"},
           {"panel", scene::kSettingsPanelAt + Vector3(-150.0f, -70.0f, 0.0f), Cream, "cream"},
           {"below the panel, which ends under its one switch",
            scene::kSettingsPanelAt + Vector3(-150.0f, -150.0f, 0.0f), Dark, "dimmed"},
           {"sound switch, on", soundSwitch + Vector3(-30.0f, 0.0f, 0.0f), Green, "green"},
           {"close button", close + Vector3(-18.0f, 14.0f, 0.0f), Red, "red"}});
}

// The switches are given opposite states, so a menu that mixed up the two settings would fail on
// both colours.
TEST(MenuLooksTest, SettingsWithBothSwitches) {
    MenuWorld::Options vibrating;
    vibrating.canVibrate = true;
    MenuWorld world(vibrating);
    ShowHome(world, 3);
    world.Model().SetSound(0);
    world.Model().SetHaptic(1);
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(0, 1));
    world.Tick();
    const game::SettingsMenuView& view = *world.SettingsMenu().View();
    const Vector3 sound = view.SoundButton->image->gameObject().Position();
    const Vector3 haptic = view.HapticButton->image->gameObject().Position();
    EXPECT_GT(sound.y, haptic.y) << "sound above vibration";
    // Blue is not looked at: (0.7, 0.72, 0.75) passes on red and green alone.
    const auto grey = [](Color c) {
        return std::abs(c.r - c.g) < 0.08f && c.r > 0.5f;
    };
    Shoot(world, "menu_settings_both_switches.png",
          {{"sound switch, off", sound + Vector3(30.0f, 0.0f, 0.0f), grey, "grey"},
           {"vibration switch, on", haptic + Vector3(-30.0f, 0.0f, 0.0f), Green, "green"}});
}

// The panel is as tall as its rows need: with one switch as with two, the same room above the
// first row and below the last, and the close button, the title and the version in the same
// places against its edges.
TEST(MenuLooksTest, TheSettingsPanelFitsTheSwitchesShown) {
    using testsupport::GameScreenStage;
    // Distances from the panel's edges, not positions, so panels of different heights can be
    // compared. The room above, the close button and the title are measured from the top edge; the
    // room below and the version from the bottom.
    struct Room {
        float above, below, height, close, title, version;
    };
    std::vector<Room> rooms;
    for (const bool canVibrate : {false, true}) {
        MenuWorld::Options options;
        options.canVibrate = canVibrate;
        MenuWorld world(options);
        world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
        const game::SettingsMenuView& view = *world.SettingsMenu().View();
        const engine::GameObject& panel = *view.gameObject().FindChild("Panel");
        const engine::Rect p =
            GameScreenStage::ScreenRect(*panel.GetComponent<engine::ui::Image>());
        // With a single switch the sound row is both first and last, so the room above and below
        // is measured from the same row.
        const game::SettingsButton& last = canVibrate ? *view.HapticButton : *view.SoundButton;
        const engine::Rect first = GameScreenStage::ScreenRect(
            *view.SoundButton->gameObject().GetComponent<engine::ui::Image>());
        const engine::Rect end =
            GameScreenStage::ScreenRect(*last.gameObject().GetComponent<engine::ui::Image>());
        // For a panel from 200 to 700 with a first row that ends at 620 and a last row that begins
        // at 290, this gives 80 above, 90 below and a height of 500.
        rooms.push_back({p.YMax() - first.YMax(), end.y - p.y, p.height,
                         p.YMax() - view.SettingsCloseButton->gameObject().Position().y,
                         p.YMax() - panel.FindChild("Ribbon")->Position().y,
                         view.versionText->gameObject().Position().y - p.y});
        EXPECT_LT(view.versionText->gameObject().Position().y, end.y) << "below the last switch";
    }
    ASSERT_EQ(rooms.size(), 2u);
    const Room& one = rooms[0];
    const Room& two = rooms[1];
    // A row of 70 and a gap of 14 would make a panel of 400 with one switch 484 with two.
    EXPECT_NEAR(one.height + scene::kSettingsRowSize.y + scene::kSettingsRowSpacing, two.height,
                0.5f)
        << "one row shorter";
    EXPECT_NEAR(one.above, two.above, 0.5f);
    EXPECT_NEAR(one.below, two.below, 0.5f);
    EXPECT_NEAR(one.close, two.close, 0.5f);
    EXPECT_NEAR(one.title, two.title, 0.5f);
    EXPECT_NEAR(one.version, two.version, 0.5f);
    // Equal room in both panels would also hold if both were far too roomy, hence a fixed limit
    // too.
    EXPECT_LT(one.above, 100.0f) << "no wide empty band over a lone switch";
}

TEST(MenuLooksTest, SettingsOverTheHud) {
    testsupport::GameScreenStage stage(testsupport::GameScreenStage::LargestLevel(), 12);
    MenuWorld& world = stage.world;
    stage.Draw();
    const game::GamePlayView& hud = stage.View();
    const Vector3 moves = hud.MoveCountText->gameObject().Position() + Vector3(0.0f, 30.0f, 0.0f);
    const Vector3 cell = stage.CellCentre(0, 0);
    // Taken before the menu opens, as the dimmed colours are judged against these.
    const Color movesBefore = stage.Pixel(moves.x, moves.y);
    const Color cellBefore = stage.Pixel(cell.x, cell.y);

    world.Model().SetSound(1);
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    stage.Draw();
    const game::SettingsMenuView& view = *world.SettingsMenu().View();
    const Vector3 soundSwitch = view.SoundButton->image->gameObject().Position();
    const Vector3 close = view.SettingsCloseButton->gameObject().Position();
    // Makes a test for one earlier colour, copied into the inner lambda so that it outlives this
    // call. The sum must fall below half: from (0.8, 0.6, 0.4), which adds up to 1.8, to less than
    // 0.9.
    const auto dimmed = [](Color before) {
        return [before](Color c) {
            return c.r + c.g + c.b < 0.5f * (before.r + before.g + before.b);
        };
    };
    Shoot(world, "menu_settings_over_hud.png",
          {{"dimmed HUD", moves, dimmed(movesBefore), "darker than without the menu"},
           {"dimmed board", cell, dimmed(cellBefore), "darker than without the menu"},
           {"panel", scene::kSettingsPanelAt + Vector3(-150.0f, -70.0f, 0.0f), Cream, "cream"},
           {"sound switch, on", soundSwitch + Vector3(-30.0f, 0.0f, 0.0f), Green, "green"},
           {"close button", close + Vector3(-18.0f, 14.0f, 0.0f), Red, "red"}});
    EXPECT_TRUE(world.GamePlay()->IsAlreadyOpened()) << "the HUD stays open beneath";
}

// Over the game screen of the level just won, as the game opens it.
TEST(MenuLooksTest, WinMenu) {
    testsupport::GameScreenStage stage(testsupport::GameScreenStage::LargestLevel(), 7);
    MenuWorld& world = stage.world;
    // Set before the menu opens; the 47 coins expected below belong to this state, so a change to
    // the moves or the level may change that number.
    world.Model().SetMoveCount(3);
    world.OpenWinMenu(std::make_shared<game::WinMenuViewData>());
    world.Tick();
    EXPECT_EQ(world.Win().View()->_coinText->GetText(), "47");
    const Vector3 next = world.Win().View()->_nextLevelButton->gameObject().Position();
    Shoot(world, "menu_win.png",
          {{"next button", next + Vector3(-110.0f, -20.0f, 0.0f), Green, "green"},
           {"panel", scene::kWinPanelAt + Vector3(-150.0f, 40.0f, 0.0f), Cream, "cream"},
           {"dimmed corner", {20.0f, 20.0f, 0.0f}, Dark, "dimmed"},
           {"trophy", scene::kTrophyAt + Vector3(0.0f, 20.0f, 0.0f), Gold, "gold"}});
}

}  // namespace
