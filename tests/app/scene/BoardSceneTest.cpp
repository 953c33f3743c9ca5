/*
 * Builds the board's part of the scene, fills it through the real spawners and board creator, and
 * checks both the objects and the rendered pixels. Level and Blocker turn short descriptions into
 * level data; the Board class wires the container, shows a level, advances the loop and reads
 * areas of the picture back. The screenshot tests compare such areas between two boards, or before
 * and after a change. Pixel reads return the last rendered picture, so a change has to be followed
 * by Draw before it is read.
 */
#include "app/scene/BoardScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene/BoardLayout.h"
#include "app/scene/BoardLooks.h"
#include "app/scene/BoardTemplates.h"
#include "engine/async/Scheduler.h"
#include "engine/broker/BrokerRegistration.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EngineServices.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/time/FrameLoop.h"
#include "framework/composition/DruxLifeTimeExtensions.h"
#include "framework/pool/ObjectSpawnService.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BasketContainer.h"
#include "game/board/BasketItem.h"
#include "game/board/BasketItemModel.h"
#include "game/board/BoardCreator.h"
#include "game/board/BoxH1BlockerItem.h"
#include "game/board/BoxH2BlockerItem.h"
#include "game/board/BoxH3BlockerItem.h"
#include "game/board/BoxH4BlockerItem.h"
#include "game/board/CellItem.h"
#include "game/board/ChainBlockerItem.h"
#include "game/board/ConfettiCamera.h"
#include "game/board/GelatinBlockerItem.h"
#include "game/board/GridBGCanvas.h"
#include "game/board/GridBGItem.h"
#include "game/board/GridContainer.h"
#include "game/board/IceBlockerItem.h"
#include "game/board/ParticleContainer.h"

