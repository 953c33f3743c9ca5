/*
 * Checks when subscriptions begin and end for a plain listener and for an app manager. Listener
 * subscribes twice, once through the bag and once outside it, so that Dispose can be seen to end
 * the first alone. Manager publishes the ready event from its own start and logs the order in
 * which its handler and the code after the publish run.
 */
#include "framework/services/BaseSubscribable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/broker/BrokerRegistration.h"
#include "engine/broker/MessageBroker.h"
#include "engine/di/Container.h"
#include "engine/time/FrameLoop.h"
#include "framework/services/AppReadyEvent.h"
#include "framework/services/BaseAppManager.h"

namespace {

using qv::drux::framework::AppReadyEvent;
using qv::drux::framework::BaseSubscribable;

struct Note {};

class Listener : public BaseSubscribable {
  public:
    explicit Listener(engine::MessageBroker<Note>& b) : broker_(b) {}
    void Subscriptions() override {
        _bagBuilder->Add(broker_.Subscribe([this](const Note&) { ++bagged; }));
        // This subscription is not put into the bag, so Dispose does not reach it and it goes on
        // counting.
        broker_.Subscribe([this](const Note&) { ++kept; });
    }
    int bagged = 0;
    int kept = 0;

  private:
    engine::MessageBroker<Note>& broker_;
};

TEST(BaseSubscribableTest, DisposeEndsTheBaggedSubscriptionsOnly) {
    engine::MessageBroker<Note> broker;
    Listener never(broker);
    never.Dispose();  // before Initialize: nothing to release

    Listener l(broker);
    l.Initialize();
    broker.Publish({});
    l.Dispose();
    broker.Publish({});
    EXPECT_EQ(l.bagged, 1);
    // The listener is disposed between two publishes: the bagged count stops at 1 while this one
    // reaches 2.
    EXPECT_EQ(l.kept, 2);
}

class Manager : public qv::drux::framework::BaseAppManager {
  public:
    engine::Task<void> StartAsync(engine::CancellationToken) override {
        AppReadyEventPublisher->Publish(AppReadyEvent{});
        log.push_back("after publish");
        co_return;
    }
    void OnAppReady(const AppReadyEvent&) override { log.push_back("ready"); }
    std::vector<std::string> log;
};

TEST(BaseSubscribableTest, TheAppManagerHearsAppReadyInsideThePublishAndStopsAfterDispose) {
    engine::FrameLoop loop;
    engine::Scheduler::Enter entered(loop.scheduler());
    engine::ContainerBuilder b;
    engine::RegisterMessageBroker<AppReadyEvent>(b, engine::RegisterBrokerOptions(b));
    b.RegisterEntryPoint<Manager>().AsSelf();
    auto c = b.Build();  // no scene: the start runs at once
    Manager& m = c->Resolve<Manager>();
    // "ready" comes first because Publish runs the handler before it returns to StartAsync.
    EXPECT_EQ(m.log, (std::vector<std::string>{"ready", "after publish"}));
    m.Dispose();
    c->Resolve<engine::IPublisher<AppReadyEvent>>().Publish(AppReadyEvent{});
    // The publish after Dispose must add nothing, so the two entries from the start remain.
    EXPECT_EQ(m.log.size(), 2u);
}

}  // namespace
