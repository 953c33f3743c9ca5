#pragma once

#include <functional>
#include <memory>

#include "engine/di/Resolver.h"
#include "engine/scene/Handle.h"
#include "framework/menu/IMenuPresenter.h"
#include "framework/services/BaseSubscribable.h"

namespace qv::drux::framework::menu {

// The presenter of one menu: it owns at most one view, made by its view factory on the first
// open, hands the data to its subclass on every open (OnShow), and hides or destroys the view on
// close (OnHide). A view whose scene object has been destroyed counts as no view.
template <class TMenuName, class TData, class TMenu>
class AbsMenuPresenter : public BaseSubscribable, public IMenuPresenter<TMenuName> {
  public:
    using MenuFactory = std::function<TMenu*()>;

    void Inject(engine::Resolver& resolver) override {
        BaseSubscribable::Inject(resolver);
        _menuFactory = resolver.Resolve<MenuFactory>();
    }

    // OnHide (with or without a view), then hides the view; destroys it when it is to be
    // destroyed on close.
    void Close() override {
        OnHide();
        if (TMenu* view = View()) {
            view->Close();
            if (view->DestroyWhenClosed()) {
                DestroyView();
            }
        }
    }

    void DestroyView() override {
        if (TMenu* view = View()) {
            OnHide();
            view->Dispose(true);
            _view.Reset();
        }
    }

    bool IsAlreadyOpened() const override {
        const TMenu* view = View();
        return view != nullptr && view->ActiveSelf();
    }

    void Open(const std::shared_ptr<IMenuData>& data) override {
        Open(std::dynamic_pointer_cast<TData>(data));
    }

    IMenu* GetMenuView() const override { return View(); }

    TMenu* View() const { return _view.Get(); }
    void SetView(TMenu* view) { _view = engine::Handle<TMenu>(view); }

    // Makes the view (first open) or refreshes it, then runs OnShow; returns the view.
    TMenu* GetMenu(std::shared_ptr<TData> menuData) {
        TMenu* view = View();
        if (view == nullptr) {
            view = _menuFactory();
            view->InitializeView();
            SetView(view);
            view->SetActive(false);
        } else {
            view->UpdateView();
            UpdatePresenter();
        }
        OnShow(std::move(menuData));
        return view;
    }

    void Open(std::shared_ptr<TData> data) { GetMenu(std::move(data))->Open(); }

    virtual void UpdatePresenter() {}
    virtual void OnShow(std::shared_ptr<TData> menuData) { (void)menuData; }
    // Bears running twice in a row (a view destroyed on close).
    virtual void OnHide() {}

  protected:
    engine::Handle<TMenu> _view;
    MenuFactory _menuFactory;
};

}  // namespace qv::drux::framework::menu
