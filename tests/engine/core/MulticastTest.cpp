/*
 * Checks the list of handlers behind an event: their order, duplicates, and changes made while it
 * is being invoked. Handlers are removed by value, so a delegate built afresh from the same object
 * and method finds the one added earlier. An invocation works on the list as it was at its start,
 * so a removal takes effect from the next one.
 */
#include "engine/core/Multicast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Delegate;
using engine::Multicast;

// A plain function cannot capture the fixture's log, so Free reaches it through this pointer,
// which SetUp sets again for each test.
std::vector<std::string>* gLog = nullptr;

void Free(int v) {
    gLog->push_back("free " + std::to_string(v));
}

struct Listener {
    std::string name;
    Multicast<int>* source = nullptr;
    std::vector<std::string>* log = nullptr;

    void OnValue(int v) { log->push_back(name + " " + std::to_string(v)); }
    void OnceOnly(int v) {
        // Removes itself while the event is still calling it; the rest of the method and the
        // handlers after it must still run.
        source->Remove(Delegate<int>::Of(this, &Listener::OnceOnly));
        log->push_back(name + " once " + std::to_string(v));
    }
};

class MulticastTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    Multicast<int> event;
    void SetUp() override { gLog = &log; }
};

TEST_F(MulticastTest, AHandlerRemovingItselfRunsOnceAndTheOthersStillRun) {
    Listener a{"a", &event, &log};
    Listener b{"b", &event, &log};
    event += Delegate<int>::Of(&a, &Listener::OnceOnly);
    event += Delegate<int>::Of(&b, &Listener::OnValue);
    event.Invoke(1);
    event.Invoke(2);
    // "a" is gone by the second call, and "b" was not skipped in the first although the entry
    // before it was removed.
    EXPECT_EQ(log, (std::vector<std::string>{"a once 1", "b 1", "b 2"}));
}

TEST_F(MulticastTest, AnInvocationRunsTheListAsItWasWhenItStarted) {
    Listener a{"a", &event, &log};
    Listener b{"b", &event, &log};
    // `a` takes `b` out during the run; `b` still runs in this invocation, not in the next.
    event += Delegate<int>::Keyed(&a, [&](int v) {
        log.push_back("a " + std::to_string(v));
        // A lambda has no method to compare, so the delegate around it is given &a as its key; the
        // one removed here is matched by object and method.
        event -= Delegate<int>::Of(&b, &Listener::OnValue);
    });
    event += Delegate<int>::Of(&b, &Listener::OnValue);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "b 1", "a 2"}));
}

TEST_F(MulticastTest, AddingTwiceAddsTwoEntriesAndRemovingTakesOneOut) {
    Listener a{"a", &event, &log};
    event += Delegate<int>::Of(&a, &Listener::OnValue);
    event += engine::Delegate<int>(&Free);
    event += Delegate<int>::Of(&a, &Listener::OnValue);
    event.Invoke(1);
    // Adding the same handler again is not merged with the first entry, so it runs twice, each
    // time in its own place.
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "free 1", "a 1"}));

    log.clear();
    event -= Delegate<int>::Of(&a, &Listener::OnValue);  // the last matching entry
    event.Invoke(2);
    // The order shows which entry went: removing the first one would have logged "free 2" before
    // "a 2".
    EXPECT_EQ(log, (std::vector<std::string>{"a 2", "free 2"}));
}

TEST_F(MulticastTest, DelegatesAreEqualWhenObjectAndFunctionMatch) {
    Listener a{"a", &event, &log};
    Listener b{"b", &event, &log};
    EXPECT_EQ(Delegate<int>::Of(&a, &Listener::OnValue), Delegate<int>::Of(&a, &Listener::OnValue));
    // Both parts have to match: the same method on another object differs, and so does another
    // method on the same object.
    EXPECT_FALSE(Delegate<int>::Of(&a, &Listener::OnValue) ==
                 Delegate<int>::Of(&b, &Listener::OnValue));
    EXPECT_FALSE(Delegate<int>::Of(&a, &Listener::OnValue) ==
                 Delegate<int>::Of(&a, &Listener::OnceOnly));
    EXPECT_EQ(Delegate<int>(&Free), Delegate<int>(&Free));

    // Removing an absent handler does nothing.
    event += Delegate<int>::Of(&a, &Listener::OnValue);
    // The method matches the entry but the object does not, so the entry stays.
    event -= Delegate<int>::Of(&b, &Listener::OnValue);
    event -= Delegate<int>(&Free);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
