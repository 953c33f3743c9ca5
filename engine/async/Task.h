#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/async/Promise.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

struct TaskStateBase {
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::shared_ptr<WaitNode> continuation;
    std::weak_ptr<FailureSink> failures;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

// At the end of a routine: the frame destroys itself, the result stays in the shared state, and
// the awaiting routine (if any) continues in the same step.
template <class T>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }

    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        std::shared_ptr<TaskState<T>> state = h.promise().state;
        state->done = true;
        std::shared_ptr<WaitNode> next = std::move(state->continuation);
        h.destroy();
        if (next && next->Pending()) {
            next->fired = true;
            return next->handle;
        }
        if (state->error && !state->observed && state.use_count() == 1) {
            // Nobody holds the task any more: a detached routine failed.
            state->observed = true;
            ReportFailure(state->failures, state->error);
        }
        return std::noop_coroutine();
    }

    void await_resume() noexcept {}
};

template <class T>
struct PromiseOf : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

// The promise of a TTask (Task<T>): it joins the current scope and hands out the task.
template <class TTask, class T>
struct TaskPromise : PromiseOf<T> {
    TTask get_return_object() {
        auto h = std::coroutine_handle<typename TTask::promise_type>::from_promise(
            static_cast<typename TTask::promise_type&>(*this));
        this->Attach(h);
        this->state->failures = this->failures;
        return TTask(this->state);
    }
};

// What Task<T> and Task<void> share: the shared state, moving, the report of a failure nobody
// observed when the last holder lets go, and the parking of an awaiter.
template <class T>
class TaskBase {
  public:
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error != nullptr; }

  protected:
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
    TaskBase(TaskBase&&) noexcept = default;
    TaskBase& operator=(TaskBase&& o) noexcept {
        if (this != &o) {
            Release();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    ~TaskBase() { Release(); }

    // Result's first steps: the task must have completed; its failure is rethrown.
    void RethrowIfFailed() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task::Result on a task that has not completed");
        }
        Observe(*state_);
    }

    // The failure is seen now (no report when the task goes); it is rethrown.
    static void Observe(TaskState<T>& state) {
        state.observed = true;
        if (state.error) {
            std::rethrow_exception(state.error);
        }
    }

    class AwaiterBase : public ParkedAwaiter {
      public:
        explicit AwaiterBase(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
        bool await_ready() const noexcept { return !state_ || state_->done; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (DestroyIfCancelled(h)) {
                return true;
            }
            node_ = Park(h);
            state_->continuation = node_;
            return true;
        }

      protected:
        std::shared_ptr<TaskState<T>> state_;
    };

    std::shared_ptr<TaskState<T>> state_;

  private:
    void Release() {
        if (state_ && state_->done && state_->error && !state_->observed &&
            state_.use_count() == 1) {
            state_->observed = true;
            ReportFailure(state_->failures, state_->error);
        }
        state_.reset();
    }
};

}  // namespace detail

// A routine that starts at once and runs up to its first real wait. Awaiting it continues when
// it ends (at once when it has ended); its failure reaches the awaiter. A task must be awaited,
// kept or handed to Detach: dropping it on the floor does not compile.
template <class T>
class [[nodiscard]] Task : public detail::TaskBase<T> {
  public:
    struct promise_type : detail::TaskPromise<Task, T> {
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
        }
    };

    Task() = default;

    // The result of a completed task; rethrows its failure.
    T Result() const {
        this->RethrowIfFailed();
        return *this->state_->value;
    }

    class Awaiter : public detail::TaskBase<T>::AwaiterBase {
      public:
        using detail::TaskBase<T>::AwaiterBase::AwaiterBase;
        T await_resume() {
            detail::Unpark(this->node_);
            if (!this->state_) {
                throw std::logic_error("awaiting an empty Task");
            }
            detail::TaskBase<T>::Observe(*this->state_);
            return *this->state_->value;
        }
    };

    Awaiter operator co_await() const { return Awaiter(this->state_); }

  private:
    friend struct detail::TaskPromise<Task, T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : detail::TaskBase<T>(std::move(s)) {}
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<void> {
  public:
    struct promise_type : detail::TaskPromise<Task, void> {
        void return_void() noexcept {}
    };

    Task() = default;

    // Rethrows the failure of a completed task.
    void Result() const { RethrowIfFailed(); }

    // A task that has already completed.
    static Task Completed() {
        Task t(std::make_shared<detail::TaskState<void>>());
        t.state_->done = true;
        return t;
    }

    class Awaiter : public AwaiterBase {
      public:
        using AwaiterBase::AwaiterBase;
        void await_resume() {
            detail::Unpark(node_);
            if (!state_) {
                return;
            }
            Observe(*state_);
        }
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

  private:
    friend struct detail::TaskPromise<Task, void>;
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : TaskBase(std::move(s)) {}
};

// Lets a routine run on without anyone awaiting it. It stays a member of the scope that was
// current when it started (the level's scope for board routines), so ending that scope stops
// it; if it fails, the failure goes to its scheduler's failure hook (stderr without one).
template <class T>
void Detach(Task<T>&& task) {
    Task<T> dropped(std::move(task));
}

}  // namespace engine
