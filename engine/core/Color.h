/*
 * A colour value that can be built and combined in constant expressions. Channels are stored and
 * multiplied as given, without clamping; ToByte is where a value is forced into range.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A colour as four floats from 0 to 1 (red, green, blue, alpha).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 8-bit channels, as colours are usually written (0xRRGGBB).
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives red 1, green 128 / 255 (about
        // 0.502) and blue 0.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static std::uint8_t ToByte(float v) {
        // Adding 0.5 rounds to nearest, as the cast truncates: 0.5 becomes 127.5, then 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace engine
