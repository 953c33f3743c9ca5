#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Records its hooks, prefixed with the object's name.
class Recorder : public engine::Component {
  public:
    explicit Recorder(std::vector<std::string>* log, bool updates = false)
        : log_(log), updates_(updates) {}

  protected:
    void Awake() override {
        Note("awake");
        if (updates_) {
            RequestUpdates();
        }
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update(float) override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const std::string& what) { log_->push_back(gameObject().Name() + " " + what); }
    std::vector<std::string>* log_;
    bool updates_;
};

class SceneTest : public ::testing::Test {
  protected:
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    std::vector<std::string> log;
};

TEST_F(SceneTest, EnableAndDisableHooksRunInsideSetActive) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    GameObject& off = scene.CreateObject("off", &parent);
    off.SetActive(false);
    parent.SetActive(false);
    child.AddComponent<Recorder>(&log);
    off.AddComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty()) << "nothing wakes while the parent is inactive";

    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"child awake", "child enable"}));
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, std::vector<std::string>{"child disable"});
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

TEST_F(SceneTest, StartRunsOnceInTheFirstTickAfterTheObjectIsFirstActive) {
    GameObject& obj = scene.CreateObject("obj");
    obj.AddComponent<Recorder>(&log, true);
    EXPECT_EQ(log, (std::vector<std::string>{"obj awake", "obj enable"}));
    loop.Tick();
    loop.Tick();
    obj.SetActive(false);
    obj.SetActive(true);
    loop.Tick();
    EXPECT_EQ(log,
              (std::vector<std::string>{"obj awake", "obj enable", "obj start", "obj update",
                                        "obj update", "obj disable", "obj enable", "obj update"}));
}

engine::Task<engine::TweenResult> AwaitTween(engine::TweenPtr t) {
    co_return co_await t;
}

TEST_F(SceneTest, ADestroyedObjectsHandleIsFalseAfterTheFrameEndsAndItsTweensAreGone) {
    engine::Scheduler::Enter entered(loop.scheduler());
    GameObject& obj = scene.CreateObject("obj");
    GameObject& child = scene.CreateObject("child", &obj);
    child.AddComponent<Recorder>(&log);
    engine::Handle<GameObject> handle(obj);
    engine::Handle<GameObject> childHandle(child);
    auto tween = loop.tweens().LocalMove(obj, {5, 0, 0}, 1.0f);
    auto awaited = AwaitTween(tween);

    scene.Destroy(obj);
    scene.Destroy(obj);  // already marked: nothing more
    EXPECT_TRUE(handle) << "the object stays until the end of the frame";
    EXPECT_TRUE(obj.IsMarkedForDestroy());
    loop.Tick();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child destroy"), 1);
    loop.Tick();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(loop.tweens().ActiveCount(), 0u);
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.Result(), engine::TweenResult::Killed);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject& a = scene.CreateObject("a");
    a.SetLocalPosition({10, 5, 0});
    a.SetLocalScale({2, 2, 1});
    GameObject& b = scene.CreateObject("b");
    b.SetLocalPosition({4, 3, 0});
    b.SetParent(&a);
    EXPECT_TRUE(engine::SamePosition(b.Position(), {4, 3, 0}));
    EXPECT_TRUE(engine::SamePosition(b.LocalPosition(), {-3, -1, 0}));
    EXPECT_EQ(b.LossyScale(), Vector3::One());

    GameObject& c = scene.CreateObject("c");
    c.SetLocalPosition({1, 1, 0});
    c.SetParent(&a, false);
    EXPECT_EQ(c.LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(c.Position(), Vector3(12, 7, 0));
    EXPECT_THROW(a.SetParent(&c), std::logic_error);
}

TEST_F(SceneTest, ACopyOfATemplateKeepsItsLocalPlacementAndIsPreparedBeforeItsHooks) {
    GameObject& parent = scene.CreateObject("parent");
    parent.SetLocalPosition({100, 0, 0});
    engine::Template tpl{"item", [this](GameObject& root) {
                             root.SetLocalPosition({1, 2, 0});
                             root.AddComponent<Recorder>(&log);
                             scene.CreateObject("part", &root).AddComponent<Recorder>(&log);
                         }};
    GameObject& copy =
        scene.Instantiate(tpl, &parent, [this](GameObject&) { log.push_back("prepared"); });
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"prepared", "item awake", "item enable", "part awake",
                                             "part enable"}));
    GameObject& second = scene.Instantiate(tpl, &parent);
    EXPECT_NE(&second, &copy);
    EXPECT_EQ(parent.ChildCount(), 2u);
}

TEST_F(SceneTest, AnEffectRemovesItselfOnItsUnscaledTimer) {
    GameObject& effect = scene.CreateObject("effect");
    engine::Handle<GameObject> handle(effect);
    loop.SetTimeScale(0.25);
    scene.DestroyAfter(effect, 0.5);
    loop.Run(0.45);
    EXPECT_TRUE(handle);
    loop.Run(0.1);
    EXPECT_FALSE(handle);
}

TEST(PositionTest, PositionsAreEqualWhenTheirSquaredDistanceIsBelowOneTenBillionth) {
    EXPECT_TRUE(engine::SamePosition(Vector3(1, 2, 0), Vector3(1, 2, 0)));
    EXPECT_TRUE(engine::SamePosition(Vector3(1, 2, 0), Vector3(1.000005f, 2, 0)));
    EXPECT_FALSE(engine::SamePosition(Vector3(1, 2, 0), Vector3(1.00002f, 2, 0)));
}

}  // namespace
