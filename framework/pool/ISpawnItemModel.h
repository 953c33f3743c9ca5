#pragma once

namespace qv::drux::framework::spawner {

// The marker of the models bound to pooled views.
class ISpawnItemModel {
  public:
    virtual ~ISpawnItemModel() = default;
};

}  // namespace qv::drux::framework::spawner
