/*
 * Exercises a pool of reusable views together with the service that spawns them. The pool calls a
 * spawn function to fill itself on construction and to grow, and GetItem hands out a hidden view
 * bound to the given model. View counts the calls it receives, and the spawn function counts how
 * often it was given data, so the tests can tell whether the pool or the service did a step.
 * Captured log lines show how Dispose and the destructor behave.
 */
#include "framework/pool/BaseSpawnPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/time/FrameLoop.h"
#include "framework/pool/ISpawnItem.h"
#include "framework/pool/ISpawnItemModel.h"
#include "framework/pool/ObjectSpawnService.h"

namespace {

using qv::drux::framework::spawner::BaseSpawnPool;
using qv::drux::framework::spawner::ObjectSpawnService;

struct Model : qv::drux::framework::spawner::ISpawnItemModel {
    int id = 0;
};

class View : public engine::Component, public qv::drux::framework::spawner::ISpawnItem<Model> {
  public:
    std::shared_ptr<Model> ItemModel() const override { return model; }
    void SetItemModel(std::shared_ptr<Model> m) override { model = std::move(m); }
    // The counter separates calls made through the view from code that switches the game object
    // directly, which leaves it unchanged.
    void SetActive(bool a) override {
        ++setActiveCalls;
        gameObject().SetActive(a);
    }
    void ReInitialize(std::shared_ptr<Model> m) override {
        ++reInitCalls;
        model = std::move(m);
    }
    void Dispose() override {}

    std::shared_ptr<Model> model;
    int reInitCalls = 0;
    int setActiveCalls = 0;
};

using Pool = BaseSpawnPool<engine::GameObject, Model, View>;

class BaseSpawnPoolTest : public ::testing::Test {
  protected:
    BaseSpawnPoolTest() {
        loop.logger().SetSink(logSink);
        b.RegisterInstance(loop.scene());
        b.Register<ObjectSpawnService>(engine::Lifetime::Singleton);
        container = b.Build(&loop.scene());
        service = &container->Resolve<ObjectSpawnService>();
    }

    // The returned function captures the fixture, so a pool that uses it must not outlive the
    // test.
    Pool::SpawnFunc Spawner() {
        return [this](engine::GameObject* parent, std::shared_ptr<Model> m) {
            ++spawnCalls;
            // The model has to be counted before the next line moves it away, after which m would
            // be empty.
            spawnedWithData += m ? 1 : 0;
            return service->Spawn<View, Model>(tpl, std::move(m), parent, false);
        };
    }

    // Copies the pointers in pool order, so an index into the result matches the position in the
    // pool.
    std::vector<View*> Views(const Pool& pool) {
        std::vector<View*> out;
        for (const auto& h : pool.PooledItems()) {
            out.push_back(h.Get());
        }
        return out;
    }

    engine::FrameLoop loop;
    engine::MemoryLogSink logSink;
    engine::ContainerBuilder b;
    std::unique_ptr<engine::Container> container;
    ObjectSpawnService* service = nullptr;
    engine::Template tpl{"view", [](engine::GameObject& root) {
                             root.AddComponent<View>();
                         }};
    engine::GameObject& parent = loop.scene().CreateObject("grid");
    int spawnCalls = 0;
    int spawnedWithData = 0;
};

TEST_F(BaseSpawnPoolTest, ConstructionMakesHiddenViewsWithoutData) {
    Pool pool(Spawner(), 3, &parent, true);
    ASSERT_EQ(pool.PooledItems().size(), 3u);
    EXPECT_EQ(spawnedWithData, 0);
    for (View* v : Views(pool)) {
        EXPECT_FALSE(v->gameObject().ActiveSelf());
        EXPECT_EQ(v->gameObject().Parent(), &parent);
        EXPECT_EQ(v->setActiveCalls, 2) << "hidden by the spawn service, then by the pool";
        EXPECT_EQ(v->reInitCalls, 0);
    }
}

TEST_F(BaseSpawnPoolTest, GetItemReusesGrowsOrAnswersNone) {
    struct Case {
        std::string name;
        bool shownBefore[3];
        bool willGrow;
        // The first hidden view in pool order is chosen: with {false, true, false} that is index
        // 0. When all three are shown, growing appends a view at index 3, and without growth the
        // answer is null.
        int expectedIndex;  // -1: none; 3: a new view
        // A grown view counts 2, because the spawn service initializes it with the model and
        // GetItem does so again. A reused one counts 1.
        int reInits;
    };
    const std::vector<Case> cases = {
        {"a free view", {false, true, false}, true, 0, 1},
        {"a full pool that may grow", {true, true, true}, true, 3, 2},
        {"a full pool that may not", {true, true, true}, false, -1, 0},
    };
    for (const Case& c : cases) {
        Pool pool(Spawner(), 3, &parent, c.willGrow);
        auto views = Views(pool);
        for (int i = 0; i < 3; ++i) {
            // Switches the object itself, so the pool has to judge a view free by its object's
            // state and not by calls to View::SetActive.
            views[i]->gameObject().SetActive(c.shownBefore[i]);
        }
        auto data = std::make_shared<Model>();
        View* got = pool.GetItem(data);
        if (c.expectedIndex < 0) {
            EXPECT_EQ(got, nullptr) << c.name;
            EXPECT_EQ(pool.PooledItems().size(), 3u) << c.name;
            // The remaining checks dereference the returned view, which is null in this case.
            continue;
        }
        ASSERT_NE(got, nullptr) << c.name;
        if (c.expectedIndex < 3) {
            EXPECT_EQ(got, views[c.expectedIndex]) << c.name;
        } else {
            EXPECT_EQ(pool.PooledItems().size(), 4u) << c.name;
            EXPECT_EQ(Views(pool).back(), got) << c.name;
            EXPECT_EQ(got->gameObject().Parent(), &parent) << c.name;
        }
        EXPECT_EQ(got->reInitCalls, c.reInits) << c.name;
        EXPECT_EQ(got->model, data) << c.name;
        EXPECT_TRUE(got->gameObject().ActiveSelf()) << c.name;
    }
}

TEST_F(BaseSpawnPoolTest, HideAllSwitchesObjectsOffDirectlyAndHandsThemOutInListOrder) {
    Pool pool(Spawner(), 2, &parent, true);
    View* first = pool.GetItem(std::make_shared<Model>());
    View* second = pool.GetItem(std::make_shared<Model>());
    // Taken before HideAllObjects; an unchanged sum afterwards proves that the objects were
    // switched off without going through View::SetActive.
    const int calls = first->setActiveCalls + second->setActiveCalls;
    pool.HideAllObjects();
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->setActiveCalls + second->setActiveCalls, calls);
    // Both views are free again, and they come back in pool order.
    EXPECT_EQ(pool.GetItem(std::make_shared<Model>()), first);
    EXPECT_EQ(pool.GetItem(std::make_shared<Model>()), second);
}

