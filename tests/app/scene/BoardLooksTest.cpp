/*
 * Checks that the board's pictures can be told apart by eye. Pictures are compared pixel by pixel
 * with two limits: how far a pixel must move to count, and how many such pixels make two pictures
 * clearly different. One set of looks is made for the whole suite and shared by its tests.
 */
#include "app/scene/BoardLooks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/PictureGlyphs.h"

namespace {

using app::scene::BoardLooks;
using engine::Image;
using engine::Sprite;

// Pixels that a viewer would see differently: colour weighted by alpha, compared loosely.
int DifferingPixels(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        // Pictures of different sizes count as differing in every pixel.
        return a.Width() * a.Height();
    }
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Color p = a.Pixel(x, y);
            const engine::Color q = b.Pixel(x, y);
            // Weighting by alpha makes two fully transparent pixels equal whatever colour they
            // store. The last term is still needed: opaque black against transparent has no
            // weighted colour difference, but differs by 1 in alpha.
            const float d = std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) +
                            std::abs(p.b * p.a - q.b * q.a) + std::abs(p.a - q.a);
            n += d > 0.15f ? 1 : 0;
        }
    }
    return n;
}

bool ClearlyDiffer(const Sprite& a, const Sprite& b) {
    const Image& p = *a.Picture();
    // More than a twentieth of the picture must differ: over 500 pixels in one of 100 x 100.
    return DifferingPixels(p, *b.Picture()) > p.Width() * p.Height() / 20;
}

class BoardLooksTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The glyphs come first because the looks are built over them; the teardown deletes the
        // two in the opposite order.
        glyphs = new engine::PictureGlyphs();
        looks = new BoardLooks(*glyphs);
    }
    static void TearDownTestSuite() {
        delete looks;
        delete glyphs;
    }
    static engine::PictureGlyphs* glyphs;
    static BoardLooks* looks;
};

engine::PictureGlyphs* BoardLooksTest::glyphs = nullptr;
BoardLooks* BoardLooksTest::looks = nullptr;

TEST_F(BoardLooksTest, EveryFruitAndPowerUpPictureIsItsOwn) {
    std::vector<std::pair<std::string, const Sprite*>> pictures;
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        for (int grade = 1; grade <= game::kTopGrade; ++grade) {
            pictures.emplace_back("fruit " + std::to_string(kind) + "-" + std::to_string(grade),
                                  &looks->Fruit(kind, grade));
        }
    }
    pictures.emplace_back("Blender", &looks->PowerUp(0));
    pictures.emplace_back("TNT", &looks->PowerUp(1));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(*pictures[i].second) << pictures[i].first;
        // Starting at i + 1 compares each pair once and no picture with itself.
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            EXPECT_TRUE(ClearlyDiffer(*pictures[i].second, *pictures[j].second))
                << pictures[i].first << " looks like " << pictures[j].first;
        }
    }
}

TEST_F(BoardLooksTest, KindsHaveTheirOwnColours) {
    for (int a = 0; a < game::kFruitKindCount; ++a) {
        for (int b = a + 1; b < game::kFruitKindCount; ++b) {
            const engine::Color p = looks->KindColor(a);
            const engine::Color q = looks->KindColor(b);
            EXPECT_GT(std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b), 0.2f)
                << "kinds " << a << " and " << b;
        }
    }
}

TEST_F(BoardLooksTest, BlockerStagesDiffer) {
    EXPECT_TRUE(ClearlyDiffer(looks->Ice(2), looks->Ice(1)));
    EXPECT_TRUE(ClearlyDiffer(looks->Ice(1), looks->Ice(0)));
    // Compares the neighbouring stages 1-2, 2-3 and 3-4, the steps that a single point of damage
    // makes.
    for (int hp = 1; hp < 4; ++hp) {
        EXPECT_TRUE(ClearlyDiffer(looks->Crate(hp), looks->Crate(hp + 1))) << hp;
    }
    EXPECT_TRUE(ClearlyDiffer(looks->Tile(false), looks->Tile(true)));
}

TEST_F(BoardLooksTest, OutsideTheKindsAndGradesThereIsNoFruit) {
    // Kinds count from 0, so the count itself is the first kind out of range; grades count from 1,
    // so 0 is out of range as well.
    EXPECT_THROW(looks->Fruit(game::kFruitKindCount, 1), std::out_of_range);
    EXPECT_THROW(looks->Fruit(0, 0), std::out_of_range);
    EXPECT_THROW(looks->Fruit(0, game::kTopGrade + 1), std::out_of_range);
}

}  // namespace
