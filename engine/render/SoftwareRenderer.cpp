#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// A canvas drawn on its own, with the graphics it holds in hierarchy order.
struct CanvasDraw {
    const ui::Canvas* canvas = nullptr;
    bool world = false;
    std::vector<const ui::Graphic*> graphics;
};

// One entry of the world pass: a renderer or a world-space canvas.
struct WorldItem {
    const Renderer* renderer = nullptr;
    const CanvasDraw* canvas = nullptr;
    const GameObject* object = nullptr;
    int order = 0;
    float depth = 0.0f;
};

// What a frame draws, gathered in scene order.
struct DrawList {
    std::deque<CanvasDraw> canvases;
    std::vector<WorldItem> world;
    std::vector<const CanvasDraw*> screen;

    // `canvas` is the canvas the object's graphics go to; nullptr outside any canvas, and
    // `hidden` under a disabled one.
    void Visit(const GameObject& obj, CanvasDraw* canvas, bool hidden) {
        if (!obj.ActiveSelf() || obj.IsDestroyed()) {
            return;
        }
        for (const auto& c : obj.Components()) {
            const auto* cv = dynamic_cast<const ui::Canvas*>(c.get());
            if (cv == nullptr || c->IsDestroyed()) {
                continue;
            }
            if (!cv->Enabled()) {
                hidden = true;
            } else if (!hidden && (canvas == nullptr || cv->OverrideSorting())) {
                const bool world = canvas != nullptr
                                       ? canvas->world
                                       : cv->GetRenderMode() == ui::RenderMode::WorldSpace;
                canvases.push_back({cv, world, {}});
                canvas = &canvases.back();
                if (world) {
                    this->world.push_back(
                        {nullptr, canvas, &obj, cv->SortingOrder(), obj.Position().z});
                } else {
                    screen.push_back(canvas);
                }
            }
            break;  // the first canvas of an object is the one that counts
        }
        for (const auto& c : obj.Components()) {
            if (c->IsDestroyed() || !c->Enabled()) {
                continue;
            }
            if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
                world.push_back({r, nullptr, &obj, r->SortingOrder(), r->Depth()});
            } else if (const auto* g = dynamic_cast<const ui::Graphic*>(c.get())) {
                if (canvas != nullptr && !hidden) {
                    canvas->graphics.push_back(g);
                }
            }
        }
        for (const auto& child : obj.Children()) {
            Visit(*child, canvas, hidden);
        }
    }
};

}  // namespace

struct SoftwareRenderer::State {
    FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> textures;
    Color clear = Color::Black();
    std::int64_t frames = 0;

    ~State() {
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
    SDL_SetRenderDrawColor(state_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(state_->renderer);
    SDL_RenderFlush(state_->renderer);
}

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

SDL_Surface* SoftwareRenderer::Surface() const {
    return state_->surface;
}

void SoftwareRenderer::Render(const Scene& scene) {
    SDL_Renderer* r = state_->renderer;
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    const Camera* camera = Camera::Main(scene);

    const Color bg = camera != nullptr ? camera->BackgroundColor() : state_->clear;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
    SDL_RenderClear(r);

    DrawList list;
    for (const auto& root : scene.Roots()) {
        list.Visit(*root, nullptr, false);
    }

    if (camera != nullptr) {
        std::stable_sort(list.world.begin(), list.world.end(),
                         [](const WorldItem& a, const WorldItem& b) {
                             if (a.order != b.order) {
                                 return a.order < b.order;
                             }
                             return a.depth > b.depth;
                         });
        // The camera's screen is stretched over the frame.
        const float k = camera->PixelsPerUnit() * height / camera->ScreenSize().y;
        const Vector3 eye = camera->gameObject().Position();
        SdlPainter painter(r, *state_->textures,
                           {k, width * 0.5f - eye.x * k, height * 0.5f + eye.y * k});
        for (const WorldItem& item : list.world) {
            if (item.renderer != nullptr) {
                painter.SetPlacement(Placement::Of(*item.object));
                item.renderer->Draw(painter);
                continue;
            }
            for (const ui::Graphic* g : item.canvas->graphics) {
                painter.SetPlacement(Placement::Of(g->gameObject()));
                g->Draw(painter);
            }
        }
    }

    std::stable_sort(list.screen.begin(), list.screen.end(),
                     [](const CanvasDraw* a, const CanvasDraw* b) {
                         return a->canvas->SortingOrder() < b->canvas->SortingOrder();
                     });
    const float k = width / static_cast<float>(kLogicalWidth);
    SdlPainter painter(r, *state_->textures, {k, 0.0f, height});
    for (const CanvasDraw* canvas : list.screen) {
        for (const ui::Graphic* g : canvas->graphics) {
            painter.SetPlacement(Placement::Of(g->gameObject()));
            g->Draw(painter);
        }
    }

    SDL_RenderFlush(r);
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
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
    const std::uint32_t px = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SDL_GetRGB(px, s->format, &red, &green, &blue);
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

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
    if (IMG_SavePNG(state_->surface, path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

}  // namespace engine
