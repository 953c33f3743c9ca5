#pragma once

namespace engine {

// Keeps SDL and its font library initialised while it lives: every part that draws or opens a
// window holds one. Owners may nest and overlap (SDL counts them), so a test process can make
// as many as it likes; the last one to go shuts down what it started.
class SdlContext {
  public:
    enum class Video { No, Yes };

    // With Video::Yes also the video and event subsystems (windows). Throws std::runtime_error
    // with SDL's reason when a part cannot start.
    explicit SdlContext(Video video = Video::No);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

  private:
    bool video_;
};

}  // namespace engine
