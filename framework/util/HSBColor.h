#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {
class Logger;
}

namespace qv::drux::framework::utility {

// A colour as hue (a fraction of the colour circle), saturation, brightness and alpha.
struct HSBColor {
    float h = 0.0f;
    float s = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    HSBColor() = default;
    HSBColor(float h_, float s_, float b_, float a_ = 1.0f) : h(h_), s(s_), b(b_), a(a_) {}
    explicit HSBColor(const engine::Color& color) : HSBColor(FromColor(color)) {}

    static HSBColor FromColor(const engine::Color& color);
    static engine::Color ToColor(const HSBColor& hsbColor);
    engine::Color ToColor() const { return ToColor(*this); }

    // "H:<h> S:<s> B:<b>"; the alpha is not written.
    std::string ToString() const;

    // Brightness and alpha linearly; hue the short way round the circle.
    static HSBColor Lerp(const HSBColor& a, const HSBColor& b, float t);
    static engine::Color LerpViaHSB(const engine::Color& a, const engine::Color& b, float t);

    // Logs the conversions of a few fixed colours.
    static void Test(engine::Logger& logger);
};

}  // namespace qv::drux::framework::utility
