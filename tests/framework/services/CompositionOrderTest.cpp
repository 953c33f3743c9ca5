/*
 * Builds one container from scene components, classes and a factory, and reads the order of its
 * work from a shared log. The fixture classes write a line to that log when they are constructed,
 * injected, initialised or reached by a message. The test compares the log after the build, after
 * a publish, after a late resolve and after two spawns, clearing it between these steps. The log
 * pointer must be set before any fixture object is made, because they write through it unchecked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/broker/BrokerRegistration.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/time/FrameLoop.h"
#include "framework/pool/ISpawnItem.h"
#include "framework/pool/ISpawnItemModel.h"
#include "framework/pool/ObjectSpawnService.h"
#include "framework/services/BaseSubscribable.h"

namespace {

using engine::Lifetime;
using qv::drux::framework::BaseSubscribable;
using qv::drux::framework::spawner::ObjectSpawnService;

// Points at the running test's local vector; null until the test sets it.
std::vector<std::string>* gLog = nullptr;

struct Ping {};

struct Model : qv::drux::framework::spawner::ISpawnItemModel {};

class View : public engine::Component,
             public engine::IInjectable,
             public qv::drux::framework::spawner::ISpawnItem<Model> {
  public:
    void Inject(engine::Resolver&) override { gLog->push_back("inject view"); }
    std::shared_ptr<Model> ItemModel() const override { return model_; }
    void SetItemModel(std::shared_ptr<Model> m) override { model_ = std::move(m); }
    void SetActive(bool a) override { gameObject().SetActive(a); }
    void ReInitialize(std::shared_ptr<Model> m) override { model_ = std::move(m); }
    void Dispose() override {}

  private:
    std::shared_ptr<Model> model_;
};

using SpawnView = std::function<View*(engine::GameObject*, std::shared_ptr<Model>)>;

// Logs only its injection: the test makes these objects itself with AddComponent before the
// container exists, so their construction is no part of the order under test.
class SceneThing : public engine::Component, public engine::IInjectable {
  public:
    explicit SceneThing(std::string name) : name_(std::move(name)) {}
    void Inject(engine::Resolver&) override { gLog->push_back("inject " + name_); }

  private:
    std::string name_;
};

class Named : public BaseSubscribable {
  public:
    explicit Named(std::string name) : name_(std::move(name)) {
        // Reads the member, since the parameter has already been moved from.
        gLog->push_back("construct " + name_);
    }
    void Inject(engine::Resolver& r) override {
        BaseSubscribable::Inject(r);
        // Resolving comes before the log line, so whatever has to be built for this object logs
        // ahead of its own "inject" entry. Subscriptions dereferences this pointer and therefore
        // needs Inject to have run.
        pings_ = &r.Resolve<engine::ISubscriber<Ping>>();
        gLog->push_back("inject " + name_);
    }
    void Init() override { gLog->push_back("init " + name_); }
    void Subscriptions() override {
        pings_->Subscribe([this](const Ping&) { gLog->push_back(name_ + " hears"); });
    }

  protected:
    std::string name_;
    engine::ISubscriber<Ping>* pings_ = nullptr;
};

class Second : public Named {
  public:
    Second() : Named("second") {}
};

class SelfOnly : public Named {
  public:
    SelfOnly() : Named("self-only") {}
};

class First : public Named {
  public:
    First() : Named("first") {}
    void Inject(engine::Resolver& r) override {
        // Second is resolved before Named::Inject writes its line, which is why "construct second"
        // and "inject second" stand between "construct first" and "inject first" in the expected
        // log.
        second = &r.Resolve<Second>();
        spawn = r.Resolve<SpawnView>();
        Named::Inject(r);
    }
    Second* second = nullptr;
    SpawnView spawn;
};

TEST(CompositionOrderTest, TheContainerInjectsBuildsAndInitialisesInRegistrationOrder) {
    // Declared before the loop and the container, so it is destroyed after both and outlives the
    // objects that log to it.
    std::vector<std::string> log;
    gLog = &log;
    engine::FrameLoop loop;
    engine::GameObject& sceneObjects = loop.scene().CreateObject("scene");
    auto& board = sceneObjects.AddComponent<SceneThing>("board");
    auto& menu = sceneObjects.AddComponent<SceneThing>("menu");
    const engine::Template viewTemplate{"view", [](engine::GameObject& root) {
                                            root.AddComponent<View>();
                                        }};

    engine::ContainerBuilder b;
    b.RegisterInstance(loop.scene());
    const engine::BrokerOptions options = engine::RegisterBrokerOptions(b);
    engine::RegisterMessageBroker<Ping>(b, options);
    b.Register<ObjectSpawnService>(Lifetime::Singleton);
    b.RegisterComponent(board);
    b.RegisterFactory<SpawnView>(
        [viewTemplate](engine::Resolver& r) -> SpawnView {
            // The returned function keeps a plain pointer to the singleton service and its own
            // copy of the template. It does not capture the resolver, which is only a reference
            // valid for this call.
            ObjectSpawnService* service = &r.Resolve<ObjectSpawnService>();
            return [service, viewTemplate](engine::GameObject* parent, std::shared_ptr<Model> m) {
                return service->Spawn<View, Model>(viewTemplate, std::move(m), parent, true);
            };
        },
        Lifetime::Scoped);
    b.Register<First>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    // Without AsImplementedInterfaces the build has no interface by which to find this class, so
    // it stays unbuilt until someone resolves it.
    b.Register<SelfOnly>(Lifetime::Singleton).AsSelf();
    b.Register<Second>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    b.RegisterComponent(menu);
    auto container = b.Build(&loop.scene());

    // Injection nests where one class resolves another, but initialisation follows registration:
    // First before Second, although Second finished its injection earlier. The menu, registered
    // last, is injected after both Init calls, and SelfOnly does not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"inject board", "construct first", "construct second",
                                             "inject second", "inject first", "init first",
                                             "init second", "inject menu"}));

    log.clear();
    // Both subscriptions were made during the build, and the handlers run in registration order,
    // not in the order of injection.
    container->Resolve<engine::IPublisher<Ping>>().Publish(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"first hears", "second hears"}));

    log.clear();
    // Resolving constructs and injects the object but runs neither Init nor Subscriptions, so the
    // next publish adds no "self-only hears".
    SelfOnly& selfOnly = container->Resolve<SelfOnly>();
    container->Resolve<engine::IPublisher<Ping>>().Publish(Ping{});
    EXPECT_EQ(log, (std::vector<std::string>{"construct self-only", "inject self-only",
                                             "first hears", "second hears"}))
        << "built on demand, never initialised";
    (void)selfOnly;

    First& first = container->Resolve<First>();
    EXPECT_EQ(first.second, &container->Resolve<Second>());
    log.clear();
    // Each spawned view is injected by the container, giving one log line per call. The first gets
    // a model and is shown; the second gets null and is hidden.
    View* a = first.spawn(&sceneObjects, std::make_shared<Model>());
    View* c = container->Resolve<SpawnView>()(&sceneObjects, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"inject view", "inject view"}));
    EXPECT_NE(a, c) << "one function per scope, a new view per call";
    EXPECT_EQ(a->gameObject().Parent(), &sceneObjects);
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    EXPECT_FALSE(c->gameObject().ActiveSelf()) << "a copy without a model is hidden";
}

}  // namespace
