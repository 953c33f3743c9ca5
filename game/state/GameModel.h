#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/io/FileSystem.h"
#include "framework/model/BaseGameModel.h"
#include "game/state/Padding.h"
#include "game/state/WrapperLevelData.h"

namespace engine {
class Application;
class Camera;
class IRandom;
class Logger;
}  // namespace engine

namespace game {

// The game's persistent state and its level loader. Seven integer properties live in the
// stored settings under their own names; every read goes to the settings, every write stores
// and then notifies the property's name, also when the value is unchanged. Its injection
// resolves the stored settings, the logger, the engine random generator, the application (for
// the read-only data folder) and the main camera, and ends by writing the default of every
// absent setting but MoveCount (Tutorial -1, CoinCount 500, Sound 1, Haptic 0, SoundTrac 1,
// Level 1).
class GameModel : public qv::drux::framework::BaseGameModel {
  public:
    void Inject(engine::Resolver& resolver) override;

    // The tutorial step code; -1 none.
    int Tutorial() const;
    void SetTutorial(int value);
    // Moves left in the running level; 0 while never set.
    int MoveCount() const;
    void SetMoveCount(int value);
    int Sound() const;
    void SetSound(int value);
    int Haptic() const;
    void SetHaptic(int value);
    int SoundTrac() const;
    void SetSoundTrac(int value);
    int CoinCount() const;
    void SetCoinCount(int value);
    // The current level, from 1: a stored value below 1 reads as 1.
    int Level() const;
    void SetLevel(int value);

    // Above maxLevel, levels read one of the files from kRandomLevelFirst to kRandomLevelLast.
    static constexpr int kRandomLevelFirst = 29;
    static constexpr int kRandomLevelLast = 50;

    // The record of a level. A level above maxLevel reads a file from 29 to 50, drawn anew from
    // the engine generator at every call. Logs "file name = " and the file name. None when the
    // file is missing, unreadable or not a level file (the last record stays), or when its text
    // is empty (the last record is cleared).
    std::shared_ptr<WrapperLevelData> GetLevelData(int levelID);
    // The record of the file with that number, read as GetLevelData reads it.
    std::shared_ptr<WrapperLevelData> LoadLevelFile(int fileNumber);
    // The number of the file that GetLevelData or LoadLevelFile read last; 0 before any.
    int LastFileNumber() const { return lastFileNumber_; }
    // "LevelDatas/LevelData_" and the number written with at least four digits.
    static std::string LevelFileName(int fileNumber);
    // The full path of that file under the read-only data folder.
    std::string LevelFilePath(int fileNumber) const;

    // Centres the main camera over the last record's board, one unit below its middle, at
    // depth -8. Without a record the camera stays where it is.
    void SetCameraPosition();
    void SetCameraSettings();
    // Keeps a record made elsewhere (in memory) as the last one read: the camera is then
    // placed over its board.
    void SetLevelData(std::shared_ptr<WrapperLevelData> levelData);

    // Writes `gameLevels` as JSON to LevelDatas/<fileName>.json under the data folder, after
    // logging "Save path = " and the path. Errors pass to the caller.
    template <class T>
    void SaveData(const std::string& fileName, const T& gameLevels) {
        const std::string path =
            (std::filesystem::path(DataPath()) / ("LevelDatas/" + fileName + ".json")).string();
        Log("Save path = " + path);
        qv::drux::framework::FileSystem::Save(path, gameLevels);
    }

    // GetLevelData of levelID modulo maxLevel, a remainder of 0 reading as maxLevel.
    std::shared_ptr<WrapperLevelData> GetRandomLevelID(int levelID);
    // Below 1000 the plain number; else thousands "K", millions "M" or billions "B" with one
    // decimal (rounded half away from zero) and "," between groups of the whole part.
    static std::string NumberFormtted(int count);
    // How many times value can be halved while it is above 1.
    static int FindPow(int value);
    static int GetBeAddedCoinCount(int multiplier);

    int jsonSize = 1;   // levels per file
    int maxLevel = 50;  // the highest level with a file of its own
    std::string jsonFileName;

  protected:
    std::string prefKey_Tutorial = "Tutorial";
    std::string prefKey_MoveCount = "MoveCount";
    std::string prefKey_Sound = "Sound";
    std::string prefKey_Haptic = "Haptic";
    std::string prefKey_SoundTrac = "SoundTrac";
    std::string prefKey_CoinCount = "CoinCount";
    std::string prefKey_Level = "Level";

  private:
    int Read(const std::string& key) const;
    void Write(const std::string& key, int value);
    void WriteDefault(const std::string& key, int defaultValue, void (GameModel::*set)(int));
    const std::string& DataPath() const;
    void Log(const std::string& line);

    std::shared_ptr<WrapperLevelData> _levelData;
    Padding _padding{0.0f, 0.5f, 0.0f, 0.5f};  // unused by the game
    int lastFileNumber_ = 0;

    engine::Logger* logger_ = nullptr;
    engine::IRandom* random_ = nullptr;
    engine::Application* application_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

}  // namespace game
