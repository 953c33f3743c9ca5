/*
 * Opens each font file on first use and keeps one handle per face, resized when another size is
 * asked for. Callers share that handle, so a font from Get keeps its size just until the same face
 * is asked for in a different one.
 */
#include "engine/render/FontLibrary.h"

#include <cstdio>

namespace engine {

FontLibrary::FontLibrary(std::string regularPath, std::string boldPath) {
    faces_[0].path = std::move(regularPath);
    faces_[1].path = std::move(boldPath);
}

FontLibrary::~FontLibrary() {
    // This body runs before the members are destroyed, so the fonts close while sdl_ still exists.
    for (Face& f : faces_) {
        if (f.font != nullptr) {
            TTF_CloseFont(f.font);
        }
    }
}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize) {
    Face& face = faces_[bold ? 1 : 0];
    // Without the flag each call would try the file again and repeat the message.
    if (face.failed) {
        return nullptr;
    }
    if (face.font == nullptr) {
        face.font = TTF_OpenFont(face.path.c_str(), pixelSize);
        if (face.font == nullptr) {
            face.failed = true;
            std::fprintf(stderr, "cannot open the font %s (%s); its text is not drawn\n",
                         face.path.c_str(), TTF_GetError());
            return nullptr;
        }
        face.size = pixelSize;
    } else if (face.size != pixelSize) {
        TTF_SetFontSize(face.font, pixelSize);
        face.size = pixelSize;
    }
    return face.font;
}

}  // namespace engine
