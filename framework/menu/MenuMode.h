#pragma once

namespace qv::drux::framework::menu {

enum class MenuMode : int {
    Additive = 0,  // opens over the menus already open
    Single = 1,    // closes every open menu first, itself included
};

}  // namespace qv::drux::framework::menu
