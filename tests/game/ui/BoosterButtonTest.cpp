/*
 * Checks the three booster buttons as they stand in a GamePlayView built from the game's screen
 * templates. Two independent things are driven: the level, which locks or unlocks a button, and
 * the coin balance, which colours it. The balance is tested first on one button directly and then
 * through the view, which passes it on to all three. The last test follows the tutorial highlight,
 * which the button switches itself and the view resets when it is shown.
 */
#include "game/ui/BoosterButton.h"

#include <gtest/gtest.h>

#include <string>

#include "app/scene/GameScreenLayout.h"
#include "app/scene/GameScreenTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/ui/GamePlayView.h"
#include "tests/support/BoardWorld.h"

namespace {

using game::BoosterButton;

// GoogleTest makes a new fixture for each test, so colours, locks and highlights do not carry
// over. The loop has to be declared before the view, because the view is created in the loop's
// scene.
class BoosterButtonTest : public ::testing::Test {
  protected:
    engine::FrameLoop loop;
    game::GamePlayView& view = *loop.scene().Instantiate<game::GamePlayView>(
        app::world::HeadlessWorld::ScreenTemplates().GamePlayView(), nullptr);
};

TEST_F(BoosterButtonTest, UnlocksFromItsLevelOn) {
    struct Case {
        BoosterButton* button;
        int openLevel;
    };
    // Each button brings the level expected from the template, so a changed template fails at the
    // OpenLevel check.
    for (const Case& c : {Case{view._hammerButton, 5}, Case{view._swapFruitButton, 8},
                          Case{view._sortButton, 12}}) {
        BoosterButton& b = *c.button;
        EXPECT_EQ(b.OpenLevel, c.openLevel);
        int clicks = 0;
        // The handler refers to this iteration's counter, and each button is clicked only within
        // its own iteration.
        b.Button->OnClick += engine::Delegate<>::Keyed(&clicks, [&clicks] { ++clicks; });

        // One level short must still be locked: 4 for the hammer, 7 for the swap, 11 for the sort.
        b.OpenCloseControl(c.openLevel - 1);
        EXPECT_TRUE(b.LockObject->ActiveSelf());
        EXPECT_FALSE(b.UnlockedObject->ActiveSelf());
        EXPECT_FALSE(b.Button->Interactable());
        EXPECT_EQ(b.LockText->GetText(), "Level " + std::to_string(c.openLevel));
        EXPECT_FALSE(b.Button->Click());
        EXPECT_EQ(clicks, 0) << "a locked button takes no click";

        // The opening level itself counts as open, so the comparison is inclusive.
        b.OpenCloseControl(c.openLevel);
        EXPECT_FALSE(b.LockObject->ActiveSelf());
        EXPECT_TRUE(b.UnlockedObject->ActiveSelf());
        EXPECT_TRUE(b.Button->Interactable());
        EXPECT_TRUE(b.Button->Click());
        EXPECT_EQ(clicks, 1);

        // Levels far above the opening one keep the button open: 45 for the hammer.
        b.OpenCloseControl(c.openLevel + 40);
        EXPECT_TRUE(b.Button->Interactable());
    }
}

TEST_F(BoosterButtonTest, ThePriceIsAlwaysWrittenOnlyItsColoursFollowTheBalance) {
    BoosterButton& hammer = *view._hammerButton;
    // Level 1 is below the hammer's 5, so the button stays locked while its price and colours are
    // set. The lock has no say in either.
    hammer.OpenCloseControl(1);
    hammer.SetPaymentText(100, false);
    EXPECT_EQ(hammer.PaymentText->GetText(), "100") << "locked, it still shows its price";
    EXPECT_EQ(hammer.BoosterBGImage->GetColor(), hammer._closeColor);
    EXPECT_EQ(hammer.PaymantBGImage->GetColor(), hammer._closeColor);
    hammer.SetPaymentText(100, true);
    EXPECT_EQ(hammer.BoosterBGImage->GetColor(), hammer._openColor);
    EXPECT_EQ(hammer.PaymantBGImage->GetColor(), hammer._openColor);
    // Were the two colours equal, the checks above would pass even if SetPaymentText never changed
    // anything.
    EXPECT_NE(hammer._openColor, hammer._closeColor);

    // The view prices each booster against the balance.
    struct Case {
        int coins;
        bool hammer, swap, sort;
    };
    // The balances sit around the prices 100, 150 and 250. At 149 only the hammer is affordable,
    // at 150 the swap joins it: a balance equal to the price is enough.
    for (const Case& c : {Case{99, false, false, false}, Case{100, true, false, false},
                          Case{149, true, false, false}, Case{150, true, true, false},
                          Case{250, true, true, true}}) {
        view.UpdateCoinCount(c.coins);
        EXPECT_EQ(view._coinText->GetText(), std::to_string(c.coins));
        // Compared as a bool, so one line covers both outcomes: the colour must match when
        // affordable and must differ when not.
        EXPECT_EQ(view._hammerButton->BoosterBGImage->GetColor() == app::scene::kAffordableColor,
                  c.hammer)
            << c.coins;
        EXPECT_EQ(view._swapFruitButton->BoosterBGImage->GetColor() == app::scene::kAffordableColor,
                  c.swap)
            << c.coins;
        EXPECT_EQ(view._sortButton->BoosterBGImage->GetColor() == app::scene::kAffordableColor,
                  c.sort)
            << c.coins;
    }
    // Read after the last balance, which shows that the updates left each price as it was and did
    // not write the coins into it.
    EXPECT_EQ(view._hammerButton->PaymentText->GetText(), "100");
    EXPECT_EQ(view._swapFruitButton->PaymentText->GetText(), "150");
    EXPECT_EQ(view._sortButton->PaymentText->GetText(), "250");
}

TEST_F(BoosterButtonTest, TheHighlightStartsAgainOnEachOpeningAndIsSwitchedOffOnClosing) {
    BoosterButton& sort = *view._sortButton;
    // The highlight is only handed this image, so a bare one on an object of its own will do.
    auto* fade = &loop.scene().CreateObject("fade").AddComponent<engine::ui::Image>();
    EXPECT_FALSE(sort._tutorialFocus->Enabled());
    sort.OpenTutorial(fade);
    EXPECT_TRUE(sort._tutorialFocus->Enabled());
    EXPECT_EQ(sort._tutorialFocus->FadeImage(), fade);
    sort.CloseTutorial();
    EXPECT_FALSE(sort._tutorialFocus->Enabled());
    EXPECT_TRUE(sort.gameObject().ActiveSelf()) << "closing leaves the button shown";

    // The view switches every booster's highlight off whenever it is shown.
    sort.OpenTutorial(fade);
    view._hammerButton->OpenTutorial(fade);
    // Hiding first makes the next call a real showing; two highlights are on, to show that the
    // reset is not limited to one button.
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FALSE(sort._tutorialFocus->Enabled());
    EXPECT_FALSE(view._hammerButton->_tutorialFocus->Enabled());
}

}  // namespace
