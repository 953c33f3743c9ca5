/*
 * Runs the game model against in-memory settings, a scripted random source, a captured log and a
 * temporary data folder. A test prepares the stored settings or files, calls Start to build the
 * model through the container, and then watches the same settings, log and camera that the model
 * was given. Settings that matter at startup must be stored before Start, because building the
 * model fills in absent defaults. Which level file was chosen is read from the log, so those tests
 * need no files on disk.
 */
#include "game/state/GameModel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogSink.h"
#include "engine/core/Logger.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/io/MemorySettings.h"
#include "engine/random/IRandom.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Application.h"
#include "engine/time/FrameLoop.h"

namespace {

namespace fs = std::filesystem;
using game::GameModel;
using game::WrapperLevelData;
using qv::drux::framework::INotifyPropertyChanged;
using qv::drux::framework::PropertyChangedEventArgs;
using qv::drux::framework::PropertyChangedEventHandler;

// Integer draws come from a script; every call is recorded.
class ScriptedRandom : public engine::IRandom {
  public:
    // The seed is ignored, so seeding cannot disturb the scripted numbers.
    void InitState(int) override {}
    // Records the bounds as passed, then takes the next scripted number, or lo once the script is
    // used up. With the script {29, 50, 41} the fourth call returns its lower bound. Scripted
    // numbers are not checked against the bounds, so a test has to choose ones that fit.
    int Int(int lo, int hi) override {
        calls.emplace_back(lo, hi);
        const int v = script.empty() ? lo : script.front();
        if (!script.empty()) {
            script.erase(script.begin());
        }
        return v;
    }
    // Returns the lower bound, uses nothing from the script and leaves no entry in calls.
    float Float(float lo, float) override { return lo; }

    std::vector<int> script;
    std::vector<std::pair<int, int>> calls;
};

// Builds a full board in which each cell has type 0 and value 1, listed row by row: a 2 by 2 board
// gives (0, 0), (0, 1), (1, 0), (1, 1).
WrapperLevelData Board(int rows, int columns) {
    WrapperLevelData level;
    level.MoveCount = 20;
    level.RowCount = rows;
    level.ColumnCount = columns;
    level.DummyValueList = std::vector<int>{1};
    level.UseableTypes = std::vector<int>{0};
    // The emplace calls make these lists present but empty, which differs from absent. GridDatas
    // must exist before the loop below reaches through it to append cells.
    level.GoalFruits.emplace();
    level.GoalBlockers.emplace();
    level.BlockDatas.emplace();
    level.GridDatas.emplace();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            level.GridDatas->push_back({0, 1, std::vector<int>{r, c}});
        }
    }
    return level;
}

class GameModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders. Removing the folder first clears what an interrupted run with the same
        // name may have left.
        dataDir = fs::temp_directory_path() /
                  ("orchard-gamemodel-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dataDir);
        fs::create_directories(dataDir / "LevelDatas");
        // The sink is attached and logging enabled before a test can call Start, since several
        // tests read their results from the logged lines.
        logger.SetSink(sink);
        logger.SetEnabled(true);
        // The object lives in the loop's scene; the fixture keeps only a pointer to it.
        camera = &loop.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    }

    void TearDown() override { fs::remove_all(dataDir); }

    // Builds the model the way the container does, over the current settings.
    GameModel& Start(const std::string& dataPath) {
        // Each call replaces the application, the builder and the container, so a model reference
        // from an earlier call must not be used after a new one.
        application = std::make_unique<engine::Application>(loop, "test", dataPath);
        builder = std::make_unique<engine::ContainerBuilder>();
        // The settings and the random source are registered under their interfaces, which is how
        // the model comes to receive the test versions. They remain fixture members, so a test can
        // change or inspect them while the model runs.
        builder->RegisterInstance<engine::IStoredSettings>(settings);
        builder->RegisterInstance(logger);
        builder->RegisterInstance<engine::IRandom>(random);
        builder->RegisterInstance(*application);
        builder->RegisterInstance(*camera);
        builder->Register<GameModel>(engine::Lifetime::Singleton).AsSelf();
        container = builder->Build();
        return container->Resolve<GameModel>();
    }
    GameModel& Start() { return Start(dataDir.string()); }

    void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the model reads it. Binary mode writes the bytes unchanged.
        std::ofstream(dataDir / "LevelDatas" / name, std::ios::binary) << text;
    }

    std::vector<std::string> FileNamesLogged() const {
        std::vector<std::string> names;
        for (const std::string& line : sink.Lines()) {
            // Searching backwards from position 0 can match only at the start of the line, and 12
            // is the length of the prefix. "file name = LevelDatas/LevelData_0001" therefore gives
            // "LevelDatas/LevelData_0001".
            if (line.rfind("file name = ", 0) == 0) {
                names.push_back(line.substr(12));
            }
        }
        return names;
    }

    engine::Vector3 CameraAt() const { return camera->gameObject().Position(); }

    fs::path dataDir;
    // Members are destroyed in reverse order, so the container goes before the application,
    // logger, sink, settings and loop declared above it. Keep anything handed to the container
    // ahead of it in this list.
    engine::FrameLoop loop;
    engine::MemorySettings settings;
    engine::MemoryLogSink sink;
    engine::Logger logger;
    ScriptedRandom random;
    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::Application> application;
    std::unique_ptr<engine::ContainerBuilder> builder;
    std::unique_ptr<engine::Container> container;
};

