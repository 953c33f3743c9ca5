/*
 * Each draw takes the front of the scripted queue, or asks the real generator when the queue is
 * empty, then logs the range and the result. A scripted value is used as given, even outside the
 * range, and does not advance the real generator.
 */
#include "tests/support/ScriptedRandom.h"

namespace testsupport {

int ScriptedRandom::Int(int minInclusive, int maxExclusive) {
    int v;
    if (!script_.empty()) {
        v = static_cast<int>(script_.front());
        script_.pop_front();
    } else {
        v = real_.Int(minInclusive, maxExclusive);
    }
    draws.push_back({true, static_cast<double>(minInclusive), static_cast<double>(maxExclusive),
                     static_cast<double>(v)});
    return v;
}

float ScriptedRandom::Float(float minInclusive, float maxInclusive) {
    float v;
    if (!script_.empty()) {
        v = static_cast<float>(script_.front());
        script_.pop_front();
    } else {
        v = real_.Float(minInclusive, maxInclusive);
    }
    draws.push_back({false, minInclusive, maxInclusive, v});
    return v;
}

}  // namespace testsupport
