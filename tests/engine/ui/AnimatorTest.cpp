/*
 * Checks an animator that switches between named states when its parameters are set, each state
 * playing a clip on the object and what hangs below it. Tests build one with Make, give it states
 * by hand or from a preset, set a trigger and then tick the loop, since a transition is taken
 * during a tick and not by SetTrigger. Scales and colours are compared with their resting values,
 * which the clips must give back.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/AnimatorPresets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeClip.h"
#include "engine/ui/HoldClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/PulseClip.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Animator;
using Type = engine::ui::Animator::ParameterType;

class AnimatorTest : public ::testing::Test {
  protected:
    // The object hangs below the canvas, and the scene owns it together with the component, so the
    // reference is good for as long as the object lives.
    Animator& Make(const char* name) {
        GameObject& obj = scene.CreateObject(name, &canvas);
        return obj.AddComponent<Animator>();
    }

    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    // Built by a lambda that uses scene, which in turn refers into loop; the three members have to
    // keep this order.
    GameObject& canvas = [this]() -> GameObject& {
        GameObject& c = scene.CreateObject("canvas");
        c.AddComponent<engine::ui::Canvas>();
        return c;
    }();
};

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndIgnoreValuesOfAnotherType) {
    Animator& a = Make("text");
    a.AddParameter("Start", Type::Trigger);
    a.AddParameter("Open", Type::Bool);
    a.AddParameter("Speed", Type::Float);
    a.AddParameter("Start", Type::Float);  // listed already: stays a trigger
    ASSERT_EQ(a.Parameters().size(), 3u);
    EXPECT_EQ(a.Parameters()[0].type, Type::Trigger);
    EXPECT_EQ(a.Parameters()[2].name, "Speed");

    a.SetTrigger("Start");
    a.SetTrigger("Open");     // a bool, not a trigger
    a.SetTrigger("Missing");  // unknown names are ignored
    // Start is a trigger, so this value is dropped and GetFloat reads 0 for it below.
    a.SetFloat("Start", 3.0f);
    a.SetFloat("Speed", 1.5f);
    EXPECT_TRUE(a.IsTriggerSet("Start"));
    EXPECT_FALSE(a.GetBool("Open"));
    EXPECT_FALSE(a.IsTriggerSet("Missing"));
    EXPECT_EQ(a.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(a.GetFloat("Start"), 0.0f);

    loop.Tick();
    EXPECT_TRUE(a.IsTriggerSet("Start")) << "no transition takes it, so it stays set";
    a.ResetTrigger("Start");
    EXPECT_FALSE(a.IsTriggerSet("Start"));
}

TEST_F(AnimatorTest, ATriggerPlaysOnePulseAndTheAnimatorRestsAgain) {
    Animator& a = Make("moves text");
    engine::ui::AnimatorPresets::Pulse(a);
    // A resting scale other than 1 shows that the pulse multiplies the object's own scale: the
    // peak is 2 * kPulsePeak, and the end is 2 again.
    a.gameObject().SetLocalScale({2.0f, 2.0f, 1.0f});
    loop.Tick(0.01);
    EXPECT_EQ(a.CurrentState(), "Idle");

    a.SetTrigger("Start");
    loop.Tick(0.01);
    EXPECT_EQ(a.CurrentState(), "Pulse");
    EXPECT_FALSE(a.IsTriggerSet("Start")) << "the transition took the trigger";
    float largest = 0.0f;
    // 40 ticks of 0.01 s cover the whole pulse and the way back to Idle. The largest scale is
    // collected on the way because the peak falls between the two ends.
    for (int i = 0; i < 40; ++i) {
        loop.Tick(0.01);
        largest = std::max(largest, a.gameObject().LocalScale().x);
    }
    EXPECT_NEAR(largest, 2.0f * engine::ui::AnimatorPresets::kPulsePeak, 0.02f);
    EXPECT_EQ(a.CurrentState(), "Idle");
    EXPECT_EQ(a.gameObject().LocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));

    // A trigger in the middle of a pulse starts it again from the resting scale.
    a.SetTrigger("Start");
    loop.Tick(0.1);
    // Set while the scale is raised. If the new pulse took that scale as its resting one, the
    // object would grow with every restart.
    a.SetTrigger("Start");
    loop.Tick(0.01);
    EXPECT_NEAR(a.StateTime(), 0.01f, 1e-6f);
    EXPECT_LT(a.gameObject().LocalScale().x, 2.2f);
}

TEST_F(AnimatorTest, AClosedPanelFadesOutAndShowsAgainWhenEnabledAgain) {
    Animator& a = Make("panel");
    engine::ui::AnimatorPresets::Closable(a);
    auto& panel = a.gameObject().AddComponent<engine::ui::Image>();
    // An alpha below 1 shows that the fade scales the alpha a graphic already has and later brings
    // back that same value, not 1.
    panel.SetColor({0.2f, 0.4f, 0.6f, 0.8f});
    // The child carries both an Image and a SpriteRenderer, since the fade has to reach graphics
    // and sprites below the animator too.
    GameObject& caption = scene.CreateObject("caption", &a.gameObject());
    auto& text = caption.AddComponent<engine::ui::Image>();
    auto& sprite = caption.AddComponent<engine::SpriteRenderer>();

    a.SetTrigger("Close");
    loop.Tick(0.01);
    loop.Tick(engine::ui::AnimatorPresets::kCloseSeconds / 2);
    // The tick that took the trigger already counts, so 0.01 + 0.15 = 0.16 s of the 0.3 s have
    // passed: 0.8 * (1 - 0.533) is about 0.373.
    EXPECT_NEAR(panel.GetColor().a, 0.8f * (1.0f - 0.16f / 0.3f), 1e-4f);
    loop.Run(1.0);
    EXPECT_EQ(a.CurrentState(), "Close");
    EXPECT_EQ(panel.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(text.GetColor().a, 0.0f);
    EXPECT_EQ(sprite.GetMaterial().GetColor().a, 0.0f);

    a.gameObject().SetActive(false);
    // No tick follows: enabling the object must itself enter Show and restore the alphas, or the
    // panel would come back invisible.
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.CurrentState(), "Show");
    EXPECT_EQ(panel.GetColor(), (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_EQ(text.GetColor().a, 1.0f);
    EXPECT_EQ(sprite.GetMaterial().GetColor().a, 1.0f);
}

TEST_F(AnimatorTest, BadStatesAreNamed) {
    Animator& a = Make("bad");
    // This first state is valid; it is there so that the next call fails on the repeated name
    // alone.
    a.AddState("Idle", std::make_unique<engine::ui::HoldClip>());
    EXPECT_THROW(a.AddState("Idle", std::make_unique<engine::ui::HoldClip>()),
                 std::invalid_argument);
    EXPECT_THROW(a.AddState("Empty", nullptr), std::invalid_argument);
    EXPECT_THROW(a.AddTransition("Go", "Nowhere"), std::invalid_argument);
    EXPECT_THROW(a.Play("Nowhere"), std::invalid_argument);
    // A pulse of no length and a fade of negative length are refused when the clip is built,
    // before any animator sees them.
    EXPECT_THROW(engine::ui::PulseClip(0.0f, 1.2f), std::invalid_argument);
    EXPECT_THROW(engine::ui::FadeClip(-1.0f), std::invalid_argument);
}

}  // namespace
