#pragma once

#include "framework/menu/AbsMenuPresenter.h"

namespace qv::drux::framework::menu {

// A presenter with a stored name and mode (the menu-name value 0 and Additive unless a
// subclass answers otherwise).
template <class TMenuName, class TData, class TMenu>
class BaseMenuPresenter : public AbsMenuPresenter<TMenuName, TData, TMenu> {
  public:
    TMenuName MenuName() const override { return _menuName; }
    qv::drux::framework::menu::MenuMode MenuMode() const override { return _menuMode; }

  protected:
    qv::drux::framework::menu::MenuMode _menuMode = qv::drux::framework::menu::MenuMode::Additive;
    TMenuName _menuName{};
};

}  // namespace qv::drux::framework::menu
