#pragma once

namespace engine {
class GameObject;
}

namespace qv::drux::framework::menu {

template <class TMenuName>
class IMenuManager {
  public:
    virtual ~IMenuManager() = default;
    // The parent of all menu views.
    virtual engine::GameObject* MenuRoot() const = 0;
};

}  // namespace qv::drux::framework::menu
