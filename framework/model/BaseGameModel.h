#pragma once

#include <string>

#include "engine/di/EntryPoints.h"
#include "engine/io/IStoredSettings.h"
#include "framework/model/NotifyPropertyChangedBase.h"

namespace qv::drux::framework {

// A model with five on/off flags kept in the stored settings (1 on, 0 off). A read refreshes
// the cached copy without notifying; a write stores the value, then notifies only when it
// differs from the cached copy.
class BaseGameModel : public NotifyPropertyChangedBase, public engine::IInjectable {
  public:
    void Inject(engine::Resolver& resolver) override;

    bool IsMusicOn();
    void SetIsMusicOn(bool value);
    bool IsSoundOn();
    void SetIsSoundOn(bool value);
    bool IsHapticOn();
    void SetIsHapticOn(bool value);
    bool IsJoystickOn();
    void SetIsJoystickOn(bool value);
    bool IsAdminOn();
    void SetIsAdminOn(bool value);

  protected:
    engine::IStoredSettings& Settings() const;

    engine::IStoredSettings* _settings = nullptr;

    std::string prefKey_IsMusicOn = "IsMusicOn";
    bool _isMusicOn = false;
    std::string prefKey_IsSoundOn = "IsSoundOn";
    bool _isSoundOn = false;
    std::string prefKey_IsHapticOn = "IsHapticOn";
    bool _isHapticOn = false;
    std::string prefKey_IsJoystickOn = "IsJoystickOn";
    bool _isJoystickOn = false;
    std::string prefKey_IsAdminOn = "IsAdminOn";
    bool _isAdminOn = false;

  private:
    bool ReadFlag(const std::string& key, int defaultValue, bool& cache);
    void WriteFlag(const std::string& key, bool value, bool& cache);
};

}  // namespace qv::drux::framework
