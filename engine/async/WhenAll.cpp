/*
 * Awaits the tasks in list order; a failure leaves the loop without awaiting the rest.
 */
#include "engine/async/WhenAll.h"

namespace engine {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    for (Task<void>& t : tasks) {
        co_await t;
    }
}

}  // namespace engine
