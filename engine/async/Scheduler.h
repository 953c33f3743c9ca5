#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/async/TaskScope.h"
#include "engine/time/Clock.h"

namespace engine {

// Runs the routines' waits on the frame loop. Waits (delays on game or unscaled time,
// wait-until, next frame) are tested in the wait step of each tick, one after another in the
// order they were registered; each is resumed at once, against the state left by those resumed
// before it. A wait never completes inside the call that starts it: it is first tested in the
// next tick's wait step.
//
// The scheduler also keeps the task scopes. A routine joins the scope that is current on the
// current scheduler when it starts (see Enter).
class Scheduler {
  public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    enum class WaitKind { GameTime, UnscaledTime, Until, NextFrame };

    class WaitAwaiter : public detail::ParkedAwaiter {
      public:
        WaitAwaiter(Scheduler& s, WaitKind kind, double deadline, std::function<bool()> until)
            : scheduler_(&s), kind_(kind), deadline_(deadline), until_(std::move(until)) {}
        bool await_ready() const noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (detail::DestroyIfCancelled(h)) {
                return true;
            }
            node_ = detail::Park(h);
            scheduler_->AddWait(kind_, deadline_, std::move(until_), node_);
            return true;
        }
        void await_resume() { detail::Unpark(node_); }

      private:
        Scheduler* scheduler_;
        WaitKind kind_;
        double deadline_;
        std::function<bool()> until_;
    };

    // Resumes at the first tick whose game clock is at or past now + seconds.
    WaitAwaiter Delay(float seconds);
    // The same on the unscaled clock: time scale does not slow it.
    WaitAwaiter DelayUnscaled(float seconds);
    // Resumes at the first wait step (after this tick) in which the condition holds.
    WaitAwaiter WaitUntil(std::function<bool()> condition);
    // Resumes in the next tick's wait step.
    WaitAwaiter NextFrame();

    // Opens a scope and makes it current; the root scope is current again when it ends.
    std::shared_ptr<TaskScope> OpenScope();
    // Stops every routine of the scope: waiting routines are destroyed with their pending waits
    // (never tested again); a routine that is running right now stops at its next wait.
    void EndScope(const std::shared_ptr<TaskScope>& scope);
    const std::shared_ptr<TaskScope>& CurrentScope() const { return current_; }
    const std::shared_ptr<TaskScope>& RootScope() const { return root_; }

    // Makes `scope` current for the guard's lifetime (for work that must outlive a level).
    class ScopeGuard {
      public:
        ScopeGuard(Scheduler& s, std::shared_ptr<TaskScope> scope);
        ~ScopeGuard();
        ScopeGuard(const ScopeGuard&) = delete;
        ScopeGuard& operator=(const ScopeGuard&) = delete;

      private:
        Scheduler& scheduler_;
        std::shared_ptr<TaskScope> previous_;
    };

    // The wait step of the frame loop.
    void RunWaits();

    // Routines started on this scheduler that have not finished.
    int WaitingRoutines() const { return liveRoutines_; }
    // Waits registered and not yet resumed or dropped.
    std::size_t PendingWaits() const;

    // Where failures of detached routines go. Without a hook they are printed on stderr.
    void SetFailureHook(std::function<void(std::exception_ptr)> hook);
    int FailureCount() const { return failures_->count; }

    // The scheduler whose scopes new routines join on this thread.
    static Scheduler* Current();

    // Makes a scheduler current for the guard's lifetime; the frame loop enters its scheduler
    // for each tick, and code that starts routines from outside a tick enters it itself.
    class Enter {
      public:
        explicit Enter(Scheduler& s);
        ~Enter();
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

      private:
        Scheduler* previous_;
    };

  private:
    friend struct detail::PromiseBase;

    struct Wait {
        WaitKind kind;
        double deadline;
        std::function<bool()> until;
        std::int64_t frame;
        std::shared_ptr<detail::WaitNode> node;
    };

    void AddWait(WaitKind kind, double deadline, std::function<bool()> until,
                 std::shared_ptr<detail::WaitNode> node);
    void Register(detail::PromiseBase& p);
    void Unregister(detail::PromiseBase& p);
    void StopAll(const std::shared_ptr<TaskScope>& scope);

    const Clock& clock_;
    std::shared_ptr<TaskScope> root_;
    std::shared_ptr<TaskScope> current_;
    std::vector<std::shared_ptr<TaskScope>> open_;
    std::vector<std::shared_ptr<Wait>> waits_;
    std::shared_ptr<detail::FailureSink> failures_;
    int liveRoutines_ = 0;
};

}  // namespace engine
