/*
 * Instantiates the board's templates in a live scene and checks what comes out: object structure,
 * draw orders, tap areas, pictures and lifetimes. A test takes a template from the fixture's
 * BoardTemplates, turns it into an object through Make, then reads the view component's fields
 * directly and follows them to child objects and renderers. Draw order is checked against the
 * constants in app::scene, so the layers keep their relation even if the values move. Most tests
 * look only at the freshly built object; the effect and blender tests also run the frame loop to
 * see when their copies disappear.
 */
#include "app/scene/BoardTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/scene/BoardLayout.h"
#include "app/scene/BoardLooks.h"
#include "app/scene/CheckerTileRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Selectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Handle.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/TutorialHighlight.h"
#include "game/board/BasketItem.h"
#include "game/board/BlenderAnimation.h"
#include "game/board/BoxH1BlockerItem.h"
#include "game/board/BoxH2BlockerItem.h"
#include "game/board/BoxH3BlockerItem.h"
#include "game/board/BoxH4BlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/ChainBlockerItem.h"
#include "game/board/GelatinBlockerItem.h"
#include "game/board/GridBGItem.h"
#include "game/board/IceBlockerItem.h"
#include "game/board/ParticleContainer.h"

namespace {

using app::scene::BoardLooks;
using app::scene::BoardTemplates;
using engine::GameObject;
using game::BlockerType;

// Both statics are built on the first call and kept for the rest of the run, so the tests share
// one set of looks. The glyphs come first because the looks are constructed from them. The result
// is const, so one test cannot change what the next one sees.
std::shared_ptr<const BoardLooks> SharedLooks() {
    static engine::PictureGlyphs glyphs;
    static const auto looks = std::make_shared<const BoardLooks>(glyphs);
    return looks;
}

// GoogleTest builds a new fixture for each test, so the scene and the templates start afresh and
// only the looks carry over.
class BoardTemplatesTest : public ::testing::Test {
  protected:
    // The object lives in the fixture's scene. The reference is good only while the object exists,
    // so tests that wait for it to be removed keep an engine::Handle instead.
    GameObject& Make(const engine::Template& tpl) { return loop.scene().Instantiate(tpl); }

    // A view must be found by the tutorial and by taps, one cell at a time.
    static void ExpectTappable(const GameObject& root, engine::ui::TutorialHighlight* focus) {
        // A failed ASSERT in a helper leaves only the helper, and the calling test carries on. It
        // guards the dereference on the next line.
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(&focus->gameObject(), &root);
        // The highlight is present but switched off, so a new view does not start out highlighted.
        EXPECT_FALSE(focus->Enabled());
        const auto* collider = root.GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->Size(), engine::Vector2(1.0f, 1.0f));
        EXPECT_NE(root.GetComponent<engine::Selectable>(), nullptr);
    }

    engine::FrameLoop loop;
    BoardTemplates templates{SharedLooks()};
};

TEST_F(BoardTemplatesTest, FruitItemHoldsEveryPictureAndDrawsAtTheFruitOrder) {
    GameObject& root = Make(templates.FruitItem());
    auto* view = root.GetComponent<game::CellItem>();
    ASSERT_NE(view, nullptr);
    ExpectTappable(root, view->_tutorialFocus);
    // The sizes are asserted before the loops index into the lists, so a short list ends the test
    // instead of being read past its end.
    ASSERT_EQ(view->_fruitSpriteList.size(), static_cast<std::size_t>(game::kFruitKindCount));
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        const auto& sprites = view->_fruitSpriteList[static_cast<std::size_t>(kind)].sprites;
        ASSERT_EQ(sprites.size(), static_cast<std::size_t>(game::kTopGrade)) << kind;
        for (int grade = 1; grade <= game::kTopGrade; ++grade) {
            // Kinds count from 0 but grades from 1, hence the shift: grade 1 is at index 0 and
            // kTopGrade at the last index.
            EXPECT_EQ(sprites[static_cast<std::size_t>(grade - 1)],
                      templates.Looks().Fruit(kind, grade));
        }
    }
    // The two power-up pictures are stored by power-up index, so their order in the list matters
    // as much as their presence.
    ASSERT_EQ(view->_blockerSpriteList.size(), 2u);
    EXPECT_EQ(view->_blockerSpriteList[0], templates.Looks().PowerUp(0));
    EXPECT_EQ(view->_blockerSpriteList[1], templates.Looks().PowerUp(1));
    // The renderer sits on a child, which the view switches on and off by itself.
    ASSERT_NE(view->_renderer, nullptr);
    EXPECT_EQ(view->_renderer->gameObject().Parent(), &root);
    EXPECT_EQ(view->_renderer->SortingOrder(), app::scene::kFruitOrder);
    EXPECT_TRUE(view->_blenderObjList.empty());
}

