#pragma once

#include <cstddef>
#include <list>

namespace engine {

class Scheduler;

namespace detail {
struct PromiseBase;
}

// A group of routines that ends together: every routine started while the scope is current
// belongs to it, awaited or detached. Ending it (Scheduler::EndScope) stops them all.
class TaskScope {
  public:
    explicit TaskScope(Scheduler& scheduler) : scheduler_(&scheduler) {}
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    bool Ended() const { return ended_; }
    // Routines of this scope that have not finished.
    std::size_t Size() const { return members_.size(); }

  private:
    friend class Scheduler;
    friend struct detail::PromiseBase;

    Scheduler* scheduler_;
    std::list<detail::PromiseBase*> members_;
    bool ended_ = false;
};

}  // namespace engine
