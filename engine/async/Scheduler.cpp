/*
 * Keeps suspended coroutines in a wait list, resumes them from RunWaits once their clock,
 * condition or frame is due, and stops them in groups by scope. A starting routine goes through
 * Attach, which needs a scheduler made current by Enter and registers the promise in the current
 * scope; the promise's destructor unregisters it. Each wait holds a WaitNode, whose flags decide
 * whether Fire may still resume the routine. The suspended flag tells StopAll whether to destroy a
 * frame or only mark it cancelled.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
thread_local Scheduler* currentScheduler = nullptr;
}

namespace detail {

void Fire(const std::shared_ptr<WaitNode>& node, int result) {
    if (!node || !node->Pending()) {
        return;
    }
    // Marked before the resume, because the routine may run to its end inside that call, and a
    // second Fire must find the node spent.
    node->fired = true;
    node->result = result;
    node->handle.resume();
}

// Called from await_resume: the routine is running again, so StopAll must flag it and not destroy
// its frame.
void Unpark(const std::shared_ptr<WaitNode>& node) {
    if (node && node->owner) {
        node->owner->suspended = false;
    }
}

// A hook must not throw, since this is reached from destructors and from a noexcept await_suspend.
// Once the scheduler's sink is gone, the failure goes to stderr.
void ReportFailure(const std::weak_ptr<FailureSink>& sink, std::exception_ptr error) {
    if (auto s = sink.lock()) {
        ++s->count;
        if (s->hook) {
            s->hook(error);
            return;
        }
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orchard: a routine failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "orchard: a routine failed\n");
    }
}

void PromiseBase::Attach(std::coroutine_handle<> h) {
    Scheduler* s = Scheduler::Current();
    if (s == nullptr) {
        // It would belong to no scope and nothing could stop it: a programming error. Thrown
        // from the routine's start, so the caller sees it and the frame is freed.
        throw std::logic_error("a routine was started with no scheduler entered");
    }
    handle = h;
    s->Register(*this);
}

PromiseBase::~PromiseBase() {
    // The scope is set by Register, so a promise whose Attach threw has nothing to unregister.
    if (scope) {
        scope->scheduler_->Unregister(*this);
    }
}

}  // namespace detail

// current_ copies root_, so root_ must stay declared before it.
Scheduler::Scheduler(const Clock& clock)
    : clock_(clock),
      root_(std::make_shared<TaskScope>(*this)),
      current_(root_),
      failures_(std::make_shared<detail::FailureSink>()) {}

Scheduler::~Scheduler() {
    for (auto& scope : std::vector<std::shared_ptr<TaskScope>>(open_)) {
        StopAll(scope);
    }
    StopAll(root_);
    if (currentScheduler == this) {
        currentScheduler = nullptr;
    }
}

// The deadline is fixed here, not at the co_await: Delay(0.5f) at time 10.0 is due at 10.5, so a
// tick at 10.48 leaves it waiting and one at 10.51 resumes it.
Scheduler::WaitAwaiter Scheduler::Delay(float seconds) {
    return WaitAwaiter(*this, WaitKind::GameTime, clock_.Time() + static_cast<double>(seconds), {});
}

Scheduler::WaitAwaiter Scheduler::DelayUnscaled(float seconds) {
    return WaitAwaiter(*this, WaitKind::UnscaledTime,
                       clock_.UnscaledTime() + static_cast<double>(seconds), {});
}

Scheduler::WaitAwaiter Scheduler::WaitUntil(std::function<bool()> condition) {
    return WaitAwaiter(*this, WaitKind::Until, 0.0, std::move(condition));
}

Scheduler::WaitAwaiter Scheduler::NextFrame() {
    return WaitAwaiter(*this, WaitKind::NextFrame, 0.0, {});
}

void Scheduler::AddWait(WaitKind kind, double deadline, std::function<bool()> until,
                        std::shared_ptr<detail::WaitNode> node) {
    // The frame stamp lets RunWaits pass over a wait in the frame that added it: one added in
    // frame 7 is first tested in frame 8, even with a delay of zero.
    waits_.push_back(std::make_shared<Wait>(
        Wait{kind, deadline, std::move(until), clock_.Frame(), std::move(node)}));
}

void Scheduler::RunWaits() {
    const std::int64_t frame = clock_.Frame();
    const std::size_t count = waits_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Resuming a routine may add waits (and reallocate the list): hold this one by value.
        std::shared_ptr<Wait> w = waits_[i];
        if (!w->node->Pending() || w->frame >= frame) {
            continue;
        }
        bool ready = false;
        switch (w->kind) {
            case WaitKind::GameTime:
                ready = clock_.Time() >= w->deadline;
                break;
            case WaitKind::UnscaledTime:
                ready = clock_.UnscaledTime() >= w->deadline;
                break;
            case WaitKind::Until:
                ready = !w->until || w->until();
                break;
            case WaitKind::NextFrame:
                ready = true;
                break;
        }
        // Checked again because the condition just called may itself have cancelled the wait.
        if (ready && w->node->Pending()) {
            detail::Fire(w->node);
        }
    }
    std::erase_if(waits_, [](const std::shared_ptr<Wait>& w) { return !w->node->Pending(); });
}

std::size_t Scheduler::PendingWaits() const {
    return static_cast<std::size_t>(
        std::count_if(waits_.begin(), waits_.end(),
                      [](const std::shared_ptr<Wait>& w) { return w->node->Pending(); }));
}

std::shared_ptr<TaskScope> Scheduler::OpenScope() {
    auto scope = std::make_shared<TaskScope>(*this);
    open_.push_back(scope);
    current_ = scope;
    return scope;
}

void Scheduler::EndScope(const std::shared_ptr<TaskScope>& scope) {
    // The root scope cannot be ended here, only by the scheduler's destructor; ending a scope
    // twice does nothing.
    if (!scope || scope == root_ || scope->ended_) {
        return;
    }
    std::erase(open_, scope);
    if (current_ == scope) {
        current_ = root_;
    }
    StopAll(scope);
}

void Scheduler::StopAll(const std::shared_ptr<TaskScope>& scope) {
    // Set before any frame is destroyed, so a routine that joins this scope during the teardown is
    // marked cancelled by Register.
    scope->ended_ = true;
    // Destroying a frame runs its awaiters' destructors, which only cancel wait nodes; no frame
    // destroys another, so a snapshot of the members stays valid throughout.
    std::vector<detail::PromiseBase*> members(scope->members_.begin(), scope->members_.end());
    for (detail::PromiseBase* p : members) {
        if (p->suspended) {
            // Destroying the frame runs the promise's destructor, which takes the routine out of
            // members_ through Unregister.
            p->handle.destroy();
        } else {
            p->cancelled = true;
        }
    }
    std::erase_if(waits_, [](const std::shared_ptr<Wait>& w) { return !w->node->Pending(); });
}

void Scheduler::Register(detail::PromiseBase& p) {
    p.scope = current_;
    p.failures = failures_;
    // A list iterator stays valid while other members come and go, so Unregister can erase this
    // entry without a search.
    p.scopeEntry = current_->members_.insert(current_->members_.end(), &p);
    // A ScopeGuard can make an ended scope current. The routine still starts, but stops at its
    // first real wait.
    if (current_->ended_) {
        p.cancelled = true;
    }
    ++liveRoutines_;
}

void Scheduler::Unregister(detail::PromiseBase& p) {
    // Uses the scope joined at the start, since current_ may have changed since then.
    p.scope->members_.erase(p.scopeEntry);
    --liveRoutines_;
}

void Scheduler::SetFailureHook(std::function<void(std::exception_ptr)> hook) {
    // The sink is shared, so a new hook also serves routines that are already running.
    failures_->hook = std::move(hook);
}

Scheduler* Scheduler::Current() {
    return currentScheduler;
}

// Guards nest by remembering the previous scheduler, so they must be destroyed in reverse order of
// creation.
Scheduler::Enter::Enter(Scheduler& s) : previous_(currentScheduler) {
    currentScheduler = &s;
}

Scheduler::Enter::~Enter() {
    currentScheduler = previous_;
}

Scheduler::ScopeGuard::ScopeGuard(Scheduler& s, std::shared_ptr<TaskScope> scope)
    : scheduler_(s), previous_(s.current_) {
    s.current_ = scope ? std::move(scope) : s.root_;
}

Scheduler::ScopeGuard::~ScopeGuard() {
    // The earlier scope may have ended during the guard's lifetime; the root then takes its place,
    // so new routines are not cancelled at once.
    scheduler_.current_ = previous_ && !previous_->Ended() ? previous_ : scheduler_.root_;
}

}  // namespace engine
