#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class SoftwareRenderer;

// There is no display to open a window on.
class NoDisplayError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A press or release of the left mouse button (a finger on a touch screen), in logical pixels
// from the bottom left.
struct PointerEvent {
    bool press = false;
    Vector2 position;
};

// What happened in the window since the last poll.
struct WindowEvents {
    bool quit = false;
    // In the order they happened. Presses outside the frame (on the black bars) are left out;
    // releases never are, so a drag that leaves the frame still ends.
    std::vector<PointerEvent> pointer;
};

// A resizable desktop window that shows a software renderer's frames: each frame is uploaded
// and scaled to fit, keeping its aspect ratio with black bars, so the window shows the very
// pixels the renderer drew.
class Window {
  public:
    // A window showing `logicalWidth` x `logicalHeight` pixels at first. Throws
    // NoDisplayError when no display can be reached.
    Window(const std::string& title, int logicalWidth, int logicalHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowEvents PollEvents();
    void Present(const SoftwareRenderer& frame);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
