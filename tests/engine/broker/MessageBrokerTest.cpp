/*
 * Checks the order in which subscribers run, how long a subscription lasts and what happens when
 * the list changes during a publish. Publish calls subscribers synchronously in the order they
 * subscribed, and a subscription ends by Dispose, directly or through a bag, not by losing its
 * handle.
 */
#include "engine/broker/MessageBroker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/broker/DisposableBag.h"

namespace {

struct Outer {
    int n = 0;
};
struct Inner {};

TEST(MessageBrokerTest, SubscribersRunInOrderAndANestedPublishRunsInsideTheOuterOne) {
    engine::MessageBroker<Outer> outer;
    engine::MessageBroker<Inner> inner;
    std::vector<std::string> log;
    auto h1 = outer.Subscribe([&](const Outer& m) {
        log.push_back("first " + std::to_string(m.n));
        // Runs the inner subscriber to its end before returning, so its line lands between "first
        // 3" and "first done".
        inner.Publish(Inner{});
        log.push_back("first done");
    });
    auto h2 = outer.Subscribe([&](const Outer&) { log.push_back("second"); });
    auto h3 = inner.Subscribe([&](const Inner&) { log.push_back("inner"); });
    outer.Publish(Outer{3});
    EXPECT_EQ(log, (std::vector<std::string>{"first 3", "inner", "first done", "second"}));
}

TEST(MessageBrokerTest, DroppingAHandleKeepsTheSubscriptionDisposingTheBagEndsIt) {
    engine::MessageBroker<Outer> broker;
    int dropped = 0;
    int bagged = 0;
    broker.Subscribe([&](const Outer&) { ++dropped; });  // handle dropped at once
    engine::DisposableBagBuilder builder = engine::DisposableBag::CreateBuilder();
    builder.Add(broker.Subscribe([&](const Outer&) { ++bagged; }));
    auto bag = builder.Build();
    broker.Publish({});
    bag->Dispose();
    broker.Publish({});
    // Both publishes reached the subscriber whose handle was dropped, while the bagged one saw
    // just the publish before Dispose.
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(bagged, 1);
    EXPECT_EQ(broker.SubscriberCount(), 1u);
}

TEST(MessageBrokerTest, APublishRunsOverTheListAsItWasWhenItStarted) {
    engine::MessageBroker<Outer> broker;
    std::vector<std::string> log;
    std::shared_ptr<engine::IDisposable> later;
    std::shared_ptr<engine::IDisposable> second;
    auto first = broker.Subscribe([&](const Outer&) {
        log.push_back("first");
        later = broker.Subscribe([&](const Outer&) { log.push_back("added during"); });
        // A subscriber disposed during a publish is skipped if its turn has not come, while one
        // added during it waits for the next publish. That leaves "first" as the only line.
        second->Dispose();
    });
    // The first handler captures this variable by reference, so it must be filled before the
    // publish that disposes it.
    second = broker.Subscribe([&](const Outer&) { log.push_back("second"); });
    broker.Publish({});
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

}  // namespace
