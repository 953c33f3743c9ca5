/*
 * Converts colours between RGB and hue, saturation and brightness, and blends them in the second
 * form. Hue is stored as a fraction of a turn and scaled to degrees for the sector and angle work.
 * LerpViaHSB chains the steps: both ends go through FromColor, Lerp mixes them and ToColor turns
 * the result back. The conversions pass alpha through unchanged.
 */
#include "framework/util/HSBColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Logger.h"
#include "framework/util/FloatText.h"

namespace qv::drux::framework::utility {

HSBColor HSBColor::FromColor(const engine::Color& color) {
    const float r = color.r;
    const float g = color.g;
    const float bl = color.b;
    const float max = std::max({r, g, bl});
    const float min = std::min({r, g, bl});
    // Black gets zero hue and saturation; returning here also keeps a zero max out of dif / max.
    if (max <= 0.0f) {
        return {0.0f, 0.0f, 0.0f, color.a};
    }
    // Equal channels make dif zero, and the hue formulas below divide by it.
    if (max == min) {
        return {0.0f, 0.0f, max, color.a};
    }
    const float dif = max - min;
    float hue;
    // The largest channel picks the base angle (red 0, green 120, blue 240) and the other two
    // shift it by up to 60 degrees. For (1, 0.5, 0) the hue is 60 * 0.5 / 1 = 30 degrees.
    if (g == max) {
        hue = 60.0f * (bl - r) / dif + 120.0f;
    } else if (bl == max) {
        hue = 60.0f * (r - g) / dif + 240.0f;
    } else {
        hue = 60.0f * (g - bl) / dif + (g < bl ? 360.0f : 0.0f);
    }
    if (hue < 0.0f) {
        hue += 360.0f;
    }
    return {hue * (1.0f / 360.0f), dif / max, max, color.a};
}

engine::Color HSBColor::ToColor(const HSBColor& c) {
    float r = c.b;
    float g = c.b;
    float bl = c.b;
    if (c.s != 0.0f) {
        const float max = c.b;
        const float dif = c.b * c.s;
        const float min = max - dif;
        // In each 60-degree sector one channel stays at max, one at min and the third ramps
        // between them. At 30 degrees with full saturation and brightness, green is 1 * 30 / 60 =
        // 0.5. An angle of exactly 360 gives the same red as 0.
        const float angle = c.h * 360.0f;
        if (angle < 60.0f) {
            r = max;
            g = min + dif * angle / 60.0f;
            bl = min;
        } else if (angle < 120.0f) {
            r = min - dif * (angle - 120.0f) / 60.0f;
            g = max;
            bl = min;
        } else if (angle < 180.0f) {
            r = min;
            g = max;
            bl = min + dif * (angle - 120.0f) / 60.0f;
        } else if (angle < 240.0f) {
            r = min;
            g = min - dif * (angle - 240.0f) / 60.0f;
            bl = max;
        } else if (angle < 300.0f) {
            r = min + dif * (angle - 240.0f) / 60.0f;
            g = min;
            bl = max;
        } else if (angle <= 360.0f) {
            r = max;
            g = min;
            bl = min - dif * (angle - 360.0f) / 60.0f;
        } else {
            r = g = bl = 0.0f;
        }
    }
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), c.a};
}

std::string HSBColor::ToString() const {
    return "H:" + FloatText(h) + " S:" + FloatText(s) + " B:" + FloatText(b);
}

HSBColor HSBColor::Lerp(const HSBColor& a, const HSBColor& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float h;
    float s;
    // A black end has no meaningful hue or saturation, so both come from the other end and only
    // brightness and alpha are blended.
    if (a.b == 0.0f) {
        h = b.h;
        s = b.s;
    } else if (b.b == 0.0f) {
        h = a.h;
        s = a.s;
    } else {
        s = a.s + (b.s - a.s) * t;
        // A grey end has no hue of its own, so the other end's hue is held throughout.
        if (a.s == 0.0f) {
            h = b.h;
        } else if (b.s == 0.0f) {
            h = a.h;
        } else {
            // Takes the shorter way round the circle: from 350 to 10 degrees the difference -340
            // becomes 20, so halfway lies at 360, not 180.
            float delta = std::fmod((b.h - a.h) * 360.0f, 360.0f);
            if (delta < 0.0f) {
                delta += 360.0f;
            }
            if (delta > 180.0f) {
                delta -= 360.0f;
            }
            float hue = a.h * 360.0f + delta * t;
            while (hue < 0.0f) {
                hue += 360.0f;
            }
            while (hue > 360.0f) {
                hue -= 360.0f;
            }
            h = hue / 360.0f;
        }
    }
    return {h, s, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color HSBColor::LerpViaHSB(const engine::Color& a, const engine::Color& b, float t) {
    return ToColor(Lerp(FromColor(a), FromColor(b), t));
}

// Logs each sample's HSB text and the colour converted back, without comparing them.
void HSBColor::Test(engine::Logger& logger) {
    const engine::Color samples[] = {{1, 0, 0}, {0, 1, 0},    {0, 0, 1},        {0.5f, 0.5f, 0.5f},
                                     {1, 1, 1}, {1, 0.5f, 0}, {0.25f, 0.75f, 1}};
    for (const engine::Color& c : samples) {
        const HSBColor hsb = FromColor(c);
        const engine::Color back = hsb.ToColor();
        logger.Log(hsb.ToString() + " -> " + FloatText(back.r) + "," + FloatText(back.g) + "," +
                   FloatText(back.b));
    }
}

}  // namespace qv::drux::framework::utility
