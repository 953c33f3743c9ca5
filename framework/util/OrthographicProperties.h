#pragma once

#include "engine/core/Vector3.h"
#include "framework/util/OrthographicFit.h"

namespace qv::drux::framework {

// The static properties of an orthographic layout class, each with a read and a write: the
// inputs and results of its fit and its padding, kept once per layout. A layout derives from
// it with itself and its padding type, and fits through `fit_`.
template <class TLayout, class TPadding>
class OrthographicProperties {
  public:
    static float Aspect() { return fit_.aspect; }
    static void SetAspect(float value) { fit_.aspect = value; }
    // Half the view's height in world units; 5 until an Initialize runs.
    static float OrthographicSize() { return fit_.orthographicSize; }
    static void SetOrthographicSize(float value) { fit_.orthographicSize = value; }
    static int Row() { return fit_.row; }
    static void SetRow(int value) { fit_.row = value; }
    static int Column() { return fit_.column; }
    static void SetColumn(int value) { fit_.column = value; }
    static TPadding Padding() { return padding_; }
    static void SetPadding(const TPadding& value) { padding_ = value; }
    static engine::Vector2 Origin() { return fit_.origin; }
    static void SetOrigin(engine::Vector2 value) { fit_.origin = value; }

  protected:
    static inline OrthographicFit fit_;
    static inline TPadding padding_{};
};

}  // namespace qv::drux::framework
