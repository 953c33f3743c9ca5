#pragma once

#include "engine/core/Vector3.h"
#include "framework/util/OrthographicProperties.h"
#include "game/state/Padding.h"

namespace game {

// The orthographic layout for cells of one world unit with the game's Padding: the size that
// shows a grid of rows and columns with padding on a screen of a given aspect (width / height),
// the grid centre's offset, and in the row-only form how many whole columns fit. Inputs and
// results are kept in static properties. It is the framework's OrthographicLayout with unit
// size (1, 1), its own padding type and a default size that can be changed; the arithmetic,
// and what it does with zero divisors (D = 0 included), is the framework's OrthographicFit.
class LayoutSettings
    : public qv::drux::framework::OrthographicProperties<LayoutSettings, ::game::Padding> {
  public:
    // A field, not a constant: the size at which one padding unit of top and bottom measures
    // one world unit.
    static inline float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    static void Initialize(int row, int column, float aspect, ::game::Padding padding);
    // Fits `row` rows and as many whole columns as the width allows (the count may shrink).
    static void Initialize(int row, float aspect, ::game::Padding padding);

    // ((left - right) / 2, (k bottom - k top) / 2, 0) with k = OrthographicSize / D.
    static engine::Vector3 GetOrigin();
};

}  // namespace game
