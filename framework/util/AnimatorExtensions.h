#pragma once

namespace engine::ui {
class Animator;
}

namespace qv::drux::framework::extensions {

struct AnimatorExtensions {
    // Resets every trigger parameter of the animator by its name; other parameters keep their
    // values.
    static void ResetAllTriggers(engine::ui::Animator& animator);
};

}  // namespace qv::drux::framework::extensions