TEST_F(GameModelTest, StartingWritesTheDefaultsOfAbsentSettingsAndKeepsStoredOnes) {
    struct Case {
        const char* name;
        std::map<std::string, int> stored;
        std::map<std::string, int> after;
    };
    // A stored 0, as for CoinCount in the third case, counts as present and is kept. A stored
    // Level of -4 is the exception: it is replaced by 1 in the settings themselves.
    const std::vector<Case> cases = {
        {"first start",
         {},
         {{"Tutorial", -1},
          {"CoinCount", 500},
          {"Sound", 1},
          {"Haptic", 0},
          {"SoundTrac", 1},
          {"Level", 1}}},
        {"later start",
         {{"Tutorial", 502},
          {"CoinCount", 75},
          {"Sound", 0},
          {"Haptic", 1},
          {"SoundTrac", 0},
          {"Level", 9},
          {"MoveCount", 3}},
         {{"Tutorial", 502},
          {"CoinCount", 75},
          {"Sound", 0},
          {"Haptic", 1},
          {"SoundTrac", 0},
          {"Level", 9},
          {"MoveCount", 3}}},
        {"partly stored",
         {{"CoinCount", 0}, {"Haptic", 1}},
         {{"Tutorial", -1},
          {"CoinCount", 0},
          {"Sound", 1},
          {"Haptic", 1},
          {"SoundTrac", 1},
          {"Level", 1}}},
        {"level below 1",
         {{"Level", -4}},
         {{"Tutorial", -1},
          {"CoinCount", 500},
          {"Sound", 1},
          {"Haptic", 0},
          {"SoundTrac", 1},
          {"Level", 1}}},
    };
    for (const Case& c : cases) {
        // Assigning a fresh object drops the keys of the previous case while the fixture's
        // settings object, which Start registers, stays the same.
        settings = engine::MemorySettings();
        for (const auto& [key, value] : c.stored) {
            settings.SetInt(key, value);
        }
        GameModel& model = Start();
        // Comparing the whole map also catches a key that should not have been written.
        EXPECT_EQ(settings.Values(), c.after) << c.name;
        EXPECT_EQ(model.Level(), c.after.at("Level")) << c.name;
        // MoveCount gets no default at startup: it stays out of the settings and reads as 0.
        EXPECT_EQ(model.MoveCount(), c.stored.count("MoveCount") ? c.stored.at("MoveCount") : 0)
            << c.name;
    }
}

TEST_F(GameModelTest, EveryWriteStoresAndNotifiesItsNameAlsoWhenTheValueIsUnchanged) {
    GameModel& model = Start();
    std::vector<std::string> notified;
    model.AddPropertyChanged(PropertyChangedEventHandler::Keyed(
        this, [&](INotifyPropertyChanged* sender, const PropertyChangedEventArgs& e) {
            EXPECT_EQ(sender, &model);
            notified.push_back(e.PropertyName);
        }));
    // One name serves as both the settings key and the property name in the notification, so the
    // loop can run the same checks on each entry.
    struct Property {
        const char* name;
        std::function<void(int)> set;
        std::function<int()> get;
    };
    const std::vector<Property> properties = {
        {"Tutorial", [&](int v) { model.SetTutorial(v); },
         [&] {
             return model.Tutorial();
         }},
        {"MoveCount", [&](int v) { model.SetMoveCount(v); },
         [&] {
             return model.MoveCount();
         }},
        {"Sound", [&](int v) { model.SetSound(v); },
         [&] {
             return model.Sound();
         }},
        {"Haptic", [&](int v) { model.SetHaptic(v); },
         [&] {
             return model.Haptic();
         }},
        {"SoundTrac", [&](int v) { model.SetSoundTrac(v); },
         [&] {
             return model.SoundTrac();
         }},
        {"CoinCount", [&](int v) { model.SetCoinCount(v); },
         [&] {
             return model.CoinCount();
         }},
        {"Level", [&](int v) { model.SetLevel(v); },
         [&] {
             return model.Level();
         }},
    };
    for (const Property& p : properties) {
        notified.clear();
        // A setter that skipped equal values would leave only one notification for the two writes.
        p.set(p.get());  // unchanged
        p.set(42);
        EXPECT_EQ(settings.GetInt(p.name), 42) << p.name;
        // Writes past the model. The getter must then return 17 rather than the 42 it was last
        // given, and no third notification may appear.
        settings.SetInt(p.name, 17);  // reads are not cached
        EXPECT_EQ(p.get(), 17) << p.name;
        EXPECT_EQ(notified, (std::vector<std::string>{p.name, p.name})) << p.name;
    }

    model.SetLevel(0);
    EXPECT_EQ(model.Level(), 1) << "a stored level below 1 reads as 1";
}

