#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/TapScript.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/input/InputSystem.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/time/FrameLoop.h"

namespace app {

// Runs the frame loop with a fixed step of 1/60 s until --frames or --seconds say stop (or the
// window is closed), then writes --screenshot. Headless runs go as fast as they can; window
// runs show every frame and keep to real time. Both feed the script's taps into the input
// system at their times; a window run adds the mouse, and plays sound when an audio device
// opens (without one it runs muted).
class AppRunner {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    AppRunner(const Options& options, std::vector<ScriptedTap> script = {});

    // Both return the exit status. RunWindow throws engine::NoDisplayError before anything
    // runs when no window can be opened.
    int RunHeadless();
    int RunWindow();

  private:
    void Build(std::unique_ptr<engine::IAudioOutput> audio);
    bool Done();
    int Finish();

    const Options& options_;
    std::vector<ScriptedTap> script_;
    engine::FrameLoop loop_;
    engine::InputSystem input_;
    std::unique_ptr<engine::IAudioOutput> audio_;
    std::unique_ptr<engine::PictureGlyphs> glyphs_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::int64_t frames_ = 0;
};

}  // namespace app
