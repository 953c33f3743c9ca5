#include "app/AppRunner.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "app/PlaceholderScene.h"
#include "engine/audio/MixerAudio.h"
#include "engine/render/Window.h"

namespace app {

namespace {

// On a machine without a sound card the libraries under the mixer print lines of their own while
// the device is tried; the game then just runs muted, so that chatter is held back.
std::unique_ptr<engine::IAudioOutput> OpenAudio() {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool quiet = saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0;
    auto audio = std::make_unique<engine::MixerAudio>();
    if (quiet) {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
    }
    for (const int fd : {saved, null}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    return audio;
}

}  // namespace

AppRunner::AppRunner(const Options& options, std::vector<ScriptedTap> script)
    : options_(options), script_(std::move(script)), input_(loop_.scene()) {}

void AppRunner::Build(std::unique_ptr<engine::IAudioOutput> audio) {
    audio_ = std::move(audio);
    glyphs_ = std::make_unique<engine::PictureGlyphs>();
    renderer_ = std::make_unique<engine::SoftwareRenderer>();
    input_.Install(loop_);
    for (const ScriptedTap& tap : script_) {
        input_.ScheduleTap(tap.time, {tap.x, tap.y});
    }
    PlaceholderScene::Build(loop_.scene(), *glyphs_, *audio_);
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
    Build(std::make_unique<engine::SilentAudio>());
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
    // Without an audio device the mixer is muted and the game goes on silently.
    Build(OpenAudio());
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
        const engine::WindowEvents events = window.PollEvents();
        if (events.quit) {
            break;
        }
        for (const engine::PointerEvent& e : events.pointer) {
            if (e.press) {
                input_.QueuePress(e.position);
            } else {
                input_.QueueRelease(e.position);
            }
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
