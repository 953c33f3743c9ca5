#pragma once

#include <memory>

#include "framework/menu/IMenu.h"
#include "framework/menu/IMenuData.h"
#include "framework/menu/MenuMode.h"

namespace qv::drux::framework::menu {

// A presenter's operations. Open takes any menu data; a presenter opens with none when the data
// is not of its own type.
template <class TMenuName>
class IMenuPresenter {
  public:
    virtual ~IMenuPresenter() = default;

    virtual TMenuName MenuName() const = 0;
    virtual qv::drux::framework::menu::MenuMode MenuMode() const = 0;
    virtual void Close() = 0;
    virtual void DestroyView() = 0;
    virtual bool IsAlreadyOpened() const = 0;
    virtual void Open(const std::shared_ptr<IMenuData>& data) = 0;
    // The current view as a menu, or none.
    virtual IMenu* GetMenuView() const = 0;

    // The current view when it is a TMenu, else none.
    template <class TMenu>
    TMenu* GetView() const {
        return dynamic_cast<TMenu*>(GetMenuView());
    }
};

}  // namespace qv::drux::framework::menu
