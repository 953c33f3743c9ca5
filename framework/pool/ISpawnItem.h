#pragma once

#include <memory>

#include "engine/core/IDisposable.h"

namespace qv::drux::framework::spawner {

// A pooled view: a scene component bound to one model at a time.
template <class TModel>
class ISpawnItem : public engine::IDisposable {
  public:
    virtual std::shared_ptr<TModel> ItemModel() const = 0;
    virtual void SetItemModel(std::shared_ptr<TModel> model) = 0;
    // Shows or hides the view, with whatever the view does on showing or hiding.
    virtual void SetActive(bool isActive) = 0;
    // Binds a model and brings the view into the state the model asks for. Running it twice in
    // a row with the same model gives the same result (a view made while a pool grows is
    // re-initialised twice).
    virtual void ReInitialize(std::shared_ptr<TModel> itemModel) = 0;
};

}  // namespace qv::drux::framework::spawner
