#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// An orthographic camera looking along +z (larger z is farther away) from its object's
// position; its rotation is not used. It maps the world to screen pixels with the origin at the
// bottom left, y up: the camera's position lands on the centre of the screen, and the view is
// 2 x OrthographicSize world units high.
class Camera : public Component {
  public:
    static constexpr float kDefaultOrthographicSize = 5.0f;
    static constexpr float kDefaultScreenWidth = 540.0f;
    static constexpr float kDefaultScreenHeight = 960.0f;

    // The first camera of the scene, in scene order, that is enabled on an active object; the
    // renderer draws the world through it. nullptr when there is none.
    static Camera* Main(const Scene& scene);

    float OrthographicSize() const { return orthographicSize_; }
    // Half the view's height in world units; throws std::invalid_argument unless positive.
    void SetOrthographicSize(float size);

    Vector2 ScreenSize() const { return screenSize_; }
    // In logical pixels; throws std::invalid_argument unless both are positive.
    void SetScreenSize(Vector2 size);
    float Aspect() const { return screenSize_.x / screenSize_.y; }
    // Screen pixels per world unit.
    float PixelsPerUnit() const { return screenSize_.y / (2.0f * orthographicSize_); }

    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // x and y in screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The inverse: z of the screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

  private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Vector2 screenSize_{kDefaultScreenWidth, kDefaultScreenHeight};
    Color background_ = Color::FromRgb(0x1d2b3a);
};

}  // namespace engine
