#pragma once

#include "engine/di/Resolver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace qv::drux::framework::menu {

// Gives a presenter its view: the view it already holds, else a plain copy (not injected) of
// the view template under the parent.
class MenuFactoryService {
  public:
    explicit MenuFactoryService(engine::Resolver& resolver) : _resolver(resolver) {}

    template <class TMenuName, class TMenu, class TPresenter>
    TMenu* SpawnMenu(const engine::Template& menuTemplate, engine::GameObject* parent) {
        TPresenter& presenter = _resolver.Resolve<TPresenter>();
        if (TMenu* view = presenter.template GetView<TMenu>()) {
            return view;
        }
        return _resolver.Resolve<engine::Scene>().Instantiate<TMenu>(menuTemplate, parent);
    }

  private:
    engine::Resolver& _resolver;
};

}  // namespace qv::drux::framework::menu
