/*
 * Checks the tutorial hand's animator and the panel texts. The first test drives the animator
 * through its triggers, one frame at a time, and reads the state and the object's scale; the
 * second goes through the panel texts by index.
 */
#include "app/scene/TutorialLooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"

namespace {

using app::scene::TutorialLooks;
using engine::Vector3;

TEST(TutorialLooksTest, TheHandsTriggersSelectTheStatesOfTheirNames) {
    engine::FrameLoop loop;
    engine::GameObject& canvas = loop.scene().CreateObject("canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& a = loop.scene().CreateObject("hand", &canvas).AddComponent<engine::ui::Animator>();
    TutorialLooks::HandAnimator(a);
    loop.Tick();
    EXPECT_EQ(a.CurrentState(), "Idle");
    // Ends on Tap on purpose: the press count below starts from that state.
    for (const char* trigger : {"Tap", "Open", "Idle", "Tap"}) {
        a.SetTrigger(trigger);
        loop.Tick();
        EXPECT_EQ(a.CurrentState(), trigger);
    }
    // Tap presses again and again.
    float smallest = 1.0f;
    int presses = 0;
    bool down = false;
    for (int i = 0; i < 150; ++i) {  // 2.5 s
        loop.Tick();
        const float s = a.gameObject().LocalScale().x;
        smallest = std::min(smallest, s);
        // Counts only the frame where the scale drops below 0.9, not the frames it stays there.
        // Scales of 1.0, 0.88, 0.84, 0.95, 0.88 make two presses.
        if (!down && s < 0.9f) {
            ++presses;
        }
        down = s < 0.9f;
    }
    EXPECT_LT(smallest, 0.85f);
    EXPECT_GE(presses, 4);
    a.SetTrigger("Idle");
    loop.Tick();
    EXPECT_EQ(a.gameObject().LocalScale(), Vector3::One()) << "at rest the hand has its scale";
}

TEST(TutorialLooksTest, EveryPanelHasAShortTextOfItsOwn) {
    std::set<std::string> texts;
    for (int i = 0; i < TutorialLooks::kPanelCount; ++i) {
        const std::string text = TutorialLooks::PanelText(i);
        EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 1) << "two lines at most: " << text;
        EXPECT_LE(text.size(), 80u) << text;
        // The set drops duplicates, so its size equals the panel count only when no two texts
        // match.
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<std::size_t>(TutorialLooks::kPanelCount));
    // The count itself is the first index past the last panel.
    EXPECT_THROW(TutorialLooks::PanelText(TutorialLooks::kPanelCount), std::out_of_range);
}

}  // namespace