namespace {

using app::scene::BoardLooks;
using app::scene::BoardSceneParts;
using app::scene::BoardTemplates;
using engine::Color;
using engine::Vector3;
using game::BlockerType;

const BoardTemplates& Templates() {
    // Made on first use and shared by the tests of this program. The glyphs are declared first, so
    // they are destroyed after the templates, whose looks are built over them.
    static engine::PictureGlyphs glyphs;
    static const BoardTemplates templates(std::make_shared<const BoardLooks>(glyphs));
    return templates;
}

TEST(BoardSceneTest, BuildsTheBoardsPartOfTheScene) {
    engine::FrameLoop loop;
    const BoardSceneParts parts = app::scene::BoardScene::Build(loop.scene(), Templates());
    // These checks end the test when they fail, because the lines below dereference the pointers.
    ASSERT_NE(parts.camera, nullptr);
    ASSERT_NE(parts.gridContainer, nullptr);
    ASSERT_NE(parts.basketContainer, nullptr);
    ASSERT_NE(parts.particleContainer, nullptr);
    ASSERT_NE(parts.confettiCamera, nullptr);
    ASSERT_NE(parts.gridBgCanvas, nullptr);
    ASSERT_NE(parts.gridBgItem, nullptr);
    EXPECT_EQ(engine::Camera::Main(loop.scene()), parts.camera);

    const engine::GameObject& grid = parts.gridContainer->gameObject();
    // Board::Cell uses a cell's column and row directly as world coordinates, which holds only
    // with the grid at the origin and at scale one.
    EXPECT_EQ(grid.Position(), Vector3::Zero());
    EXPECT_EQ(grid.LossyScale(), Vector3::One());

    // The scene's own tile is out of sight and out of the pools' way.
    EXPECT_FALSE(parts.gridBgItem->gameObject().ActiveSelf());
    EXPECT_FALSE(parts.gridBgItem->gameObject().IsDescendantOf(grid));

    for (const engine::Template* t : std::vector<const engine::Template*>{
             &parts.cellItem, &parts.gridBgItemTemplate, &parts.boxH4, &parts.boxH3, &parts.boxH2,
             &parts.boxH1, &parts.ice, &parts.chain, &parts.gelatin, &parts.basketItem,
             &parts.particleContainer->_blenderAnimation, &parts.particleContainer->BombParticle}) {
        EXPECT_TRUE(*t) << t->name;
    }
}

TEST(BoardSceneTest, ConfettiWaitsForTheWinAndStaysForTheNext) {
    engine::FrameLoop loop;
    const BoardSceneParts parts = app::scene::BoardScene::Build(loop.scene(), Templates());
    const auto& confetti = parts.confettiCamera->_confettiList;
    ASSERT_FALSE(confetti.empty());
    // One tick gives a system that plays on awake its chance to start, so the checks below would
    // notice it.
    loop.Tick();
    for (const engine::ParticleSystem* s : confetti) {
        EXPECT_FALSE(s->settings.playOnAwake);
        EXPECT_FALSE(s->settings.destroyWhenDone);
        EXPECT_FALSE(s->IsAlive());
        EXPECT_GE(s->SortingOrder(), app::scene::kParticleOrder);
    }
    // The second round is the point: a system that destroyed itself or could not be started again
    // would pass the first win and fail the next.
    for (int win = 0; win < 2; ++win) {
        parts.confettiCamera->ConfettiPlay();
        loop.Tick();
        for (const engine::ParticleSystem* s : confetti) {
            EXPECT_TRUE(s->IsPlaying());
            EXPECT_FALSE(s->Particles().empty());
        }
        // Six seconds have to outlast the burst: by then the particles must be gone, but the
        // systems themselves must still exist.
        loop.Run(6.0);
        for (const engine::ParticleSystem* s : confetti) {
            EXPECT_FALSE(s->IsDestroyed());
            EXPECT_FALSE(s->IsAlive());
        }
    }
}

// A level written as it looks, top row first: "A1" to "J3" are kind 0 to 9 at grade 1 to 3,
// "TN" and "BL" the power-ups, ".." an empty cell.
std::shared_ptr<game::WrapperLevelData> Level(const std::vector<std::string>& topFirst,
                                              const std::vector<game::BlockData>& blockers) {
    auto level = std::make_shared<game::WrapperLevelData>();
    level->RowCount = static_cast<int>(topFirst.size());
    level->UseableTypes = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    level->DummyValueList = std::vector<int>{1, 2};
    level->GoalFruits = std::vector<game::GoalFruitData>{};
    level->GoalBlockers = std::vector<game::GoalBlockerData>{};
    level->GridDatas = std::vector<game::GridData>{};
    level->BlockDatas = blockers;
    for (int row = 0; row < level->RowCount; ++row) {
        // Row 0 is the bottom of the board while the text starts at the top: with 10 rows, row 0
        // reads string 9 and row 9 reads string 0.
        std::istringstream cells(topFirst[static_cast<std::size_t>(level->RowCount - 1 - row)]);
        std::string cell;
        int column = 0;
        // Splits the text at its spaces; when no cell is left, `column` holds the number of cells
        // read.
        for (; cells >> cell; ++column) {
            game::GridData g;
            g.GridAddress = std::vector<int>{row, column};
            if (cell == "..") {
                g.CellType = -1;
                g.CellValue = -1;
            } else if (cell == "TN" || cell == "BL") {
                g.CellType = cell == "TN" ? static_cast<int>(game::PowerUpType::TNT)
                                          : static_cast<int>(game::PowerUpType::Blender);
                g.CellValue = 1;
            } else {
                // "B3" gives kind 'B' - 'A' = 1 and grade '3' - '0' = 3.
                g.CellType = cell[0] - 'A';
                g.CellValue = cell[1] - '0';
            }
            level->GridDatas->push_back(g);
        }
        // Each row overwrites the count, so the rows must have the same number of cells.
        level->ColumnCount = column;
    }
    return level;
}

// Makes one blocker that covers all the given (row, column) cells: two cells in one call are a
// single wide blocker, not two blockers.
game::BlockData Blocker(BlockerType type, std::vector<std::pair<int, int>> cells) {
    game::BlockData b;
    b.BlockerType = static_cast<int>(type);
    b.GridPositions = std::vector<game::GridPositions>{};
    for (const auto& [row, column] : cells) {
        game::GridPositions p;
        p.Address = std::vector<int>{row, column};
        b.GridPositions->push_back(p);
    }
    return b;
}

// The real board creator over the scene's templates, drawn by the software renderer as the
// window shows it.
class Board {
  public:
    Board() : entered_(loop.scheduler()) {
        loop.logger().SetEnabled(false);  // as the game's composition does at start-up
        // The scene's part comes before the registrations, which refer to its components and
        // templates.
        parts = app::scene::BoardScene::Build(loop.scene(), Templates());
        engine::ContainerBuilder b;
        engine::EngineServices services;
        services.loop = &loop;
        services.RegisterAll(b);
        engine::RegisterMessageBroker<game::GoalBlockerChangedEvent>(
            b, engine::RegisterBrokerOptions(b));
        b.Register<qv::drux::framework::spawner::ObjectSpawnService>(engine::Lifetime::Singleton);
        b.RegisterComponent(*parts.gridContainer);
        b.RegisterComponent(*parts.particleContainer);
        b.RegisterComponent(*parts.gridBgItem);
        Spawner<game::CellItem, game::CellItemModel>(b, parts.cellItem);
        Spawner<game::GridBGItem, game::GridBGItemModel>(b, parts.gridBgItemTemplate);
        Spawner<game::BoxH4BlockerItem, game::BlockerItemModel>(b, parts.boxH4);
        Spawner<game::BoxH3BlockerItem, game::BlockerItemModel>(b, parts.boxH3);
        Spawner<game::BoxH2BlockerItem, game::BlockerItemModel>(b, parts.boxH2);
        Spawner<game::BoxH1BlockerItem, game::BlockerItemModel>(b, parts.boxH1);
        Spawner<game::IceBlockerItem, game::BlockerItemModel>(b, parts.ice);
        Spawner<game::ChainBlockerItem, game::BlockerItemModel>(b, parts.chain);
        Spawner<game::GelatinBlockerItem, game::BlockerItemModel>(b, parts.gelatin);
        Spawner<game::BasketItem, game::BasketItemModel>(b, parts.basketItem);
        b.Register<game::BoardCreator>(engine::Lifetime::Singleton);
        container_ = b.Build(&loop.scene());
        // The creator is owned by the container, so this pointer is good only as long as
        // container_ is kept.
        creator = &container_->Resolve<game::BoardCreator>();
    }

