#pragma once

#include "engine/core/Vector3.h"
#include "game/state/Padding.h"

namespace game {

// The orthographic layout for cells of one world unit with the game's Padding: the size that
// shows a grid of rows and columns with padding on a screen of a given aspect (width / height),
// the grid centre's offset, and in the row-only form how many whole columns fit. Inputs and
// results are kept in static properties. With DEFAULT_ORTHOGRAPHIC_SIZE at 5 every result is
// that of the framework's OrthographicLayout with unit size (1, 1).
//
// Zero divisors (D is DEFAULT_ORTHOGRAPHIC_SIZE): the width fit counts as 0 when the aspect is
// 0 (the width sets no bound); the height correction is skipped when top + bottom is exactly
// 2 x D (the size stays at the width fit); the padding scale S / D counts as 0 when D is 0. So
// the size and the origin are never infinite or NaN for finite inputs. Column counts are
// clamped to the int range.
class LayoutSettings {
  public:
    // A field, not a constant: the size at which one padding unit of top and bottom measures
    // one world unit.
    static inline float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    static float Aspect();
    static void SetAspect(float value);
    // Half the view's height in world units; 5 until an Initialize runs.
    static float OrthographicSize();
    static void SetOrthographicSize(float value);
    static int Row();
    static void SetRow(int value);
    static int Column();
    static void SetColumn(int value);
    static ::game::Padding Padding();
    static void SetPadding(::game::Padding value);
    static engine::Vector2 Origin();
    static void SetOrigin(engine::Vector2 value);

    static void Initialize(int row, int column, float aspect, ::game::Padding padding);
    // Fits `row` rows and as many whole columns as the width allows (the count may shrink).
    static void Initialize(int row, float aspect, ::game::Padding padding);

    // ((left - right) / 2, (k bottom - k top) / 2, 0) with k = OrthographicSize / D.
    static engine::Vector3 GetOrigin();
};

}  // namespace game
