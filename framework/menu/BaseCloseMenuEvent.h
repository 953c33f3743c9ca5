#pragma once

namespace qv::drux::framework::menu {

// Base of the message that closes a menu by name.
template <class TMenuName>
class BaseCloseMenuEvent {
  public:
    explicit BaseCloseMenuEvent(TMenuName menuName) : menuName_(menuName) {}

    TMenuName MenuName() const { return menuName_; }

  private:
    TMenuName menuName_;
};

}  // namespace qv::drux::framework::menu
