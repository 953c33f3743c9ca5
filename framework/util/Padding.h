#pragma once

namespace qv::drux::framework {

// The space around a grid for OrthographicLayout. Left and Right are world units; Top and
// Bottom are world units at the default orthographic size and scale with the size.
class Padding {
  public:
    Padding() = default;
    Padding(float top, float bottom, float left, float right);

    bool operator==(const Padding&) const = default;

    float Top = 0.0f;
    float Bottom = 0.0f;
    float Left = 0.0f;
    float Right = 0.0f;
};

}  // namespace qv::drux::framework