    void Show(const std::shared_ptr<game::WrapperLevelData>& level) {
        // Where the level flow puts the camera and the canvas for this board.
        const float cols = static_cast<float>(level->ColumnCount);
        const float rows = static_cast<float>(level->RowCount);
        // Cells are centred on whole coordinates, so 9 columns and 10 rows have their middle at
        // (4, 4.5). The camera goes to (4, 3.5), one unit lower, which moves the board up in the
        // picture and leaves room below it for the baskets.
        parts.camera->gameObject().SetPosition({cols * 0.5f - 0.5f, rows * 0.5f - 1.5f, -8.0f});
        engine::GameObject& canvas = parts.gridBgCanvas->gameObject();
        // The canvas sits on the board's exact middle. At z 1 it is farther from the camera, at z
        // -8, than the cells at z 0, and its scale grows with the columns and rows.
        canvas.SetPosition({cols * 0.5f - 0.5f, rows * 0.5f - 0.5f, 1.0f});
        canvas.SetLocalScale({cols * 0.15f, rows * 0.15f, 0.15f});
        creator->CreateBoard(level);
        Draw();
    }

    void Draw() {
        // The tick runs before the render, so whatever was changed since the last frame is taken
        // up before the picture is made.
        loop.Tick();
        renderer.Render(loop.scene());
    }

    void Save(const std::string& name) const {
        const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
        std::filesystem::create_directories(dir);
        renderer.SavePng((dir / name).string());
    }

    // The screen pixels of the middle of a cell (row, column).
    std::vector<Color> Cell(int row, int column) const {
        // The column is x and the row is y. Half a size of 0.4 reads a square 0.8 wide inside the
        // one-unit cell, leaving out 0.1 at each edge where a neighbour or the gap could show.
        return Area({static_cast<float>(column), static_cast<float>(row), 0.0f}, {0.4f, 0.4f});
    }

    // The screen pixels of a world rectangle, given by its centre and half its size.
    std::vector<Color> Area(Vector3 centre, engine::Vector2 half) const {
        const Vector3 c = parts.camera->WorldToScreenPoint(centre);
        const int hx = static_cast<int>(app::scene::kPixelsPerUnit * half.x);
        const int hy = static_cast<int>(app::scene::kPixelsPerUnit * half.y);
        std::vector<Color> out;
        // Walks 2 * hx by 2 * hy pixels in a fixed order, so two reads with the same half size
        // give lists of the same length whose entries match by position. Changed depends on that.
        for (int y = -hy; y < hy; ++y) {
            for (int x = -hx; x < hx; ++x) {
                out.push_back(
                    renderer.ReadPixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y));
            }
        }
        return out;
    }

