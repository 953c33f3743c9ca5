/*
 * Draws a scene with SDL's software renderer into a surface in memory and reads that surface back
 * as pixels, an image or a PNG. Render clears the surface, builds a draw list, and walks first its
 * world items and then its screen groups, using one painter for each space. Both painters share
 * one texture cache, which is aged once at the end of each frame. The State struct owns the SDL
 * objects and fixes the order in which they are released.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Passes drawing on to another painter with every colour multiplied by a tint (a renderer's
// material colour).
class TintPainter : public Painter {
  public:
    // Keeps a reference, so the inner painter must outlive this one; DrawRenderer makes it on the
    // stack for a single draw.
    TintPainter(Painter& inner, Color tint) : inner_(inner), tint_(tint) {}

    // The placement lives only in the inner painter, so a change made through this wrapper takes
    // effect there at once.
    const Placement& CurrentPlacement() const override { return inner_.CurrentPlacement(); }
    void SetPlacement(const Placement& placement) override { inner_.SetPlacement(placement); }
    void DrawImage(const Image& image, const Rect& rect, Color tint,
                   const Rect& source = Rect::Unit()) override {
        // Calls whose combined alpha is zero are dropped here: alpha 0.5 under a tint of 0.5
        // passes on as 0.25, while a fully clear tint draws nothing.
        if (const Color c = tint * tint_; c.a > 0.0f) {
            inner_.DrawImage(image, rect, c, source);
        }
    }
    void FillRect(const Rect& rect, Color color) override {
        if (const Color c = color * tint_; c.a > 0.0f) {
            inner_.FillRect(rect, c);
        }
    }
    void DrawText(const std::string& text, const TextStyle& style, const Rect& box,
                  Color color) override {
        if (const Color c = color * tint_; c.a > 0.0f) {
            inner_.DrawText(text, style, box, c);
        }
    }
    Vector2 MeasureText(const std::string& text, const TextStyle& style) override {
        return inner_.MeasureText(text, style);
    }

  private:
    Painter& inner_;
    Color tint_;
};

// The painter is shared by all items of its pass, so the placement is replaced before each draw. A
// white material would multiply by one, so it skips the wrapper.
void DrawRenderer(Painter& painter, const Renderer& renderer, const GameObject& obj) {
    painter.SetPlacement(Placement::Of(obj));
    const Color tint = renderer.GetMaterial().GetColor();
    if (tint == Color::White()) {
        renderer.Draw(painter);
        return;
    }
    TintPainter tinted(painter, tint);
    renderer.Draw(tinted);
}

void DrawDrawable(Painter& painter, const Drawable& d) {
    painter.SetPlacement(Placement::Of(d.gameObject()));
    d.Draw(painter);
}

// A renderer, or one drawable of a world group.
void DrawWorldItem(Painter& painter, const DrawList::WorldItem& item) {
    if (item.renderer != nullptr) {
        DrawRenderer(painter, *item.renderer, *item.object);
    } else if (item.drawable != nullptr) {
        DrawDrawable(painter, *item.drawable);
    }
}

}  // namespace

// The constructor fills this in step by step, so the pointers may still be null when it is
// destroyed. If a later step throws, the already built state_ member is destroyed and frees what
// was made so far.
struct SoftwareRenderer::State {
    FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    Color clear = Color::Black();
    std::int64_t frames = 0;

    ~State() {
        // Textures belong to the renderer and the renderer draws onto the surface, so they are
        // released in that order. The font library, which the cache refers to, is a member and
        // goes only after this body has run.
        textures.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
};

SoftwareRenderer::SoftwareRenderer(int width, int height) : state_(std::make_unique<State>()) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("SoftwareRenderer: frame size must be positive, got " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    // Opaque RGB: what a window shows and what the PNG holds.
    state_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (state_->surface == nullptr) {
        throw std::runtime_error(std::string("cannot make the frame: ") + SDL_GetError());
    }
    state_->renderer = SDL_CreateSoftwareRenderer(state_->surface);
    if (state_->renderer == nullptr) {
        throw std::runtime_error(std::string("cannot make the software renderer: ") +
                                 SDL_GetError());
    }
    state_->textures = std::make_unique<TextureCache>(state_->renderer, state_->fonts);
    // Gives the frame defined contents, opaque black, for anyone who reads it before the first
    // Render.
    SDL_SetRenderDrawColor(state_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(state_->renderer);
    SDL_RenderFlush(state_->renderer);
}

// Defined here because unique_ptr needs the complete State type to delete it.
SoftwareRenderer::~SoftwareRenderer() = default;

int SoftwareRenderer::Width() const {
    return state_->surface->w;
}

int SoftwareRenderer::Height() const {
    return state_->surface->h;
}

Color SoftwareRenderer::ClearColor() const {
    return state_->clear;
}

void SoftwareRenderer::SetClearColor(Color c) {
    state_->clear = c;
}

std::int64_t SoftwareRenderer::FramesDrawn() const {
    return state_->frames;
}

// The surface stays owned by the state; callers must not free it or use it after this object is
// gone.
SDL_Surface* SoftwareRenderer::Surface() const {
    return state_->surface;
}

void SoftwareRenderer::Render(const Scene& scene) {
    SDL_Renderer* r = state_->renderer;
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    const Camera* camera = Camera::Main(scene);

    const Color bg = camera != nullptr ? camera->BackgroundColor() : state_->clear;
    // Without blending the clear colour replaces the old frame outright; its alpha is ignored and
    // written as opaque.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
    SDL_RenderClear(r);

    const DrawList list(scene);
    // The scale follows the width alone: a frame 1080 wide gives 2 pixels per logical unit. Using
    // the frame height as y offset puts the canvas origin at the bottom left.
    const float k = width / static_cast<float>(kLogicalWidth);
    SdlPainter screen(r, *state_->textures, {k, 0.0f, height});
    std::unique_ptr<SdlPainter> world;
    if (camera != nullptr) {
        // The camera's screen is stretched over the frame.
        const float w = camera->PixelsPerUnit() * height / camera->ScreenSize().y;
        const Vector3 eye = camera->gameObject().Position();
        world = std::make_unique<SdlPainter>(
            r, *state_->textures,
            SdlPainter::Mapping{w, width * 0.5f - eye.x * w, height * 0.5f + eye.y * w});
    }

    // Raised pieces come right after the drawable they are raised above, wherever that is drawn.
    const auto drawRaised = [&](const Drawable* above) {
        const DrawList::Raised* raised = list.RaisedAbove(above);
        if (raised == nullptr) {
            return;
        }
        if (world != nullptr) {
            for (const DrawList::WorldItem& item : raised->world) {
                DrawWorldItem(*world, item);
            }
        }
        for (const Drawable* d : raised->screen) {
            DrawDrawable(screen, *d);
        }
    };

    if (world != nullptr) {
        for (const DrawList::WorldItem& item : list.World()) {
            // An item without a group is drawn directly. A group is walked here one drawable at a
            // time, so that raised pieces can be slipped in between its drawables.
            if (item.group == nullptr) {
                DrawWorldItem(*world, item);
                continue;
            }
            for (const Drawable* d : item.group->drawables) {
                DrawDrawable(*world, *d);
                drawRaised(d);
            }
        }
    }
    for (const DrawList::GroupDraw* group : list.Screen()) {
        for (const Drawable* d : group->drawables) {
            DrawDrawable(screen, *d);
            drawRaised(d);
        }
    }

    // SDL may queue draw calls, while ReadPixel and Capture read the surface memory directly, so
    // the queue is carried out before the frame counts as done.
    SDL_RenderFlush(r);
    // Must run once per frame and after all drawing, since it may destroy textures and moves the
    // cache's frame counter on.
    state_->textures->EndFrame();
    ++state_->frames;
}

Color SoftwareRenderer::ReadPixel(int x, int y) const {
    const SDL_Surface* s = state_->surface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) {
        throw std::out_of_range("ReadPixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(s->w) + " x " +
                                std::to_string(s->h) + " frame");
    }
    // Surface rows run from the top, so y is turned over: in a frame 960 high, y = 0 reads row
    // 959. Rows are stepped by pitch, in bytes, because they may be padded.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
    const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SDL_GetRGB(px, s->format, &red, &green, &blue);
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

// Unpacks each 32-bit pixel into four bytes: red, green, blue and a fixed alpha of 255. The output
// rows follow each other without gaps, so `dst` simply runs on while the source row is found by
// pitch.
Image SoftwareRenderer::Capture() const {
    const SDL_Surface* s = state_->surface;
    Image out(s->w, s->h);
    std::uint8_t* dst = out.MutableData();
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            SDL_GetRGB(row[x], s->format, &dst[0], &dst[1], &dst[2]);
            dst[3] = 255;
            dst += 4;
        }
    }
    return out;
}

void SoftwareRenderer::SavePng(const std::string& path) const {
    PngFile::Write(Capture(), path);
}

}  // namespace engine
