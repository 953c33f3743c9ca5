/*
 * Checks the mapping between world and screen points for an orthographic camera, and how the main
 * camera of a scene is chosen. The scale follows from the screen height and the orthographic size,
 * the centre from the camera's object, and the depth from the distance along z, so expected values
 * can be worked out by hand.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/FrameLoop.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public ::testing::Test {
  protected:
    // Placed as the game places it over a 9 x 10 board.
    Camera& MakeCamera(float size) {
        engine::GameObject& obj = loop.scene().CreateObject("Main Camera");
        // A z of -8 puts points at z 0 at depth 8, the third number of their screen points.
        obj.SetPosition({4.0f, 3.5f, -8.0f});
        Camera& cam = obj.AddComponent<Camera>();
        cam.SetOrthographicSize(size);
        return cam;
    }

    engine::FrameLoop loop;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, MapsTheBoardOntoTheScreenAndBack) {
    struct Case {
        float size;
        Vector3 world;
        Vector3 screen;
    };
    // Size 5: 96 pixels per unit; size 8: 60. The camera's position is the screen centre.
    const Case cases[] = {
        {5.0f, {4.0f, 3.5f, 0.0f}, {270.0f, 480.0f, 8.0f}},
        {5.0f, {0.0f, 0.0f, 0.0f}, {-114.0f, 144.0f, 8.0f}},
        {5.0f, {8.0f, 9.0f, 0.2f}, {654.0f, 1008.0f, 8.2f}},
        {8.0f, {0.0f, 0.0f, 0.0f}, {30.0f, 270.0f, 8.0f}},
        {8.0f, {8.0f, 9.0f, 0.0f}, {510.0f, 810.0f, 8.0f}},
        {8.0f, {4.5f, -1.25f, 0.2f}, {300.0f, 195.0f, 8.2f}},
    };
    // At size 5 the 960 pixels show 10 units, 96 each: the world origin lands at 270 - 4 * 96 =
    // -114 and 480 - 3.5 * 96 = 144. Points off the screen are mapped too.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.size << " world (" << c.world.x << ", " << c.world.y << ")");
        Camera& cam = MakeCamera(c.size);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 1e-3f);
        // The tolerance is finer in world units, as 0.001 pixel at 96 to a unit is about 0.00001.
        ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(c.world)), c.world, 1e-5f);
        loop.scene().Destroy(cam.gameObject());
        loop.Tick();
    }
}

TEST_F(CameraTest, ScreenPointsRoundTripOverTheWholeScreen) {
    Camera& cam = MakeCamera(6.25f);
    for (float x = 0.0f; x <= 540.0f; x += 45.0f) {
        for (float y = 0.0f; y <= 960.0f; y += 80.0f) {
            const Vector3 screen{x, y, 8.0f};
            ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen)), screen, 1e-3f);
        }
    }
}

TEST_F(CameraTest, FollowsItsObjectAndScreenSize) {
    Camera& cam = MakeCamera(5.0f);
    cam.gameObject().SetPosition({0.0f, 0.0f, -10.0f});
    cam.SetScreenSize({1080.0f, 1920.0f});
    // The height of 1920 gives 192 pixels per unit around the centre (540, 960): 540 + 192 = 732
    // and 960 - 192 = 768.
    ExpectNear(cam.WorldToScreenPoint({1.0f, -1.0f, 0.0f}), {732.0f, 768.0f, 10.0f}, 1e-3f);
    EXPECT_FLOAT_EQ(cam.Aspect(), 0.5625f);
}

TEST_F(CameraTest, RejectsSizesThatAreNotPositive) {
    Camera& cam = MakeCamera(5.0f);
    EXPECT_THROW(cam.SetOrthographicSize(0.0f), std::invalid_argument);
    EXPECT_THROW(cam.SetOrthographicSize(-2.0f), std::invalid_argument);
    EXPECT_THROW(cam.SetScreenSize({540.0f, 0.0f}), std::invalid_argument);
    // A rejected size leaves the old one in place.
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 5.0f);
    try {
        // The same call is expected to throw above, so this block looks at the message alone.
        cam.SetOrthographicSize(-2.0f);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("orthographic size"), std::string::npos);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(loop.scene()), nullptr);
    engine::GameObject& off = loop.scene().CreateObject("off");
    off.AddComponent<Camera>();
    off.SetActive(false);
    engine::GameObject& holder = loop.scene().CreateObject("holder");
    // Made before `second`, so it comes first once enabled; `off` is older still but stays out
    // because its object is inactive.
    Camera& disabled = loop.scene().CreateObject("disabled", &holder).AddComponent<Camera>();
    disabled.SetEnabled(false);
    Camera& second = loop.scene().CreateObject("second", &holder).AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(loop.scene()), &second);
    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(loop.scene()), &disabled);
}

}  // namespace
