#pragma once

#include <vector>

#include "engine/core/Multicast.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace engine {
class GameObject;
namespace ui {
class Animator;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// One goal of the goal row: it takes the running total of its kind, shows what is left and
// reports completion. The template sets the public fields but the four goal values.
class GoalItem : public engine::Component {
  public:
    engine::ui::Text* _text = nullptr;
    engine::ui::Image* _image = nullptr;
    // The picture of each fruit kind, and of each blocker code.
    std::vector<engine::Sprite> _fruitSprites;
    std::vector<engine::Sprite> _blockerSprites;
    engine::GameObject* _checkObject = nullptr;
    int _goalTypeValue = 0;
    int _goalValue = 0;
    int _currentMergeValue = 0;
    int _currentValue = 0;
    GoalTypeEnum _goalTypeEnum = GoalTypeEnum::Fruit;
    // Plays "Start" whenever what is left goes down.
    engine::ui::Animator* animator = nullptr;

    // Raised by every total at or past the goal, with this item.
    engine::Multicast<GoalItem*> OnTargetCompleted;

    int GoalTypeValue() const { return _goalTypeValue; }
    GoalTypeEnum GoalType() const { return _goalTypeEnum; }

    // A goal of 0 or less hides the item at once; otherwise it shows the count and its
    // kind's picture. A kind without a picture shows none.
    void Initialize(int goalType, int goalValue, GoalTypeEnum goalTypeEnum);
    // What is left, at least 0; once nothing is left the count text is hidden.
    int GetCurrentValue();
    void SetActive(bool isActive);
    // `value` is the running total of the item's kind, not an increment.
    void UpdateMergeValue(int value);
    bool IsCompleted();
};

}  // namespace game
