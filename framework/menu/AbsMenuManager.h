#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/broker/DisposableBag.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/menu/IMenuManager.h"
#include "framework/menu/IMenuPresenter.h"

namespace qv::drux::framework::menu {

// Keeps the presenters it has opened (in the order first added) and opens and closes them by
// name and mode. Its injected method Construct clears the menu root and subscribes to the menu
// messages; disabling the component ends those subscriptions.
template <class TMenuName>
class AbsMenuManager : public engine::Component,
                       public IMenuManager<TMenuName>,
                       public engine::IInjectable {
  public:
    engine::GameObject* MenuRoot() const override { return _menuRoot; }
    void SetMenuRoot(engine::GameObject* root) { _menuRoot = root; }

    // A subclass resolves its own fields first, then calls this, which runs Construct.
    void Inject(engine::Resolver&) override { Construct(); }

    virtual void Construct() {
        _menuList.clear();
        if (_menuRoot != nullptr) {
            for (const auto& child : std::vector(_menuRoot->Children())) {
                _menuRoot->scene().Destroy(*child);
            }
        }
        _disposableBagBuilder.emplace(engine::DisposableBag::CreateBuilder());
        BrokerSubscribes();
        _subscription = _disposableBagBuilder->Build();
    }

    virtual void BrokerSubscribes() = 0;
    virtual void OpenMenu(TMenuName menuName, std::shared_ptr<IMenuData> menuData) = 0;

    // A Single menu closes every open menu first; the listed presenter of that name is opened,
    // or the given one is listed and opened. Data that is not a TData opens it with none.
    template <class TPresenter, class TData>
    void Open(TPresenter& menuPresenter, const std::shared_ptr<IMenuData>& menuData) {
        if (menuPresenter.MenuMode() == qv::drux::framework::menu::MenuMode::Single) {
            CloseOthers();
        }
        const std::shared_ptr<IMenuData> typed = std::dynamic_pointer_cast<TData>(menuData);
        for (IMenuPresenter<TMenuName>* p : _menuList) {
            if (p->MenuName() == menuPresenter.MenuName()) {
                p->Open(typed);
                return;
            }
        }
        _menuList.push_back(&menuPresenter);
        menuPresenter.Open(typed);
    }

    // Closes the first listed presenter of that name that is open.
    void CloseMenu(TMenuName menuName) {
        for (IMenuPresenter<TMenuName>* p : _menuList) {
            if (p->IsAlreadyOpened() && p->MenuName() == menuName) {
                p->Close();
                return;
            }
        }
    }

    // When any menu is open: closes the open ones and drops the closed ones from the list.
    void CloseOthers() {
        if (!AnyOpen()) {
            return;
        }
        for (IMenuPresenter<TMenuName>* p : std::vector(_menuList)) {
            if (p->IsAlreadyOpened()) {
                p->Close();
            } else {
                std::erase(_menuList, p);
            }
        }
    }

    // When any menu is open: closes every open one whose name is not kept; drops nothing.
    void CloseOthers(const std::vector<TMenuName>& menuNames) {
        if (!AnyOpen()) {
            return;
        }
        for (IMenuPresenter<TMenuName>* p : std::vector(_menuList)) {
            if (p->IsAlreadyOpened() &&
                std::find(menuNames.begin(), menuNames.end(), p->MenuName()) == menuNames.end()) {
                p->Close();
            }
        }
    }

    const std::vector<IMenuPresenter<TMenuName>*>& MenuList() const { return _menuList; }

  protected:
    void OnDisable() override {
        if (_subscription) {
            _subscription->Dispose();
        }
    }

    bool AnyOpen() const {
        return std::any_of(_menuList.begin(), _menuList.end(),
                           [](const IMenuPresenter<TMenuName>* p) { return p->IsAlreadyOpened(); });
    }

    engine::GameObject* _menuRoot = nullptr;
    std::shared_ptr<engine::IDisposable> _subscription;
    std::optional<engine::DisposableBagBuilder> _disposableBagBuilder;
    std::vector<IMenuPresenter<TMenuName>*> _menuList;
};

}  // namespace qv::drux::framework::menu
