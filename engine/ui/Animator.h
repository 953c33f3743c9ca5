#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine::ui {

// Plays scripted clips on its object, one state at a time, in the update step with the frame's
// (game) time. The first state added is the default: the animator enters it whenever it becomes
// enabled. A state may name a next state, entered when its clip has played once. A transition
// leads from any state to its state when its trigger is set; the update takes it (one a frame,
// the first added whose trigger is set) and so resets that trigger. A trigger that no transition
// takes stays set until it is reset.
//
// Parameters have a name and a type; values of an unknown name, or of a parameter of another
// type, are ignored when set and read as 0 or false.
class Animator : public Component {
  public:
    enum class ParameterType { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
    };

    // A parameter of a name already listed is left as it is.
    void AddParameter(const std::string& name, ParameterType type);
    const std::vector<Parameter>& Parameters() const { return parameters_; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Throws std::invalid_argument for a name already used or a missing clip.
    void AddState(const std::string& name, std::unique_ptr<AnimationClip> clip,
                  const std::string& next = {});
    // Adds the trigger parameter when it is not listed. Throws std::invalid_argument for an
    // unknown state.
    void AddTransition(const std::string& trigger, const std::string& state);

    // The state playing (empty before the first is entered) and its time in seconds.
    const std::string& CurrentState() const;
    float StateTime() const { return stateTime_; }
    // Leaves the current state and enters `state` from its start. Throws std::invalid_argument
    // for an unknown state.
    void Play(const std::string& state);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;

  private:
    struct State {
        std::string name;
        std::unique_ptr<AnimationClip> clip;
        std::string next;
    };
    struct Transition {
        std::size_t parameter;
        std::size_t state;
    };

    int ParameterIndex(const std::string& name, ParameterType type) const;
    std::size_t StateIndex(const std::string& name) const;
    void Enter(std::size_t state);
    void Leave();

    std::vector<Parameter> parameters_;
    std::vector<float> values_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int current_ = -1;
    float stateTime_ = 0.0f;
};

}  // namespace engine::ui
