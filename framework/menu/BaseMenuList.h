#pragma once

#include "engine/scene/Template.h"

namespace qv::drux::framework::menu {

// A menu name and its view template.
template <class TMenuName>
struct BaseMenuList {
    TMenuName MenuName{};
    engine::Template Prefab;
};

}  // namespace qv::drux::framework::menu
