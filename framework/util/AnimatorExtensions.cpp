/*
 * Clears an animator's triggers by walking its parameter list and resetting by name those whose
 * type is trigger.
 */
#include "framework/util/AnimatorExtensions.h"

#include "engine/ui/Animator.h"

namespace qv::drux::framework::extensions {

void AnimatorExtensions::ResetAllTriggers(engine::ui::Animator& animator) {
    for (const engine::ui::Animator::Parameter& p : animator.Parameters()) {
        if (p.type == engine::ui::Animator::ParameterType::Trigger) {
            animator.ResetTrigger(p.name);
        }
    }
}

}  // namespace qv::drux::framework::extensions