TEST_F(GameModelTest, LevelNumbersPickTheirFileAndLevelsAbove50DrawAFileFrom29To50) {
    GameModel& model = Start();
    // Levels 1, 7 and 50 draw nothing; the two loads of 51 and the one of 1000 take 29, 50 and 41
    // in that order.
    random.script = {29, 50, 41};
    for (int level : {1, 7, 50, 51, 51, 1000}) {
        model.GetLevelData(level);
    }
    EXPECT_EQ(FileNamesLogged(),
              (std::vector<std::string>{"LevelDatas/LevelData_0001", "LevelDatas/LevelData_0007",
                                        "LevelDatas/LevelData_0050", "LevelDatas/LevelData_0029",
                                        "LevelDatas/LevelData_0050", "LevelDatas/LevelData_0041"}));
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>>(3, {29, 51})))
        << "one draw per load above 50, upper end excluded";
    EXPECT_EQ(model.LastFileNumber(), 41);

    // Clears the names logged above, so the next comparison sees only those of GetRandomLevelID.
    sink.Clear();
    for (int level : {1, 50, 51, 100, 120, -3}) {
        model.GetRandomLevelID(level);
    }
    // Above 50 the expected numbers wrap round in blocks of 50: 51 gives 1, 100 gives 50 and 120
    // gives 20. A negative level is not wrapped, and its four digits follow the sign.
    EXPECT_EQ(FileNamesLogged(), (std::vector<std::string>{
                                     "LevelDatas/LevelData_0001", "LevelDatas/LevelData_0050",
                                     "LevelDatas/LevelData_0001", "LevelDatas/LevelData_0050",
                                     "LevelDatas/LevelData_0020", "LevelDatas/LevelData_-0003"}));
}

TEST_F(GameModelTest, ReadsALevelFileFromTheDataFolder) {
    GameModel& model = Start(ORCHARD_TEST_DATA_DIR);
    const auto level = model.GetLevelData(1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->MoveCount, 12);
    EXPECT_EQ(level->RowCount, 3);
    EXPECT_EQ(level->GridDatas->size(), 9u);
    EXPECT_EQ(model.LevelFilePath(1),
              (fs::path(ORCHARD_TEST_DATA_DIR) / "LevelDatas/LevelData_0001.json").string());
    // This compares pointers, not contents. The first record is still held here, so a new one
    // cannot reuse its address.
    EXPECT_NE(model.GetLevelData(1), level) << "every load reads a fresh record";
}

TEST_F(GameModelTest, TheCameraCentresOverTheLastRecordAndBadFilesDoNotCrash) {
    GameModel& model = Start();
    model.SetCameraPosition();
    EXPECT_EQ(CameraAt(), engine::Vector3()) << "no record yet: the camera stays";

    model.SaveData("LevelData_0001", Board(10, 9));
    // Three ways for a file to fail: no content at all, JSON cut off in the middle, and valid JSON
    // with a string where a number belongs.
    WriteFile("LevelData_0002.json", "");
    WriteFile("LevelData_0003.json", "{\"RowCount\": 3,");
    WriteFile("LevelData_0004.json", "{\"RowCount\": \"3\"}");

    ASSERT_TRUE(model.GetLevelData(1));
    model.SetCameraPosition();
    model.SetCameraSettings();
    // x is the middle of columns 0 to 8; y is one below 4.5, the middle of rows 0 to 9.
    EXPECT_EQ(CameraAt(), engine::Vector3(4.0f, 3.5f, -8.0f)) << "9 columns, 10 rows";

    // Missing, malformed and wrongly typed files give no record and keep the last one.
    for (int broken : {9, 3, 4}) {
        // Moves the camera away first, so its return to the centre shows that the record of level
        // 1 is still in use. Level 9 has no file.
        camera->gameObject().SetPosition({100.0f, 100.0f, 100.0f});
        EXPECT_FALSE(model.GetLevelData(broken)) << broken;
        model.SetCameraPosition();
        EXPECT_EQ(CameraAt(), engine::Vector3(4.0f, 3.5f, -8.0f)) << broken;
    }

    // An empty file gives no record and clears the last one.
    camera->gameObject().SetPosition({100.0f, 100.0f, 100.0f});
    // This comes last because it clears the record that the loop above relies on. With none left
    // the camera stays where it was put, as it did before the first load.
    EXPECT_FALSE(model.GetLevelData(2));
    model.SetCameraPosition();
    EXPECT_EQ(CameraAt(), engine::Vector3(100.0f, 100.0f, 100.0f));
}

