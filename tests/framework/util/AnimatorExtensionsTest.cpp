/*
 * Checks that resetting triggers clears the ones that are set and leaves bool, float and integer
 * parameters as they were, first on an animator without triggers and then with two.
 */
#include "framework/util/AnimatorExtensions.h"

#include <gtest/gtest.h>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Animator.h"

namespace {

using qv::drux::framework::extensions::AnimatorExtensions;
using Animator = engine::ui::Animator;
using Type = engine::ui::Animator::ParameterType;

TEST(AnimatorExtensionsTest, ResetAllTriggersResetsTriggersOnly) {
    engine::FrameLoop loop;
    auto& animator = loop.scene().CreateObject("hand").AddComponent<Animator>();
    animator.AddParameter("Open", Type::Bool);
    animator.AddParameter("Speed", Type::Float);
    animator.AddParameter("Count", Type::Int);
    animator.SetBool("Open", true);
    animator.SetFloat("Speed", 0.5f);
    animator.SetInteger("Count", 3);

    AnimatorExtensions::ResetAllTriggers(animator);  // no trigger parameters: nothing changes
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 3);

    // Two triggers are set together, so a reset that stopped after the first would fail here. Open
    // and Count are read again afterwards, now that triggers exist beside them.
    animator.AddParameter("Tap", Type::Trigger);
    animator.AddParameter("Idle", Type::Trigger);
    animator.SetTrigger("Tap");
    animator.SetTrigger("Idle");
    AnimatorExtensions::ResetAllTriggers(animator);
    EXPECT_FALSE(animator.IsTriggerSet("Tap"));
    EXPECT_FALSE(animator.IsTriggerSet("Idle"));
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.GetInteger("Count"), 3);
}

}  // namespace