    // A basket view in its slot beside the board, bound to a model in that sale state.
    std::shared_ptr<game::BasketItemModel> AddBasket(int id, game::BasketMoodEnum mood, int price) {
        // The state is set on the model before the spawn, so the view finds it there as soon as it
        // is bound.
        auto model = std::make_shared<game::BasketItemModel>();
        model->SetID(id);
        model->BasketMoodEnum = mood;
        model->Price = price;
        auto& spawn = container_->Resolve<qv::drux::framework::spawner::SpawnFunction<
            engine::GameObject, game::BasketItemModel, game::BasketItem>>();
        // Slots are 1.75 units apart, so id 2 stands at x 3.5; the basket test uses the same
        // spacing to find the pixels again.
        spawn(&parts.basketContainer->gameObject(), model)
            ->SetPosition({1.75f * static_cast<float>(id), 0.0f, 0.0f});
        return model;
    }

    // Moves the fruit of a board cell into the basket, as the baskets take top-grade fruit.
    void Pour(const std::shared_ptr<game::BasketItemModel>& basket, engine::Vector2 cell) {
        std::shared_ptr<game::CellItemModel> old;
        // `cell` is (row, column), in the order of GridAddress, and not (x, y).
        for (const auto& model : creator->CellItemModels()) {
            if (model->GridAddress == cell) {
                old = model;
            }
        }
        // A failure here returns from Pour only; the calling test goes on and records its own
        // checks.
        ASSERT_NE(old, nullptr);
        // A new model takes over the item and its values first, because clearing the cell's model
        // would lose them.
        auto taken = std::make_shared<game::CellItemModel>();
        taken->SetItem(old->Item.Get());
        taken->SetValues(old->CellType, old->CellValue);
        // The cell lets go of the item before it is cleared, so the clearing does not touch the
        // fruit that now belongs to the new model.
        old->Item.Reset();
        old->ClearModel();
        // The pour is started and not waited for; the caller has to run the loop until the fruit
        // have arrived.
        engine::Detach(basket->TakeModel(taken));
    }

    // Declared ahead of the other members, so it is built before them and destroyed after them.
    // The container and the entered scheduler, declared last, are gone before the loop they work
    // on.
    engine::FrameLoop loop;
    BoardSceneParts parts;
    game::BoardCreator* creator = nullptr;
    engine::SoftwareRenderer renderer;

  private:
    // Registers the singleton spawner that makes a View for a Model from the given template; the
    // constructor calls it once for each type of board item.
    template <class View, class Model>
    static void Spawner(engine::ContainerBuilder& b, const engine::Template& tpl) {
        qv::drux::framework::DruxLifeTimeExtensions::RegisterObjectSpawner<engine::GameObject,
                                                                           Model, View>(
            b, tpl, engine::Lifetime::Singleton, true);
    }

    engine::Scheduler::Enter entered_;
    std::unique_ptr<engine::Container> container_;
};

// Share of two pixel lists that a viewer sees differently.
float Changed(const std::vector<Color>& a, const std::vector<Color>& b) {
    int n = 0;
    // The lists are compared entry by entry, so `b` must be at least as long as `a`, and `a` must
    // not be empty, as its size is the divisor below. With 30 of 100 pixels changed the result is
    // 0.3.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const float d =
            std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        n += d > 0.12f ? 1 : 0;
    }
    return static_cast<float>(n) / static_cast<float>(a.size());
}