TEST_F(GameModelTest, ARecordSavedAndReadBackIsEqualWithKeysInTheWritersOrder) {
    GameModel& model = Start();
    WrapperLevelData level = Board(2, 2);
    level.NeighbourTypePossibility = 35;
    level.NeighbourValuePossibility = 65;
    // 0.1f has no exact binary form, so the equality below also requires the float to survive
    // being written as text and read back.
    level.DummyTypePossibility = 0.1f;
    level.BasketCount = 3;
    level.BasketSellCount = -1;
    level.SeedID = -12345;
    level.DummyValueList = std::vector<int>{1, 3};
    level.UseableTypes = std::vector<int>{2, 7};
    level.GoalFruits = std::vector<game::GoalFruitData>{{7, 2}};
    level.GoalBlockers = std::vector<game::GoalBlockerData>{{3, 1}};
    // A fifth entry on a board of four cells, with negative values and an address already used: it
    // has to come back as written, neither dropped nor merged.
    level.GridDatas->push_back({-1, -1, std::vector<int>{0, 0}});
    level.BlockDatas = std::vector<game::BlockData>{
        {3, std::vector<game::GridPositions>{{std::vector<int>{1, 0}}, {std::vector<int>{1, 1}}}}};

    model.SaveData("LevelData_0007", level);
    const fs::path path = dataDir / "LevelDatas" / "LevelData_0007.json";
    EXPECT_TRUE(sink.Contains("Save path = " + path.string()));

    const auto read = model.GetLevelData(7);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, level);

    std::ifstream in(path);
    // The ordered variant keeps the keys as they stand in the file; the plain json type would sort
    // them and hide the writer's order.
    const auto json = nlohmann::ordered_json::parse(in);
    const auto keys = [](const nlohmann::ordered_json& object) {
        std::vector<std::string> out;
        for (const auto& item : object.items()) {
            out.push_back(item.key());
        }
        return out;
    };
    EXPECT_EQ(keys(json), (std::vector<std::string>{
                              "MoveCount", "RowCount", "ColumnCount", "NeighbourTypePossibility",
                              "NeighbourValuePossibility", "DummyTypePossibility", "BasketCount",
                              "BasketSellCount", "SeedID", "DummyValueList", "UseableTypes",
                              "GoalFruits", "GoalBlockers", "GridDatas", "BlockDatas"}));
    EXPECT_EQ(keys(json["GridDatas"][0]),
              (std::vector<std::string>{"CellType", "CellValue", "GridAddress"}));
    EXPECT_EQ(keys(json["BlockDatas"][0]),
              (std::vector<std::string>{"BlockerType", "GridPositions"}));
    EXPECT_EQ(keys(json["BlockDatas"][0]["GridPositions"][0]),
              (std::vector<std::string>{"Address"}));
    EXPECT_EQ(keys(json["GoalFruits"][0]), (std::vector<std::string>{"FruitType", "FruitCount"}));
    EXPECT_EQ(keys(json["GoalBlockers"][0]),
              (std::vector<std::string>{"BlockerType", "BlockerCount"}));
}

TEST_F(GameModelTest, TheUnusedHelpersGiveTheirResults) {
    // The unit is chosen before rounding: 999999 is still in thousands, and 999.999 rounds to
    // 1,000.0K rather than 1.0M. 1050 is 1.05 thousands and gives 1.1K, while 1549 gives 1.5K.
    // Negative numbers stay plain, even at -5000.
    const std::vector<std::pair<int, std::string>> formatted = {
        {0, "0"},
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1.0K"},
        {1050, "1.1K"},
        {1549, "1.5K"},
        {999949, "999.9K"},
        {999999, "1,000.0K"},
        {1000000, "1.0M"},
        {2500000, "2.5M"},
        {123456789, "123.5M"},
        {1000000000, "1.0B"},
        {2147483647, "2.1B"},
    };
    for (const auto& [count, text] : formatted) {
        EXPECT_EQ(GameModel::NumberFormtted(count), text) << count;
    }
    // The result is the exponent of the largest power of two not above the value, so 8 and 9 both
    // give 3. Zero and negative values give 0.
    const std::vector<std::pair<int, int>> pows = {{-8, 0}, {0, 0}, {1, 0}, {2, 1},
                                                   {3, 1},  {8, 3}, {9, 3}, {1024, 10}};
    for (const auto& [value, pow] : pows) {
        EXPECT_EQ(GameModel::FindPow(value), pow) << value;
    }
    EXPECT_EQ(GameModel::GetBeAddedCoinCount(3), 10);
}

}  // namespace
