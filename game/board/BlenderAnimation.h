#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class TweenManager;
}  // namespace engine

namespace game {

// The blender's blast: four arms sweep out along the row and column, one cell per ring.
class BlenderAnimation : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _blenderUp;
    engine::Handle<engine::GameObject> _blenderDown;
    engine::Handle<engine::GameObject> _blenderLeft;
    engine::Handle<engine::GameObject> _blenderRight;

    void SetTweens(engine::TweenManager* tweens) { tweens_ = tweens; }

    // Moves each arm 30 units out over 30 x `time` (linear, game time) and removes the copy
    // after 31 x `time` of unscaled time, on an engine timer nothing cancels.
    void PlayAnimation(float time);

  private:
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
