#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// A multicast callback. Invoking runs the handler list as it was when the invocation started,
// so a handler may remove itself (or others) without disturbing the run. Adding a handler twice
// adds two entries; removing takes out the last matching entry; removing an absent one does
// nothing.
template <class... Args>
class Multicast {
  public:
    using Handler = Delegate<Args...>;

    void Add(Handler h) { handlers_.push_back(std::move(h)); }

    void Remove(const Handler& h) {
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), h);
        if (it != handlers_.rend()) {
            handlers_.erase(std::next(it).base());
        }
    }

    Multicast& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Multicast& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    void Invoke(Args... args) const {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            h(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

    bool Empty() const { return handlers_.empty(); }
    std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

  private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
