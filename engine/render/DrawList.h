#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {

class DrawGroup;
class Drawable;
class GameObject;
class Renderer;
class Scene;

// What one frame draws, in drawing order, gathered from the scene in scene order:
// - the world pass: renderers and world draw groups, lower sorting order first, then farther
//   (larger depth) first, then scene order;
// - the screen pass: screen draw groups, lower sorting order first, then scene order, each
//   with its drawables in hierarchy order (later siblings on top).
// An object under a DrawAbove that names a drawable is raised: its renderers and drawables
// (and those of its descendants) leave their places and are drawn right after that drawable,
// so above what it covers but below what is drawn after it.
// Inactive objects, disabled components and drawables outside a shown group are left out.
class DrawList {
  public:
    // A group drawn on its own, with the drawables it holds.
    struct GroupDraw {
        const DrawGroup* group = nullptr;
        bool world = false;
        std::vector<const Drawable*> drawables;
    };

    // One entry of the world pass: a renderer, a world group, or (raised only) one drawable of
    // a world group.
    struct WorldItem {
        const Renderer* renderer = nullptr;
        const GroupDraw* group = nullptr;
        const Drawable* drawable = nullptr;
        const GameObject* object = nullptr;
        int order = 0;
        float depth = 0.0f;
    };

    // What is drawn right after a drawable: world pieces first (in world order, through the
    // camera), then screen drawables (by their groups' sorting order, then hierarchy order).
    struct Raised {
        std::vector<WorldItem> world;
        std::vector<const Drawable*> screen;
    };

    explicit DrawList(const Scene& scene);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    const std::vector<WorldItem>& World() const { return world_; }
    const std::vector<const GroupDraw*>& Screen() const { return screen_; }
    // The pieces raised above `drawable`, or nullptr.
    const Raised* RaisedAbove(const Drawable* drawable) const;

    // Every drawable of the screen pass as drawn, bottom first, raised ones after the drawable
    // they are raised above.
    std::vector<const Drawable*> ScreenDrawables() const;

  private:
    void Visit(const GameObject& obj, GroupDraw* group, bool hidden, const Drawable* raise);

    std::deque<GroupDraw> groups_;
    std::vector<WorldItem> world_;
    std::vector<const GroupDraw*> screen_;
    std::unordered_map<const Drawable*, Raised> raised_;
    // The sorting order of the group a raised screen drawable belongs to.
    std::unordered_map<const Drawable*, int> raisedOrder_;
};

}  // namespace engine
