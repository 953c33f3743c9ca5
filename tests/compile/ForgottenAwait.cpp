// Must not compile: a routine that starts a task and neither awaits nor detaches it.
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace {

engine::Task<void> Child(engine::Scheduler* s) {
    co_await s->NextFrame();
}

engine::Task<void> Parent(engine::Scheduler* s) {
    Child(s);
    co_return;
}

}  // namespace

void UseParent(engine::Scheduler* s) {
    engine::Detach(Parent(s));
}