// One row of the blocker table. The default for stacked lets a row leave it out; Chain is the row
// that turns it off.
struct BlockerCase {
    const char* name;
    BlockerType type;
    // Checked three ways: against HitPoints(), against the view's starting health, and against the
    // number of layers or, for ice, of replacement pictures.
    int hitPoints;
    // Each layer is drawn over the ones hits take after it (a chain's padlock sits on top).
    bool stacked = true;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BlockerCase. Without it, failures would print the parameter as raw bytes.
void PrintTo(const BlockerCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from BoardTemplatesTest.
class BlockerTemplateTest : public BoardTemplatesTest,
                            public ::testing::WithParamInterface<BlockerCase> {};

template <class Kind>
bool Is(const game::BaseBlockerItem* view) {
    // A null view gives false, as does another kind. A class derived from Kind would also match.
    return dynamic_cast<const Kind*>(view) != nullptr;
}

bool OfKind(BlockerType type, const game::BaseBlockerItem* view) {
    // There is no default case, so compilers that warn about unhandled enumerators can point here
    // when a blocker type is added.
    switch (type) {
        case BlockerType::BoxH1:
            return Is<game::BoxH1BlockerItem>(view);
        case BlockerType::BoxH2:
            return Is<game::BoxH2BlockerItem>(view);
        case BlockerType::BoxH3:
            return Is<game::BoxH3BlockerItem>(view);
        case BlockerType::BoxH4:
            return Is<game::BoxH4BlockerItem>(view);
        case BlockerType::Ice:
            return Is<game::IceBlockerItem>(view);
        case BlockerType::Chain:
            return Is<game::ChainBlockerItem>(view);
        case BlockerType::Gelatin:
            return Is<game::GelatinBlockerItem>(view);
    }
    // Reached for a value without a case above, which then fails the kind check in the test.
    return false;
}

// Blockers draw over the fruit they cover, under a unit-scale look the view stretches.
void ExpectOverFruit(const engine::SpriteRenderer* renderer, const GameObject& body) {
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->gameObject().IsDescendantOf(body));
    // The picture must hang below the body, not on it, so that scaling the look and scaling the
    // body stay separate.
    EXPECT_NE(&renderer->gameObject(), &body);
    EXPECT_TRUE(renderer->GetSprite());
    // Both bounds are strict: a blocker sharing the fruit's order or the particles' order fails.
    EXPECT_GT(renderer->SortingOrder(), app::scene::kFruitOrder);
    EXPECT_LT(renderer->SortingOrder(), app::scene::kParticleOrder);
}

TEST_P(BlockerTemplateTest, CarriesItsHitPointsAndOneLookPerHitPoint) {
    const BlockerCase c = GetParam();
    EXPECT_EQ(BoardTemplates::HitPoints(c.type), c.hitPoints);
    GameObject& root = Make(templates.Blocker(c.type));
    auto* view = root.GetComponent<game::BaseBlockerItem>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(OfKind(c.type, view));
    EXPECT_EQ(view->_health, c.hitPoints);
    ExpectTappable(root, view->_tutorialFocus);
    ASSERT_NE(view->_body, nullptr);
    EXPECT_EQ(view->_body->Parent(), &root);

    // Ice has a single renderer and a list of pictures to swap in, where the other kinds have one
    // child object per hit point. It therefore gets its own checks.
    if (auto* ice = dynamic_cast<game::IceBlockerItem*>(view)) {
        EXPECT_TRUE(view->_blockLayers.empty());
        ExpectOverFruit(ice->_spriteRenderer, *view->_body);
        ASSERT_EQ(ice->_iceSprites.size(), static_cast<std::size_t>(c.hitPoints));
        // Each remaining count has its own picture, and none is the whole block it starts as.
        for (std::size_t i = 0; i < ice->_iceSprites.size(); ++i) {
            EXPECT_TRUE(ice->_iceSprites[i]);
            EXPECT_FALSE(ice->_iceSprites[i] == ice->_spriteRenderer->GetSprite()) << i;
            // Starting at i + 1 compares each pair once. With ice's 2 hit points that is the
            // single pair 0 and 1.
            for (std::size_t j = i + 1; j < ice->_iceSprites.size(); ++j) {
                EXPECT_FALSE(ice->_iceSprites[i] == ice->_iceSprites[j]) << i << " " << j;
            }
        }
        // The checks below expect one layer per hit point, which ice, with its empty layer list,
        // would fail.
        return;
    }
    ASSERT_EQ(view->_blockLayers.size(), static_cast<std::size_t>(c.hitPoints));
    // Starting at the largest int lets the first layer pass whatever its order. After that each
    // layer must be strictly lower than the one before: orders 12, 11, 10 would pass, while 12,
    // 12, 10 would fail at the second.
    int order = std::numeric_limits<int>::max();
    for (const auto& layer : view->_blockLayers) {
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Parent(), view->_body);
        EXPECT_EQ(layer->LocalScale(), engine::Vector3::One());
        const auto* renderer = layer->GetComponent<engine::SpriteRenderer>();
        ExpectOverFruit(renderer, *view->_body);
        if (c.stacked) {
            EXPECT_LT(renderer->SortingOrder(), order);
            order = renderer->SortingOrder();
        }
    }
}

