#include "game/state/LayoutSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

struct State {
    float aspect = 0.0f;
    float orthographicSize = 5.0f;
    int row = 0;
    int column = 0;
    ::game::Padding padding;
    engine::Vector2 origin;
};

State& S() {
    static State state;
    return state;
}

int ClampToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

int FloorToInt(float v) {
    return ClampToInt(std::floor(static_cast<double>(v)));
}

float PaddingScale(float size) {
    const float d = LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE;
    return d == 0.0f ? 0.0f : size / d;
}

void FitSize() {
    State& s = S();
    const float d = LayoutSettings::DEFAULT_ORTHOGRAPHIC_SIZE;
    const float top = s.padding.top;
    const float bottom = s.padding.bottom;
    const float rows = static_cast<float>(s.row);
    const float widthDivisor = s.aspect * 2.0f;
    float size =
        widthDivisor == 0.0f
            ? 0.0f
            : (s.padding.left + s.padding.right + static_cast<float>(s.column)) / widthDivisor;
    if (2.0f * size - PaddingScale(size) * (top + bottom) < rows) {
        const float heightDivisor = (d * 2.0f - (top + bottom)) * 0.5f;
        if (heightDivisor != 0.0f) {
            size = d * (rows * 0.5f) / heightDivisor;
        }
    }
    s.orthographicSize = size;
}

void StoreOrigin() {
    const engine::Vector3 o = LayoutSettings::GetOrigin();
    S().origin = {o.x, o.y};
}

}  // namespace

float LayoutSettings::Aspect() {
    return S().aspect;
}
void LayoutSettings::SetAspect(float value) {
    S().aspect = value;
}
float LayoutSettings::OrthographicSize() {
    return S().orthographicSize;
}
void LayoutSettings::SetOrthographicSize(float value) {
    S().orthographicSize = value;
}
int LayoutSettings::Row() {
    return S().row;
}
void LayoutSettings::SetRow(int value) {
    S().row = value;
}
int LayoutSettings::Column() {
    return S().column;
}
void LayoutSettings::SetColumn(int value) {
    S().column = value;
}
::game::Padding LayoutSettings::Padding() {
    return S().padding;
}
void LayoutSettings::SetPadding(::game::Padding value) {
    S().padding = value;
}
engine::Vector2 LayoutSettings::Origin() {
    return S().origin;
}
void LayoutSettings::SetOrigin(engine::Vector2 value) {
    S().origin = value;
}

void LayoutSettings::Initialize(int row, int column, float aspect, ::game::Padding padding) {
    State& s = S();
    s.aspect = aspect;
    s.padding = padding;
    s.row = row;
    s.column = column;
    FitSize();
    StoreOrigin();
}

void LayoutSettings::Initialize(int row, float aspect, ::game::Padding padding) {
    State& s = S();
    s.aspect = aspect;
    s.padding = padding;
    s.row = row;
    s.column = FloorToInt(aspect * (padding.top + static_cast<float>(row) + padding.bottom));
    FitSize();
    const int more = FloorToInt(s.orthographicSize * s.aspect * 2.0f -
                                (padding.left + padding.right + static_cast<float>(s.column)));
    s.column = ClampToInt(static_cast<double>(static_cast<std::int64_t>(s.column) + more));
    StoreOrigin();
}

engine::Vector3 LayoutSettings::GetOrigin() {
    const State& s = S();
    const float k = PaddingScale(s.orthographicSize);
    return {(s.padding.left - s.padding.right) * 0.5f,
            (k * s.padding.bottom - k * s.padding.top) * 0.5f, 0.0f};
}

}  // namespace game
