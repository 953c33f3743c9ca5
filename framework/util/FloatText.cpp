/*
 * Formats a float through std::to_chars, whose output does not depend on the locale.
 */
#include "framework/util/FloatText.h"

#include <array>
#include <charconv>

namespace qv::drux::framework::utility {

std::string FloatText(float value) {
    if (value == 0.0f) {
        return "0";  // also for -0
    }
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    // A failed conversion gives an empty text.
    std::string text(buf.data(), ec == std::errc() ? end : buf.data());
    // Turns the exponent mark into a capital: "1e+10" becomes "1E+10".
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

}  // namespace qv::drux::framework::utility
