/*
 * Hits blockers directly through their models and views, then checks hit points, layers, effects,
 * cell flags and the events of a destruction; a last test covers the reuse of a cell view from its
 * pool. TakeDamage lowers the hit points during the call, but its animation needs the world to be
 * ticked. The tests therefore read Health at once and run the world before they look at the cells.
 * A hit is either detached, so that it plays on by itself, or kept to see whether it completed
 * immediately.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BlockerItemModel.h"
#include "game/board/CellItem.h"
#include "game/board/IceBlockerItem.h"
#include "game/board/ParticleContainer.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace {

using game::BlockerType;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;

// Ticks in 1 ms steps for `seconds`, returning the names of the objects made at the top of the
// scene meanwhile (the effect copies), in the order they appeared.
std::vector<std::string> EffectsDuring(BoardWorld& w, double seconds) {
    // Holding on to what was seen keeps a freed object's address from being reused.
    std::set<std::shared_ptr<engine::GameObject>> before;
    // What already stands at the top of the scene goes into the set first, so it is never reported
    // as new.
    for (const auto& r : w.Loop().scene().Roots()) {
        before.insert(r);
    }
    std::vector<std::string> made;
    const double end = w.Loop().clock().Time() + seconds;
    while (w.Loop().clock().Time() < end) {
        w.Tick(0.001);
        for (const auto& r : w.Loop().scene().Roots()) {
            // insert reports true only the first time an object is seen, so an effect that lives
            // for many ticks is listed once. One that comes and goes within a single tick is not
            // seen.
            if (before.insert(r).second) {
                made.push_back(r->Name());
            }
        }
    }
    return made;
}

int LayersLeft(const game::BaseBlockerItem& view) {
    int n = 0;
    for (const auto& layer : view.BlockLayers()) {
        // The slots of removed layers stay in the list but test false, so the size of the list
        // would not do.
        n += layer ? 1 : 0;
    }
    return n;
}

// A blocker type with the hit points it is expected to start with.
struct Kind {
    BlockerType type;
    int health;
};

TEST(BlockerTest, EachHitTakesOffALayerOrAnIceStageWithItsParticle) {
    using P = game::ParticleContainer;
    const std::vector<Kind> kinds = {
        {BlockerType::BoxH1, 1}, {BlockerType::BoxH2, 2},   {BlockerType::BoxH4, 4},
        {BlockerType::Chain, 3}, {BlockerType::Gelatin, 2}, {BlockerType::Ice, 2},
    };
    for (const Kind& kind : kinds) {
        BoardWorld w;
        const P& p = *w.Parts().particleContainer;
        std::vector<std::string> expected;
        // left is the number of hit points after the hit, counted down so that the expected names
        // come in the order of the hits.
        for (int left = kind.health - 1; left >= 0; --left) {
            switch (kind.type) {
                case BlockerType::Chain:
                    // Of the chain's three hits the first (left is 2) has its own particle; the
                    // other two share one.
                    expected.push_back(left == 2 ? p.ChainFirstBreakParticle.name
                                                 : p.ChainBreakParticle.name);
                    break;
                case BlockerType::Gelatin:
                    expected.push_back(p.GelatinBreakParticle.name);
                    break;
                case BlockerType::Ice:
                    expected.push_back(p.IcebreakParticle.name);
                    break;
                default:
                    // BoxFirstBreakParticle belongs to the hit that destroys the box, despite its
                    // name: BoxH4 gives BoxBreakParticle for left 3, 2 and 1, then this one for 0.
                    expected.push_back(left != 0 ? p.BoxBreakParticle.name
                                                 : p.BoxFirstBreakParticle.name);
            }
        }
        w.Load(LevelBuilder().Rows({"A1 B1"}).Blocker(kind.type, {{0, 1}}).Build());
        const auto model = w.Creator().BlockerItemModels()[0];
        game::BaseBlockerItem* view = model->Item.Get();
        const std::string label = std::to_string(static_cast<int>(kind.type));
        ASSERT_EQ(model->Health, kind.health) << label;
        std::vector<std::string> seen;
        // Null for every kind but ice, which changes its picture instead of losing layers; the
        // check after each hit is chosen by this.
        auto* ice = dynamic_cast<game::IceBlockerItem*>(view);
        for (int hit = 1; hit <= kind.health; ++hit) {
            engine::Detach(model->TakeDamage(1));
            EXPECT_EQ(model->Health, kind.health - hit) << label << " lowered before any wait";
            EXPECT_TRUE(w.At(0, 1)->IsRunnig) << label;
            // 0.35 s outlasts one hit, so the cell is no longer running when the next hit starts
            // and each effect belongs to a known hit.
            for (const std::string& name : EffectsDuring(w, 0.35)) {
                seen.push_back(name);
            }
            EXPECT_FALSE(w.At(0, 1)->IsRunnig) << label;
            if (ice != nullptr) {
                // The pictures are indexed by the hit points left: 1 after the first hit, 0 after
                // the second.
                EXPECT_EQ(ice->_spriteRenderer->GetSprite(),
                          ice->_iceSprites[static_cast<std::size_t>(kind.health - hit)])
                    << "ice shows the picture of its hit points left";
            } else {
                EXPECT_EQ(LayersLeft(*view), kind.health - hit) << label;
            }
        }
        // Comparing whole lists checks the order and also that no hit made a second effect.
        EXPECT_EQ(seen, expected) << label;
        EXPECT_FALSE(view->gameObject().ActiveSelf()) << label << " destroyed and hidden";
        EXPECT_FALSE(w.At(0, 1)->IsLock) << label;
    }
}

TEST(BlockerTest, DestructionFreesTheCellsCountsGoalsOnlyAndReportsOnce) {
    BoardWorld w;
    auto changes = w.Record<game::GoalBlockerChangedEvent>();
    int looked = 0;
    // The counter's address serves as the key of the subscription.
    w.Creator().OnLookLevelEnd += engine::Delegate<>::Keyed(&looked, [&looked] { ++looked; });
    w.Load(LevelBuilder()
               .Rows({"A1 .. B1"})
               .Blocker(BlockerType::BoxH1, {{0, 0}, {0, 1}})
               .Blocker(BlockerType::Gelatin, {{0, 2}})
               .GoalBlocker(BlockerType::BoxH1, 1)
               .Build());
    const auto box = w.Creator().BlockerItemModels()[0];
    const auto gelatin = w.Creator().BlockerItemModels()[1];
    engine::Detach(box->TakeDamage(1));
    w.Run(0.3);
    // Once for the blocker, not once for each of its two cells.
    EXPECT_EQ(looked, 1);
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ((*changes)[0].GoalBlocker().BlockerCount, 1);
    EXPECT_EQ(w.Creator().CurrentBlockerMergeCounts()[0].BlockerCount, 1);
    EXPECT_FALSE(w.At(0, 0)->IsLock);
    EXPECT_FALSE(w.At(0, 0)->IsEmpty) << "the fruit under the box stays, free";
    EXPECT_TRUE(w.At(0, 0)->Item);
    EXPECT_TRUE(w.At(0, 1)->IsEmpty) << "a cell only the box filled is empty for the refill";
    EXPECT_EQ(w.At(0, 1)->BlockerItemModel, nullptr);

    // Gelatin has two hit points, so only the second hit destroys it and raises the count to 2.
    engine::Detach(gelatin->TakeDamage(1));
    w.Run(0.3);
    engine::Detach(gelatin->TakeDamage(1));
    w.Run(0.3);
    EXPECT_EQ(looked, 2);
    EXPECT_EQ(changes->size(), 1u) << "a kind without a goal is not counted";
    EXPECT_EQ(w.Creator().BlockerItemModels().size(), 2u) << "destroyed blockers stay listed";
}

TEST(BlockerTest, AViewMadeWhileItsPoolGrewReportsItsDestructionOnce) {
    BoardWorld w;
    int looked = 0;
    w.Creator().OnLookLevelEnd += engine::Delegate<>::Keyed(&looked, [&looked] { ++looked; });
    auto changes = w.Record<game::GoalBlockerChangedEvent>();
    w.Load(LevelBuilder()
               .Rows({"A1 A1 A1"})
               .Blocker(BlockerType::BoxH1, {{0, 0}})
               .Blocker(BlockerType::BoxH1, {{0, 1}})
               .Blocker(BlockerType::BoxH1, {{0, 2}})
               .GoalBlocker(BlockerType::BoxH1, 3)
               .Build());
    const auto third = w.Creator().BlockerItemModels()[2];  // made by the growing pool
    EXPECT_EQ(third->Item->OnBlockerDestroyed.Count(), 2u) << "hooked twice by the two inits";
    engine::Detach(third->TakeDamage(1));
    w.Run(0.3);
    // Both hooks are still there, yet the destruction is looked at and counted a single time.
    EXPECT_EQ(looked, 1);
    EXPECT_EQ(changes->size(), 1u);
}

// Overlaps two hits on a two-cell box. The cells must stay marked as running until the later hit
// ends, and a box without hit points must ignore further hits from either side.
TEST(BlockerTest, HitsWithoutHitPointsDoNothingAndTheLastRunningHitFreesTheCells) {
    BoardWorld w;
    w.Load(LevelBuilder().Rows({"A1 B1"}).Blocker(BlockerType::BoxH2, {{0, 0}, {0, 1}}).Build());
    const auto box = w.Creator().BlockerItemModels()[0];
    game::BaseBlockerItem* view = box->Item.Get();
    engine::Detach(box->TakeDamage(1));
    w.Run(0.1, 0.001);
    engine::Detach(view->TakeDamage(1));  // a hammer on the view while the first hit still animates
    // The hit on the view lowers the model's hit points as well.
    EXPECT_EQ(box->Health, 0);
    // At 0.25 s the first hit is over, while the second, started at 0.1 s, has run for only 0.15
    // s. At 0.35 s both are done.
    w.Run(0.15, 0.001);  // the first hit has ended
    EXPECT_TRUE(w.At(0, 0)->IsRunnig) << "the second hit still runs";
    EXPECT_TRUE(w.At(0, 1)->IsRunnig);
    w.Run(0.1, 0.001);
    EXPECT_FALSE(w.At(0, 0)->IsRunnig);
    EXPECT_FALSE(view->gameObject().ActiveSelf());

    // Health 0: neither the model nor the view takes a hit.
    const int layers = LayersLeft(*view);
    // Kept rather than detached: a refused hit has to be complete on return, without a tick.
    auto a = box->TakeDamage(1);
    auto b = view->TakeDamage(1);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_FALSE(w.At(0, 0)->IsRunnig);
    EXPECT_EQ(LayersLeft(*view), layers);
}

TEST(BlockerTest, TwoHitsInOneFrameOnTheLastHitPoint) {
    BoardWorld w;
    int looked = 0;
    w.Creator().OnLookLevelEnd += engine::Delegate<>::Keyed(&looked, [&looked] { ++looked; });
    w.Load(LevelBuilder().Rows({"A1"}).Blocker(BlockerType::BoxH1, {{0, 0}}).Build());
    const auto box = w.Creator().BlockerItemModels()[0];
    engine::Detach(box->TakeDamage(1));
    // The first hit took the only hit point during its call, so this one is refused although the
    // first is still animating.
    auto second = box->TakeDamage(1);
    EXPECT_TRUE(second.IsCompleted()) << "the second finds no hit point left";
    w.Run(0.3);
    EXPECT_EQ(looked, 1);
}

TEST(CellItemTest, AViewRecycledInTheMiddleOfATweenComesBackClean) {
    BoardWorld w;
    w.Load(LevelBuilder().Rows({"A1 B1 .."}).Build());
    auto cell = w.At(0, 1);
    game::CellItem* view = cell->Item.Get();
    // Shrinks the view to nothing over 1 s; the cell is cleared after 0.2 s, while the tween is
    // still under way.
    w.Loop().tweens().Scale(view->gameObject(), engine::Vector3::Zero(), 1.0f);
    view->SetOrder(5);
    view->OpenTutorial(nullptr);
    w.Run(0.2);
    cell->ClearModel();
    EXPECT_FALSE(view->gameObject().ActiveSelf());

    w.Creator().ItemSpawn(w.At(0, 2), 2, 1);
    // Only if the same view comes back do the checks below say anything about recycling.
    ASSERT_EQ(w.At(0, 2)->Item.Get(), view) << "the pool hands the freed view out again";
    EXPECT_EQ(view->gameObject().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(view->_renderer->SortingOrder(), 0);
    EXPECT_FALSE(view->_tutorialFocus->Enabled());
    // Kill returns how many tweens it stopped, so 0 shows that the recycling had already ended the
    // shrink.
    EXPECT_EQ(w.Loop().tweens().Kill(&view->gameObject()), 0) << "no tween left on it";
    // A tween that survived would change the scale during this time.
    w.Run(0.1);
    EXPECT_EQ(view->gameObject().LocalScale(), engine::Vector3::One());
}

}  // namespace
