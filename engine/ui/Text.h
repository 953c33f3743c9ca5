#pragma once

#include <string>

#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A text label: the string set in its rectangle by the alignment, in DejaVu Sans (or its bold
// face), at a font size in canvas units, in its colour. Text may run past the rectangle.
class Text : public Graphic {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float FontSize() const { return style_.fontSize; }
    // Throws std::invalid_argument unless positive.
    void SetFontSize(float size);
    bool Bold() const { return style_.bold; }
    void SetBold(bool bold) { style_.bold = bold; }
    TextAlignment Alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment) { style_.alignment = alignment; }
    const TextStyle& Style() const { return style_; }

    void Draw(Painter& painter) const override;

  private:
    std::string text_;
    TextStyle style_;
};

}  // namespace engine::ui
