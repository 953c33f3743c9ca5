/*
 * Wakes life-time scopes as components of a frame loop and inspects the container each one ends up
 * with. Wake creates the object inactive, hands the scope its engine services and then activates
 * it, and the tests read the container straight afterwards. Bare overrides nothing and so shows
 * what the base registers by itself, while WithSpawner adds a spawn function through the
 * RegisterSpawners hook.
 */
#include "framework/composition/AbsLifeTimeScope.h"

#include <gtest/gtest.h>

#include "engine/time/FrameLoop.h"
#include "framework/composition/DruxLifeTimeExtensions.h"
#include "framework/menu/MenuFactoryService.h"
#include "framework/pool/ISpawnItem.h"
#include "framework/pool/ObjectSpawnService.h"
#include "framework/services/AppReadyEvent.h"

namespace {

using qv::drux::framework::AbsLifeTimeScope;
using qv::drux::framework::AppReadyEvent;
using qv::drux::framework::DruxLifeTimeExtensions;

class Bare : public AbsLifeTimeScope {};

struct Model {};
class Item : public engine::Component, public qv::drux::framework::spawner::ISpawnItem<Model> {
  public:
    std::shared_ptr<Model> ItemModel() const override { return nullptr; }
    void SetItemModel(std::shared_ptr<Model>) override {}
    void SetActive(bool a) override { gameObject().SetActive(a); }
    void ReInitialize(std::shared_ptr<Model>) override {}
    void Dispose() override {}
};
using SpawnItem = qv::drux::framework::spawner::SpawnFunction<engine::GameObject, Model, Item>;

class WithSpawner : public AbsLifeTimeScope {
  protected:
    void RegisterSpawners(engine::ContainerBuilder& b) override {
        DruxLifeTimeExtensions::RegisterObjectSpawner<engine::GameObject, Model, Item>(
            b,
            {"item",
             [](engine::GameObject& o) {
                 o.AddComponent<Item>();
             }},
            engine::Lifetime::Scoped, false);
    }
};

template <class T>
T& Wake(engine::FrameLoop& loop) {
    engine::GameObject& obj = loop.scene().CreateObject("scope");
    // The object goes inactive before AddComponent so that the scope cannot wake until SetEngine
    // has given it the loop.
    obj.SetActive(false);
    T& scope = obj.AddComponent<T>();
    engine::EngineServices services;
    services.loop = &loop;
    scope.SetEngine(services);
    obj.SetActive(true);
    return scope;
}

TEST(AbsLifeTimeScopeTest, AScopeWithoutHooksHasExactlyTheFrameworksRegistrations) {
    engine::FrameLoop loop;
    // Starting from 30 means that the 60 expected below must have been set while the scope woke.
    loop.SetTargetFrameRate(30);
    engine::MemoryLogSink sink;
    // The sink is attached before the scope wakes, so a line logged later would land in it if
    // logging were still on.
    loop.logger().SetSink(sink);
    Bare& scope = Wake<Bare>(loop);
    engine::Container& c = *scope.container();
    EXPECT_NE(c.TryResolve<engine::IPublisher<AppReadyEvent>>(), nullptr);
    EXPECT_NE(c.TryResolve<engine::ISubscriber<AppReadyEvent>>(), nullptr);
    EXPECT_NE(c.TryResolve<qv::drux::framework::menu::MenuFactoryService>(), nullptr);
    EXPECT_NE(c.TryResolve<qv::drux::framework::spawner::ObjectSpawnService>(), nullptr);
    EXPECT_EQ(c.TryResolve<SpawnItem>(), nullptr);
    EXPECT_EQ(loop.TargetFrameRate(), 60);
    loop.logger().Log("Home Menu Opened");
    EXPECT_TRUE(sink.Lines().empty()) << "nothing the application logs is printed";
}

TEST(AbsLifeTimeScopeTest, ASpawnFunctionIsMadeOncePerScopeAndMakesANewCopyPerCall) {
    engine::FrameLoop loop;
    WithSpawner& scope = Wake<WithSpawner>(loop);
    engine::GameObject& parent = loop.scene().CreateObject("parent");
    SpawnItem& first = scope.container()->Resolve<SpawnItem>();
    SpawnItem& second = scope.container()->Resolve<SpawnItem>();
    EXPECT_EQ(&first, &second);
    // Both references name one function object, yet each call must give its own Item. The call
    // without a model is the one whose copy is checked to be inactive.
    Item* a = first(&parent, std::make_shared<Model>());
    Item* b = second(&parent, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(parent.ChildCount(), 2u);
    EXPECT_FALSE(b->gameObject().ActiveSelf());
}

}  // namespace
