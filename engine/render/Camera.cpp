/*
 * Finds the camera that shows a scene, checks the view's sizes and converts points between world
 * units and screen pixels. Both conversions use the same scale from PixelsPerUnit, so one undoes
 * the other up to rounding. They divide by values the setters guard, which is why zero, negative,
 * infinite and NaN sizes are refused.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        std::vector<Camera*> cameras;
        root->CollectComponents(cameras);
        for (Camera* c : cameras) {
            if (c->IsActiveAndEnabled()) {
                return c;
            }
        }
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negated comparison so that NaN, for which size > 0 is false, is refused too.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        throw std::invalid_argument("Camera: orthographic size must be positive, got " +
                                    std::to_string(size));
    }
    orthographicSize_ = size;
}

void Camera::SetScreenSize(Vector2 size) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        throw std::invalid_argument("Camera: screen size must be positive, got " +
                                    std::to_string(size.x) + " x " + std::to_string(size.y));
    }
    screenSize_ = size;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = gameObject().Position();
    const float ppu = PixelsPerUnit();
    // With the default 540 x 960 screen and size 5, ppu is 96, so a point one unit right of the
    // camera lands at x = 270 + 96 = 366.
    return {(world.x - eye.x) * ppu + screenSize_.x * 0.5f,
            (world.y - eye.y) * ppu + screenSize_.y * 0.5f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = gameObject().Position();
    const float ppu = PixelsPerUnit();
    return {(screen.x - screenSize_.x * 0.5f) / ppu + eye.x,
            (screen.y - screenSize_.y * 0.5f) / ppu + eye.y, screen.z + eye.z};
}

}  // namespace engine
