#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks an object that finger selection may return (tested through its BoxCollider); a
// disabled one is skipped.
class Selectable : public Component {};

}  // namespace engine