// Every kind at every grade, both power-ups, and each blocker kind: boxes on empty cells, ice,
// chain and gelatin over fruit, a box two cells wide.
const std::vector<std::string> kShowcase = {
    "A1 B1 C1 D1 E1 F1 G1 H1 I1",  //
    "J1 A2 B2 C2 D2 E2 F2 G2 H2",  //
    "I2 J2 A3 B3 C3 D3 E3 F3 G3",  //
    "H3 I3 J3 TN A1 BL B1 C1 D1",  //
    "E1 F2 G3 H1 I2 J3 A1 B2 C3",  //
    ".. E2 .. F1 .. G2 .. H3 I1",  //
    "D2 E3 F1 G2 H3 I1 J2 A3 B1",  //
    "C1 D2 E3 F1 G2 H3 I1 .. ..",  //
    "J1 A2 B3 C1 D2 E3 F1 G2 H3",  //
    "I1 J2 A3 B1 C2 D3 E1 F2 G3",  //
};

// A blocker together with the name that failure messages give it.
struct Placed {
    const char* name;
    game::BlockData blocker;
};

// The addresses are chosen to fit kShowcase. Row 4 is its sixth string, empty at columns 0, 2, 4
// and 6, where the single boxes go. Row 2 is its eighth, empty at 7 and 8 for the wide box, with
// fruit at 1, 3 and 5 for the ice, the chain and the gelatin. A change to one needs a matching
// change to the other.
std::vector<Placed> ShowcaseBlockers() {
    return {
        {"BoxH1", Blocker(BlockerType::BoxH1, {{4, 0}})},
        {"BoxH2", Blocker(BlockerType::BoxH2, {{4, 2}})},
        {"BoxH3", Blocker(BlockerType::BoxH3, {{4, 4}})},
        {"BoxH4", Blocker(BlockerType::BoxH4, {{4, 6}})},
        {"wide BoxH2", Blocker(BlockerType::BoxH2, {{2, 7}, {2, 8}})},
        {"Ice", Blocker(BlockerType::Ice, {{2, 1}})},
        {"Chain", Blocker(BlockerType::Chain, {{2, 3}})},
        {"Gelatin", Blocker(BlockerType::Gelatin, {{2, 5}})},
    };
}

// Both variants have the same cells, so the blockers are the only difference between their level
// data.
std::shared_ptr<game::WrapperLevelData> Showcase(bool withBlockers) {
    std::vector<game::BlockData> blockers;
    if (withBlockers) {
        for (const Placed& p : ShowcaseBlockers()) {
            blockers.push_back(p.blocker);
        }
    }
    return Level(kShowcase, blockers);
}

TEST(BoardScreenshotTest, EveryBlockerShowsOverItsCell) {
    // The same level without and with its blockers: comparing the two cell by cell shows what the
    // blockers add to the picture.
    Board plain;
    plain.Show(Showcase(false));
    Board board;
    board.Show(Showcase(true));
    board.Save("board_showcase.png");

    // A 9-column board with its frame fits the width, in cells of 56 to 60 pixels.
    const float cell = board.parts.camera->PixelsPerUnit();
    EXPECT_GE(cell, 56.0f);
    EXPECT_LE(cell, 60.0f);
    // Columns 0 to 8 cover x from -0.5 to 8.5. The extra 0.2 on each side stands for the frame,
    // and both ends must land inside the 540-pixel width.
    const Vector3 left = board.parts.camera->WorldToScreenPoint({-0.5f - 0.2f, 0.0f, 0.0f});
    const Vector3 right = board.parts.camera->WorldToScreenPoint({8.5f + 0.2f, 0.0f, 0.0f});
    EXPECT_GT(left.x, 0.0f);
    EXPECT_LT(right.x, 540.0f);

    for (const Placed& p : ShowcaseBlockers()) {
        for (const auto& at : *p.blocker.GridPositions) {
            const int row = (*at.Address)[0];
            const int column = (*at.Address)[1];
            // The wide box is checked at both of its cells, so one drawn over a single cell would
            // fail.
            EXPECT_GT(Changed(board.Cell(row, column), plain.Cell(row, column)), 0.3f)
                << p.name << " at (" << row << ", " << column << ")";
        }
    }
    // Neighbouring cells without a blocker look the same in both.
    EXPECT_LT(Changed(board.Cell(5, 5), plain.Cell(5, 5)), 0.01f);
}

