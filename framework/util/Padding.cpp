/*
 * Sets the four sides in the order top, bottom, left, right.
 */
#include "framework/util/Padding.h"

namespace qv::drux::framework {

Padding::Padding(float top, float bottom, float left, float right)
    : Top(top), Bottom(bottom), Left(left), Right(right) {}

}  // namespace qv::drux::framework