TEST_F(BaseSpawnPoolTest, DisposeDestroysTheViewsOnceAndTheDestructorLeavesThem) {
    engine::Handle<engine::GameObject> kept;
    {
        auto pool = std::make_unique<Pool>(Spawner(), 2, &parent, true);
        std::vector<engine::Handle<engine::GameObject>> handles;
        for (View* v : Views(*pool)) {
            // The handles are collected before Dispose, which empties the pool's list.
            handles.emplace_back(v->gameObject());
        }
        pool->Dispose();
        // The second call must do nothing: its log line is expected exactly once.
        pool->Dispose();
        loop.Tick();
        for (const auto& h : handles) {
            EXPECT_FALSE(h);
        }
        EXPECT_TRUE(pool->PooledItems().empty());
        EXPECT_EQ(
            std::count(logSink.Lines().begin(), logSink.Lines().end(), "Not in the destructor"), 1);
        // Clearing here leaves the line from the pool's destructor, which runs at the closing
        // brace, as the sole entry to compare.
        logSink.Clear();
    }
    EXPECT_EQ(logSink.Lines(), std::vector<std::string>{"in the destructor"});
    logSink.Clear();
    {
        Pool undisposed(Spawner(), 1, &parent, true);
        // Held outside the block so that the view can be checked after its pool is gone.
        kept = engine::Handle<engine::GameObject>(Views(undisposed)[0]->gameObject());
    }
    loop.Tick();
    EXPECT_TRUE(kept) << "a pool discarded without Dispose leaves its views";
    EXPECT_EQ(logSink.Lines(), std::vector<std::string>{"in the destructor"});
}

TEST_F(BaseSpawnPoolTest, ThePoolWithoutAParentGrowsWithoutHandingOverTheData) {
    using TopPool = BaseSpawnPool<Model, View>;
    TopPool pool(
        [this](std::shared_ptr<Model> m) {
            spawnedWithData += m ? 1 : 0;
            return service->Spawn<View, Model>(tpl, std::move(m), false);
        },
        0, true);
    // The pool starts with 0 views, so this call must grow it. The spawn function receives no
    // model and the new view is initialized once, by GetItem, where the pool with a parent gives
    // 2.
    View* v = pool.GetItem(std::make_shared<Model>());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(spawnedWithData, 0);
    EXPECT_EQ(v->reInitCalls, 1);
    EXPECT_EQ(v->gameObject().Parent(), nullptr);
}

TEST_F(BaseSpawnPoolTest, SpawnBindsAModelOrHidesTheCopy) {
    auto model = std::make_shared<Model>();
    View* bound = service->Spawn<View, Model>(tpl, model, &parent, false);
    EXPECT_EQ(bound->model, model);
    EXPECT_EQ(bound->reInitCalls, 1);
    // With a model the copy is initialized and simply left active as created; SetActive is called
    // for the copy without one, to hide it.
    EXPECT_EQ(bound->setActiveCalls, 0);
    EXPECT_TRUE(bound->gameObject().ActiveSelf());
    View* hidden = service->Spawn<View, Model>(tpl, nullptr, &parent, false);
    EXPECT_FALSE(hidden->gameObject().ActiveSelf());
    EXPECT_EQ(hidden->reInitCalls, 0);
}

}  // namespace