// The frame around the cells keeps its width on any board the level flow sizes the canvas for.
TEST(BoardScreenshotTest, TheBoardFrameHugsBoardsOfAnySize) {
    const std::vector<std::vector<std::string>> boards = {
        kShowcase, {"A1 B2 C3 D1", "E2 F3 G1 H2", "I3 J1 A2 B3"}};
    for (const auto& rows : boards) {
        Board board;
        board.Show(Level(rows, {}));
        const float top = static_cast<float>(rows.size()) - 0.5f;
        // A cell takes two characters plus a space, except the last, which has no space. Four
        // cells make 11 characters, and 11 / 3 = 3 is the last column, whose right edge lies at
        // 3.5; nine cells make 26, which gives 8.5.
        const float right = static_cast<float>(rows[0].size() / 3) + 0.5f;
        const auto at = [&](float x, float y) {
            const Vector3 p = board.parts.camera->WorldToScreenPoint({x, y, 0.0f});
            return board.renderer.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const auto background = [](Color c) {
            // Built from the three colour channels alone, so the constant's own alpha plays no
            // part in the comparison.
            return c == Color(app::scene::kBackgroundColor.r, app::scene::kBackgroundColor.g,
                              app::scene::kBackgroundColor.b);
        };
        // The inner points lie halfway through the frame and the outer ones 0.06 units past it. A
        // frame thinner than half its width, or more than 0.06 too wide, fails on that side.
        const float inside = app::scene::kBoardFrame * 0.5f;
        const float outside = app::scene::kBoardFrame + 0.06f;
        // With 4 columns `right` is 3.5, and this gives 1.5, the middle of columns 0 to 3. Points
        // at the middle of a side stay clear of the corners.
        const float midX = (right - 0.5f) * 0.5f;
        const float midY = (top - 0.5f) * 0.5f;
        for (const auto& [x, y] :
             {std::pair{-0.5f - inside, midY}, std::pair{right + inside, midY},
              std::pair{midX, -0.5f - inside}, std::pair{midX, top + inside}}) {
            EXPECT_FALSE(background(at(x, y)))
                << rows.size() << " rows: (" << x << ", " << y << ") should be frame";
        }
        for (const auto& [x, y] :
             {std::pair{-0.5f - outside, midY}, std::pair{right + outside, midY},
              std::pair{midX, -0.5f - outside}, std::pair{midX, top + outside}}) {
            EXPECT_TRUE(background(at(x, y)))
                << rows.size() << " rows: (" << x << ", " << y << ") should be outside the frame";
        }
    }
}

TEST(BoardScreenshotTest, EveryHitShowsOnTheBlocker) {
    Board board;
    board.Show(Showcase(true));
    // Read before any damage is done. ShowcaseBlockers returns the same list in the same order at
    // each call, so entry i here belongs to placed[i] below.
    std::vector<std::vector<Color>> before;
    for (const Placed& p : ShowcaseBlockers()) {
        const auto& at = (*p.blocker.GridPositions)[0];
        before.push_back(board.Cell((*at.Address)[0], (*at.Address)[1]));
    }
    // The tasks are kept and not awaited one by one, so all blockers are hit at the same moment
    // and the loop then carries them on together.
    std::vector<engine::Task<void>> hits;
    for (const auto& model : board.creator->BlockerItemModels()) {
        hits.push_back(model->TakeDamage(1));
    }
    // This early frame is only saved as a picture; the checks wait for the later one.
    board.loop.Run(0.3);
    board.Draw();
    board.Save("board_hit_effects.png");
    // Long enough for the effects to clear away.
    board.loop.Run(1.5);
    board.Draw();
    board.Save("board_after_one_hit.png");
    const auto placed = ShowcaseBlockers();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto& at = (*placed[i].blocker.GridPositions)[0];
        // By now the effects have cleared, so a difference has to come from the blocker's own
        // look. The limit is well below the 0.3 used for a whole blocker, since one hit may change
        // only a part of it.
        EXPECT_GT(Changed(board.Cell((*at.Address)[0], (*at.Address)[1]), before[i]), 0.05f)
            << placed[i].name;
    }
    // Collects the particle systems still in the scene, leaving out the root that carries the
    // particle container.
    std::vector<engine::ParticleSystem*> left;
    for (const auto& root : board.loop.scene().Roots()) {
        if (root->GetComponent<game::ParticleContainer>() == nullptr) {
            root->CollectComponents(left);
        }
    }
    for (const engine::ParticleSystem* s : left) {
        // A system marked to be destroyed when done should have gone by this time. Those kept for
        // reuse, such as the confetti, have the mark off and pass.
        EXPECT_FALSE(s->settings.destroyWhenDone) << s->gameObject().Name() << " is left over";
    }
}

