/*
 * Opens an SDL window, shows finished frames in it and reads left-button input from it. The
 * constructor picks a display driver, starts SDL, then creates the window and its renderer; a
 * display that cannot be reached surfaces as NoDisplayError. After that, PollEvents drains SDL's
 * event queue into presses and releases in logical pixels, and Present uploads a surface into a
 * streaming texture that is kept between frames. The SDL objects sit in State, so they are freed
 * even when the constructor throws halfway.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/render/SdlContext.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {

// A variable that is set but empty counts as unset.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Limits SDL to the display drivers the environment points at. Left to itself SDL would fall
// back to an invisible off-screen window, or probe drivers that print errors of their own.
void ChooseDisplayDriver() {
    if (Set("SDL_VIDEODRIVER")) {
        return;  // chosen by hand (tests choose the dummy driver)
    }
    std::string drivers;
    if (Set("DISPLAY")) {
        drivers = "x11";
    }
    if (Set("WAYLAND_DISPLAY")) {
        drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    if (drivers.empty()) {
        throw NoDisplayError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // This has to happen before SDL starts its video, which is when the hint is read. With both
    // displays present the list is "x11,wayland", so X11 is tried first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

struct Window::State {
    std::unique_ptr<SdlContext> sdl;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;

    // A texture depends on its renderer and the renderer on its window, hence this order. The body
    // runs before the members are destroyed, so sdl is released last.
    ~State() {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
    }
};

Window::Window(const std::string& title, int logicalWidth, int logicalHeight)
    : state_(std::make_unique<State>()) {
    ChooseDisplayDriver();
    try {
        state_->sdl = std::make_unique<SdlContext>(SdlContext::Video::Yes);
    } catch (const std::runtime_error& e) {
        throw NoDisplayError(e.what());
    }
    State& s = *state_;
    s.width = logicalWidth;
    s.height = logicalHeight;
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                logicalWidth, logicalHeight, SDL_WINDOW_RESIZABLE);
    if (s.window == nullptr) {
        throw NoDisplayError(std::string("cannot open a window: ") + SDL_GetError());
    }
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    if (s.renderer == nullptr) {
        throw NoDisplayError(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // Letterboxing: the frame keeps its aspect ratio, the rest of the window stays black.
    SDL_RenderSetLogicalSize(s.renderer, logicalWidth, logicalHeight);
}

Window::~Window() = default;

WindowEvents Window::PollEvents() {
    WindowEvents events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_QUIT) {
            events.quit = true;
        } else if ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                   e.button.button == SDL_BUTTON_LEFT) {
            // With a logical size set, SDL reports mouse positions in logical pixels.
            const float x = static_cast<float>(e.button.x) + 0.5f;
            // SDL counts rows from the top, pointer events from the bottom, and the half pixel
            // aims at the pixel's centre. With a height of 720, row 0 becomes 719.5 and row 719
            // becomes 0.5.
            const float y = static_cast<float>(state_->height - e.button.y) - 0.5f;
            const bool press = e.type == SDL_MOUSEBUTTONDOWN;
            const bool inside = x >= 0.0f && y >= 0.0f && x < static_cast<float>(state_->width) &&
                                y < static_cast<float>(state_->height);
            if (inside || !press) {
                events.pointer.push_back({press, {x, y}});
            }
        }
    }
    return events;
}

void Window::Present(const SoftwareRenderer& frame) {
    State& s = *state_;
    SDL_Surface* surface = frame.Surface();
    int w = 0;
    int h = 0;
    if (s.texture != nullptr) {
        SDL_QueryTexture(s.texture, nullptr, nullptr, &w, &h);
    }
    // The texture is reused while the frame size stays the same.
    if (s.texture == nullptr || w != surface->w || h != surface->h) {
        if (s.texture != nullptr) {
            SDL_DestroyTexture(s.texture);
        }
        s.texture = SDL_CreateTexture(s.renderer, surface->format->format,
                                      SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        if (s.texture == nullptr) {
            // The texture is null here, so this frame is skipped and the next call tries to create
            // it again.
            return;
        }
        SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(s.texture, nullptr, surface->pixels, surface->pitch);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

}  // namespace engine