// Each type that OfKind handles has a row here; a new blocker type needs both.
INSTANTIATE_TEST_SUITE_P(Kinds, BlockerTemplateTest,
                         ::testing::Values(BlockerCase{"BoxH1", BlockerType::BoxH1, 1},
                                           BlockerCase{"BoxH2", BlockerType::BoxH2, 2},
                                           BlockerCase{"BoxH3", BlockerType::BoxH3, 3},
                                           BlockerCase{"BoxH4", BlockerType::BoxH4, 4},
                                           BlockerCase{"Ice", BlockerType::Ice, 2},
                                           BlockerCase{"Chain", BlockerType::Chain, 3, false},
                                           BlockerCase{"Gelatin", BlockerType::Gelatin, 2}),
                         [](const ::testing::TestParamInfo<BlockerCase>& info) {
                             // The name becomes the last part of the test's full name, so it must
                             // be unique and hold only characters GoogleTest accepts, such as
                             // letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(BoardTemplatesTest, BackgroundTilesMakeACheckerBehindTheFruit) {
    GameObject& root = Make(templates.BackgroundTile());
    EXPECT_NE(root.GetComponent<game::GridBGItem>(), nullptr);
    const auto* renderer = root.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), app::scene::kTileOrder);
    using app::scene::CheckerTileRenderer;
    // A tile is dark when column plus row is odd: 0 + 0 is light, 1 + 0 and 4 + 7 = 11 are dark, 8
    // + 10 = 18 is light. The extra 1e-4 checks that a slight position error does not flip the
    // shade. The -1 checks negative columns, where % in C++ gives -1 rather than 1.
    EXPECT_FALSE(CheckerTileRenderer::IsDark({0.0f, 0.0f, 0.2f}));
    EXPECT_TRUE(CheckerTileRenderer::IsDark({1.0f, 0.0f, 0.2f}));
    EXPECT_TRUE(CheckerTileRenderer::IsDark({4.0f, 7.0f, 0.2f}));
    EXPECT_FALSE(CheckerTileRenderer::IsDark({8.0f, 10.0f + 1e-4f, 0.2f}));
    EXPECT_TRUE(CheckerTileRenderer::IsDark({-1.0f, 0.0f, 0.2f}));
}

