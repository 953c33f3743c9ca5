/*
 * Checks which objects lie under a screen point and in what order they come back. The fixture sets
 * up a camera with a known mapping, so tests can give world points and convert them to the screen
 * point Select expects. An object counts when it is active and has an enabled Selectable and an
 * enabled collider over the point. Hits are ordered by the sorting order of their renderer,
 * highest first, and then by depth, nearest to the camera first.
 */
#include "engine/input/FingerSelection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The camera sees the world point (x, y) at the screen point (270 + (x - 4) * 60,
// 480 + (y - 3.5) * 60).
class FingerSelectionTest : public ::testing::Test {
  protected:
    // The members below have their initial values before this body runs, so the scene can be used
    // here. An orthographic size of 8 at 60 pixels a unit gives the 480 pixels from the centre to
    // the screen's edge.
    FingerSelectionTest() {
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.SetPosition({4.0f, 3.5f, -8.0f});
        cam.AddComponent<engine::Camera>().SetOrthographicSize(8.0f);
        selection = &scene.CreateObject("selection").AddComponent<engine::FingerSelection>();
    }

    // A selectable object with a unit collider; its renderer (if `order` is given) sits on a
    // child, as the board's views have it.
    GameObject& Piece(const char* name, Vector3 at, int order = -1000) {
        GameObject& obj = scene.CreateObject(name);
        obj.SetPosition(at);
        obj.AddComponent<engine::Selectable>();
        obj.AddComponent<engine::BoxCollider>();
        // -1000 means no renderer at all, which is different from a renderer with order 0.
        if (order != -1000) {
            GameObject& body = scene.CreateObject("body", &obj);
            body.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
        }
        return obj;
    }

    std::vector<std::string> NamesAt(Vector2 world) {
        // The mapping from the comment above the fixture: world (2, 1) becomes 270 - 120 = 150 and
        // 480 - 150 = 330.
        const Vector2 screen{270.0f + (world.x - 4.0f) * 60.0f, 480.0f + (world.y - 3.5f) * 60.0f};
        std::vector<std::string> names;
        for (const GameObject* obj : selection->Select(screen)) {
            names.push_back(obj->Name());
        }
        return names;
    }

    // Must come before the scene, which is a reference into it.
    engine::FrameLoop loop;
    engine::Scene& scene = loop.scene();
    engine::FingerSelection* selection = nullptr;
};

TEST_F(FingerSelectionTest, HitsComeFrontToBackBlockersAboveFruit) {
    Piece("fruit", {2.0f, 1.0f, 0.0f}, 1);
    Piece("bare", {2.1f, 1.0f, 0.0f});  // no renderer: order 0
    Piece("nearer fruit", {2.2f, 1.1f, -0.5f}, 1);
    Piece("blocker", {2.0f, 1.2f, 0.0f}, 5);
    Piece("farther blocker", {1.9f, 1.0f, 0.5f}, 5);
    // Its unit box covers x from 4.5 to 5.5, so it is missed at 2.05 despite its high order.
    Piece("elsewhere", {5.0f, 1.0f, 0.0f}, 9);
    // This piece and the next two each lack one condition. With order 9 they would come first in
    // the list if they were counted.
    Piece("off", {2.0f, 1.0f, 0.0f}, 9).GetComponent<engine::Selectable>()->SetEnabled(false);
    Piece("no box", {2.0f, 1.0f, 0.0f}, 9).GetComponent<engine::BoxCollider>()->SetEnabled(false);
    Piece("hidden", {2.0f, 1.0f, 0.0f}, 9).SetActive(false);
    GameObject& plain = scene.CreateObject("not selectable");
    plain.SetPosition({2.0f, 1.0f, 0.0f});
    plain.AddComponent<engine::BoxCollider>();

    // Order 5 comes before 1 and then 0. Within an order the smaller z wins, as the camera stands
    // at z -8: 0 before 0.5 for the blockers, -0.5 before 0 for the fruit.
    EXPECT_EQ(NamesAt({2.05f, 1.05f}), (std::vector<std::string>{"blocker", "farther blocker",
                                                                 "nearer fruit", "fruit", "bare"}));
    // The result of the last Select is also kept, until Clear or another Select replaces it.
    EXPECT_EQ(selection->Selected().size(), 5u);
    selection->Clear();
    EXPECT_TRUE(selection->Selected().empty());
    EXPECT_TRUE(NamesAt({3.0f, 3.0f}).empty());
}

TEST_F(FingerSelectionTest, ACollidersRectangleHasItsSizeInWorldUnits) {
    GameObject& basket = Piece("basket", {2.0f, 1.0f, 0.0f}, 1);
    basket.GetComponent<engine::BoxCollider>()->SetSize({2.0f, 0.5f});
    basket.SetLocalScale({3.0f, 3.0f, 1.0f});  // the rectangle does not grow with the object
    struct Case {
        Vector2 world;
        bool hit;
    };
    // The box spans x 1 to 3 and y 0.75 to 1.25, and a point on its corner counts as a hit. If the
    // scale of 3 applied, the two misses would fall inside.
    for (const Case& c : {Case{{1.0f, 0.75f}, true}, Case{{2.95f, 1.2f}, true},
                          Case{{3.05f, 1.0f}, false}, Case{{2.0f, 1.3f}, false}}) {
        EXPECT_EQ(NamesAt(c.world).size(), c.hit ? 1u : 0u) << c.world.x << ", " << c.world.y;
    }
    basket.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(NamesAt({2.0f, 1.0f}).empty()) << "a basket bought is no longer for sale";
}

TEST_F(FingerSelectionTest, WithoutAMainCameraNothingIsSelected) {
    Piece("fruit", {2.0f, 1.0f, 0.0f}, 1);
    scene.Find("Main Camera")->SetActive(false);
    // The point is world (2, 1), right on the fruit, so the empty result comes from the inactive
    // camera alone.
    EXPECT_TRUE(selection->Select({150.0f, 330.0f}).empty());
}

}  // namespace
