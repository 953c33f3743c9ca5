#pragma once

#include <utility>

namespace qv::drux::framework::menu {

// Base of the message that opens a menu by name with its data.
template <class TMenuName, class TMenuData>
class BaseOpenMenuEvent {
  public:
    BaseOpenMenuEvent(TMenuName menuName, TMenuData menuData)
        : menuName_(menuName), menuData_(std::move(menuData)) {}

    TMenuName MenuName() const { return menuName_; }
    const TMenuData& MenuData() const { return menuData_; }

  private:
    TMenuName menuName_;
    TMenuData menuData_;
};

}  // namespace qv::drux::framework::menu
