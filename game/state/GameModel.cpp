/*
 * Keeps the player's progress and switches in the stored settings and turns level numbers into
 * level records. A property's setter goes through Write, which stores and then notifies, and its
 * getter reads the settings again, so there is no second copy to go stale. GetLevelData turns a
 * level number into a file number, and LoadLevelFile turns that into a path and a parsed record,
 * which SetCameraPosition uses later. Inject has to run first, since the settings access and the
 * service pointers depend on it.
 */
#include "game/state/GameModel.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/di/Resolver.h"
#include "engine/random/IRandom.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Application.h"
#include "framework/util/IntRounding.h"

namespace game {

namespace {

constexpr float kCameraDepth = -8.0f;

// The service pointers stay null until Inject, so a call made too early ends in a logic_error
// naming the absent service instead of a null dereference.
template <class T>
T& Required(T* service, const char* what) {
    if (service == nullptr) {
        throw std::logic_error(std::string("the game model is used before its ") + what +
                               " is injected");
    }
    return *service;
}

// The sign stays outside the padding: with four digits 7 gives 0007 and -7 gives -0007, while
// 12345 keeps its full length.
std::string ZeroPadded(std::int64_t n, std::size_t digits) {
    const bool negative = n < 0;
    std::string text = std::to_string(negative ? -n : n);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return negative ? "-" + text : text;
}

// Works leftwards from the end: 1234567 gets a comma at index 4, then at 1, giving 1,234,567. The
// index is signed so that it can drop below zero and end the loop.
std::string Grouped(std::int64_t whole) {
    std::string text = std::to_string(whole);
    for (auto i = static_cast<std::ptrdiff_t>(text.size()) - 3; i > 0; i -= 3) {
        text.insert(static_cast<std::size_t>(i), 1, ',');
    }
    return text;
}

}  // namespace

void GameModel::Inject(engine::Resolver& resolver) {
    // Comes before the defaults below, which already go through the stored settings.
    BaseGameModel::Inject(resolver);
    logger_ = &resolver.Resolve<engine::Logger>();
    random_ = &resolver.Resolve<engine::IRandom>();
    application_ = &resolver.Resolve<engine::Application>();
    camera_ = &resolver.Resolve<engine::Camera>();

    // A value already stored is written back as it is, so these properties notify at every
    // injection. MoveCount has no default here; LevelController::LoadLevel sets it from the
    // level's record.
    WriteDefault(prefKey_Tutorial, -1, &GameModel::SetTutorial);
    WriteDefault(prefKey_CoinCount, 500, &GameModel::SetCoinCount);
    WriteDefault(prefKey_Sound, 1, &GameModel::SetSound);
    WriteDefault(prefKey_Haptic, 0, &GameModel::SetHaptic);
    WriteDefault(prefKey_SoundTrac, 1, &GameModel::SetSoundTrac);
    // Through the read, so that a stored level below 1 is stored as 1.
    SetLevel(Level());
}

int GameModel::Read(const std::string& key) const {
    return Settings().GetInt(key);
}

void GameModel::Write(const std::string& key, int value) {
    // Stored first, so a listener that reads the property back gets the new value.
    Settings().SetInt(key, value);
    OnPropertyChanged(key);
}

void GameModel::WriteDefault(const std::string& key, int defaultValue,
                             void (GameModel::*set)(int)) {
    const int value = Settings().HasKey(key) ? Settings().GetInt(key) : defaultValue;
    (this->*set)(value);
}

int GameModel::Tutorial() const {
    return Read(prefKey_Tutorial);
}
void GameModel::SetTutorial(int value) {
    Write(prefKey_Tutorial, value);
}
int GameModel::MoveCount() const {
    return Read(prefKey_MoveCount);
}
void GameModel::SetMoveCount(int value) {
    Write(prefKey_MoveCount, value);
}
int GameModel::Sound() const {
    return Read(prefKey_Sound);
}
void GameModel::SetSound(int value) {
    Write(prefKey_Sound, value);
}
int GameModel::Haptic() const {
    return Read(prefKey_Haptic);
}
void GameModel::SetHaptic(int value) {
    Write(prefKey_Haptic, value);
}
int GameModel::SoundTrac() const {
    return Read(prefKey_SoundTrac);
}
void GameModel::SetSoundTrac(int value) {
    Write(prefKey_SoundTrac, value);
}
int GameModel::CoinCount() const {
    return Read(prefKey_CoinCount);
}
void GameModel::SetCoinCount(int value) {
    Write(prefKey_CoinCount, value);
}
int GameModel::Level() const {
    return std::max(1, Read(prefKey_Level));
}
void GameModel::SetLevel(int value) {
    Write(prefKey_Level, value);
}

std::shared_ptr<WrapperLevelData> GameModel::GetLevelData(int levelID) {
    if (levelID > maxLevel) {
        // The upper bound is exclusive, hence the + 1 that lets the last level be drawn.
        levelID =
            Required(random_, "random generator").Int(kRandomLevelFirst, kRandomLevelLast + 1);
    }
    // A jsonSize of zero or less counts as 1, which keeps the division defined. With jsonSize 1,
    // level 7 reads file 7.
    const int perFile = jsonSize > 0 ? jsonSize : 1;
    const int fileNumber = levelID == 1
                               ? 1
                               : qv::drux::framework::utility::IntRounding::FloorToInt(
                                     static_cast<float>(levelID) / static_cast<float>(perFile));
    return LoadLevelFile(fileNumber);
}

// The number is noted before the read, so LastFileNumber also names a file that failed to load.
// Logging and path building stand outside the try: a model used before Inject throws, while a
// failed load returns null.
std::shared_ptr<WrapperLevelData> GameModel::LoadLevelFile(int fileNumber) {
    lastFileNumber_ = fileNumber;
    Log("file name = " + LevelFileName(fileNumber));
    const std::string path = LevelFilePath(fileNumber);
    try {
        // Empty text loads as no record and clears the last one; a failure keeps it.
        _levelData = qv::drux::framework::FileSystem::Load<WrapperLevelData>(path);
        return _levelData;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string GameModel::LevelFileName(int fileNumber) {
    return "LevelDatas/LevelData_" + ZeroPadded(fileNumber, 4);
}

std::string GameModel::LevelFilePath(int fileNumber) const {
    return (std::filesystem::path(DataPath()) / (LevelFileName(fileNumber) + ".json")).string();
}

void GameModel::SetCameraPosition() {
    if (!_levelData) {
        return;
    }
    // Six columns and eight rows give x = 3 - 0.5 = 2.5 and y = 4 - 1.5 = 2.5.
    const float x = static_cast<float>(_levelData->ColumnCount) * 0.5f - 0.5f;
    const float y = static_cast<float>(_levelData->RowCount) * 0.5f - 1.5f;
    Required(camera_, "camera").gameObject().SetPosition({x, y, kCameraDepth});
}

void GameModel::SetCameraSettings() {}

void GameModel::SetLevelData(std::shared_ptr<WrapperLevelData> levelData) {
    _levelData = std::move(levelData);
}

// With maxLevel 50, level 120 reads level 20, and level 100, whose remainder is 0, reads level 50.
// The wrapped number never exceeds a positive maxLevel, so GetLevelData then makes no random draw.
std::shared_ptr<WrapperLevelData> GameModel::GetRandomLevelID(int levelID) {
    const int count = maxLevel > 0 ? maxLevel : 1;
    const int remainder = levelID % count;
    return GetLevelData(remainder == 0 ? count : remainder);
}

std::string GameModel::NumberFormtted(int count) {
    if (count < 1000) {
        return std::to_string(count);
    }
    std::int64_t divisor = 1'000'000'000;
    char suffix = 'B';
    if (count < 1'000'000) {
        divisor = 1'000;
        suffix = 'K';
    } else if (count < 1'000'000'000) {
        divisor = 1'000'000;
        suffix = 'M';
    }
    // One decimal, rounded half away from zero on the exact quotient (count is positive here).
    const std::int64_t tenths = (static_cast<std::int64_t>(count) * 10 + divisor / 2) / divisor;
    // 1250 gives (12500 + 500) / 1000 = 13 tenths, so 1.3K. The suffix is chosen before rounding,
    // so 999999 becomes 10000 tenths and reads 1,000.0K.
    return Grouped(tenths / 10) + "." + std::to_string(tenths % 10) + suffix;
}

// Integer halving drops the remainder, so 8 and 10 both give 3 (10, 5, 2, 1). Values of 1 or less,
// negatives included, give 0.
int GameModel::FindPow(int value) {
    int halvings = 0;
    while (value > 1) {
        value /= 2;
        ++halvings;
    }
    return halvings;
}

int GameModel::GetBeAddedCoinCount(int multiplier) {
    (void)multiplier;
    return 10;
}

const std::string& GameModel::DataPath() const {
    return Required(application_, "application").DataPath();
}

void GameModel::Log(const std::string& line) {
    Required(logger_, "logger").Log(line);
}

}  // namespace game
