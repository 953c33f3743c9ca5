/*
 * Collects presses and releases, turns them into taps during the input phase and sends each tap to
 * a button or to the finger-tap listeners. Process first moves the scheduled taps that are due
 * into the queue, then feeds the queue in order to the detector and passes each tap it reports to
 * Route.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/Scene.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {
// Sums of frame steps land a hair beside round figures.
constexpr double kTimeSlack = 1e-9;
}  // namespace

InputSystem::InputSystem(Scene& scene) : scene_(scene) {}

void InputSystem::Install(FrameLoop& loop) {
    loop.SetInputPhase([this] { Process(); });
}

void InputSystem::QueuePress(Vector2 position) {
    queue_.push_back({true, position});
}

void InputSystem::QueueRelease(Vector2 position) {
    queue_.push_back({false, position});
}

void InputSystem::ScheduleTap(double unscaledTime, Vector2 position) {
    scheduled_.Push(unscaledTime, position);
}

void InputSystem::Process() {
    const double now = scene_.clock().UnscaledTime();
    // With the slack, a tap set for 2.0 is still taken when the summed time reads 1.9999999999.
    scheduled_.TakeDue(now + kTimeSlack, [this](Vector2 position) {
        QueuePress(position);
        QueueRelease(position);
    });

    // The queue is swapped out first, so a handler that queues events does not disturb this loop.
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        if (e.press) {
            // A press and release handled in one call carry the same time, so only their distance
            // can rule out a tap.
            detector_.Press(e.position, now);
        } else if (const auto tap = detector_.Release(e.position, now)) {
            Route(*tap);
        }
    }
}

void InputSystem::Route(Vector2 position) {
    const ui::Graphic* graphic = ui::GraphicRaycaster::TopmostAt(scene_, position);
    if (gate_ && !gate_({position, graphic})) {
        return;
    }
    if (graphic == nullptr) {
        OnFingerTap.Invoke(position);
        return;
    }
    if (ui::Button* button = ui::Button::Of(graphic->gameObject())) {
        button->Click();
    }
}

}  // namespace engine
