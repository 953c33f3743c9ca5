#pragma once

namespace qv::drux::framework::utility {

// Float to int conversions that never overflow: results beyond the int range are clamped to
// it, and NaN gives 0.
class IntRounding {
  public:
    // The largest integer not above v.
    static int FloorToInt(float v);
    // v with its fraction cut off.
    static int ClampToInt(double v);
};

}  // namespace qv::drux::framework::utility
