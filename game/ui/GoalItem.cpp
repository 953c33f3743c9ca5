/*
 * Tracks one goal: it takes running totals, works out what is left, updates its count and raises
 * OnTargetCompleted. Initialize must run first, as it sets the goal and zeroes the total.
 * _currentValue keeps what was left at the last total, so UpdateMergeValue can tell a change from
 * a repeat.
 */
#include "game/ui/GoalItem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

const engine::Sprite* SpriteAt(const std::vector<engine::Sprite>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

// Goal minus total, computed wide so counts at the ends of int's range cannot overflow.
int Left(int goal, int total) {
    const long long left = static_cast<long long>(goal) - total;
    return static_cast<int>(std::clamp<long long>(left, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

}  // namespace

void GoalItem::Initialize(int goalType, int goalValue, GoalTypeEnum goalTypeEnum) {
    _goalTypeValue = goalType;
    _goalValue = goalValue;
    _goalTypeEnum = goalTypeEnum;
    _currentMergeValue = 0;
    // Shown again first, because GetCurrentValue may have hidden it when an earlier goal was
    // finished.
    if (_text != nullptr) {
        _text->gameObject().SetActive(true);
    }
    if (GetCurrentValue() > 0) {
        _currentValue = 0;
        if (_text != nullptr) {
            _text->SetText(std::to_string(GetCurrentValue()));
        }
        const auto& sprites =
            goalTypeEnum == GoalTypeEnum::Blocker ? _blockerSprites : _fruitSprites;
        if (_image != nullptr) {
            const engine::Sprite* sprite = SpriteAt(sprites, goalType);
            // An empty sprite clears the picture left by an earlier goal.
            _image->SetSprite(sprite != nullptr ? *sprite : engine::Sprite());
        }
        if (_checkObject != nullptr) {
            _checkObject->SetActive(false);
        }
        SetActive(true);
    } else {
        SetActive(false);
    }
}

int GoalItem::GetCurrentValue() {
    const int left = Left(_goalValue, _currentMergeValue);
    if (left > 0) {
        return left;
    }
    // The count is hidden only if there is a check object to take its place.
    if (_checkObject != nullptr && _text != nullptr) {
        _text->gameObject().SetActive(false);
    }
    return 0;
}

void GoalItem::SetActive(bool isActive) {
    gameObject().SetActive(isActive);
}

// With a goal of 5, a total of 3 leaves 2 and triggers the animation; 5 leaves 0 and raises
// completion, and a repeated 5 raises it again through the second branch.
void GoalItem::UpdateMergeValue(int value) {
    // Stored before the event is raised, so a handler that calls IsCompleted gets the answer for
    // this total.
    _currentMergeValue = value;
    const int left = Left(_goalValue, value);
    if (left != _currentValue) {
        _currentValue = left;
        if (left >= 1) {
            if (animator != nullptr) {
                animator->SetTrigger("Start");
            }
        } else {
            OnTargetCompleted.Invoke(this);
        }
    } else if (left <= 0) {
        OnTargetCompleted.Invoke(this);
    }
    if (_text != nullptr) {
        _text->SetText(std::to_string(GetCurrentValue()));
    }
}

bool GoalItem::IsCompleted() {
    return GetCurrentValue() <= 0;
}

}  // namespace game