TEST_F(BoardTemplatesTest, BasketHoldsThreeFruitInsideItsWovenHalves) {
    GameObject& root = Make(templates.Basket());
    auto* view = root.GetComponent<game::BasketItem>();
    ASSERT_NE(view, nullptr);

    // Three slots, each taking a one-cell fruit shrunk to fit within the basket's width.
    ASSERT_EQ(view->ItemPositions.size(), 3u);
    for (std::size_t i = 0; i < view->ItemPositions.size(); ++i) {
        const GameObject* slot = view->ItemPositions[i].Get();
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_EQ(slot->Parent(), &root) << i;
        const float scale = slot->LocalScale().x;
        // Comparing with One() times x proves the scale is uniform, which lets the checks below
        // use the single number for both width and spacing.
        EXPECT_EQ(slot->LocalScale(), engine::Vector3::One() * scale) << i;
        EXPECT_LT(scale, 0.7f) << i;
        // The fruit's outer edge is its centre offset plus half its scaled width. A slot at x =
        // 0.4 with scale 0.5 reaches 0.65, so the basket would have to be at least 1.3 wide.
        EXPECT_LE(std::abs(slot->LocalPosition().x) + scale * 0.5f, app::scene::kBasketWidth * 0.5f)
            << i;
        for (std::size_t j = 0; j < i; ++j) {
            // Fruits may overlap but not coincide: at scale 0.6 their centres must be more than
            // 0.3 apart.
            EXPECT_GT(engine::Vector3::Distance(slot->LocalPosition(),
                                                view->ItemPositions[j]->LocalPosition()),
                      scale * 0.5f)
                << i << " sits on " << j;
        }
    }

    // Each sale state has its own look, and each look draws a back under the fruit the view
    // puts into the basket and a front over them.
    const GameObject* looks[] = {view->_buyObject, view->_sellOnObject, view->_sellOFFObject};
    // The order of this array matters further down, where the looks are checked by index.
    for (const GameObject* look : looks) {
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->Parent(), &root);
        std::vector<engine::SpriteRenderer*> renderers;
        look->CollectComponents(renderers);
        // One renderer on each side of the fruit order is enough. A renderer exactly at that order
        // counts for neither, and a look without renderers fails both checks.
        bool behind = false;
        bool before = false;
        for (const engine::SpriteRenderer* r : renderers) {
            behind = behind || r->SortingOrder() < app::scene::kBasketFruitOrder;
            before = before || r->SortingOrder() > app::scene::kBasketFruitOrder;
            EXPECT_LT(r->SortingOrder(), app::scene::kParticleOrder) << look->Name();
        }
        EXPECT_TRUE(behind) << look->Name();
        EXPECT_TRUE(before) << look->Name();
    }
    EXPECT_NE(looks[0], looks[1]);
    EXPECT_NE(looks[1], looks[2]);
    EXPECT_NE(looks[0], looks[2]);
    // Built as an owned basket until a model says otherwise.
    EXPECT_TRUE(looks[0]->ActiveSelf());
    EXPECT_FALSE(looks[1]->ActiveSelf());
    EXPECT_FALSE(looks[2]->ActiveSelf());

    // The price shows only with the look of a basket on sale now, over everything else of it.
    ASSERT_NE(view->_priceText, nullptr);
    EXPECT_TRUE(view->_priceText->gameObject().IsDescendantOf(*view->_sellOnObject));
    std::vector<engine::SpriteRenderer*> sellOn;
    view->_sellOnObject->CollectComponents(sellOn);
    for (const engine::SpriteRenderer* r : sellOn) {
        // Strictly greater, because an equal order would not settle which of the two is drawn on
        // top.
        EXPECT_GT(view->_priceText->SortingOrder(), r->SortingOrder()) << r->gameObject().Name();
    }
    // The template carries no price of its own, so a basket shows no leftover text before one is
    // set.
    EXPECT_TRUE(view->_priceText->GetText().empty());

    // Tapped anywhere on the basket, never on a neighbour 1.75 away; untappable until on sale.
    ASSERT_NE(view->_boxCollider, nullptr);
    // ExpectTappable does not fit here, since it demands a one-by-one collider, while the basket's
    // is wider and starts disabled.
    EXPECT_EQ(&view->_boxCollider->gameObject(), &root);
    EXPECT_GE(view->_boxCollider->Size().x, 1.4f);
    // Two neighbours with centres 1.75 apart each reach less than 0.875 sideways, so their tap
    // areas cannot meet.
    EXPECT_LT(view->_boxCollider->Size().x, 1.75f);
    EXPECT_GE(view->_boxCollider->Size().y, 1.0f);
    EXPECT_FALSE(view->_boxCollider->Enabled());
    ASSERT_NE(view->_selectableByFinger, nullptr);
    EXPECT_EQ(&view->_selectableByFinger->gameObject(), &root);
    EXPECT_FALSE(view->_selectableByFinger->Enabled());
    ASSERT_NE(view->_tutorialFocus, nullptr);
    EXPECT_EQ(&view->_tutorialFocus->gameObject(), &root);
    EXPECT_FALSE(view->_tutorialFocus->Enabled());
}

