/*
 * Draws the game screen in chosen states, saves each picture and samples its colours to tell
 * whether the right things are visible. A test sets up a GameScreenStage with a level number and
 * coins, changes the view, calls Draw and then reads the frame through Pixel, Mean or ShareNear; a
 * change made after Draw does not show until the next one. Sample points are offsets from object
 * positions or layout constants, with y growing upwards. Colours are judged by loose ranges and by
 * comparison with an earlier frame, not by exact values.
 */
#include "app/scene/GameScreenLooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene/GameScreenLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GoalItem.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/TutorialHand.h"
#include "tests/support/GameScreenStage.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testsupport::GameScreenStage;

std::string Name(const Color& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// The usual luma weights, which add up to 1, so white gives 1 and a grey of 0.5 gives 0.5. It
// reduces a colour to one brightness for the dimming checks.
float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// The gap between red and blue is what keeps cream out: (0.9, 0.7, 0.2) passes, while (0.95, 0.9,
// 0.8) fails because 0.95 is not above 1.2.
bool Gold(const Color& c) {
    return c.r > 0.7f && c.g > 0.45f && c.r > c.b + 0.4f;
}

// Neither warm nor cool: the slate of an unaffordable or locked button.
bool Slate(const Color& c) {
    // Brightness plays no part: (0.35, 0.38, 0.42) passes, but so does white, so a test that needs
    // a dark button has to check Luminance as well. Gold and Slate cannot both hold, as one wants
    // red far above blue and the other wants them close.
    return std::abs(c.r - c.b) < 0.12f && std::abs(c.r - c.g) < 0.1f;
}

// A spot on a booster button's back, beside its icon and above its price.
Vector3 BackOf(const game::BoosterButton& b) {
    // For a button at (270, 100) this is (236, 108). The tests read a small box around it, so
    // moving the icon or the price within the button can upset many of them at once.
    return b.gameObject().Position() + Vector3(-34.0f, 8.0f, 0.0f);
}

// Checks most items twice over: the string or count held by the view, and the colours drawn. The
// first alone would still pass if the text were there but invisible.
TEST(GameScreenScreenshotTest, TheHudAtALevelsStartShowsMovesGoalsAndCoins) {
    GameScreenStage stage(GameScreenStage::LargestLevel());
    stage.Draw();
    stage.Draw();
    stage.Save("hud_level_start.png");
    game::GamePlayView& view = stage.View();

    EXPECT_EQ(view.MoveCountText->GetText(), "24");
    // ShareNear gives the part of a box that is close to a colour. Glyphs fill just some of their
    // box, so the limit is low: 0.15 of 60 by 36 is 324 of 2160.
    EXPECT_GT(stage.ShareNear(app::scene::kMovesTextAt, {60, 36}, Color::White()), 0.15f)
        << "the moves are written in white";
    EXPECT_EQ(view._coinText->GetText(), "500");
    EXPECT_GT(stage.ShareNear(app::scene::kCoinTextAt, {50, 20}, Color::White()), 0.1f);
    const Color coin = stage.Mean(app::scene::kCoinIconAt + Vector3(0, -8, 0), {8, 3});
    EXPECT_TRUE(Gold(coin)) << "the coin " << Name(coin);

    // Four goals in a row, each on its cream tile: red apples, green watermelons, a brown
    // crate and blue ice, each with its count.
    ASSERT_EQ(view._goalItems.size(), 4u);
    std::vector<Vector3> at;
    for (const auto& item : view._goalItems) {
        at.push_back(item->gameObject().Position());
        // Up and left of the centre, outside the boxes used for the pictures below, which reach at
        // most 15 to either side. A larger picture could cover this spot and hide the tile's own
        // colour.
        const Color tile = stage.Pixel(at.back().x - 24.0f, at.back().y + 18.0f);
        EXPECT_GT(tile.r, 0.85f) << "tile " << Name(tile);
        EXPECT_GT(tile.g, 0.78f) << "tile " << Name(tile);
    }
    // Positions are centres, so neighbours lie one tile plus one gap apart: tiles 60 wide with a
    // gap of 8 would give 68.
    EXPECT_NEAR(at[1].x - at[0].x, app::scene::kGoalTileSize.x + app::scene::kGoalSpacing, 0.5f);
    // The middle of the first and last centres is the middle of the row: 100 and 280 give 190,
    // whatever lies between.
    EXPECT_NEAR((at.front().x + at.back().x) * 0.5f, app::scene::kGoalRowAt.x, 0.5f)
        << "the row is centred on its plate";
    const Color apple = stage.Mean(at[0] + Vector3(0, 4, 0), {24, 24});
    EXPECT_GT(apple.r, apple.g + 0.25f) << "apple " << Name(apple);
    // Read from a strip 10 to 18 left of the centre, because the green is wanted and not the
    // colour of the fruit's middle.
    const Color melon = stage.Mean(at[1] + Vector3(-14, 4, 0), {8, 24});
    EXPECT_GT(melon.g, melon.r) << "watermelon " << Name(melon);
    const Color crate = stage.Mean(at[2] + Vector3(0, 4, 0), {30, 30});
    EXPECT_GT(crate.r, crate.b + 0.2f) << "crate " << Name(crate);
    const Color ice = stage.Mean(at[3] + Vector3(0, 4, 0), {30, 30});
    EXPECT_GT(ice.b, ice.r) << "ice " << Name(ice);
    EXPECT_EQ(view._goalItems[0]->_text->GetText(), "3");
    EXPECT_EQ(view._goalItems[3]->_text->GetText(), "1");

    // Level 3: every booster is still locked, in slate.
    for (const game::BoosterButton* b :
         {view._hammerButton, view._swapFruitButton, view._sortButton}) {
        const Color back = stage.Mean(BackOf(*b), {6, 6});
        EXPECT_TRUE(Slate(back)) << b->gameObject().Name() << " " << Name(back);
        // Slate accepts light greys too; this limit is what makes the button look switched off.
        EXPECT_LT(Luminance(back), 0.45f) << b->gameObject().Name();
    }
    EXPECT_TRUE(view._restartButton->gameObject().ActiveSelf());
}

TEST(GameScreenScreenshotTest, TheBoostersAreLockedByLevelAndPricedByTheBalance) {
    {
        // 250 coins are enough for all three boosters at level 12, as the last case below shows,
        // so here the level alone keeps them locked.
        GameScreenStage stage(GameScreenStage::LargestLevel(), 4, 250);
        stage.Draw();
        stage.Save("boosters_locked_level4.png");
        for (const game::BoosterButton* b :
             {stage.View()._hammerButton, stage.View()._swapFruitButton,
              stage.View()._sortButton}) {
            const Vector3 c = b->gameObject().Position();
            const Color lock = stage.Mean(c + Vector3(0, 4, 0), {8, 8});
            EXPECT_TRUE(Gold(lock)) << b->gameObject().Name() << " padlock " << Name(lock);
            EXPECT_TRUE(Slate(stage.Mean(BackOf(*b), {6, 6}))) << b->gameObject().Name();
            EXPECT_GT(stage.ShareNear(c + Vector3(0, -33, 0), {50, 10}, Color::White()), 0.05f)
                << b->gameObject().Name() << ": its level is written on the ribbon";
        }
    }
    struct Case {
        int coins;
        bool hammer, swap, sort;
    };
    // 99 and 100 sit on either side of the hammer's price, which proves that having exactly the
    // price is enough. At 100 the other two are still out of reach, and at 250 all three can be
    // bought.
    for (const Case& c : {Case{99, false, false, false}, Case{100, true, false, false},
                          Case{250, true, true, true}}) {
        GameScreenStage stage(GameScreenStage::LargestLevel(), 12, c.coins);
        stage.Draw();
        stage.Save("boosters_level12_coins" + std::to_string(c.coins) + ".png");
        const game::GamePlayView& view = stage.View();
        const std::pair<const game::BoosterButton*, bool> buttons[] = {
            {view._hammerButton, c.hammer},
            {view._swapFruitButton, c.swap},
            {view._sortButton, c.sort}};
        for (const auto& [b, affordable] : buttons) {
            const std::string name = b->gameObject().Name() + " at " + std::to_string(c.coins);
            const Color back = stage.Mean(BackOf(*b), {6, 6});
            // Both looks are checked, since a back that is neither gold nor slate would slip
            // through one of them: with too few coins, "not gold" would also be true of a blue
            // button.
            EXPECT_EQ(Gold(back), affordable) << name << " " << Name(back);
            EXPECT_EQ(Slate(back), !affordable) << name << " " << Name(back);
            const Color plate =
                stage.Mean(b->PaymantBGImage->gameObject().Position() + Vector3(30, 1, 0), {2, 4});
            EXPECT_EQ(Gold(plate), affordable) << name << " price plate " << Name(plate);
            EXPECT_GT(stage.ShareNear(b->PaymentText->gameObject().Position(), {36, 16},
                                      Color::FromRgb(0x5b3414), 0.15f),
                      0.08f)
                << name << ": the price is written on its plate";
        }
    }
}

TEST(GameScreenScreenshotTest, ThePopupNamesTheBoosterOverTheTopBand) {
    GameScreenStage stage(GameScreenStage::LargestLevel(), 12);
    game::BoosterPopup& popup = *stage.View()._boosterPopup;
    popup.Show(game::BoosterType::SwapFruit);
    // Gives the popup time to grow to its full size. The offsets below are measured from its
    // centre at that size, so the scale is asserted before any colour is read.
    stage.world.Run(0.6);
    stage.Draw();
    stage.Save("booster_popup.png");
    ASSERT_EQ(popup.Popup->LocalScale(), popup._showScale);
    const Vector3 at = popup.Popup->Position();
    const Color paper = stage.Mean(at + Vector3(200, -40, 0), {10, 6});
    EXPECT_GT(paper.r, 0.9f) << "paper " << Name(paper);
    EXPECT_GT(paper.g, 0.8f) << "paper " << Name(paper);
    EXPECT_GT(paper.b, 0.6f) << "paper " << Name(paper);
    const Color close =
        stage.Mean(popup._button->gameObject().Position() + Vector3(-12, -8, 0), {4, 4});
    EXPECT_GT(close.r, close.g + 0.3f) << "the close button is red " << Name(close);
    const Color disc =
        stage.Mean(popup._boosterIconeImage->gameObject().Position() + Vector3(0, -33, 0), {8, 3});
    EXPECT_GT(disc.b, disc.r + 0.2f) << "the icon's disc is blue " << Name(disc);
    EXPECT_GT(stage.ShareNear(popup._boosterTextImage->gameObject().Position() + Vector3(0, 20, 0),
                              {200, 30}, Color::FromRgb(0x5b3414), 0.15f),
              0.05f)
        << "its name is written in brown";
    EXPECT_EQ(popup._boosterTextImage->GetSprite(), popup._boosterTextSprites[2]);
}

// Compares two frames of one stage, before and after the tutorial opens. The first Draw and its
// three samples must come before the canvas is shown, or there would be nothing undimmed to
// compare with.
TEST(GameScreenScreenshotTest, TheTutorialDimsTheScreenButTheHighlightedButton) {
    GameScreenStage stage(GameScreenStage::LargestLevel(), 5);
    game::BoosterButton& hammer = *stage.View()._hammerButton;
    game::BoosterButton& swap = *stage.View()._swapFruitButton;
    const Vector3 cell = stage.CellCentre(4, 4);
    stage.Draw();
    const Color cellBefore = stage.Mean(cell, {40, 40});
    const Color hammerBefore = stage.Mean(BackOf(hammer), {6, 6});
    const Color swapBefore = stage.Mean(BackOf(swap), {6, 6});

    game::TutorialCanvas& canvas = *stage.world.ScreenParts().tutorialCanvas;
    canvas.gameObject().SetActive(true);
    canvas.ShowTutorialHand();
    canvas._Level5Animator->gameObject().SetActive(true);
    canvas._tutorialHand->gameObject().SetPosition(hammer.gameObject().Position());
    hammer.OpenTutorial(canvas.FadeImage);
    stage.Draw();
    stage.Save("tutorial_canvas.png");

    // Relative to the earlier frame, so the board's own colours do not matter: a brightness of 0.5
    // has to fall below 0.3.
    EXPECT_LT(Luminance(stage.Mean(cell, {40, 40})), Luminance(cellBefore) * 0.6f)
        << "the board is dimmed";
    EXPECT_LT(Luminance(stage.Mean(BackOf(swap), {6, 6})), Luminance(swapBefore) * 0.6f)
        << "and so is a button not highlighted";
    // The same spot as before the dim, 34 left of the button's centre, while the hand is looked
    // for 40 to the right. If the hand's picture reached this spot, the brightness would change
    // although the highlight works.
    const Color lit = stage.Mean(BackOf(hammer), {6, 6});
    EXPECT_NEAR(Luminance(lit), Luminance(hammerBefore), 0.03f) << "the highlight shows through";
    const Vector3 hand = canvas._tutorialHand->gameObject().Position() + Vector3(40, 0, 0);
    EXPECT_GT(stage.ShareNear(hand, {20, 20}, Color::FromRgb(0xffc83d), 0.2f), 0.3f)
        << "the yellow hand points at the button";
    const Color panel = stage.Mean(app::scene::kBannerAt + Vector3(200, -42, 0), {10, 6});
    EXPECT_GT(panel.r, 0.9f) << "the panel's paper " << Name(panel);
    EXPECT_GT(panel.g, 0.85f) << "the panel's paper " << Name(panel);
    EXPECT_GT(stage.ShareNear(app::scene::kBannerAt + Vector3(60, 0, 0), {300, 40},
                              Color::FromRgb(0x5b3414), 0.15f),
              0.05f)
        << "its text is written";
}

// Each case gets a fresh stage, so the panels are never open together and the "before" samples
// come from a screen without either.
TEST(GameScreenScreenshotTest, EachFailPanelOpensOverTheTopBandOfTheLargestBoard) {
    struct Case {
        bool outOfMoves;
        const char* file;
    };
    for (const Case& c : {Case{true, "fail_out_of_moves.png"}, Case{false, "fail_no_merge.png"}}) {
        GameScreenStage stage(GameScreenStage::LargestLevel());
        game::GamePlayView& view = stage.View();
        stage.Draw();
        const Color cellBefore = stage.Mean(stage.CellCentre(9, 4), {40, 40});
        const Color barBefore = stage.Mean(BackOf(*view._swapFruitButton), {6, 6});
        if (c.outOfMoves) {
            // The panel, its retry button and the offer of more moves have flags of their own, so
            // showing the panel alone would leave the samples below without their buttons.
            for (engine::GameObject* o :
                 {view._outOfMovesObj, view._moveCountRestartObj, view._buyMoveCountObj}) {
                o->SetActive(true);
            }
        } else {
            view._noPossibleMoveObj->SetActive(true);
            view._noMergeRestartObj->SetActive(true);
        }
        stage.Draw();
        stage.Save(c.file);

        const Color back = stage.Mean(app::scene::kBannerAt + Vector3(-200, -40, 0), {10, 6});
        if (c.outOfMoves) {
            EXPECT_GT(back.r, back.g + 0.3f) << "a red panel " << Name(back);
            // Well left of the centre of the offer and narrow, to read its face rather than what
            // is written on it.
            const Color offer =
                stage.Mean(view._buyMoveCountObj->Position() + Vector3(-52, 0, 0), {4, 10});
            EXPECT_GT(offer.g, offer.r + 0.1f) << "a green offer " << Name(offer);
            EXPECT_EQ(view._buyMoveCountText->GetText(), "100");
        } else {
            EXPECT_GT(back.b, back.g + 0.2f) << "an indigo panel " << Name(back);
        }
        engine::GameObject* retry =
            c.outOfMoves ? view._moveCountRestartObj : view._noMergeRestartObj;
        const Color orange = stage.Mean(retry->Position() + Vector3(-40, 0, 0), {4, 10});
        EXPECT_GT(orange.r, 0.85f) << "an orange retry button " << Name(orange);
        EXPECT_LT(orange.b, 0.45f) << "an orange retry button " << Name(orange);
        EXPECT_GT(stage.ShareNear(app::scene::kBannerAt + Vector3(-140, 20, 0), {150, 20},
                                  Color::White()),
                  0.08f)
            << "its title is written in white";
        // The board's top row and the booster bar look as before.
        const Color cell = stage.Mean(stage.CellCentre(9, 4), {40, 40});
        // Far tighter than the tutorial's limits: a change of more than 0.01 fails, so a panel
        // that dimmed the board even slightly, or reached down over its top row, would be noticed.
        EXPECT_NEAR(Luminance(cell), Luminance(cellBefore), 0.01f) << c.file;
        EXPECT_NEAR(Luminance(stage.Mean(BackOf(*view._swapFruitButton), {6, 6})),
                    Luminance(barBefore), 0.01f)
            << c.file;
    }
}

}  // namespace
