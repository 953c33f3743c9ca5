#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <list>
#include <memory>

#include "engine/async/WaitNode.h"

namespace engine {

class Scheduler;
class TaskScope;

namespace detail {

// Where a routine's unobserved failure is reported; owned by the scheduler, held weakly.
struct FailureSink {
    std::function<void(std::exception_ptr)> hook;
    int count = 0;
};

void ReportFailure(const std::weak_ptr<FailureSink>& sink, std::exception_ptr error);

// What every routine's promise shares: membership of the scope that was current when the
// routine started, and the flags that let a scope stop it.
struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    // Joins the current scope of the current scheduler (if any). Called once the frame exists.
    void Attach(std::coroutine_handle<> h);

    std::coroutine_handle<> handle;
    std::shared_ptr<TaskScope> scope;
    std::list<PromiseBase*>::iterator scopeEntry;
    std::weak_ptr<FailureSink> failures;
    // True while parked at one of the engine's awaiters; a scope destroys such frames at once.
    bool suspended = false;
    // Set when the routine's scope ended while it was running; it stops at its next wait.
    bool cancelled = false;
};

// First step of every await_suspend: a routine whose scope has ended is destroyed instead of
// parked. Returns true when the frame is gone (the awaiter must not touch itself afterwards).
template <class P>
bool DestroyIfCancelled(std::coroutine_handle<P> h) {
    if (h.promise().cancelled) {
        h.destroy();
        return true;
    }
    return false;
}

template <class P>
std::shared_ptr<WaitNode> Park(std::coroutine_handle<P> h) {
    auto node = std::make_shared<WaitNode>();
    node->handle = h;
    node->owner = &h.promise();
    h.promise().suspended = true;
    return node;
}

void Unpark(const std::shared_ptr<WaitNode>& node);

// Base of the engine's awaiters: owns the wait node and cancels it when the frame is destroyed.
class ParkedAwaiter {
  public:
    ParkedAwaiter() = default;
    ParkedAwaiter(ParkedAwaiter&&) = default;
    ParkedAwaiter(const ParkedAwaiter&) = delete;
    ParkedAwaiter& operator=(const ParkedAwaiter&) = delete;
    ~ParkedAwaiter() {
        if (node_ && !node_->fired) {
            node_->cancelled = true;
        }
    }

  protected:
    std::shared_ptr<WaitNode> node_;
};

}  // namespace detail
}  // namespace engine
