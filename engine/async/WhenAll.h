#pragma once

#include <vector>

#include "engine/async/Task.h"

namespace engine {

// Completes when every task has completed; at once (in the same step) when all have already
// completed or there are none. The first failure, in list order, reaches the awaiter.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// The same for tasks with results; the results come in list order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (Task<T>& t : tasks) {
        results.push_back(co_await t);
    }
    co_return results;
}

}  // namespace engine
