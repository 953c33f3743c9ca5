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

}  // namespace detail

// A routine that starts at once and runs up to its first real wait. Awaiting it continues when
// it ends (at once when it has ended); its failure reaches the awaiter. A task must be awaited,
// kept or handed to Detach: dropping it on the floor does not compile.
template <class T>
class [[nodiscard]] Task {
  public:
    struct promise_type : detail::PromiseOf<T> {
        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->Attach(h);
            this->state->failures = this->failures;
            return Task(this->state);
        }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
        }
    };

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error != nullptr; }

    // The result of a completed task; rethrows its failure.
    T Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task::Result on a task that has not completed");
        }
        state_->observed = true;
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
        return *state_->value;
    }

    class Awaiter : public detail::ParkedAwaiter {
      public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
        bool await_ready() const noexcept { return !state_ || state_->done; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (detail::DestroyIfCancelled(h)) {
                return true;
            }
            node_ = detail::Park(h);
            state_->continuation = node_;
            return true;
        }
        T await_resume() {
            detail::Unpark(node_);
            if (!state_) {
                throw std::logic_error("awaiting an empty Task");
            }
            state_->observed = true;
            if (state_->error) {
                std::rethrow_exception(state_->error);
            }
            return *state_->value;
        }

      private:
        std::shared_ptr<detail::TaskState<T>> state_;
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

  private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}

    void Release() {
        if (state_ && state_->done && state_->error && !state_->observed &&
            state_.use_count() == 1) {
            state_->observed = true;
            detail::ReportFailure(state_->failures, state_->error);
        }
        state_.reset();
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class [[nodiscard]] Task<void> {
  public:
    struct promise_type : detail::PromiseOf<void> {
        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->Attach(h);
            this->state->failures = this->failures;
            return Task(this->state);
        }
        void return_void() noexcept {}
    };

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            state_ = std::move(o.state_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error != nullptr; }

    // Rethrows the failure of a completed task.
    void Result() const {
        if (!IsCompleted()) {
            throw std::logic_error("Task::Result on a task that has not completed");
        }
        state_->observed = true;
        if (state_->error) {
            std::rethrow_exception(state_->error);
        }
    }

    // A task that has already completed.
    static Task Completed() {
        Task t(std::make_shared<detail::TaskState<void>>());
        t.state_->done = true;
        return t;
    }

    class Awaiter : public detail::ParkedAwaiter {
      public:
        explicit Awaiter(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
        bool await_ready() const noexcept { return !state_ || state_->done; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            if (detail::DestroyIfCancelled(h)) {
                return true;
            }
            node_ = detail::Park(h);
            state_->continuation = node_;
            return true;
        }
        void await_resume() {
            detail::Unpark(node_);
            if (!state_) {
                return;
            }
            state_->observed = true;
            if (state_->error) {
                std::rethrow_exception(state_->error);
            }
        }

      private:
        std::shared_ptr<detail::TaskState<void>> state_;
    };

    Awaiter operator co_await() const { return Awaiter(state_); }

  private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}

    void Release() {
        if (state_ && state_->done && state_->error && !state_->observed &&
            state_.use_count() == 1) {
            state_->observed = true;
            detail::ReportFailure(state_->failures, state_->error);
        }
        state_.reset();
    }

    std::shared_ptr<detail::TaskState<void>> state_;
};

// Lets a routine run on without anyone awaiting it. It stays a member of the scope that was
// current when it started (the level's scope for board routines), so ending that scope stops
// it; if it fails, the failure goes to its scheduler's failure hook (stderr without one).
template <class T>
void Detach(Task<T>&& task) {
    Task<T> dropped(std::move(task));
}

}  // namespace engine
