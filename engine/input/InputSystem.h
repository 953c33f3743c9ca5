#pragma once

#include <functional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/input/TapDetector.h"
#include "engine/time/TimedQueue.h"

namespace engine {

class FrameLoop;
class Scene;

namespace ui {
class Graphic;
}

// The finger's way into the game. Presses and releases (from the window, in logical pixels from
// the bottom left) and scripted taps wait in a queue that the frame loop's input phase works
// through, stamped with that tick's unscaled time. A press and release that make a tap
// (TapDetector) are routed: when the topmost drawn screen graphic that takes taps lies under
// the tap (GraphicRaycaster), the UI consumes it and the button it belongs to, if any, clicks
// (when active and interactable); otherwise OnFingerTap runs with the screen position. A gate,
// when set, sees every tap first and may drop it.
class InputSystem {
  public:
    // Where a tap is going: a graphic of the UI, or (graphic nullptr) the finger-tap listeners.
    struct TapTarget {
        Vector2 position;
        const ui::Graphic* graphic = nullptr;
    };
    using TapGate = std::function<bool(const TapTarget&)>;

    explicit InputSystem(Scene& scene);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Makes Process the loop's input phase.
    void Install(FrameLoop& loop);

    void QueuePress(Vector2 position);
    void QueueRelease(Vector2 position);
    // A tap (a press and a release at one place) that joins the queue in the first tick whose
    // unscaled time has reached `unscaledTime`. Taps of one time keep their order.
    void ScheduleTap(double unscaledTime, Vector2 position);
    // Scheduled taps not yet queued.
    std::size_t PendingScheduledTaps() const { return scheduled_.Size(); }

    void SetTapGate(TapGate gate) { gate_ = std::move(gate); }

    // The input phase: works through the queue. Events queued meanwhile wait for the next tick.
    void Process();

    // Taps that no UI graphic took, with their screen position.
    Multicast<Vector2> OnFingerTap;

  private:
    struct Event {
        bool press = false;
        Vector2 position;
    };

    void Route(Vector2 position);

    Scene& scene_;
    TapDetector detector_;
    std::vector<Event> queue_;
    TimedQueue<Vector2> scheduled_;
    TapGate gate_;
};

}  // namespace engine
