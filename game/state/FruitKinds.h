#pragma once

namespace game {

// Fruit kinds are 0 to kFruitKindCount - 1; each has its own pictures in the scene.
constexpr int kFruitKindCount = 10;

// The grades of a fruit: 1 to kTopGrade.
constexpr int kTopGrade = 3;

}  // namespace game
