#pragma once

#include <functional>
#include <memory>

namespace qv::drux::framework::spawner {

// Makes one view of a template under a parent, bound to a model (hidden without one).
template <class TTransform, class TItemModel, class TItem>
using SpawnFunction = std::function<TItem*(TTransform*, std::shared_ptr<TItemModel>)>;

// The same at the top of the scene.
template <class TItemModel, class TItem>
using TopSpawnFunction = std::function<TItem*(std::shared_ptr<TItemModel>)>;

}  // namespace qv::drux::framework::spawner
