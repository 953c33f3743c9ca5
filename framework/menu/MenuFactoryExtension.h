#pragma once

#include <functional>

#include "engine/di/ContainerBuilder.h"
#include "framework/menu/MenuFactoryService.h"

namespace qv::drux::framework::menu {

struct MenuFactoryExtension {
    // Registers the view factory of a presenter: a function that, on each call, asks
    // MenuFactoryService for the view of `menuTemplate` under `parent`.
    template <class TMenuName, class TMenu, class TPresenter>
    static void RegisterMenuFactory(engine::ContainerBuilder& builder,
                                    const engine::Template& menuTemplate,
                                    engine::GameObject* parent, engine::Lifetime lifetime) {
        using Factory = std::function<TMenu*()>;
        builder.RegisterFactory<Factory>(
            [menuTemplate, parent](engine::Resolver& resolver) -> Factory {
                engine::Resolver* r = &resolver;
                return [r, menuTemplate, parent]() {
                    return r->Resolve<MenuFactoryService>().SpawnMenu<TMenuName, TMenu, TPresenter>(
                        menuTemplate, parent);
                };
            },
            lifetime);
    }
};

}  // namespace qv::drux::framework::menu
