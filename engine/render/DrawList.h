#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Renderer;
class Scene;

namespace ui {
class Canvas;
class Graphic;
}  // namespace ui

// What one frame draws, in drawing order, gathered from the scene in scene order:
// - the world pass: renderers and world-space canvases, lower sorting order first, then farther
//   (larger depth) first, then scene order;
// - the screen pass: screen-space canvases, lower sorting order first, then scene order, each
//   with its graphics in hierarchy order (later siblings on top).
// An object under a tutorial highlight that is highlighting is raised: its renderers and
// graphics (and those of its descendants) leave their places and are drawn right after the
// highlight's fade image, so above the overlay but below what the overlay draws after it.
// Inactive objects, disabled components and graphics outside a shown canvas are left out.
class DrawList {
  public:
    // A canvas drawn on its own, with the graphics it holds.
    struct CanvasDraw {
        const ui::Canvas* canvas = nullptr;
        bool world = false;
        std::vector<const ui::Graphic*> graphics;
    };

    // One entry of the world pass: a renderer, a world-space canvas, or (raised only) one
    // graphic of a world-space canvas.
    struct WorldItem {
        const Renderer* renderer = nullptr;
        const CanvasDraw* canvas = nullptr;
        const ui::Graphic* graphic = nullptr;
        const GameObject* object = nullptr;
        int order = 0;
        float depth = 0.0f;
    };

    // What is drawn right after a fade image: world pieces first (in world order, through the
    // camera), then screen graphics (by their canvases' sorting order, then hierarchy order).
    struct Raised {
        std::vector<WorldItem> world;
        std::vector<const ui::Graphic*> screen;
    };

    explicit DrawList(const Scene& scene);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    const std::vector<WorldItem>& World() const { return world_; }
    const std::vector<const CanvasDraw*>& Screen() const { return screen_; }
    // The pieces raised above `fadeImage`, or nullptr.
    const Raised* RaisedAbove(const ui::Graphic* fadeImage) const;

    // Every graphic of the screen pass as drawn, bottom first, raised ones after their fade
    // image.
    std::vector<const ui::Graphic*> ScreenGraphics() const;

  private:
    void Visit(const GameObject& obj, CanvasDraw* canvas, bool hidden, const ui::Graphic* raise);

    std::deque<CanvasDraw> canvases_;
    std::vector<WorldItem> world_;
    std::vector<const CanvasDraw*> screen_;
    std::unordered_map<const ui::Graphic*, Raised> raised_;
    // The sorting order of the canvas a raised screen graphic belongs to.
    std::unordered_map<const ui::Graphic*, int> raisedOrder_;
};

}  // namespace engine
