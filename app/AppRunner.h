#pragma once

#include <cstdint>
#include <memory>

#include "app/CommandLine.h"
#include "engine/render/PictureGlyphs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/time/FrameLoop.h"

namespace app {

// Runs the frame loop with a fixed step of 1/60 s until --frames or --seconds say stop (or the
// window is closed), then writes --screenshot. Headless runs go as fast as they can; window
// runs show every frame and keep to real time.
class AppRunner {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit AppRunner(const Options& options);

    // Both return the exit status. RunWindow throws engine::NoDisplayError before anything
    // runs when no window can be opened.
    int RunHeadless();
    int RunWindow();

  private:
    void Build();
    bool Done();
    int Finish();

    const Options& options_;
    engine::FrameLoop loop_;
    std::unique_ptr<engine::PictureGlyphs> glyphs_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::int64_t frames_ = 0;
};

}  // namespace app
