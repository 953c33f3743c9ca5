#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

class Scene;

// Draws a scene into a frame of its own in memory, the same way with or without a window:
// 1. clear to the main camera's background colour (without a camera, the clear colour);
// 2. the world pass through the main camera: renderers (sprites, world texts, particles) and
//    world draw groups (world-space canvases), lower sorting order first, then farther first,
//    then scene order;
// 3. screen draw groups (screen-space canvases), lower sorting order first (then scene order),
//    each drawing its drawables (graphics) in hierarchy order, so later siblings are on top.
// Objects under a DrawAbove that names a drawable (a highlighting tutorial highlight names its
// fade image) are drawn right after that drawable instead (see DrawList). A renderer's material
// colour tints what it draws. Inactive objects and disabled components are not drawn. Screen
// groups are laid out on a logical screen of 540 x 960 units, scaled to the frame.
class SoftwareRenderer {
  public:
    static constexpr int kLogicalWidth = 540;
    static constexpr int kLogicalHeight = 960;

    // Throws std::runtime_error when SDL cannot make the frame.
    explicit SoftwareRenderer(int width = kLogicalWidth, int height = kLogicalHeight);
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    int Width() const;
    int Height() const;

    Color ClearColor() const;
    void SetClearColor(Color c);

    void Render(const Scene& scene);
    std::int64_t FramesDrawn() const;

    // A pixel of the last frame, origin at the bottom left; alpha is always 1. Throws
    // std::out_of_range outside the frame.
    Color ReadPixel(int x, int y) const;
    // The last frame as an image (row 0 at the top).
    Image Capture() const;
    // Writes the last frame as PNG; throws std::runtime_error naming the path on failure.
    void SavePng(const std::string& path) const;

    // The frame itself, for the window backend to show.
    SDL_Surface* Surface() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
