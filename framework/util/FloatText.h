#pragma once

#include <string>

namespace qv::drux::framework::utility {

// The shortest text that reads back as the same 32-bit float ("1", "0.5", "-2.25", "1E+10").
std::string FloatText(float value);

}  // namespace qv::drux::framework::utility
