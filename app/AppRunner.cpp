#include "app/AppRunner.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "app/PlaceholderScene.h"
#include "engine/render/Window.h"

namespace app {

AppRunner::AppRunner(const Options& options) : options_(options) {}

void AppRunner::Build() {
    glyphs_ = std::make_unique<engine::PictureGlyphs>();
    renderer_ = std::make_unique<engine::SoftwareRenderer>();
    PlaceholderScene::Build(loop_.scene(), *glyphs_);
}

bool AppRunner::Done() {
    if (options_.frames && frames_ >= *options_.frames) {
        return true;
    }
    // The slack absorbs the rounding of summed steps, as FrameLoop::Run does.
    return options_.seconds && loop_.clock().UnscaledTime() >= *options_.seconds - 1e-9;
}

int AppRunner::Finish() {
    if (!options_.screenshot) {
        return 0;
    }
    try {
        renderer_->SavePng(*options_.screenshot);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "orchard: %s\n", e.what());
        return 1;
    }
    return 0;
}

int AppRunner::RunHeadless() {
    Build();
    while (!Done()) {
        loop_.Tick(kStep);
        ++frames_;
    }
    if (options_.screenshot) {
        // Rendering is the last scene step of a tick, so drawing now gives the frame the last
        // tick would have drawn; runs without a screenshot never draw.
        renderer_->Render(loop_.scene());
    }
    return Finish();
}

int AppRunner::RunWindow() {
    engine::Window window("Orchard", engine::SoftwareRenderer::kLogicalWidth,
                          engine::SoftwareRenderer::kLogicalHeight);
    Build();
    loop_.SetRenderPhase([this] { renderer_->Render(loop_.scene()); });
    // Only this loop looks at the wall clock: it waits out each frame's 1/60 s.
    using Clock = std::chrono::steady_clock;
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep));
    auto next = Clock::now();
    if (frames_ == 0 && Done()) {
        renderer_->Render(loop_.scene());
        window.Present(*renderer_);
    }
    while (!Done()) {
        if (window.PollEvents().quit) {
            break;
        }
        loop_.Tick(kStep);
        ++frames_;
        window.Present(*renderer_);
        next += step;
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else if (now - next > step * 4) {
            next = now;  // far behind: skip ahead instead of rushing to catch up
        }
    }
    return Finish();
}

}  // namespace app
