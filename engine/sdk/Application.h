#pragma once

#include <string>

namespace engine {

class FrameLoop;

// Facts about the running application: frame rate, screen sleep, version, where its read-only
// data lives, and whether the device can vibrate (a desktop cannot).
class Application {
  public:
    Application(FrameLoop& loop, std::string version, std::string dataPath);

    int TargetFrameRate() const;
    void SetTargetFrameRate(int fps);

    // The window backend keeps the screen awake while this is set.
    bool ScreenNeverSleeps() const { return neverSleep_; }
    void SetScreenNeverSleeps(bool never) { neverSleep_ = never; }

    const std::string& Version() const { return version_; }
    // The read-only data folder (level files under LevelDatas/).
    const std::string& DataPath() const { return dataPath_; }
    bool CanVibrate() const { return false; }

  private:
    FrameLoop& loop_;
    std::string version_;
    std::string dataPath_;
    bool neverSleep_ = false;
};

}  // namespace engine
