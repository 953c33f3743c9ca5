#pragma once

namespace engine {
class Material;
namespace ui {
class Graphic;
}
}  // namespace engine

namespace qv::drux::framework::extensions {

struct ColorExtensions {
    // The colour keeps its red, green and blue and takes the new alpha.
    static void SetAlpha(engine::ui::Graphic& graphic, float alpha);
    static void SetAlpha(engine::Material& material, float alpha);
};

}  // namespace qv::drux::framework::extensions
