/*
 * Follows the booster popup through growing, shrinking and being cut short, with time moved by
 * hand in steps of one millisecond. Show starts a tween on the popup's scale, and Hide, IsShow or
 * the close button shrinks it again. LevelStart collapses it without a tween. The tests read the
 * scale and whether _tween is set just before and just after half a second, the length of both
 * movements. The last test asks the raycaster which parts of the popup catch a tap.
 */
#include "game/ui/BoosterPopup.h"

#include <gtest/gtest.h>

#include "app/scene/GameScreenTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/ui/GamePlayView.h"
#include "tests/support/BoardWorld.h"

namespace {

using engine::Vector3;
using game::BoosterPopup;
using game::BoosterType;

class BoosterPopupTest : public ::testing::Test {
  protected:
    // The view needs the loop's tweens before a popup can move. The members below are already
    // built when this body runs.
    BoosterPopupTest() {
        view.SetTweens(&loop.tweens());
        loop.Tick(kStep);
    }

    // The x axis stands for the whole scale; where all axes matter, the tests compare LocalScale
    // itself.
    float Scale() const { return popup.Popup->LocalScale().x; }
    // Runs to `seconds` after the last Mark.
    void Until(double seconds) {
        // The small tolerance keeps rounding in the summed steps from costing one tick more. A
        // time already passed runs no tick.
        while (loop.clock().Time() - mark < seconds - 1e-9) {
            loop.Tick(kStep);
        }
    }
    void Mark() { mark = loop.clock().Time(); }

    static constexpr double kStep = 0.001;
    engine::FrameLoop loop;
    game::GamePlayView& view = *loop.scene().Instantiate<game::GamePlayView>(
        app::world::HeadlessWorld::ScreenTemplates().GamePlayView(), nullptr);
    BoosterPopup& popup = *view._boosterPopup;
    double mark = 0.0;
};

TEST_F(BoosterPopupTest, GrowsWithTheBoostersPicturesAndShrinksOnHide) {
    EXPECT_EQ(Scale(), 0.0f) << "built collapsed";
    popup.Show(BoosterType::Sort);
    Mark();
    // The picture index follows the booster type: Sort takes entry 1 of both lists, SwapFruit
    // entry 2.
    EXPECT_EQ(popup._boosterIconeImage->GetSprite(), popup._boosterIconeSprites[1]);
    EXPECT_EQ(popup._boosterTextImage->GetSprite(), popup._boosterTextSprites[1]);
    ASSERT_TRUE(popup._tween);
    float largest = 0.0f;
    // The peak lies somewhere inside the movement, so the scale is sampled at every tick and the
    // largest kept.
    while (loop.clock().Time() - mark < 0.49) {
        loop.Tick(kStep);
        largest = std::max(largest, Scale());
    }
    EXPECT_GT(largest, 1.0f) << "out-back overshoots its size";
    EXPECT_TRUE(popup._tween);
    Until(0.51);
    EXPECT_EQ(popup.Popup->LocalScale(), popup._showScale);
    EXPECT_FALSE(popup._tween) << "forgotten once done";

    popup.IsShow();  // a shown popup hides on the next tap
    Mark();
    // Shrinking starts from full size: nothing has moved before the next tick.
    EXPECT_EQ(popup.Popup->LocalScale(), popup._showScale);
    Until(0.49);
    // The range is loose on purpose of the easing: the scale may dip a little below zero before it
    // settles at exactly 0.
    EXPECT_GT(Scale(), -0.2f);
    EXPECT_LT(Scale(), 0.6f);
    Until(0.51);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(popup._tween);

    popup.IsShow();  // hidden: nothing happens
    EXPECT_FALSE(popup._tween);
    loop.Run(0.3, kStep);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(BoosterPopupTest, ASecondShowMidGrowStartsOverWithItsOwnPictures) {
    popup.Show(BoosterType::Hammer);
    loop.Run(0.25, kStep);
    EXPECT_GT(Scale(), 0.3f);
    popup.Show(BoosterType::SwapFruit);
    Mark();
    EXPECT_EQ(Scale(), 0.0f) << "grows again from nothing";
    EXPECT_EQ(popup._boosterIconeImage->GetSprite(), popup._boosterIconeSprites[2]);
    EXPECT_EQ(popup._boosterTextImage->GetSprite(), popup._boosterTextSprites[2]);
    // The first grow began 0.25 before the mark and would end 0.25 after it. At 0.3 its ending
    // must not have cleared the _tween that now belongs to the second.
    Until(0.3);  // the first grow would have ended and been forgotten by now
    EXPECT_TRUE(popup._tween);
    Until(0.49);
    EXPECT_TRUE(popup._tween);
    Until(0.51);
    EXPECT_EQ(Scale(), 1.0f);

    // Tapped while still growing: it jumps to its size and shrinks away.
    popup.Show(BoosterType::Hammer);
    loop.Run(0.1, kStep);
    popup.IsShow();
    Mark();
    EXPECT_EQ(popup.Popup->LocalScale(), popup._showScale);
    Until(0.51);
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(BoosterPopupTest, LevelStartCollapsesAtOnceAndStopsTheTween) {
    for (const bool growing : {true, false}) {
        if (growing) {
            popup.Show(BoosterType::Hammer);
        } else {
            // The round before left the popup collapsed, so it is set to full size to give Hide
            // something to shrink.
            popup.Popup->SetLocalScale(Vector3::One());
            popup.Hide();
        }
        loop.Run(0.2, kStep);
        popup.LevelStart();
        EXPECT_EQ(Scale(), 0.0f);
        EXPECT_FALSE(popup._tween);
        // At 0.2 a movement has 0.3 left, so 0.5 more would show any tween still running.
        loop.Run(0.5, kStep);
        EXPECT_EQ(Scale(), 0.0f) << (growing ? "the grow" : "the shrink") << " does not go on";
    }
}

// Only the close button takes taps, and only while the popup is not collapsed.
TEST_F(BoosterPopupTest, OnlyTheCloseButtonTakesTapsAndClosesIt) {
    auto hit = [this](Vector3 at) {
        // This may return null or a graphic of the view behind the popup, so the checks ask
        // whether the hit belongs to the popup, not whether there is one.
        return engine::ui::GraphicRaycaster::TopmostAt(loop.scene(), {at.x, at.y});
    };
    auto onPopup = [this](const engine::ui::Graphic* g) {
        return g != nullptr && g->gameObject().IsDescendantOf(*popup.Popup);
    };
    popup.Show(BoosterType::Hammer);
    // Longer than the grow, so the positions below are taken at full size. They are used again
    // after closing.
    loop.Run(0.6, kStep);
    const Vector3 closeAt = popup._button->gameObject().Position();
    const Vector3 middle = popup.Popup->Position();
    const Vector3 icon = popup._boosterIconeImage->gameObject().Position();
    const engine::ui::Graphic* onClose = hit(closeAt);
    ASSERT_TRUE(onPopup(onClose));
    // The graphic that is hit need not be the button's own object; Button::Of finds the button it
    // belongs to.
    EXPECT_EQ(engine::ui::Button::Of(onClose->gameObject()), popup._button);
    EXPECT_FALSE(onPopup(hit(middle))) << "its panel and caption let taps through";
    EXPECT_FALSE(onPopup(hit(icon))) << "and so does its icon";

    EXPECT_TRUE(popup._button->Click());
    Mark();
    Until(0.51);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(onPopup(hit(closeAt))) << "collapsed, its button takes no tap";
    EXPECT_FALSE(onPopup(hit(middle)));
}

}  // namespace
