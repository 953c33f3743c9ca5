#pragma once

#include <vector>

#include "framework/menu/BaseMenuList.h"

namespace qv::drux::framework::menu {

// A stored list of menu templates.
template <class TMenuName>
struct BaseMenuPrefabList {
    std::vector<BaseMenuList<TMenuName>> MenuList;
};

}  // namespace qv::drux::framework::menu
