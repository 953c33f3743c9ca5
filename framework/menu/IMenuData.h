#pragma once

namespace qv::drux::framework::menu {

// The root of all menu data; the open operations and open events carry it.
class IMenuData {
  public:
    virtual ~IMenuData() = default;
};

// The base of each menu's data record.
class MenuData : public IMenuData {};

}  // namespace qv::drux::framework::menu
