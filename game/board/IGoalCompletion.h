#pragma once

namespace game {

// Answers whether every goal of the running level is met; the game screen implements it.
class IGoalCompletion {
  public:
    virtual ~IGoalCompletion() = default;
    virtual bool IsGoalCompleted() = 0;
};

}  // namespace game
