/*
 * Keeps five on/off options in the stored settings, each with a cached bool that serves change
 * detection. The getters go through ReadFlag and the setters through WriteFlag, so an answer comes
 * from the store and not from the cache. Inject must run before the first getter or setter, since
 * Settings throws without it.
 */
#include "framework/model/BaseGameModel.h"

#include <stdexcept>

#include "engine/di/Resolver.h"

namespace qv::drux::framework {

void BaseGameModel::Inject(engine::Resolver& resolver) {
    _settings = &resolver.Resolve<engine::IStoredSettings>();
}

engine::IStoredSettings& BaseGameModel::Settings() const {
    if (_settings == nullptr) {
        throw std::logic_error("the game model is used before its stored settings are injected");
    }
    return *_settings;
}

bool BaseGameModel::ReadFlag(const std::string& key, int defaultValue, bool& cache) {
    // Only a stored 1 reads as on; another number, such as 2, gives false.
    cache = Settings().GetInt(key, defaultValue) == 1;
    return cache;
}

void BaseGameModel::WriteFlag(const std::string& key, bool value, bool& cache) {
    Settings().SetInt(key, value ? 1 : 0);
    // The store is written first, so a handler that calls the getter during the notification
    // already reads the new value.
    SetField(cache, value, key);
}

bool BaseGameModel::IsMusicOn() {
    return ReadFlag(prefKey_IsMusicOn, 1, _isMusicOn);
}
void BaseGameModel::SetIsMusicOn(bool value) {
    WriteFlag(prefKey_IsMusicOn, value, _isMusicOn);
}
bool BaseGameModel::IsSoundOn() {
    return ReadFlag(prefKey_IsSoundOn, 1, _isSoundOn);
}
void BaseGameModel::SetIsSoundOn(bool value) {
    WriteFlag(prefKey_IsSoundOn, value, _isSoundOn);
}
bool BaseGameModel::IsHapticOn() {
    // This flag is off until a value is stored; the other four start on.
    return ReadFlag(prefKey_IsHapticOn, 0, _isHapticOn);
}
void BaseGameModel::SetIsHapticOn(bool value) {
    WriteFlag(prefKey_IsHapticOn, value, _isHapticOn);
}
bool BaseGameModel::IsJoystickOn() {
    return ReadFlag(prefKey_IsJoystickOn, 1, _isJoystickOn);
}
void BaseGameModel::SetIsJoystickOn(bool value) {
    WriteFlag(prefKey_IsJoystickOn, value, _isJoystickOn);
}
bool BaseGameModel::IsAdminOn() {
    return ReadFlag(prefKey_IsAdminOn, 1, _isAdminOn);
}
void BaseGameModel::SetIsAdminOn(bool value) {
    WriteFlag(prefKey_IsAdminOn, value, _isAdminOn);
}

}  // namespace qv::drux::framework
