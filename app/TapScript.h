#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// One scripted tap: when (seconds from the start of the run) and where, in logical pixels from
// the bottom left.
struct ScriptedTap {
    double time = 0.0;
    float x = 0.0f;
    float y = 0.0f;
};

// A bad line of a tap script; the message names the file and the line.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TapScript {
  public:
    // Reads `<seconds> <x> <y>` lines; '#' starts a comment, blank lines are skipped. Taps come
    // back in time order (taps at the same time keep their order). Coordinates must lie within
    // a screen of `width` x `height` logical pixels.
    static std::vector<ScriptedTap> Load(const std::string& path, float width, float height);
    static std::vector<ScriptedTap> Parse(const std::string& text, const std::string& name,
                                          float width, float height);
};

}  // namespace app
