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
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsButton.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/MenuWorld.h"

namespace {

using engine::Color;
using engine::Vector3;
using game::MenuNames;
using testsupport::MenuWorld;
namespace scene = app::scene;

struct NamedPixel {
    std::string name;
    Vector3 at;
    std::function<bool(Color)> looks;
    std::string expected;
};

bool Green(Color c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.15f;
}
bool Gold(Color c) {
    return c.r > 0.85f && c.g > 0.55f && c.b < 0.5f;
}
bool Red(Color c) {
    return c.r > 0.7f && c.g < 0.5f && c.b < 0.45f;
}
bool Blue(Color c) {
    return c.b > c.r + 0.2f;
}
bool Cream(Color c) {
    return c.r > 0.9f && c.g > 0.8f && c.b > 0.6f && c.b < c.r;
}
bool Sand(Color c) {
    return c.r > 0.8f && c.g > 0.7f && c.b > 0.45f && c.b < 0.8f;
}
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
    renderer.Render(world.Scene());
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    renderer.SavePng((dir / file).string());
    for (const NamedPixel& p : pixels) {
        const Color c = renderer.ReadPixel(static_cast<int>(p.at.x), static_cast<int>(p.at.y));
        EXPECT_TRUE(p.looks(c)) << file << ": " << p.name << " should be " << p.expected << ", is "
                                << Describe(c);
    }
}

void ShowHome(MenuWorld& world, int level) {
    world.Model().SetCoinCount(1250);
    world.Open(MenuNames::HomeMenu, std::make_shared<game::HomePanelViewData>(level));
    world.Run(1.6);  // the bar is full and Play has grown back
}

const Vector3 kBarMiddle{scene::kMenuCentreX, (scene::kRoadY[0] + scene::kRoadY[1]) * 0.5f, 0.0f};
const Vector3 kDoneNode{scene::kMenuCentreX - 20.0f, scene::kRoadY[0] + 20.0f, 0.0f};
const Vector3 kCurrentNode{scene::kMenuCentreX - 30.0f, scene::kRoadY[1] + 10.0f, 0.0f};
const Vector3 kPlayFace = scene::kPlayButtonAt + Vector3(-110.0f, -20.0f, 0.0f);
const Vector3 kGear = scene::kHomeSettingsAt + Vector3(-26.0f, 0.0f, 0.0f);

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
    world.Open(MenuNames::SettingsMenu, std::make_shared<game::SettingsMenuViewData>(1, 0));
    world.Tick();
    const Vector3 soundSwitch =
        world.SettingsMenu().View()->SoundButton->image->gameObject().Position();
    const Vector3 close = world.SettingsMenu().View()->SettingsCloseButton->gameObject().Position();
    Shoot(world, "menu_settings_over_home.png",
          {{"dimmed play button", kPlayFace, Dark, "dimmed"},
           {"dimmed sky", {40.0f, 760.0f, 0.0f}, Dark, "dimmed"},
           {"panel", scene::kSettingsPanelAt + Vector3(0.0f, -150.0f, 0.0f), Cream, "cream"},
           {"sound switch, on", soundSwitch + Vector3(-30.0f, 0.0f, 0.0f), Green, "green"},
           {"close button", close + Vector3(-18.0f, 14.0f, 0.0f), Red, "red"}});
}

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
    const auto grey = [](Color c) {
        return std::abs(c.r - c.g) < 0.08f && c.r > 0.5f;
    };
    Shoot(world, "menu_settings_both_switches.png",
          {{"sound switch, off", sound + Vector3(30.0f, 0.0f, 0.0f), grey, "grey"},
           {"vibration switch, on", haptic + Vector3(-30.0f, 0.0f, 0.0f), Green, "green"}});
}

TEST(MenuLooksTest, WinMenu) {
    MenuWorld world;
    world.Model().SetLevel(7);
    world.Model().SetMoveCount(3);
    world.Open(MenuNames::WinMenu, std::make_shared<game::WinMenuViewData>());
    world.Tick();
    const Vector3 next = world.Win().View()->_nextLevelButton->gameObject().Position();
    Shoot(world, "menu_win.png",
          {{"next button", next + Vector3(-110.0f, -20.0f, 0.0f), Green, "green"},
           {"panel", scene::kWinPanelAt + Vector3(-150.0f, 40.0f, 0.0f), Cream, "cream"},
           {"dimmed corner", {20.0f, 20.0f, 0.0f}, Dark, "dimmed"},
           {"trophy", scene::kTrophyAt + Vector3(0.0f, 20.0f, 0.0f), Gold, "gold"}});
}

}  // namespace
