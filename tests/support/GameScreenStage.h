#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/state/WrapperLevelData.h"
#include "tests/support/MenuWorld.h"

namespace game {
class GamePlayView;
}

namespace engine::ui {
class Graphic;
}

namespace testsupport {

// The game screen over a board, as a level shows it: a world with the screen and the menus,
// the screen opened through the game's menu manager, the level loaded (the world places the camera
// and the board's frame as the level flow does) and its load announced. Drawn by the software
// renderer.
class GameScreenStage {
  public:
    // The largest board: 9 columns, 10 rows, five baskets (three usable, two for sale), a
    // blocker of every kind, goals of two fruit kinds and two blocker kinds.
    static std::shared_ptr<game::WrapperLevelData> LargestLevel();

    // `storedLevel` and `coins` are written before the screen opens.
    explicit GameScreenStage(std::shared_ptr<game::WrapperLevelData> level, int storedLevel = 3,
                             int coins = 500);

    game::GamePlayView& View() const;
    // A tick, then a frame.
    void Draw();
    // Writes the last frame under the build's screenshot folder.
    void Save(const std::string& name) const;
    // A pixel of the last frame, from the bottom left.
    engine::Color Pixel(float x, float y) const;
    // The mean colour of a screen rectangle (centre, size).
    engine::Color Mean(engine::Vector3 centre, engine::Vector2 size) const;
    // Share of the pixels of a screen rectangle (centre, size) close to `color`.
    float ShareNear(engine::Vector3 centre, engine::Vector2 size, engine::Color color,
                    float tolerance = 0.12f) const;

    // Screen rectangles: a board cell, a basket's view, and a graphic as placed (the bounds of
    // its rectangle's corners).
    engine::Rect CellRect(int row, int column) const;
    engine::Vector3 CellCentre(int row, int column) const;
    std::vector<engine::Rect> BasketRects() const;
    static engine::Rect ScreenRect(const engine::ui::Graphic& graphic);

    MenuWorld world;
    std::shared_ptr<game::WrapperLevelData> level;
    engine::SoftwareRenderer renderer;

  private:
    engine::Rect WorldRect(engine::Vector3 centre, engine::Vector2 size) const;
};

// Whether two rectangles share some area (touching edges do not count).
bool Overlap(const engine::Rect& a, const engine::Rect& b);

}  // namespace testsupport
