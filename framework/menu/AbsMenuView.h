#pragma once

#include "engine/scene/Component.h"
#include "framework/menu/IMenu.h"

namespace qv::drux::framework::menu {

// A menu view: a component that can be shown, hidden, reset to its place and destroyed.
class AbsMenuView : public engine::Component, public IMenu {
  public:
    void SetActive(bool active) override;
    bool ActiveSelf() const override;
    bool DestroyWhenClosed() const override { return _destroyWhenClosed; }
    // Local position (0, 0, 0), local scale (1, 1, 1), no world rotation.
    void InitializeView() override;
    void UpdateView() override;
    void Open() override;
    void Close() override;
    // Hides the view; destroys its object only when disposing and destroy-when-closed is set.
    void Dispose(bool disposing) override;
    // Hides the view and nothing more.
    void Dispose() override;

    // Set on the view's template: closing the menu destroys the view.
    void SetDestroyWhenClosed(bool destroy) { _destroyWhenClosed = destroy; }

  protected:
    bool _destroyWhenClosed = false;
};

}  // namespace qv::drux::framework::menu
