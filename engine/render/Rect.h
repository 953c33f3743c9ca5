#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned rectangle: its lower left corner (x, y) and its size, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The rectangle of that size centred on `centre`.
    static constexpr Rect Centered(Vector2 centre, Vector2 size) {
        return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    }
    static constexpr Rect Unit() { return {0.0f, 0.0f, 1.0f, 1.0f}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges on the lower and left sides count as inside, the others not.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
