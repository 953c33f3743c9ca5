/*
 * Paints the shifted shadow first, so that the base class's text lands on top of it.
 */
#include "app/scene/ShadowText.h"

#include "engine/render/Painter.h"

namespace app::scene {

void ShadowText::Draw(engine::Painter& painter) const {
    if (!GetText().empty() && shadowColor_.a > 0.0f && GetColor().a > 0.0f) {
        engine::Rect box = LocalRect();
        box.x += shadowOffset_.x;
        box.y += shadowOffset_.y;
        // A label faded to alpha 0.5 draws its 0.35 shadow at 0.175, so both fade together.
        painter.DrawText(GetText(), Style(), box,
                         shadowColor_.WithAlpha(shadowColor_.a * GetColor().a));
    }
    Text::Draw(painter);
}

}  // namespace app::scene
