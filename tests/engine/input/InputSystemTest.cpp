/*
 * Taps are fed into an input system through its frame loop, and the recorders in the fixture show
 * where they end up: at a button's click handler, at the finger-tap listeners or nowhere. Graphics
 * under the tap come before the listeners, so the same press and release can end differently with
 * the canvas order, the state of the button or the gate. Queued input needs a tick before its
 * result can be read, which is why counts are compared after Tap, Tick or Run.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vector2;

struct Clicks {
    int count = 0;
    void Clicked() { ++count; }
};

// `at` and `times` grow together, so one index describes one tap as long as neither is cleared
// alone. `clock` must be set before the first tap arrives, because Tapped reads through it.
struct FingerTaps {
    const engine::Clock* clock = nullptr;
    std::vector<Vector2> at;
    std::vector<double> times;
    void Tapped(Vector2 p) {
        at.push_back(p);
        times.push_back(clock->UnscaledTime());
    }
};

// A screen canvas with a button (200 x 80 at (270, 300), a caption on it) and finger-tap
// listeners that note where and when taps reach them.
class InputSystemTest : public ::testing::Test {
  protected:
    InputSystemTest() {
        input.Install(loop);
        taps.clock = &loop.clock();
        input.OnFingerTap += engine::Delegate<Vector2>::Of(&taps, &FingerTaps::Tapped);
        hud = &CanvasObject("hud", 0);
        button = &ButtonAt(*hud, "button", {270.0f, 300.0f}, clicks);
        // The caption is a child of the button's object and gets no position of its own, so it
        // lies across the middle of the button and takes taps there in its place.
        GameObject& caption = scene.CreateObject("caption", &button->gameObject());
        caption.AddComponent<engine::ui::Text>().SetSize({200.0f, 40.0f});
    }

    GameObject& CanvasObject(const char* name, int order) {
        GameObject& obj = scene.CreateObject(name);
        obj.AddComponent<engine::ui::Canvas>().SetSortingOrder(order);
        return obj;
    }

    // `at` is the centre in canvas pixels and y grows upwards: the button at (270, 300) with 200 x
    // 80 covers x 170 to 370 and y 260 to 340.
    engine::ui::Image& ImageAt(GameObject& parent, const char* name, Vector2 at, Vector2 size) {
        GameObject& obj = scene.CreateObject(name, &parent);
        obj.SetLocalPosition({at.x, at.y, 0.0f});
        auto& image = obj.AddComponent<engine::ui::Image>();
        image.SetSize(size);
        return image;
    }

    engine::ui::Button& ButtonAt(GameObject& parent, const char* name, Vector2 at, Clicks& c) {
        engine::ui::Image& face = ImageAt(parent, name, at, {200.0f, 80.0f});
        auto& b = face.gameObject().AddComponent<engine::ui::Button>();
        b.OnClick += engine::Delegate<>::Of(&c, &Clicks::Clicked);
        return b;
    }

    // Both events fall into one tick at one point, so neither the time limit nor the distance
    // limit can turn the tap down.
    void Tap(Vector2 p) {
        input.QueuePress(p);
        input.QueueRelease(p);
        loop.Tick();
    }

    // Order of declaration matters: `scene` and `input` are initialised from `loop`, and
    // destruction runs the other way, so the loop goes last.
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    engine::InputSystem input{scene};
    FingerTaps taps;
    Clicks clicks;
    GameObject* hud = nullptr;
    engine::ui::Button* button = nullptr;
};

TEST_F(InputSystemTest, ATapOnAButtonClicksItAndDoesNotReachTheFingerTapListeners) {
    Tap({270.0f, 300.0f});
    Tap({300.0f, 310.0f});  // on the caption, which belongs to the button
    EXPECT_EQ(clicks.count, 2);
    EXPECT_TRUE(taps.at.empty());

    Tap({270.0f, 400.0f});
    EXPECT_EQ(clicks.count, 2);
    ASSERT_EQ(taps.at.size(), 1u);
    EXPECT_EQ(taps.at[0], Vector2(270.0f, 400.0f));
}

TEST_F(InputSystemTest, AHiddenOrNotInteractableButtonDoesNotClick) {
    struct Case {
        const char* what;
        void (*hide)(engine::ui::Button&);
        void (*show)(engine::ui::Button&);
        bool reachesTheFinger;  // hidden buttons take no taps; idle ones still consume them
    };
    const Case cases[] = {
        {"object inactive", [](engine::ui::Button& b) { b.gameObject().SetActive(false); },
         [](engine::ui::Button& b) { b.gameObject().SetActive(true); }, true},
        {"canvas inactive",
         [](engine::ui::Button& b) { b.gameObject().Parent()->SetActive(false); },
         [](engine::ui::Button& b) { b.gameObject().Parent()->SetActive(true); }, true},
        {"not interactable", [](engine::ui::Button& b) { b.SetInteractable(false); },
         [](engine::ui::Button& b) { b.SetInteractable(true); }, false},
        {"button disabled", [](engine::ui::Button& b) { b.SetEnabled(false); },
         [](engine::ui::Button& b) { b.SetEnabled(true); }, false},
    };
    // `hide` and `show` undo each other, so the next case starts with a working button. The second
    // tap proves that and shows that the first one failed because of the state, not the place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.count = 0;
        taps.at.clear();
        c.hide(*button);
        Tap({270.0f, 300.0f});
        EXPECT_EQ(clicks.count, 0);
        EXPECT_EQ(taps.at.size(), c.reachesTheFinger ? 1u : 0u);
        c.show(*button);
        Tap({270.0f, 300.0f});
        EXPECT_EQ(clicks.count, 1);
    }
}

TEST_F(InputSystemTest, AMenuThatBlocksTapsStopsATapToAButtonBeneathIt) {
    GameObject& menu = CanvasObject("settings menu", 50);
    engine::ui::Image& backdrop = ImageAt(menu, "backdrop", {270.0f, 480.0f}, {540.0f, 960.0f});
    Clicks menuClicks;
    ButtonAt(menu, "close", {270.0f, 700.0f}, menuClicks);

    Tap({270.0f, 300.0f});
    Tap({270.0f, 700.0f});
    EXPECT_EQ(clicks.count, 0) << "the backdrop lies over the HUD's button";
    EXPECT_EQ(menuClicks.count, 1) << "a later sibling lies over the backdrop";
    EXPECT_TRUE(taps.at.empty());

    // Sorting order, not scene order, puts the menu on top: moved below the HUD, it blocks
    // nothing there.
    menu.GetComponent<engine::ui::Canvas>()->SetSortingOrder(-1);
    Tap({270.0f, 300.0f});
    EXPECT_EQ(clicks.count, 1);

    menu.GetComponent<engine::ui::Canvas>()->SetSortingOrder(50);
    // (270, 300) then falls through to the HUD's button, and (100, 900), which misses both
    // buttons, goes to the finger listeners.
    backdrop.SetTakesTaps(false);
    Tap({270.0f, 300.0f});
    Tap({100.0f, 900.0f});
    EXPECT_EQ(clicks.count, 2) << "a backdrop that takes no taps lets them through";
    EXPECT_EQ(taps.at.size(), 1u);
}

TEST_F(InputSystemTest, PressAndReleaseInDifferentTicksAreStampedWithTheirTicksTime) {
    struct Case {
        int ticksBetween;  // of 1/60 s
        Vector2 release;
        bool tap;
    };
    // The limits are 0.3 s and 10 pixels: an offset of (6, 8) is exactly 10 away, while (6, 9) is
    // about 10.8.
    const Case cases[] = {{18, {270.0f, 400.0f}, true},   // 0.3 s
                          {19, {270.0f, 400.0f}, false},  // 0.317 s
                          {1, {276.0f, 408.0f}, true},    // 10 px
                          {1, {276.0f, 409.0f}, false}};
    for (const Case& c : cases) {
        taps.at.clear();
        input.QueuePress({270.0f, 400.0f});
        loop.Tick();
        // Starts at 1 because the release brings the last tick itself: for 18 there are 17 idle
        // ticks and one with the release.
        for (int i = 1; i < c.ticksBetween; ++i) {
            loop.Tick();
        }
        input.QueueRelease(c.release);
        loop.Tick();
        ASSERT_EQ(taps.at.size(), c.tap ? 1u : 0u) << c.ticksBetween << " ticks";
        if (c.tap) {
            EXPECT_EQ(taps.at[0], c.release) << "a tap lies where the finger was lifted";
        }
    }
}

TEST_F(InputSystemTest, ScriptedTapsArriveAtTheirTimes) {
    input.ScheduleTap(0.5, {10.0f, 10.0f});
    input.ScheduleTap(0.25, {20.0f, 20.0f});
    // Lands on the button, so it shows up in the click count and is absent from the three finger
    // taps.
    input.ScheduleTap(0.25, {270.0f, 300.0f});
    input.ScheduleTap(0.25, {30.0f, 30.0f});
    loop.Run(0.2);
    EXPECT_TRUE(taps.at.empty());
    loop.Run(0.5);
    ASSERT_EQ(taps.at.size(), 3u);
    EXPECT_EQ(taps.at, (std::vector<Vector2>{{20.0f, 20.0f}, {30.0f, 30.0f}, {10.0f, 10.0f}}))
        << "in time order, taps of one time in their order";
    EXPECT_EQ(clicks.count, 1);
    const double step = engine::FrameLoop::kDefaultStep;
    // Half a step of tolerance rules out the neighbouring ticks, which are a whole step away.
    EXPECT_NEAR(taps.times[0], 0.25, step / 2) << "the first tick at 0.25 s";
    EXPECT_NEAR(taps.times[2], 0.5, step / 2);
    EXPECT_EQ(input.PendingScheduledTaps(), 0u);
}

TEST_F(InputSystemTest, AGateSeesEveryTapWithItsTargetAndMayDropIt) {
    std::vector<std::string> seen;
    // The gate gets the graphic that was hit, not the button that would be clicked, and a null
    // graphic when the tap goes to the finger. Returning false drops the tap for both receivers.
    input.SetTapGate([&](const engine::InputSystem::TapTarget& t) {
        seen.push_back(t.graphic != nullptr ? t.graphic->gameObject().Name() : "finger");
        return false;
    });
    // The face reaches up to 340 and the caption, 40 high, up to 320, so 330 meets the face alone.
    Tap({270.0f, 330.0f});  // on the button's face, above its caption
    Tap({270.0f, 310.0f});  // on the caption, which takes taps itself
    Tap({270.0f, 400.0f});
    EXPECT_EQ(seen, (std::vector<std::string>{"button", "caption", "finger"}));
    EXPECT_EQ(clicks.count, 0);
    EXPECT_TRUE(taps.at.empty());
}

}  // namespace
