/*
 * Checks which taps a tutorial gate lets through while the game holds taps to a highlighted
 * object. A tap queued on the input system passes the gate first, and what survives lands in one
 * of three counters: board, booster or restart. The test sets `holds` and moves the fade image
 * between highlights, taps the four places in turn, and then reads and clears the counters in one
 * call.
 */
#include "engine/input/TutorialTapGate.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/input/BoxCollider.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialHighlight.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Has two handlers because a click carries no argument while a finger tap brings its position.
struct Count {
    int n = 0;
    void Hit() { ++n; }
    void Tapped(Vector2) { ++n; }
};

// The camera shows the world origin at the screen centre, 96 pixels to a unit. Two fruit lie on
// the board, a booster button on the HUD (layer 0), the dim on the overlay (layer 30) and a
// restart button on a fail panel (layer 35).
class TutorialTapGateTest : public ::testing::Test {
  protected:
    TutorialTapGateTest() {
        scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        selection = &scene.CreateObject("selection").AddComponent<engine::FingerSelection>();
        // World x of -1 and 1 lands at 270 - 96 = 174 and 270 + 96 = 366 on the screen, the places
        // TapEach taps.
        for (float x : {-1.0f, 1.0f}) {
            GameObject& fruit = scene.CreateObject(x < 0 ? "left fruit" : "right fruit");
            fruit.SetPosition({x, 0.0f, 0.0f});
            fruit.AddComponent<engine::SpriteRenderer>();
            fruit.AddComponent<engine::Selectable>();
            fruit.AddComponent<engine::BoxCollider>();
            (x < 0 ? leftFocus : rightFocus) = &fruit.AddComponent<engine::ui::TutorialHighlight>();
        }
        booster = &ButtonOn(Canvas(0), {270.0f, 100.0f}, boosterClicks);
        boosterFocus = &booster->gameObject().AddComponent<engine::ui::TutorialHighlight>();
        GameObject& overlay = Canvas(30);
        GameObject& dim = scene.CreateObject("dim", &overlay);
        dim.SetLocalPosition({270.0f, 480.0f, 0.0f});
        fade = &dim.AddComponent<engine::ui::Image>();
        fade->SetSize({540.0f, 960.0f});
        // The image lies over the whole screen on layer 30, so if it took taps itself nothing on
        // the HUD or the board could be reached, whatever the gate said.
        fade->SetTakesTaps(false);
        ButtonOn(Canvas(35), {270.0f, 800.0f}, restartClicks);

        input.Install(loop);
        input.OnFingerTap += engine::Delegate<Vector2>::Of(&board, &Count::Tapped);
        // The 30 matches the overlay's sorting order, which lets the panel on 35 keep its taps.
        // `holds` is read through `this` at the time of the call, so the test can flip it without
        // building a new gate.
        gate = std::make_unique<engine::TutorialTapGate>(scene, *selection, 30,
                                                         [this] { return holds; });
        input.SetTapGate(gate->AsGate());
    }

    GameObject& Canvas(int order) {
        GameObject& obj = scene.CreateObject("canvas");
        obj.AddComponent<engine::ui::Canvas>().SetSortingOrder(order);
        return obj;
    }

    engine::ui::Button& ButtonOn(GameObject& canvas, Vector2 at, Count& clicks) {
        GameObject& obj = scene.CreateObject("button", &canvas);
        obj.SetLocalPosition({at.x, at.y, 0.0f});
        obj.AddComponent<engine::ui::Image>().SetSize({120.0f, 60.0f});
        auto& b = obj.AddComponent<engine::ui::Button>();
        b.OnClick += engine::Delegate<>::Of(&clicks, &Count::Hit);
        return b;
    }

    // Taps the left fruit, the right fruit, the booster and the restart button once each.
    void TapEach() {
        for (Vector2 p : {Vector2{174.0f, 480.0f}, Vector2{366.0f, 480.0f}, Vector2{270.0f, 100.0f},
                          Vector2{270.0f, 800.0f}}) {
            input.QueuePress(p);
            input.QueueRelease(p);
            loop.Tick();
        }
    }

    struct Reached {
        int board;
        int booster;
        int restart;
        bool operator==(const Reached&) const = default;
    };
    Reached Counts() {
        // Copied before the reset, so a result covers just the taps since the previous call.
        const Reached r{board.n, boosterClicks.n, restartClicks.n};
        board.n = boosterClicks.n = restartClicks.n = 0;
        return r;
    }

    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    engine::InputSystem input{scene};
    engine::FingerSelection* selection = nullptr;
    bool holds = false;  // the game's answer: taps are held to the highlights
    std::unique_ptr<engine::TutorialTapGate> gate;
    engine::ui::TutorialHighlight* leftFocus = nullptr;
    engine::ui::TutorialHighlight* rightFocus = nullptr;
    engine::ui::TutorialHighlight* boosterFocus = nullptr;
    engine::ui::Button* booster = nullptr;
    engine::ui::Image* fade = nullptr;
    Count board, boosterClicks, restartClicks;
};

TEST_F(TutorialTapGateTest, HeldTapsReachOnlyTheHighlightedObject) {
    holds = true;
    // A highlight counts as current while it holds the fade image and the overlay is active.
    leftFocus->SetFadeImage(fade);
    TapEach();
    EXPECT_EQ(Counts(), (Reached{1, 0, 1})) << "the left fruit and the panel above the overlay";

    // Cleared before the booster gets the image, so that one highlight is current at a time.
    leftFocus->SetFadeImage(nullptr);
    boosterFocus->SetFadeImage(fade);
    TapEach();
    EXPECT_EQ(Counts(), (Reached{0, 1, 1})) << "the highlighted button";

    holds = false;  // the game lets taps go
    TapEach();
    // Both fruit report to the one board counter, hence 2.
    EXPECT_EQ(Counts(), (Reached{2, 1, 1}));

    holds = true;
    // The booster still holds the fade image here; the inactive overlay alone is enough to let the
    // four taps through even though `holds` is true.
    fade->gameObject().Parent()->SetActive(false);  // the overlay is off: nothing is highlighted
    TapEach();
    EXPECT_EQ(Counts(), (Reached{2, 1, 1}));
}

}  // namespace
