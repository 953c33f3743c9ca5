#include "framework/util/OrthographicLayout.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qv::drux::framework {

namespace {

struct State {
    float aspect = 0.0f;
    float orthographicSize = OrthographicLayout::DEFAULT_ORTHOGRAPHIC_SIZE;
    int row = 0;
    int column = 0;
    ::qv::drux::framework::Padding padding;
    engine::Vector2 origin;
    engine::Vector2 unitSize;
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

// Steps 2 and 3 of the fit, on the stored properties.
void FitSize() {
    State& s = S();
    const float top = s.padding.Top;
    const float bottom = s.padding.Bottom;
    const float widthDivisor = s.aspect * 2.0f;
    float size =
        widthDivisor == 0.0f
            ? 0.0f
            : (s.unitSize.x * static_cast<float>(s.column) + (s.padding.Left + s.padding.Right)) /
                  widthDivisor;
    const float k = size / OrthographicLayout::DEFAULT_ORTHOGRAPHIC_SIZE;
    const float rowsHeight = s.unitSize.y * static_cast<float>(s.row);
    if (2.0f * size - k * (top + bottom) < rowsHeight) {
        const float heightDivisor = (10.0f - (top + bottom)) * 0.5f;
        if (heightDivisor != 0.0f) {
            size = (rowsHeight * 0.5f * 5.0f) / heightDivisor;
        }
    }
    s.orthographicSize = size;
}

void StoreOrigin() {
    const engine::Vector3 o = OrthographicLayout::GetOrigin();
    S().origin = {o.x, o.y};
}

}  // namespace

float OrthographicLayout::Aspect() {
    return S().aspect;
}
void OrthographicLayout::SetAspect(float value) {
    S().aspect = value;
}
float OrthographicLayout::OrthographicSize() {
    return S().orthographicSize;
}
void OrthographicLayout::SetOrthographicSize(float value) {
    S().orthographicSize = value;
}
int OrthographicLayout::Row() {
    return S().row;
}
void OrthographicLayout::SetRow(int value) {
    S().row = value;
}
int OrthographicLayout::Column() {
    return S().column;
}
void OrthographicLayout::SetColumn(int value) {
    S().column = value;
}
::qv::drux::framework::Padding OrthographicLayout::Padding() {
    return S().padding;
}
void OrthographicLayout::SetPadding(const ::qv::drux::framework::Padding& value) {
    S().padding = value;
}
engine::Vector2 OrthographicLayout::Origin() {
    return S().origin;
}
void OrthographicLayout::SetOrigin(engine::Vector2 value) {
    S().origin = value;
}
engine::Vector2 OrthographicLayout::UnitSize() {
    return S().unitSize;
}
void OrthographicLayout::SetUnitSize(engine::Vector2 value) {
    S().unitSize = value;
}

void OrthographicLayout::Initialize(int row, int column, float aspect,
                                    const ::qv::drux::framework::Padding& padding,
                                    engine::Vector2 unitSize) {
    State& s = S();
    s.aspect = aspect;
    s.padding = padding;
    s.row = row;
    s.column = column;
    s.unitSize = unitSize;
    FitSize();
    StoreOrigin();
}

void OrthographicLayout::Initialize(int row, float aspect,
                                    const ::qv::drux::framework::Padding& padding,
                                    engine::Vector2 unitSize) {
    State& s = S();
    s.aspect = aspect;
    s.padding = padding;
    s.row = row;
    s.unitSize = unitSize;
    s.column =
        FloorToInt(aspect * (unitSize.y * static_cast<float>(row) + padding.Top + padding.Bottom));
    FitSize();
    const int more =
        FloorToInt(s.orthographicSize * s.aspect * 2.0f -
                   (s.unitSize.x * static_cast<float>(s.column) + (padding.Left + padding.Right)));
    s.column = ClampToInt(static_cast<double>(static_cast<std::int64_t>(s.column) + more));
    StoreOrigin();
}

engine::Vector3 OrthographicLayout::GetOrigin() {
    const State& s = S();
    const float k = s.orthographicSize / DEFAULT_ORTHOGRAPHIC_SIZE;
    return {(s.padding.Left - s.padding.Right) * 0.5f,
            (k * s.padding.Bottom - k * s.padding.Top) * 0.5f, 0.0f};
}

}  // namespace qv::drux::framework
