#pragma once

#include "engine/scene/Component.h"

namespace game {

// Parents the basket views.
class BasketContainer : public engine::Component {};

}  // namespace game
