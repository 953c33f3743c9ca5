#pragma once

#include "framework/menu/AbsMenuView.h"

namespace qv::drux::framework::menu {

// The base of every concrete menu view.
class BaseMenuView : public AbsMenuView {};

}  // namespace qv::drux::framework::menu
