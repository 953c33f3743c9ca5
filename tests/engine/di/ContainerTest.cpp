/*
 * Checks how the container builds, shares and disposes objects. A builder collects registrations,
 * Build turns them into a container, and resolving a type creates it and calls Inject, which may
 * resolve further types in turn. That nesting sets the order of construction, and disposal runs
 * the other way. The disposable types write to a shared log so the order can be compared.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::ContainerBuilder;
using engine::Lifetime;
using engine::ResolveError;
using engine::Resolver;

// The container creates these types itself, so they reach the test's log through a global, which
// SetUp points at the current fixture.
std::vector<std::string>* gLog = nullptr;

struct Ping {
    virtual ~Ping() = default;
    virtual std::string Name() const = 0;
};

struct Leaf : Ping, engine::IDisposable {
    std::string Name() const override { return "leaf"; }
    void Dispose() override { gLog->push_back("dispose leaf"); }
};

struct Holder : engine::IInjectable, engine::IDisposable {
    Leaf* leaf = nullptr;
    // Resolving from inside Inject makes the container build Leaf while Holder is still being set
    // up. The pointer is borrowed; the container owns the Leaf.
    void Inject(Resolver& r) override { leaf = &r.Resolve<Leaf>(); }
    void Dispose() override { gLog->push_back("dispose holder"); }
};

struct CycleA;
struct CycleB : engine::IInjectable {
    void Inject(Resolver& r) override;
};
struct CycleA : engine::IInjectable {
    void Inject(Resolver& r) override { r.Resolve<CycleB>(); }
};
// Defined after CycleA because resolving it here needs the complete type, and the two refer to
// each other.
void CycleB::Inject(Resolver& r) {
    r.Resolve<CycleA>();
}

struct Starter : engine::IAsyncStartable {
    engine::Task<void> StartAsync(engine::CancellationToken) override {
        gLog->push_back("start");
        co_return;
    }
};

class ContainerTest : public ::testing::Test {
  protected:
    std::vector<std::string> log;
    void SetUp() override { gLog = &log; }
};

TEST_F(ContainerTest, LifetimesDecideHowManyInstancesThereAre) {
    ContainerBuilder b;
    // As<Ping> alone would make Leaf reachable only as Ping; AsSelf adds Leaf itself, and both
    // lead to the same instance.
    b.Register<Leaf>(Lifetime::Singleton).As<Ping>().AsSelf();
    b.Register<Holder>(Lifetime::Transient);
    auto c = b.Build();
    EXPECT_EQ(&c->Resolve<Leaf>(), &c->Resolve<Leaf>());
    // Ping is a base of Leaf, so the address is converted before the comparison.
    EXPECT_EQ(static_cast<Ping*>(&c->Resolve<Leaf>()), &c->Resolve<Ping>());
    EXPECT_NE(&c->Resolve<Holder>(), &c->Resolve<Holder>());
    EXPECT_EQ(c->Resolve<Holder>().leaf, &c->Resolve<Leaf>());
}

TEST_F(ContainerTest, MissingRegistrationsAndCyclesAreErrorsNamingTheTypes) {
    ContainerBuilder b;
    b.Register<CycleA>(Lifetime::Singleton);
    b.Register<CycleB>(Lifetime::Singleton);
    b.Register<Leaf>(Lifetime::Singleton).As<Ping>();
    auto c = b.Build();
    try {
        c->Resolve<CycleA>();
        FAIL() << "a cycle resolved";
    } catch (const ResolveError& e) {
        const std::string what = e.what();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(what.rfind("dependency cycle: ", 0), 0u) << what;
        const auto a = what.find("CycleA -> ");
        const auto b = what.find("CycleB -> ");
        // The message follows the path of resolution, CycleA to CycleB and back to CycleA,
        // possibly with qualified names, so the parts are searched for and not compared as a
        // whole.
        EXPECT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << what;
        EXPECT_TRUE(what.ends_with("CycleA")) << what;
    }
    try {
        c->Resolve<Leaf>();
        FAIL() << "resolved a type registered only as an interface";
    } catch (const ResolveError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing is registered as"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Leaf"), std::string::npos);
    }
    // TryResolve returns null for an unregistered type where Resolve would throw.
    EXPECT_EQ(c->TryResolve<Holder>(), nullptr);
}

TEST_F(ContainerTest, DisposingTheScopeDisposesWhatItBuiltNewestFirst) {
    ContainerBuilder b;
    b.Register<Holder>(Lifetime::Singleton);
    b.Register<Leaf>(Lifetime::Singleton);
    auto c = b.Build();
    c->Resolve<Holder>();  // builds Leaf first, as Holder holds it
    // Destroying the container disposes what it built. Leaf was finished before the Holder that
    // points to it, so it is disposed last and Holder never outlives it.
    c.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose holder", "dispose leaf"}));
}

TEST_F(ContainerTest, AsynchronousStartsRunOnALaterPassOfTheFrameLoop) {
    engine::FrameLoop loop;
    ContainerBuilder b;
    b.RegisterEntryPoint<Starter>();
    // Passing the scene ties the start to the frame loop: Build runs nothing itself, the first
    // tick starts the entry point and the second does not start it again.
    auto c = b.Build(&loop.scene());
    EXPECT_TRUE(log.empty());
    loop.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    loop.Tick();
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
