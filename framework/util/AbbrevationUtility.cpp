/*
 * Shortens a number by the largest threshold its magnitude reaches.
 */
#include "framework/util/AbbrevationUtility.h"

#include <cmath>

#include "framework/util/FloatText.h"

namespace qv::drux::framework::utility {

const std::map<int, std::string> AbbrevationUtility::abbrevations = {
    {1000, "K"}, {1000000, "M"}, {1000000000, "B"}};

std::string AbbrevationUtility::AbbreviateNumber(float number) {
    // Walks from the largest threshold down, so 2500000 meets 1000000 before 1000.
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        const float k = static_cast<float>(it->first);
        if (std::fabs(number) < k) {
            continue;
        }
        // The remainder keeps the number's sign, so whole carries the minus: -1250 gives -250,
        // whole -1 and digit 2.5, rounded to 2, for "-1.2K".
        const float rem = std::fmod(number, k);
        const float whole = (number - rem) / k;
        float digit = std::fabs(rem) / static_cast<float>(it->first / 10);
        digit = std::nearbyint(digit);  // the default rounding mode: halves to even
        // For 1999 the digit 9.99 rounds to 10 and is held at 9, giving "1.9K".
        if (digit >= 10.0f) {
            digit = 9.0f;
        }
        return FloatText(whole) + "." + FloatText(digit) + it->second;
    }
    return FloatText(number);
}

}  // namespace qv::drux::framework::utility
