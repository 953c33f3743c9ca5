/*
 * Puts a level on the game screen, renders it in software and measures the result in pixels. The
 * constructor prepares the stored values, opens the screen, loads the level and announces it. Draw
 * then advances the world and renders, and Save, Pixel, Mean and ShareNear all read the renderer's
 * last frame, so Draw has to come before them. The rectangle helpers work from the live scene
 * instead, and give screen areas that can be passed to the pixel measures.
 */
#include "tests/support/GameScreenStage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/scene/BasketPictures.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/board/BasketContainer.h"
#include "game/board/BasketItem.h"
#include "game/state/GameEvents.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "tests/support/LevelBuilder.h"

namespace testsupport {

// Each row shifts the letters by one and the grades alternate along it, so no two cells side by
// side or one above the other share a kind. Blocker rows count from the bottom while the strings
// run from the top: {6, 1} is the fourth string, second cell, E2.
std::shared_ptr<game::WrapperLevelData> GameScreenStage::LargestLevel() {
    using game::BlockerType;
    return LevelBuilder()
        .Rows({"A1 B2 C1 D2 E1 F2 G1 H2 I1",  //
               "B1 C2 D1 E2 F1 G2 H1 I2 J1",  //
               "C1 D2 E1 F2 G1 H2 I1 J2 A1",  //
               "D1 E2 F1 G2 H1 I2 J1 A2 B1",  //
               "E1 F2 G1 H2 I1 J2 A1 B2 C1",  //
               "F1 G2 H1 I2 J1 A2 B1 C2 D1",  //
               "G1 H2 I1 J2 A1 B2 C1 D2 E1",  //
               "H1 I2 J1 A2 B1 C2 D1 E2 F1",  //
               "I1 J2 A1 B2 C1 D2 E1 F2 G1",  //
               "J1 A2 B1 C2 D1 E2 F1 G2 H1"})
        .Blocker(BlockerType::BoxH2, {{6, 1}})
        .Blocker(BlockerType::BoxH4, {{6, 7}})
        .Blocker(BlockerType::Ice, {{3, 2}})
        .Blocker(BlockerType::Chain, {{3, 6}})
        .Blocker(BlockerType::Gelatin, {{8, 4}})
        .GoalFruit(0, 3)
        .GoalFruit(4, 2)
        .GoalBlocker(BlockerType::BoxH2, 1)
        .GoalBlocker(BlockerType::Ice, 1)
        .Baskets(3, 2)
        .Moves(24)
        .Build();
}

// The parameter is moved into the member, so the body uses `level`, and the screen, the world and
// the event all get the same record.
GameScreenStage::GameScreenStage(std::shared_ptr<game::WrapperLevelData> lvl, int storedLevel,
                                 int coins)
    : level(std::move(lvl)) {
    world.Model().SetLevel(storedLevel);
    world.Model().SetCoinCount(coins);
    world.Open(game::MenuNames::GamePlayMenu, std::make_shared<game::GamePlayViewData>(level));
    world.LoadAndOpen(level);
    // Announced last, so that listeners find the board already loaded.
    world.Publish(game::LevelLoadEvent(level));
}

// Needs the game screen's presenter and view to exist, which the constructor's Open is there to
// ensure.
game::GamePlayView& GameScreenStage::View() const {
    return *world.GamePlay()->View();
}

// The tick comes first, so changes made since the last call can show in this frame.
void GameScreenStage::Draw() {
    world.Tick();
    renderer.Render(world.Loop().scene());
}

void GameScreenStage::Save(const std::string& name) const {
    const std::filesystem::path dir = ORCHARD_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    renderer.SavePng((dir / name).string());
}

// floor rounds down where a plain cast rounds towards zero: -0.5 becomes pixel -1, not pixel 0.
engine::Color GameScreenStage::Pixel(float x, float y) const {
    return renderer.ReadPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}

// The far edge is left out: a centre of 10 and a size of 4 reads pixels 8 to 11 on that axis. A
// rectangle that covers no pixel gives black, which also avoids a division by zero.
engine::Color GameScreenStage::Mean(engine::Vector3 centre, engine::Vector2 size) const {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    int n = 0;
    for (int y = static_cast<int>(centre.y - size.y * 0.5f);
         y < static_cast<int>(centre.y + size.y * 0.5f); ++y) {
        for (int x = static_cast<int>(centre.x - size.x * 0.5f);
             x < static_cast<int>(centre.x + size.x * 0.5f); ++x) {
            const engine::Color c = renderer.ReadPixel(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    }
    return n > 0 ? engine::Color(r / n, g / n, b / n) : engine::Color::Black();
}

float GameScreenStage::ShareNear(engine::Vector3 centre, engine::Vector2 size, engine::Color color,
                                 float tolerance) const {
    int near = 0;
    int all = 0;
    for (int y = static_cast<int>(centre.y - size.y * 0.5f);
         y < static_cast<int>(centre.y + size.y * 0.5f); ++y) {
        for (int x = static_cast<int>(centre.x - size.x * 0.5f);
             x < static_cast<int>(centre.x + size.x * 0.5f); ++x) {
            const engine::Color c = renderer.ReadPixel(x, y);
            const float d =
                std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b);
            // The three channel differences are summed, so the limit is three times the tolerance.
            // At 0.12 the sum must stay under 0.36, and a single channel may be 0.3 off if the
            // other two match. Alpha is not compared.
            near += d < tolerance * 3.0f ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

// Maps two opposite corners and takes the span between them, which holds as long as the camera
// does not roll.
engine::Rect GameScreenStage::WorldRect(engine::Vector3 centre, engine::Vector2 size) const {
    const engine::Camera& camera = *world.Parts().camera;
    const engine::Vector3 lo =
        camera.WorldToScreenPoint(centre - engine::Vector3(size.x, size.y, 0.0f) * 0.5f);
    const engine::Vector3 hi =
        camera.WorldToScreenPoint(centre + engine::Vector3(size.x, size.y, 0.0f) * 0.5f);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Cells are one world unit wide and centred on whole numbers, with the column as x and the row as
// y. Cell (2, 5) covers x from 4.5 to 5.5 and y from 1.5 to 2.5.
engine::Rect GameScreenStage::CellRect(int row, int column) const {
    return WorldRect({static_cast<float>(column), static_cast<float>(row), 0.0f}, {1.0f, 1.0f});
}

engine::Vector3 GameScreenStage::CellCentre(int row, int column) const {
    const engine::Vector2 c = CellRect(row, column).Center();
    return {c.x, c.y, 0.0f};
}

// Inactive children and those without a BasketItem are skipped, so an index here is a place among
// the baskets shown, in child order, and not a child index.
std::vector<engine::Rect> GameScreenStage::BasketRects() const {
    std::vector<engine::Rect> out;
    for (const auto& root : world.Parts().basketContainer->gameObject().Children()) {
        if (root->ActiveSelf() && root->GetComponent<game::BasketItem>() != nullptr) {
            out.push_back(WorldRect(root->Position(), {app::scene::BasketPictures::kCanvasWidth,
                                                       app::scene::BasketPictures::kCanvasHeight}));
        }
    }
    return out;
}

// All four corners are transformed, since under rotation any of them can be the outermost. The
// transformed points are taken as screen positions, without the camera that WorldRect needs.
engine::Rect GameScreenStage::ScreenRect(const engine::ui::Graphic& graphic) {
    const engine::Rect r = graphic.LocalRect();
    // The bounds start inside out, so the first corner replaces all four.
    float x0 = 1e9f;
    float y0 = 1e9f;
    float x1 = -1e9f;
    float y1 = -1e9f;
    for (const engine::Vector2 corner :
         {engine::Vector2(r.x, r.y), engine::Vector2(r.XMax(), r.y), engine::Vector2(r.x, r.YMax()),
          engine::Vector2(r.XMax(), r.YMax())}) {
        const engine::Vector3 p = graphic.gameObject().TransformPoint({corner.x, corner.y, 0.0f});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Both axes must overlap, and the comparison is strict: spans 0 to 10 and 10 to 20 give 10 > 10,
// which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.XMax(), b.XMax()) > std::max(a.x, b.x) &&
           std::min(a.YMax(), b.YMax()) > std::max(a.y, b.y);
}

}  // namespace testsupport
