#pragma once

#include <memory>
#include <stdexcept>

#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace qv::drux::framework::spawner {

// Copies a view template under a parent, through the container (injecting the copy) or as a
// plain copy, keeping the template's local placement; then binds the model to the copy, or,
// without a model, hides it.
class ObjectSpawnService {
  public:
    explicit ObjectSpawnService(engine::Resolver& resolver) : _resolver(resolver) {}

    template <class TItem, class TItemModel>
    TItem* Spawn(const engine::Template& item, std::shared_ptr<TItemModel> model,
                 engine::GameObject* parent, bool isInjectable) {
        engine::GameObject& copy =
            isInjectable ? _resolver.Instantiate(item, parent)
                         : _resolver.Resolve<engine::Scene>().Instantiate(item, parent);
        TItem* view = copy.GetComponent<TItem>();
        if (view == nullptr) {
            throw std::logic_error("template '" + item.name + "' has no " +
                                   engine::TypeName<TItem>());
        }
        if (model) {
            view->ReInitialize(std::move(model));
        } else {
            view->SetActive(false);
        }
        return view;
    }

    // The same at the top of the scene.
    template <class TItem, class TItemModel>
    TItem* Spawn(const engine::Template& item, std::shared_ptr<TItemModel> model,
                 bool isInjectable) {
        return Spawn<TItem, TItemModel>(item, std::move(model), nullptr, isInjectable);
    }

  private:
    engine::Resolver& _resolver;
};

}  // namespace qv::drux::framework::spawner