TEST_F(BoardTemplatesTest, EveryEffectPlaysAtOnceAndRemovesItself) {
    game::ParticleContainer container;
    templates.FillParticleContainer(container);
    // These pointers refer to members of the local container, which must stay in place and
    // unchanged until the test ends.
    std::vector<const engine::Template*> effects = {
        &container.BombParticle,          &container.BasketCompleteParticle,
        &container.IcebreakParticle,      &container.ChainFirstBreakParticle,
        &container.ChainBreakParticle,    &container.GelatinBreakParticle,
        &container.BoxFirstBreakParticle, &container.BoxBreakParticle};
    ASSERT_EQ(container.MergeParticleList.size(), static_cast<std::size_t>(game::kFruitKindCount));
    // The loop must bind by reference: with a copy, the stored address would dangle after each
    // pass.
    for (const auto& merge : container.MergeParticleList) {
        effects.push_back(&merge);
    }

    // A handle can still be tested after its object is gone, which a reference cannot. Copies are
    // added in the order of effects, so index i means the same effect in both lists.
    std::vector<engine::Handle<GameObject>> copies;
    for (const engine::Template* effect : effects) {
        ASSERT_TRUE(*effect);
        GameObject& copy = Make(*effect);
        // The root itself must carry a particle system, because its lifetime is the limit for the
        // systems below it. If the root lasted at most 1.0 and a child 1.2, the child would be cut
        // off.
        auto* root = copy.GetComponent<engine::ParticleSystem>();
        ASSERT_NE(root, nullptr) << effect->name;
        std::vector<engine::ParticleSystem*> systems;
        copy.CollectComponents(systems);
        for (const engine::ParticleSystem* s : systems) {
            EXPECT_TRUE(s->settings.playOnAwake) << effect->name;
            EXPECT_TRUE(s->settings.destroyWhenDone) << effect->name;
            EXPECT_FALSE(s->settings.loop) << effect->name;
            EXPECT_GE(s->SortingOrder(), app::scene::kParticleOrder) << effect->name;
            // Removing the root takes the rest along, so nothing may outlive it.
            EXPECT_LE(s->settings.lifetime.max, root->settings.lifetime.max) << effect->name;
        }
        copies.emplace_back(copy);
    }
    // One frame is enough to show that the effects start unprompted and do not vanish at once.
    loop.Tick();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        ASSERT_TRUE(copies[i]) << effects[i]->name;
        EXPECT_TRUE(copies[i]->GetComponent<engine::ParticleSystem>()->IsAlive())
            << effects[i]->name;
    }
    // Sets the upper limit on how long an effect may stay in the scene.
    loop.Run(2.0);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_FALSE(copies[i]) << effects[i]->name << " is still there";
    }
}

TEST_F(BoardTemplatesTest, MergeEffectsTakeTheirKindsColour) {
    for (int kind = 0; kind < game::kFruitKindCount; ++kind) {
        GameObject& copy = Make(templates.MergeParticle(kind));
        const auto& colors = copy.GetComponent<engine::ParticleSystem>()->settings.colors;
        // Calling front() on an empty vector is undefined, so this has to stop the test first.
        // Only the first colour is tied to the kind; later ones are free.
        ASSERT_FALSE(colors.empty());
        EXPECT_EQ(colors.front(), templates.Looks().KindColor(kind)) << kind;
    }
}

TEST_F(BoardTemplatesTest, BlenderCarriesFourArmsAndLastsItsWholeSweep) {
    GameObject& copy = Make(templates.BlenderAnimation());
    auto* animation = copy.GetComponent<game::BlenderAnimation>();
    ASSERT_NE(animation, nullptr);
    // Handles are copied out up front so that an arm can still be queried once the loop has run.
    const engine::Handle<GameObject> arms[] = {animation->_blenderUp, animation->_blenderDown,
                                               animation->_blenderLeft, animation->_blenderRight};
    for (const auto& arm : arms) {
        ASSERT_TRUE(arm);
        EXPECT_EQ(arm->Parent(), &copy);
        EXPECT_EQ(arm->LocalPosition(), engine::Vector3::Zero());
        const auto* renderer = arm->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_GE(renderer->SortingOrder(), app::scene::kParticleOrder);
    }
    // Compares the six pairs, so one arm assigned to two fields is caught.
    for (std::size_t i = 0; i < 4; ++i) {
        for (std::size_t j = i + 1; j < 4; ++j) {
            EXPECT_FALSE(arms[i] == arms[j]);
        }
    }
    // Nothing in the template may end the copy before the animation's own timer does.
    engine::Handle<GameObject> handle(copy);
    // The animation gets the loop's tweens before it starts, so that running the loop is what
    // moves it forward.
    animation->SetTweens(&loop.tweens());
    animation->PlayAnimation(0.1f);
    // Together the two runs bracket the end: the copy must still exist at 2.9 and be gone by 3.2.
    loop.Run(2.9);
    EXPECT_TRUE(handle);
    // An arm that removed itself early would leave the root handle valid, so one arm is checked as
    // well.
    EXPECT_TRUE(arms[0]);
    loop.Run(0.3);
    EXPECT_FALSE(handle);
}

}  // namespace
