/*
 * Plays baskets on a simulated board: top-grade fruit is poured in, a full basket leaves and is
 * replaced, further baskets are sold for coins, and a level is torn down in mid-animation. Fixture
 * tests call Load first, which opens the board and sets the time origin t0. Until then steps the
 * clock against t0, so a timed event can be pinned between a check just before it and one just
 * after. A recorder has to be created before the action whose events it should catch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/BasketItem.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BasketMoodEnum;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

class BasketTest : public ::testing::Test {
  protected:
    // Adds what the fixture's levels share: three usable kinds and a goal of five for kind 0,
    // which a single completed basket (it counts 1) cannot meet.
    void Load(LevelBuilder b) {
        w.LoadAndOpen(b.Usable({0, 1, 2}).GoalFruit(0, 5).Build());
        w.analytics.events.clear();  // the level flow's own reports of the start
        t0 = Now();
    }
    double Now() { return w.Loop().clock().Time(); }
    void Until(double t) {
        // t is an offset from t0, not a duration, so successive calls name points on one timeline.
        // The 1e-9 keeps rounding in the clock from costing an extra tick.
        while (Now() - t0 < t - 1e-9) {
            w.Tick(0.001);
        }
    }
    std::vector<int> FreeSlots() {
        std::vector<int> out;
        // In list order: 3 for an untouched basket, 0 for a full one.
        for (const auto& b : w.Baskets().BasketItemModels()) {
            out.push_back(b->AcceptableItemValue());
        }
        return out;
    }
    BoardWorld w;
    double t0 = 0.0;
};

TEST_F(BasketTest, AFullBasketCompletesOnceLeavesCountsAndIsReplaced) {
    // Rows takes the top row first, so the three A3 lie in row 0. The letter is the kind (A is 0)
    // and the digit the grade.
    Load(LevelBuilder().Rows({"B1 C1 B2 C2", "A3 A3 A3 B1"}).Baskets(1));
    auto basket = w.Baskets().BasketItemModels()[0];
    auto tallies = w.Record<game::GoalFruitChangedEvent>();
    auto ready = w.Record<game::BasketReadyEvent>();

    w.Controller().GetMaxLevelGroups();  // the three top-grade fruit are poured at once
    EXPECT_EQ(basket->AcceptableItemValue(), 0);
    EXPECT_EQ(basket->BasketType, 0);
    EXPECT_TRUE(w.At(0, 0)->IsEmpty && w.At(0, 1)->IsEmpty && w.At(0, 2)->IsEmpty);
    // The pour is the new origin; the times below count from it.
    t0 = Now();

    Until(0.89);  // 0.3 s grow and 0.4 s settle, then 0.2 s
    EXPECT_EQ(w.Baskets().BasketItemModels().size(), 1u);
    Until(0.91);
    EXPECT_TRUE(w.Baskets().BasketItemModels().empty()) << "a completing basket leaves the list";
    EXPECT_EQ(w.BasketRules().GetBasketItemModel(0), nullptr);

    // 0.9 s until it completes plus 0.75 s gives 1.65 s, and the goal is counted only then.
    Until(1.64);  // its 0.75 s leave
    EXPECT_TRUE(tallies->empty());
    Until(1.66);
    ASSERT_EQ(tallies->size(), 1u);
    EXPECT_EQ((*tallies)[0].GoalFruit().FruitType, 0);
    // The goal counts full baskets, not the three fruit inside.
    EXPECT_EQ((*tallies)[0].GoalFruit().FruitCount, 1);
    EXPECT_EQ(w.Creator().CurrentFruitMergeCounts()[0].FruitCount, 1)
        << "three items found it full, yet it completed once";

    // 1.65 s plus 0.75 s gives 2.40 s.
    Until(2.39);  // the replacement's 0.75 s entry
    EXPECT_TRUE(ready->empty());
    EXPECT_TRUE(w.Baskets().BasketItemModels().empty()) << "not usable before it has entered";
    Until(2.41);
    ASSERT_EQ(ready->size(), 1u);
    ASSERT_EQ(w.Baskets().BasketItemModels().size(), 1u);
    auto replacement = w.Baskets().BasketItemModels()[0];
    EXPECT_NE(replacement, basket);
    EXPECT_EQ(replacement->ID(), 0);
    // The new basket takes over the old ID but belongs to no kind until an item arrives.
    EXPECT_EQ(replacement->BasketType, -1);
    w.RunUntilIdle();
}

TEST_F(BasketTest, ItemsGoToAPartlyFilledBasketOfTheirKindThenTheLowestEmptyOne) {
    Load(LevelBuilder().Rows({"A3 A3 B3 C1 B2", "A3 A3 A3 A3 A3"}).Baskets(2));
    // Five of kind 0 in row 0 and two more in row 1: three into basket 0, three into 1, one
    // stays; the kind-1 fruit finds no basket and stays.
    w.Controller().GetMaxLevelGroups();
    EXPECT_EQ(FreeSlots(), (std::vector<int>{0, 0}));
    EXPECT_FALSE(w.At(1, 1)->IsEmpty) << "the seventh waits on the board";
    EXPECT_FALSE(w.At(1, 2)->IsEmpty) << "a second kind stays when no basket takes it";
    w.RunUntilIdle();
}

TEST_F(BasketTest, APartlyFilledBasketOfTheKindComesFirst) {
    Load(LevelBuilder().Rows({"B1 C1 B2 C2", "A3 A3 C1 B1"}).Baskets(2));
    w.Controller().GetMaxLevelGroups();
    // The two A3 leave one of basket 0's three slots free; basket 1 is untouched.
    EXPECT_EQ(FreeSlots(), (std::vector<int>{1, 3}));
    auto& ctl = w.BasketRules();
    EXPECT_EQ(ctl.GetBasketItemModel(0)->ID(), 0) << "the kind's basket with a free slot";
    EXPECT_EQ(ctl.GetBasketItemModel(2)->ID(), 1) << "else the lowest empty usable one";
    w.RunUntilIdle();
}

TEST_F(BasketTest, BasketsAreSoldInPriceOrder) {
    // Two baskets usable from the start at price 0 and three for sale, which cost 75, 150 and 225.
    Load(LevelBuilder().Rows({"A1 B1 C1"}).Baskets(2, 3));
    auto& baskets = w.Baskets().BasketItemModels();
    ASSERT_EQ(baskets.size(), 5u);
    const std::vector<float> xs{0.0f, 1.75f, 3.5f, 5.25f, 7.0f};
    const std::vector<int> prices{0, 0, 75, 150, 225};
    for (std::size_t i = 0; i < baskets.size(); ++i) {
        EXPECT_EQ(baskets[i]->ID(), static_cast<int>(i));
        EXPECT_EQ(baskets[i]->Item->gameObject().LocalPosition().x, xs[i]);
        EXPECT_EQ(baskets[i]->Price, prices[i]);
    }
    EXPECT_EQ(baskets[2]->BasketMoodEnum, BasketMoodEnum::SellOn);
    EXPECT_EQ(baskets[3]->BasketMoodEnum, BasketMoodEnum::SellOff);
    EXPECT_TRUE(baskets[2]->IsLock && baskets[3]->IsLock);

    // 100 coins pay for the first sale (75), and the 25 left are too few for the second (150). The
    // level number appears in the analytics name padded to five digits.
    w.Model().SetCoinCount(100);
    w.Model().SetLevel(7);
    auto ready = w.Record<game::BasketReadyEvent>();
    EXPECT_FALSE(w.TapBasket(3)) << "a basket for sale later cannot be tapped";
    ASSERT_TRUE(w.TapBasket(2));
    EXPECT_EQ(w.Model().CoinCount(), 25);
    EXPECT_EQ(baskets[2]->BasketMoodEnum, BasketMoodEnum::Buy);
    EXPECT_FALSE(baskets[2]->IsLock);
    EXPECT_EQ(baskets[3]->BasketMoodEnum, BasketMoodEnum::SellOn) << "the next one is offered";
    EXPECT_EQ(w.analytics.Names(), std::vector<std::string>{"Buy:Basket:Level00007"});
    EXPECT_EQ(ready->size(), 1u);

    // The tap on an offered basket is taken even when the coins fall short, so the true result
    // does not mean a sale.
    ASSERT_TRUE(w.TapBasket(3));  // 150 with 25 coins: nothing
    EXPECT_EQ(w.Model().CoinCount(), 25);
    EXPECT_EQ(baskets[3]->BasketMoodEnum, BasketMoodEnum::SellOn);
    EXPECT_EQ(ready->size(), 1u);
    EXPECT_EQ(w.analytics.events.size(), 1u);
    w.RunUntilIdle();
}

TEST(BasketPriceTest, PricesGrowBy75AndStopAtTheEndsOfTheIntRange) {
    using game::BasketCreator;
    // The price is 75 x (index + 1), so index 0 gives 75 and index -1 gives 0.
    EXPECT_EQ(BasketCreator::GetBasketPrice(0), 75);
    EXPECT_EQ(BasketCreator::GetBasketPrice(2), 225);
    EXPECT_EQ(BasketCreator::GetBasketPrice(-1), 0);
    EXPECT_EQ(BasketCreator::GetBasketPrice(28'633'114), 2'147'483'625);  // the last whole one
    // 28,633,116 x 75 is 2,147,483,700, beyond the int range, so the price is held at the maximum.
    // For the largest index even adding 1 would overflow an int.
    EXPECT_EQ(BasketCreator::GetBasketPrice(28'633'115), 2'147'483'647);
    EXPECT_EQ(BasketCreator::GetBasketPrice(2'147'483'647), 2'147'483'647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(BasketCreator::GetBasketPrice(-2'147'483'647 - 1), -2'147'483'647 - 1);
}

TEST_F(BasketTest, ATeardownDuringALeaveOrAnEntryRaisesNothingOnTheNextLevel) {
    // Counted from the pour, the leave lasts from 0.9 to 1.65 s and the entry from there to 2.40
    // s.
    for (const double cut : {1.2, 2.0}) {  // during the leave, during the entry
        BoardWorld world;
        world.LoadAndOpen(LevelBuilder()
                              .Rows({"B1 C1 B2 C2", "A3 A3 A3 B1"})
                              .Usable({0, 1, 2})
                              .GoalFruit(0, 5)
                              .Baskets(1)
                              .Build());
        world.Controller().GetMaxLevelGroups();
        world.Run(cut, 0.001);
        world.Teardown();
        world.Tick();
        // Recording starts after the teardown, so whatever arrives belongs to the second level or
        // is left over from the first.
        auto tallies = world.Record<game::GoalFruitChangedEvent>();
        auto ready = world.Record<game::BasketReadyEvent>();
        world.LoadAndOpen(
            LevelBuilder().Rows({"A1 B1", "B1 A1"}).GoalFruit(0, 5).Baskets(2).Build());
        // Longer than the rest of either animation: cut at 1.2 s, the old sequence would have had
        // 1.2 s to go.
        world.Run(3.0);
        EXPECT_TRUE(tallies->empty()) << cut;
        EXPECT_TRUE(ready->empty()) << cut;
        EXPECT_EQ(world.Baskets().BasketItemModels().size(), 2u) << cut;
    }
}

}  // namespace
