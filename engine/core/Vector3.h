/*
 * Small value types for points and directions, with arithmetic done component by component and
 * usable in constant expressions except where a square root is needed. Magnitude builds on
 * SqrMagnitude and Distance on subtraction, while SamePosition offers a tolerant comparison beside
 * the exact operator==.
 */
#pragma once

#include <cmath>

namespace engine {

// Three 32-bit floats, as the scene stores positions, scales and directions.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not checked, so s must not be zero.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }

    // Exact component equality; positions use SamePosition.
    constexpr bool operator==(const Vector3&) const = default;

    // Enough for comparing lengths, since it keeps their order without the square root.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // t is not clamped: from 2 to 10, 0.25 gives 4 and 1.5 gives 14, past the end.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

// The scene's equality of two positions: their squared distance is below 1e-10 (as a float).
constexpr bool SamePosition(Vector3 a, Vector3 b) {
    // The limit is a distance of about 0.00001: points 0.000005 apart square to 2.5e-11 and match,
    // points 0.00002 apart give 4e-10 and do not.
    return (a - b).SqrMagnitude() < 1e-10f;
}

// Two 32-bit floats: grid addresses (row, column) and screen points.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

// Same limit as for Vector3, so whole-number grid addresses match only when they are equal.
constexpr bool SamePosition(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace engine
