#pragma once

#include <vector>

namespace qv::drux::framework::menu {

// Base of the message that closes every menu but the named ones. It stores nothing: a subclass
// that needs the names keeps them itself.
template <class TMenuName>
class BaseCloseOthersMenuEvent {
  public:
    explicit BaseCloseOthersMenuEvent(const std::vector<TMenuName>& keepMenuNames) {
        (void)keepMenuNames;
    }
};

}  // namespace qv::drux::framework::menu
