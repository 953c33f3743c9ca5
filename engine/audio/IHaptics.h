#pragma once

#include <vector>

namespace engine {

// Vibration presets played on the device.
class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual bool CanVibrate() const = 0;
    virtual void Play(int preset) = 0;
};

// A desktop cannot vibrate: the presets asked for are only recorded.
class DesktopHaptics final : public IHaptics {
  public:
    bool CanVibrate() const override { return false; }
    void Play(int preset) override { played_.push_back(preset); }
    const std::vector<int>& Played() const { return played_; }

  private:
    std::vector<int> played_;
};

}  // namespace engine
