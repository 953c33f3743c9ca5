/*
 * Keeps named parameters as floats and plays one state's clip at a time on the object. Each update
 * takes at most one triggered transition, advances the clock, moves on to a finished state's next
 * one, then samples the clip. Leave must run before Enter, because Enter overwrites the current
 * index without letting the old clip put its values back. Names are resolved to indices before the
 * current state is left, so an unknown name throws with that state still playing.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {
const std::string kNoState;
}  // namespace

// Appends to both lists together, since a parameter and its value share one index. For a repeated
// name the first type wins and the value is kept.
void Animator::AddParameter(const std::string& name, ParameterType type) {
    for (const Parameter& p : parameters_) {
        if (p.name == name) {
            return;
        }
    }
    parameters_.push_back({name, type});
    values_.push_back(0.0f);
}

int Animator::ParameterIndex(const std::string& name, ParameterType type) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            // Names are unique, so a match of the wrong type ends the search with -1, the same
            // answer as for an unknown name.
            return parameters_[i].type == type ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    if (const int i = ParameterIndex(name, ParameterType::Trigger); i >= 0) {
        values_[i] = 1.0f;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (const int i = ParameterIndex(name, ParameterType::Trigger); i >= 0) {
        values_[i] = 0.0f;
    }
}

bool Animator::IsTriggerSet(const std::string& name) const {
    const int i = ParameterIndex(name, ParameterType::Trigger);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (const int i = ParameterIndex(name, ParameterType::Bool); i >= 0) {
        values_[i] = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const int i = ParameterIndex(name, ParameterType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (const int i = ParameterIndex(name, ParameterType::Float); i >= 0) {
        values_[i] = value;
    }
}

float Animator::GetFloat(const std::string& name) const {
    const int i = ParameterIndex(name, ParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (const int i = ParameterIndex(name, ParameterType::Int); i >= 0) {
        values_[i] = static_cast<float>(value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    const int i = ParameterIndex(name, ParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::AddState(const std::string& name, std::unique_ptr<AnimationClip> clip,
                        const std::string& next) {
    if (clip == nullptr) {
        throw std::invalid_argument("Animator: state '" + name + "' has no clip");
    }
    for (const State& s : states_) {
        if (s.name == name) {
            throw std::invalid_argument("Animator: there is a state '" + name + "' already");
        }
    }
    states_.push_back({name, std::move(clip), next});
}

std::size_t Animator::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return i;
        }
    }
    throw std::invalid_argument("Animator: no state '" + name + "'");
}

void Animator::AddTransition(const std::string& trigger, const std::string& state) {
    // Looked up first, so that an unknown state throws before the trigger is added.
    const std::size_t to = StateIndex(state);
    AddParameter(trigger, ParameterType::Trigger);
    const int p = ParameterIndex(trigger, ParameterType::Trigger);
    // Happens when the name was already listed with another type, which AddParameter leaves alone.
    if (p < 0) {
        throw std::invalid_argument("Animator: parameter '" + trigger + "' is not a trigger");
    }
    transitions_.push_back({static_cast<std::size_t>(p), to});
}

const std::string& Animator::CurrentState() const {
    return current_ >= 0 ? states_[current_].name : kNoState;
}

void Animator::Play(const std::string& state) {
    const std::size_t to = StateIndex(state);
    Leave();
    Enter(to);
}

// Shows the first pose at once, without waiting for an update. The clip must note the object's
// values before the first sample changes them.
void Animator::Enter(std::size_t state) {
    current_ = static_cast<int>(state);
    stateTime_ = 0.0f;
    AnimationClip& clip = *states_[state].clip;
    clip.Enter(gameObject());
    clip.Sample(gameObject(), 0.0f);
}

// Does nothing when no state is current, so callers need not check first.
void Animator::Leave() {
    if (current_ >= 0) {
        states_[current_].clip->Exit(gameObject());
        current_ = -1;
    }
}

void Animator::Awake() {
    RequestUpdates();
}

void Animator::OnEnable() {
    if (!states_.empty()) {
        // Play may have entered a state already; its clip must restore the object before the
        // default clip notes what it finds.
        Leave();
        Enter(0);
    }
}

void Animator::OnDisable() {
    Leave();
}

void Animator::Update(float dt) {
    if (states_.empty()) {
        return;
    }
    // Covers states added after OnEnable ran with an empty list.
    if (current_ < 0) {
        Enter(0);
    }
    for (const Transition& t : transitions_) {
        if (values_[t.parameter] != 0.0f) {
            // Only the trigger taken is reset. With two set in one frame, the other is still set
            // for the next update.
            values_[t.parameter] = 0.0f;
            Leave();
            Enter(t.state);
            break;
        }
    }
    State* state = &states_[current_];
    const float duration = state->clip->Duration();
    stateTime_ += dt;
    // A looping clip never moves on, even when it names a next state.
    if (stateTime_ >= duration && !state->next.empty() && !state->clip->Loops()) {
        const std::size_t next = StateIndex(state->next);
        // The surplus carries over: a 0.3 s clip that reaches 0.35 s starts the next state at 0.05
        // s.
        const float over = stateTime_ - duration;
        Leave();
        Enter(next);
        state = &states_[current_];
        stateTime_ = over;
    }
    const float length = state->clip->Duration();
    // The remainder by a zero length would be NaN. With a length of 1 s, a time of 2.25 s wraps to
    // 0.25 s.
    if (state->clip->Loops() && length > 0.0f) {
        stateTime_ = std::fmod(stateTime_, length);
    }
    // The clock of a clip that does not loop runs on past its end, so the sampled time is capped
    // to hold the last pose.
    state->clip->Sample(gameObject(), std::min(stateTime_, length));
}

}  // namespace engine::ui
