/*
 * Checks small helpers that share no state: shortened numbers, matrix ids, list shuffles, HSB
 * colours, component lookup and vector conversion. Random behaviour is tested with fixed seeds, so
 * a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "engine/time/FrameLoop.h"
#include "framework/util/AbbrevationUtility.h"
#include "framework/util/GetOrAddComponentUtility.h"
#include "framework/util/HSBColor.h"
#include "framework/util/ListExtensions.h"
#include "framework/util/MatrixId.h"
#include "framework/util/Vector3Extensions.h"

namespace {

using qv::drux::framework::extensions::ListExtensions;
using qv::drux::framework::utility::AbbrevationUtility;
using qv::drux::framework::utility::HSBColor;
using qv::drux::framework::utility::MatrixId;

TEST(AbbrevationUtilityTest, CountersAreShortenedWithoutRoundingIntoTheNextUnit) {
    // Halves go to the even digit: 1150 and 1250 both give 1.2K, and 1350 gives 1.4K. Rounding
    // stops short of the next whole step, though: 1950 and 1999 stay at 1.9K, and 999999 stays at
    // 999.9K instead of reaching 1000.0K. Below 1000 in size there is no suffix, and the sign is
    // kept.
    const std::vector<std::pair<float, std::string>> cases = {
        {999, "999"},       {1000, "1.0K"},          {1050, "1.0K"},
        {1150, "1.2K"},     {1250, "1.2K"},          {1350, "1.4K"},
        {1950, "1.9K"},     {1999, "1.9K"},          {12345, "12.3K"},
        {999999, "999.9K"}, {1000000, "1.0M"},       {2500000, "2.5M"},
        {-1500, "-1.5K"},   {-500, "-500"},          {0, "0"},
        {2.5f, "2.5"},      {3000000000.0f, "3.0B"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text) << number;
    }
}

TEST(MatrixIdTest, ArithmeticEqualityAndText) {
    const MatrixId a(2, 3);
    EXPECT_TRUE(a == MatrixId(2, 3));
    EXPECT_FALSE(a != MatrixId(2, 3));
    EXPECT_FALSE(a == MatrixId(2, 4));
    EXPECT_TRUE(a != MatrixId(1, 3));
    EXPECT_EQ(a + MatrixId(1, -1), MatrixId(3, 2));
    EXPECT_EQ(a * 2, MatrixId(4, 6));
    EXPECT_EQ(a.ToString(), "[2,3]");
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit in
    // an int.
    EXPECT_EQ((MatrixId(2147483647, 0) + MatrixId(1, 0)).RowId, -2147483647 - 1) << "wraps";
}

TEST(ListExtensionsTest, TheUnseededShuffleLeavesNoElementInPlace) {
    engine::Random random(11);
    std::set<std::vector<char>> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<char> two{'a', 'b'};
        ListExtensions::Shuffle(two, random);
        EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));
        std::vector<char> three{'a', 'b', 'c'};
        ListExtensions::Shuffle(three, random);
        seen.insert(three);
    }
    // Of the six orders of three elements, only these two move every element. Comparing the whole
    // set proves both that no other order came up and that both of these did within 200 rounds.
    EXPECT_EQ(seen, (std::set<std::vector<char>>{{'b', 'c', 'a'}, {'c', 'a', 'b'}}));
}

TEST(ListExtensionsTest, SeededOperationsRepeatForOneSeedAndRestrictionsHold) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    ListExtensions::Shuffle(a, 42);
    ListExtensions::Shuffle(b, 42);
    EXPECT_EQ(a, b);

    engine::Random random(3);
    for (int i = 0; i < 20; ++i) {
        std::vector<int> five{0, 1, 2, 3, 4};
        // The first two elements are held in place; the rest may move.
        ListExtensions::ShuffleRestricted(five, 2, random);
        EXPECT_EQ(five[0], 0);
        EXPECT_EQ(five[1], 1);
        std::vector<int> all{0, 1, 2};
        // A limit of 5 exceeds the three elements, so all of them are held and the list stays as
        // it was.
        ListExtensions::ShuffleRestricted(all, 5, 9);
        EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
    }
    const std::vector<std::string> items{"x", "y", "z", "w"};
    EXPECT_EQ(ListExtensions::GetRandomItem(items, 5), ListExtensions::GetRandomItem(items, 5));

    const std::vector<std::pair<int, char>> dict{{1, 'a'}, {2, 'b'}, {3, 'c'}};
    // The keys keep their places while the values are handed out from the back.
    EXPECT_EQ(ListExtensions::DictReverse(dict),
              (std::vector<std::pair<int, char>>{{1, 'c'}, {2, 'b'}, {3, 'a'}}));
}

TEST(HSBColorTest, ConversionsMatchTheColourCircle) {
    struct Case {
        engine::Color rgb;
        float h, s, b;
    };
    // Hue is a fraction of the full circle, so green is 1/3 and blue 2/3. Greys and black have no
    // hue and expect 0 for it. The first case carries an alpha of 0.5 to show that it survives the
    // conversion.
    for (const Case& c : {Case{{1, 0, 0, 0.5f}, 0, 1, 1}, Case{{0, 1, 0}, 1.0f / 3, 1, 1},
                          Case{{0, 0, 1}, 2.0f / 3, 1, 1}, Case{{0, 0, 0}, 0, 0, 0},
                          Case{{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f}}) {
        const HSBColor hsb = HSBColor::FromColor(c.rgb);
        EXPECT_NEAR(hsb.h, c.h, 1e-6f);
        EXPECT_EQ(hsb.s, c.s);
        EXPECT_EQ(hsb.b, c.b);
        EXPECT_EQ(hsb.a, c.rgb.a);
        const engine::Color back = hsb.ToColor();
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
    // With no saturation the hue has no effect, and the brightness fills all three channels.
    EXPECT_EQ(HSBColor(0.3f, 0, 0.4f).ToColor(), engine::Color(0.4f, 0.4f, 0.4f, 1));
    // A hue above 1 is not wrapped round to 0.2; it gives black.
    EXPECT_EQ(HSBColor(1.2f, 0.5f, 0.4f).ToColor(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(HSBColor::FromColor({1, 0, 0}).ToString(), "H:0 S:1 B:1");
}

TEST(HSBColorTest, BlendingTurnsTheShortWayAndClampsT) {
    const HSBColor from(340.0f / 360, 1, 1);
    const HSBColor to(20.0f / 360, 1, 1);
    // From 340 to 20 degrees the short way is 40 degrees across zero: a quarter gives 350, and
    // three quarters give 370, which wraps to 10.
    EXPECT_NEAR(HSBColor::Lerp(from, to, 0.25f).h * 360, 350.0f, 0.01f);
    EXPECT_NEAR(HSBColor::Lerp(from, to, 0.75f).h * 360, 10.0f, 0.01f);
    // A t outside 0 to 1 ends at the nearer end colour.
    EXPECT_NEAR(HSBColor::Lerp(from, to, 2.0f).h, to.h, 1e-6f);
    EXPECT_NEAR(HSBColor::Lerp(from, to, -1.0f).h, from.h, 1e-6f);
}

struct Marker : engine::Component {};

TEST(GetOrAddComponentUtilityTest, GetsAddsAndRemoves) {
    engine::FrameLoop loop;
    engine::GameObject& obj = loop.scene().CreateObject("obj");
    using Util = qv::drux::framework::utility::GetOrAddComponentUtility<Marker>;
    Marker& added = Util::GetOrAddComponent(obj);
    // The same address shows that the second call found the component and added no other.
    EXPECT_EQ(&Util::GetOrAddComponent(obj), &added);
    Util::RemoveComponent(obj);
    // Gives the removal a frame to take effect before the lookup.
    loop.Tick();
    EXPECT_EQ(obj.GetComponent<Marker>(), nullptr);
    Util::RemoveComponent(obj);  // none left: nothing happens

    using qv::drux::framework::extensions::Vector3Extensions;
    EXPECT_EQ(Vector3Extensions::ToVector3(Vector3Extensions::FromVector3({1, 2, 3})),
              engine::Vector3(1, 2, 3));
}

}  // namespace
