/*
 * Turns floating-point values into ints with a defined result for every input, flooring in double
 * first where asked: -2.5 floors to -3, while the clamp alone gives -2.
 */
#include "framework/util/IntRounding.h"

#include <cmath>
#include <limits>

namespace qv::drux::framework::utility {

int IntRounding::FloorToInt(float v) {
    return ClampToInt(std::floor(static_cast<double>(v)));
}

int IntRounding::ClampToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    // Casting an out-of-range double to int is undefined, so both ends are handled before the
    // cast.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

}  // namespace qv::drux::framework::utility
