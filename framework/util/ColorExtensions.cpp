/*
 * Changes only the alpha of a graphic or a material by reading its colour, replacing the alpha and
 * writing the whole colour back.
 */
#include "framework/util/ColorExtensions.h"

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace qv::drux::framework::extensions {

void ColorExtensions::SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

void ColorExtensions::SetAlpha(engine::Material& material, float alpha) {
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

}  // namespace qv::drux::framework::extensions
