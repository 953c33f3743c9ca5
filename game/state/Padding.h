#pragma once

namespace game {

// The game's padding around the board, in the order top, right, bottom, left (not the
// framework's Padding, whose order is top, bottom, left, right).
struct Padding {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    constexpr Padding() = default;
    constexpr Padding(float top_, float right_, float bottom_, float left_)
        : top(top_), right(right_), bottom(bottom_), left(left_) {}

    constexpr bool operator==(const Padding&) const = default;
};

}  // namespace game
