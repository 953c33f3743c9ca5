#pragma once

#include <coroutine>
#include <memory>

namespace engine::detail {

struct PromiseBase;

// One suspended routine waiting on something. The waiter (an awaiter living in the routine's
// frame) owns a share of it and marks it cancelled when the frame goes away, so whoever would
// resume it later skips it instead of touching a dead frame.
struct WaitNode {
    std::coroutine_handle<> handle;
    PromiseBase* owner = nullptr;
    bool cancelled = false;
    bool fired = false;
    int result = 0;

    bool Pending() const { return !cancelled && !fired; }
};

// Resumes the routine behind `node`, unless it was cancelled or already resumed.
void Fire(const std::shared_ptr<WaitNode>& node, int result = 0);

}  // namespace engine::detail
