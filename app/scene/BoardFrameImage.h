#pragma once

#include "engine/ui/Image.h"

namespace app::scene {

// The panel behind the board's cells on the grid-background canvas. The level flow scales the
// canvas by the board's size, so this image reads the board's columns and rows from its scale
// and draws its sprite as nine slices: cells plus a frame of kBoardFrame units all round, with
// corners that keep their shape on any board.
class BoardFrameImage : public engine::ui::Image {
  public:
    // `borderPixels`: the corner slices of the sprite's picture, shown one to one.
    explicit BoardFrameImage(int borderPixels) : borderPixels_(borderPixels) {}

    // The rectangle drawn, in the object's local units.
    engine::Rect FrameRect() const;

    void Draw(engine::Painter& painter) const override;

  private:
    int borderPixels_;
};

}  // namespace app::scene
