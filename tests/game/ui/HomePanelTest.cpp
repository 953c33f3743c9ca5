/*
 * Opens the home menu in a menu world and reads back the view it fills. Levels and settings go in
 * through the model or the data passed on opening; the world is then run in small steps while the
 * bar's fill, the scale of Play and the labels are sampled. Nothing moves until the world runs, so
 * values read right after opening are the starting ones. Recorded events and taps cover the ways
 * out, Play towards the game screen and the settings button towards its menu.
 */
#include "game/ui/HomePanelPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuViewData.h"
#include "tests/support/MenuWorld.h"

namespace {

using game::MenuNames;
using testsupport::MenuWorld;

std::shared_ptr<game::HomePanelViewData> AtLevel(int level) {
    return std::make_shared<game::HomePanelViewData>(level);
}

// Reads the labels whether or not they are visible, so the hidden first one on level 1 still gives
// an entry.
std::vector<std::string> Road(const game::HomePanelView& view) {
    std::vector<std::string> out;
    for (const engine::ui::Text* label : view.LevelTexts) {
        out.push_back(label->GetText());
    }
    return out;
}

// The x axis stands for the whole scale. While Play is eased the value can go below 0 or above 1.
float PlayScale(const game::HomePanelView& view) {
    return view.PlayButton->gameObject().LocalScale().x;
}

TEST(HomePanelTest, EachShowEmptiesTheBarFillsItOverASecondThenGrowsPlayBack) {
    MenuWorld world;
    world.Model().SetCoinCount(730);
    world.Open(MenuNames::HomeMenu, AtLevel(12));
    const game::HomePanelView& view = *world.Home().View();
    ASSERT_TRUE(world.Home().IsAlreadyOpened());
    EXPECT_EQ(view.CoinText->GetText(), "730");
    EXPECT_EQ(view.FillStickImage->FillAmount(), 0.0f);
    EXPECT_EQ(PlayScale(view), 1.0f) << "the first shrink starts from the template's scale";

    // 1 ms steps, sampled a little after each boundary.
    struct Sample {
        // Seconds since the menu was opened, not since the sample before.
        double at;
        float fill;
        // A range, because the eased scale is not pinned to one value in mid-flight. Equal bounds
        // mean that Play is at rest, as with 0 and 0 while it is gone.
        float scaleLow, scaleHigh;
    };
    const std::vector<Sample> samples = {
        {0.25, 0.25f, -0.2f, 1.0f},  // the bar fills while Play shrinks (out-back dips past 0)
        {0.51, 0.51f, 0.0f, 0.0f},   // Play is gone
        {0.99, 0.99f, 0.0f, 0.0f},   // and stays gone until the bar is full
        {1.01, 1.0f, 0.0f, 0.5f},    // full: Play starts to grow
        {1.25, 1.0f, 0.5f, 1.2f},    // (out-back overshoots on the way)
        {1.52, 1.0f, 1.0f, 1.0f},
    };
    double now = 0.0;
    for (const Sample& s : samples) {
        // Runs only the difference to the last sample, so the table must stay in ascending time:
        // from 0.25 to 0.51 it runs 0.26 s.
        world.Run(s.at - now, 0.001);
        now = s.at;
        // The bar gains about 0.001 in each 1 ms step, so the tolerance allows for some six steps.
        EXPECT_NEAR(view.FillStickImage->FillAmount(), s.fill, 0.006) << "at " << s.at;
        EXPECT_GE(PlayScale(view), s.scaleLow - 1e-6f) << "at " << s.at;
        EXPECT_LE(PlayScale(view), s.scaleHigh + 1e-6f) << "at " << s.at;
    }

    // A show while the bar is full starts it again from empty.
    world.Open(MenuNames::HomeMenu, AtLevel(12));
    EXPECT_EQ(view.FillStickImage->FillAmount(), 0.0f);
    // Play had grown back to full size before this second show, so a scale of 0 here means that
    // the whole sequence started over, not just the bar.
    world.Run(0.51, 0.001);
    EXPECT_EQ(PlayScale(view), 0.0f);
}

TEST(HomePanelTest, TheLevelRoadShowsTheLevelJustFinishedAndTheNextOnes) {
    struct Case {
        int level;
        std::vector<std::string> road;
        // Covers the first level object and the bar alike: on level 1 there is no finished level
        // to show, so both are off.
        bool previousShown;
    };
    // Label 0 keeps the template's own text on level 1, where it is hidden.
    const std::vector<Case> cases = {
        {1, {"0", "1", "2", "3", "4"}, false},
        {2, {"1", "2", "3", "4", "5"}, true},
        {12, {"11", "12", "13", "14", "15"}, true},
    };
    for (const Case& c : cases) {
        // A new world for each case, because level 1 leaves label 0 untouched: in a view used
        // before for level 12 it would still read "11".
        MenuWorld world;
        world.Open(MenuNames::HomeMenu, AtLevel(c.level));
        const game::HomePanelView& view = *world.Home().View();
        EXPECT_EQ(view.LevelText->GetText(), "Level " + std::to_string(c.level));
        EXPECT_EQ(Road(view), c.road) << "level " << c.level;
        EXPECT_EQ(view.FirstLevelObject->ActiveSelf(), c.previousShown) << "level " << c.level;
        EXPECT_EQ(view.FillStickImage->gameObject().ActiveSelf(), c.previousShown);
        // The bar fills also where it is hidden.
        world.Run(1.01, 0.001);
        EXPECT_EQ(view.FillStickImage->FillAmount(), 1.0f);
    }
}

TEST(HomePanelTest, WithoutDataOfItsOwnItShowsTheStoredLevel) {
    const std::vector<std::shared_ptr<qv::drux::framework::menu::IMenuData>> data = {
        nullptr, std::make_shared<game::WinMenuViewData>()};
    // No data at all and another menu's data must both fall back to the model, so a stored level
    // of 7 gives the road from 6 to 10.
    for (const auto& d : data) {
        MenuWorld world;
        world.Model().SetLevel(7);
        world.Open(MenuNames::HomeMenu, d);
        const game::HomePanelView& view = *world.Home().View();
        EXPECT_EQ(view.LevelText->GetText(), "Level 7");
        EXPECT_EQ(Road(view), (std::vector<std::string>{"6", "7", "8", "9", "10"}));
    }
}

TEST(HomePanelTest, PlayAsksForTheGameScreenAndSettingsOpensOverTheHome) {
    MenuWorld world;
    // The two settings get different values, so data that mixed them up would fail the checks
    // further down.
    world.Model().SetSound(0);
    world.Model().SetHaptic(1);
    const auto plays = world.Record<game::CreateGamePlaySceneEvent>();
    const auto opens = world.Record<game::OpenMenuEvent>();
    world.Open(MenuNames::HomeMenu, AtLevel(3));
    // Opening the home is itself an open request; it is dropped so that the count below covers
    // only what the tap caused.
    opens->clear();
    const game::HomePanelView& view = *world.Home().View();

    world.Run(1.6);  // Play has grown back
    world.Tap(*view.PlayButton);
    EXPECT_EQ(plays->size(), 1u);
    // The level flow answers with the game screen; the home panel asks for nothing itself.
    ASSERT_EQ(opens->size(), 1u);
    EXPECT_EQ(opens->at(0).MenuName(), MenuNames::GamePlayMenu);
    EXPECT_TRUE(world.fingerTaps.empty()) << "the home panel takes its taps";
    world.Teardown();
    world.Open(MenuNames::HomeMenu, AtLevel(3));
    world.Run(1.6);
    opens->clear();

    world.Tap(*view.SettingsButton);
    ASSERT_EQ(opens->size(), 1u);
    EXPECT_EQ(opens->at(0).MenuName(), MenuNames::SettingsMenu);
    // The event carries the base data type. The cast gives null for any other menu's data, and the
    // assert then stops the test before the fields are read.
    const auto data =
        std::dynamic_pointer_cast<game::SettingsMenuViewData>(opens->at(0).MenuData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Sound, 0);
    EXPECT_EQ(data->Haptic, 1);
    EXPECT_TRUE(world.SettingsMenu().IsAlreadyOpened());
    EXPECT_TRUE(world.Home().IsAlreadyOpened()) << "settings opens over the home panel";
    EXPECT_EQ(plays->size(), 1u);

    // A second show (the home is Single: it is closed first) leaves one handler each.
    world.Open(MenuNames::HomeMenu, AtLevel(3));
    EXPECT_FALSE(world.SettingsMenu().IsAlreadyOpened());
    // A second show that subscribed again without the hide unsubscribing would leave 2 handlers
    // here, and the one tap below would then record two plays.
    EXPECT_EQ(view.OnPlayButtonClick.Count(), 1u);
    EXPECT_EQ(view.OnSettingsButtonClick.Count(), 1u);
    EXPECT_EQ(view.PlayButton->OnClick.Count(), 1u);
    world.Run(1.6);
    world.Tap(*view.PlayButton);
    EXPECT_EQ(plays->size(), 2u);
}

}  // namespace
