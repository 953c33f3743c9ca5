#pragma once

#include <map>
#include <string>

namespace qv::drux::framework::utility {

// Short texts for counters: 1250 reads "1.2K", 2500000 "2.5M".
class AbbrevationUtility {
  public:
    // Thresholds in ascending order with their suffixes: 1000 "K", 1000000 "M", 1000000000 "B".
    static const std::map<int, std::string> abbrevations;

    // Below 1000 the number's own text; otherwise the whole units, ".", one more digit (halves
    // to the even digit, never rounding up into the next unit) and the suffix.
    static std::string AbbreviateNumber(float number);
};

}  // namespace qv::drux::framework::utility