// Baskets under the tallest board, one in each sale state, and owned ones holding fruit.
TEST(BoardScreenshotTest, BasketsShowTheirSaleStateAndHoldTheirFruit) {
    Board board;
    board.Show(Showcase(false));
    using Mood = game::BasketMoodEnum;
    const auto full = board.AddBasket(0, Mood::Buy, 0);
    board.AddBasket(1, Mood::Buy, 0);
    const auto onSale = board.AddBasket(2, Mood::SellOn, 75);
    board.AddBasket(3, Mood::SellOff, 150);
    const auto started = board.AddBasket(4, Mood::Buy, 0);
    // In kShowcase the cells (7, 2), (3, 7) and (0, 2) all read "A3", and (7, 3), poured into the
    // other basket, reads "B3". Editing the showcase must keep them in place.
    for (const engine::Vector2 apple :
         {engine::Vector2(7, 2), engine::Vector2(3, 7), engine::Vector2(0, 2)}) {
        board.Pour(full, apple);
    }
    board.Pour(started, {7, 3});
    // Past the fruit's way in.
    board.loop.Run(1.2);
    board.Draw();
    board.Save("baskets.png");

    const Vector3 row = board.parts.basketContainer->gameObject().Position();
    // Reads one basket's whole rectangle, found from the container's position and the spacing that
    // AddBasket uses.
    auto basket = [&](int id) {
        return board.Area(row + Vector3(1.75f * static_cast<float>(id), 0.0f, 0.0f),
                          {app::scene::kBasketWidth * 0.5f, app::scene::kBasketHeight * 0.5f});
    };
    // Share of the pixels whose three channels together are within 0.15 of the given colour; alpha
    // is not compared.
    auto near = [](const std::vector<Color>& pixels, Color to) {
        return static_cast<float>(std::count_if(
                   pixels.begin(), pixels.end(),
                   [to](Color c) {
                       return std::abs(c.r - to.r) + std::abs(c.g - to.g) + std::abs(c.b - to.b) <
                              0.15f;
                   })) /
               static_cast<float>(pixels.size());
    };
    // The offset 0.875 is half the spacing of 1.75, so this strip, 0.08 wide, lies midway between
    // baskets 0 and 1. Every pixel must be background, and a full count divided by itself is
    // exactly 1, so the exact comparison holds.
    EXPECT_EQ(near(board.Area(row + Vector3(0.875f, 0.0f, 0.0f), {0.04f, 0.5f}),
                   app::scene::kBackgroundColor),
              1.0f)
        << "neighbouring baskets touch";
    // The fruit sink in behind the near rim, which hides their feet.
    auto rim = [&](int id) {
        return board.Area(
            row + Vector3(1.75f * static_cast<float>(id), app::scene::kBasketRimY - 0.03f, 0.0f),
            {0.5f, 0.05f});
    };
    // Basket 0 holds three fruit and basket 1 none, so matching rims mean that no fruit is drawn
    // over the rim.
    EXPECT_LT(Changed(rim(0), rim(1)), 0.01f);
    // The price is written on its tag, in its own ink.
    const engine::WorldText& price = *onSale->Item->_priceText;
    EXPECT_EQ(price.GetText(), "75");
    // Digits fill only a part of the area read, so a tenth of its pixels in the ink's colour is
    // enough.
    EXPECT_GT(near(board.Area(price.gameObject().Position(), {0.25f, 0.12f}), price.GetColor()),
              0.1f);
    struct Look {
        const char* name;
        std::vector<Color> pixels;
    };
    // The first two are in the same sale state and differ only by the fruit inside, so that pair
    // checks that the contents can be seen; the other pairs set the sale states apart as well.
    const Look looks[] = {{"full", basket(0)},
                          {"owned", basket(1)},
                          {"on sale", basket(2)},
                          {"on sale later", basket(3)}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        for (std::size_t j = i + 1; j < std::size(looks); ++j) {
            EXPECT_GT(Changed(looks[i].pixels, looks[j].pixels), 0.15f)
                << looks[i].name << " looks like " << looks[j].name;
        }
    }
}

}  // namespace
