/*
 * Plays the level flow end to end in a BoardWorld, which wires the game's services to recording
 * analytics, publisher, audio and haptics. A test loads a level with Play or LoadAndOpen, taps
 * cells or buttons, lets time run, and then reads the model, the view and the recorders.
 * DataFolder supplies private level files that a test may break, and captured stderr shows what
 * the flow printed about them. Event recorders have to be made before the step under test, because
 * they hear what is published from then on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/di/EntryPoints.h"
#include "engine/io/FileSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/BasketController.h"
#include "game/board/BasketCreator.h"
#include "game/board/BoardController.h"
#include "game/state/GameModel.h"
#include "game/state/LevelController.h"
#include "game/state/LevelManager.h"
#include "game/state/LevelValidator.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterController.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/GoalItem.h"
#include "game/ui/HapticManager.h"
#include "game/ui/HomePanelPresenter.h"
#include "game/ui/HomePanelViewData.h"
#include "game/ui/InputController.h"
#include "game/ui/SettingsMenuPresenter.h"
#include "game/ui/SoundManager.h"
#include "game/ui/TutorialCanvas.h"
#include "game/ui/WinMenuPresenter.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace testsupport {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// RecordingAnalytics. With it a failed comparison of event lists prints names and values instead
// of raw bytes.
void PrintTo(const RecordingAnalytics::Event& e, std::ostream* os) {
    *os << '"' << e.name << '"';
    // Start events carry no value and print as the bare name; a fail with 20 moves left prints the
    // name followed by 20.
    if (e.value) {
        *os << " " << *e.value;
    }
}
}  // namespace testsupport

namespace {

namespace fs = std::filesystem;

using game::MenuNames;
using game::RestartFrom;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;
using Event = testsupport::RecordingAnalytics::Event;

// A data folder of our own under the system's temporary folder, removed afterwards.
class DataFolder {
  public:
    // The name keeps two folders of one process apart, and the process id keeps test processes
    // running side by side from deleting each other's files.
    explicit DataFolder(const std::string& name)
        : root_(fs::temp_directory_path() /
                ("orchard-flow-" + name + "-" + std::to_string(::getpid()))) {
        // A process that was killed may have left a folder under the same id, and its level files
        // would otherwise be read as this test's own.
        fs::remove_all(root_);
        // Neither copy_file nor ofstream creates folders, so the subfolder has to be there before
        // the first level file is written.
        fs::create_directories(root_ / "LevelDatas");
    }
    // The error_code overload reports failure without throwing, since an exception leaving a
    // destructor would end the whole test run. A folder that can't be removed is left behind
    // silently.
    ~DataFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Path() const { return root_.string(); }
    // Builds the path from the game's own LevelFileName, as Ship does for its source, so that a
    // file keeps the same relative place in both data folders.
    fs::path File(int number) const {
        return root_ / (game::GameModel::LevelFileName(number) + ".json");
    }
    // The shipped file of that number, as it is.
    void Ship(int number) const {
        // Without overwrite_existing, copy_file throws when the target is already there, for
        // instance after an earlier Write of the same number.
        fs::copy_file(
            fs::path(ORCHARD_SOURCE_DATA_DIR) / (game::GameModel::LevelFileName(number) + ".json"),
            File(number), fs::copy_options::overwrite_existing);
    }
    void Write(int number, const std::string& text) const {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller loads the level.
        std::ofstream(File(number), std::ios::trunc) << text;
    }
    // The file with a piece of its text replaced: `from` must occur in it.
    void Change(int number, const std::string& from, const std::string& to) const {
        // Reads the whole file into memory before Write truncates it. The first occurrence of
        // `from` is the one replaced, so the piece should be long enough to be unique.
        std::ifstream in(File(number));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        // A failed assertion here leaves this method alone: the file stays unchanged and the
        // calling test runs on, already marked as failed.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        Write(number, text);
    }

  private:
    fs::path root_;
};

// Sets the data folder and leaves the other options at their defaults.
BoardWorld::Options On(const std::string& data) {
    BoardWorld::Options options;
    options.data = data;
    return options;
}

// What the publisher SDK was told, in order, as one line a call.
std::vector<std::string> PublisherLog(const testsupport::RecordingPublisherSdk& sdk) {
    // Starts come first and finishes after them, each group in its own call order. A restart
    // therefore reads "started 00003", "lost 20.000000 00003", and the list says nothing about
    // which of the two calls came first.
    std::vector<std::string> out;
    for (const std::string& level : sdk.started) {
        out.push_back("started " + level);
    }
    for (const auto& f : sdk.finished) {
        // to_string writes a floating-point score with six decimals, which is why the expected
        // lines say "6.000000" and not "6".
        out.push_back(std::string(f.won ? "won " : "lost ") + std::to_string(f.score) + " " +
                      f.level);
    }
    return out;
}

// Splits text at newlines without adding an empty piece after a final one: "a\nb\n" gives "a" and
// "b", and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        // On a last line without a newline `end` is npos; the count is then far too large and
        // substr cuts it to what remains.
        out.push_back(text.substr(from, end - from));
        from = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Looks through the whole record, unlike AskedForHome, which judges the last request alone: the
// game screen must not have been asked for even in passing.
bool OpenedGamePlay(const std::vector<game::OpenMenuEvent>& opened) {
    for (const auto& e : opened) {
        if (e.MenuName() == MenuNames::GamePlayMenu) {
            return true;
        }
    }
    return false;
}

// The home panel was asked for, showing `level`.
bool AskedForHome(const std::vector<game::OpenMenuEvent>& opened, int level) {
    // The empty check has to come first, as back() on an empty vector is undefined.
    if (opened.empty() || opened.back().MenuName() != MenuNames::HomeMenu) {
        return false;
    }
    // The cast gives null when the menu data is of another type or absent, and the answer is then
    // false rather than a crash.
    const auto data = std::dynamic_pointer_cast<game::HomePanelViewData>(opened.back().MenuData());
    return data && data->Level == level;
}

// The services are built and initialised in the composition's order, which is the order in
// which they hear each message.
TEST(LevelFlowTest, TheServicesAreInitialisedInTheCompositionsOrder) {
    BoardWorld w;
    std::vector<std::string> order;
    for (engine::IInitializable* i : w.Container().ResolveAll<engine::IInitializable>()) {
        // The argument is a null pointer that serves to carry a type into the lambda. The
        // dynamic_cast then asks whether the object behind the interface is of that type, whatever
        // its place in the hierarchy.
        const auto is = [i](auto* type) {
            return dynamic_cast<std::remove_pointer_t<decltype(type)>*>(i) != nullptr;
        };
        // A service not named in this chain becomes "?", so a newly registered one fails the
        // comparison below until it is given a place here.
        order.push_back(is(static_cast<game::BoardController*>(nullptr))      ? "BoardController"
                        : is(static_cast<game::LevelController*>(nullptr))    ? "LevelController"
                        : is(static_cast<game::BasketCreator*>(nullptr))      ? "BasketCreator"
                        : is(static_cast<game::BasketController*>(nullptr))   ? "BasketController"
                        : is(static_cast<game::LevelManager*>(nullptr))       ? "LevelManager"
                        : is(static_cast<game::BoosterController*>(nullptr))  ? "BoosterController"
                        : is(static_cast<game::HapticManager*>(nullptr))      ? "HapticManager"
                        : is(static_cast<game::SoundManager*>(nullptr))       ? "SoundManager"
                        : is(static_cast<game::InputController*>(nullptr))    ? "InputController"
                        : is(static_cast<game::GamePlayPresenter*>(nullptr))  ? "GamePlayPresenter"
                        : is(static_cast<game::HomePanelPresenter*>(nullptr)) ? "HomePanelPresenter"
                        : is(static_cast<game::WinMenuPresenter*>(nullptr))   ? "WinMenuPresenter"
                        : is(static_cast<game::SettingsMenuPresenter*>(nullptr))
                            ? "SettingsMenuPresenter"
                            : "?");
    }
    EXPECT_EQ(order, (std::vector<std::string>{
                         "BoardController", "LevelController", "BasketCreator", "BasketController",
                         "LevelManager", "BoosterController", "HapticManager", "SoundManager",
                         "InputController", "GamePlayPresenter", "HomePanelPresenter",
                         "WinMenuPresenter", "SettingsMenuPresenter"}));
}

TEST(LevelFlowTest, ALoadBuildsTheBoardBeforeTheTapRouterAndTheScreenHearIt) {
    BoardWorld w;
    std::vector<std::string> heard;
    // The handler notes what is already built at the moment it is called. Both checks sit inside
    // it because looking after Play would not tell building before the event from building after
    // it. A second event would add two more entries and fail the comparison.
    w.Container().Resolve<engine::ISubscriber<game::LevelLoadEvent>>().Subscribe(
        [&](const game::LevelLoadEvent&) {
            heard.push_back(w.Creator().CellItemModels().empty() ? "no board" : "board");
            heard.push_back(w.GamePlay()->View()->_goalItems.empty() ? "no row" : "row");
        });
    w.Play(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"board", "row"}));
    EXPECT_EQ(w.Model().MoveCount(), 20) << "level 3's budget";
}

// What a load, a win, a fail and a restart from each button tell analytics and the publisher
// SDK, on stored level 3 (its file: 20 moves).
TEST(LevelFlowTest, ReportsOfALoadAWinAFailAndEachRestart) {
    const std::string L = "00003";
    // No goals: the first merge wins.
    const auto winnable = LevelBuilder().Rows({"A1 A1 B1", "C1 B1 C1"}).Moves(7).Build();
    // One move: the merge spends it, and the check finds none left.
    const auto lastMove =
        LevelBuilder().Rows({"A1 A1 B1", "C1 B1 C1"}).GoalFruit(0, 3).Moves(1).Build();
    // `before` brings the world to the starting point, and what it reported is cleared; the two
    // lists hold what `act` alone must report.
    struct Case {
        const char* name;
        std::function<void(BoardWorld&)> before;  // not reported
        std::function<void(BoardWorld&)> act;
        std::vector<Event> analytics;
        std::vector<std::string> publisher;
    };
    const Case cases[] = {
        {"load",
         [](BoardWorld&) {},
         [](BoardWorld& w) { w.Play(3); },
         {{"LevelStart:Level" + L, std::nullopt}, {"UniqueLevelStart:Level" + L, std::nullopt}},
         {"started " + L}},
        {"second load",
         [](BoardWorld& w) {
             // The first load uses up the unique start, and the teardown leaves that memory in
             // place, so the load under test reports just a LevelStart.
             w.Play(3);
             w.Teardown();
         },
         [](BoardWorld& w) { w.Play(3); },
         {{"LevelStart:Level" + L, std::nullopt}},
         {"started " + L}},
        {"win",
         [&](BoardWorld& w) { w.LoadAndOpen(winnable); },
         [](BoardWorld& w) {
             // The tap merges the A1 pair, the sole equal neighbours on this board. It costs one
             // of the 7 moves, hence the 6 in both reports. A failed assertion leaves the lambda,
             // not the test.
             ASSERT_TRUE(w.Tap(1, 0));
             w.RunUntilIdle();
         },
         {{"LevelComplete:Level" + L, 6.0f}},
         {"won 6.000000 " + L}},
        {"fail",
         [&](BoardWorld& w) { w.LoadAndOpen(lastMove); },
         [](BoardWorld& w) {
             // The merge takes the move count from 1 to 0 with the goal still open. Analytics
             // hears of the fail at once, while the publisher hears nothing: its "lost" comes with
             // a restart, as the cases below show.
             ASSERT_TRUE(w.Tap(1, 0));
             w.RunUntilIdle();
         },
         {{"LevelFail:NoMoveCount:Level" + L, 0.0f}},
         {}},
        {"restart from the screen",
         [](BoardWorld& w) {
             w.Play(3);
             w.Run(0.2);
         },
         [](BoardWorld& w) { w.TapObject(w.GamePlay()->View()->_restartButton->gameObject()); },
         {{"LevelFail:GamePlayView:Level" + L, 20.0f},
          {"Click:RestartButton:GamePlayView:Level" + L, 20.0f},
          {"LevelStart:Level" + L, std::nullopt}},
         {"started " + L, "lost 20.000000 " + L}},
        {"restart from the no-merge panel",
         [](BoardWorld& w) {
             w.Play(3);
             w.Run(0.2);
             // Invoking the signal by hand opens the panel without having to build a board that
             // has no merge.
             w.Controller().OnNoMerge.Invoke();  // the board finds no merge
         },
         [](BoardWorld& w) {
             w.TapObject(w.GamePlay()->View()->_noMergeRestartButton->gameObject());
         },
         {{"Click:RestartButton:NoMerge:Level" + L, 20.0f}, {"LevelStart:Level" + L, std::nullopt}},
         {"started " + L, "lost 20.000000 " + L}},
        {"restart from the out-of-moves panel",
         [](BoardWorld& w) {
             w.Play(3);
             w.Run(0.2);
             // The count is set before the signal so that the click and the publisher's "lost"
             // both carry 0, where the untouched level would give 20.
             w.Model().SetMoveCount(0);
             w.Controller().OnNoMoveCount.Invoke();  // the board finds no move left
         },
         [](BoardWorld& w) {
             w.TapObject(w.GamePlay()->View()->_moveCountRestartButton->gameObject());
         },
         {{"Click:RestartButton:NoMoveCount:Level" + L, 0.0f},
          {"LevelStart:Level" + L, std::nullopt}},
         {"started " + L, "lost 0.000000 " + L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case keeps a unique start told in one case from being missing in
        // the next.
        BoardWorld w;
        c.before(w);
        // Clearing between `before` and `act` drops the reports of the preparation; without it
        // "second load" would also list the first load's two starts.
        w.analytics.events.clear();
        w.publisher.started.clear();
        w.publisher.finished.clear();
        c.act(w);
        EXPECT_EQ(w.analytics.events, c.analytics);
        EXPECT_EQ(PublisherLog(w.publisher), c.publisher);
    }
}

// Notes the object's showing and hiding.
class ActiveLog : public engine::Component {
  public:
    // Entries stand in call order, so exactly "hide", "show" proves one closing followed by one
    // opening; a second reopening would lengthen the list.
    std::vector<std::string> log;

  protected:
    void OnEnable() override { log.push_back("show"); }
    void OnDisable() override { log.push_back("hide"); }
};

// Joins the texts of the goal items with single spaces, in row order: goals of 1 and 6 read "1 6".
std::string Row(game::GamePlayView& view) {
    std::string out;
    for (const auto& item : view._goalItems) {
        out += (out.empty() ? "" : " ") + item->_text->GetText();
    }
    return out;
}

// A restart from each of the three buttons closes the game screen and opens it again once, on
// level 6 (a fruit goal of 1 and a goal of 6 one-hit boxes; boosters unlocked).
TEST(LevelFlowTest, ARestartFromEachButtonReopensTheScreenOnceOnAFreshLevel) {
    struct Case {
        RestartFrom from;
        std::function<void(BoardWorld&)> open;
        // A pointer to member names the button without needing a view, which lets the table be
        // written before the world of each case exists.
        engine::ui::Button* game::GamePlayView::*button;
    };
    const Case cases[] = {
        {RestartFrom::GamePlayView, [](BoardWorld&) {}, &game::GamePlayView::_restartButton},
        {RestartFrom::NoMerge, [](BoardWorld& w) { w.Controller().OnNoMerge.Invoke(); },
         &game::GamePlayView::_noMergeRestartButton},
        {RestartFrom::NoMoveCount,
         [](BoardWorld& w) {
             w.Model().SetMoveCount(0);
             w.Controller().OnNoMoveCount.Invoke();
         },
         &game::GamePlayView::_moveCountRestartButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.from)));
        BoardWorld w;
        // Coins to pay for the hammer, which is tapped once before the restart and once after it;
        // 300 must be left at the end.
        w.Model().SetCoinCount(500);
        w.Play(6);
        w.Run(0.2);
        game::GamePlayView& view = *w.GamePlay()->View();
        // Lowers the box goal from 6 to 4. The "1 6" expected after the restart can then come only
        // from a rebuilt row, not from one left untouched.
        w.Publish(game::GoalBlockerChangedEvent(game::GoalBlockerData{5, 2}));
        ASSERT_EQ(Row(view), "1 4");
        w.TapObject(view._hammerButton->gameObject());  // bought: the popup grows, hammer armed
        w.Run(0.6);
        ASSERT_TRUE(w.TapRouter().ArmedModes().hammer);
        // The popup has to be visibly open here, or its zero scale after the restart would prove
        // nothing.
        ASSERT_NE(view._boosterPopup->Popup->LocalScale(), engine::Vector3::Zero());
        c.open(w);
        // Added after the panel is open, so that the log covers the restart and not the steps
        // leading to it.
        ActiveLog& shown = view.gameObject().AddComponent<ActiveLog>();
        shown.log.clear();  // enabled as it was added
        const auto restarts = w.Record<game::RestartButtonClickEvent>();

        w.TapObject((view.*c.button)->gameObject());

        ASSERT_EQ(restarts->size(), 1u);
        EXPECT_EQ(restarts->front().From, c.from);
        EXPECT_EQ(shown.log, (std::vector<std::string>{"hide", "show"}));
        // `view` is a reference taken before the restart, and the checks below go on using it. If
        // the screen had been replaced they would read a stale object, so the test stops here.
        ASSERT_EQ(w.GamePlay()->View(), &view) << "the same view, shown again";
        EXPECT_EQ(view._boosterPopup->Popup->LocalScale(), engine::Vector3::Zero());
        // All five are checked in each case, whichever panel was open, since the reopened screen
        // must carry nothing over.
        for (engine::GameObject* panel :
             {view._outOfMovesObj, view._noPossibleMoveObj, view._buyMoveCountObj,
              view._moveCountRestartObj, view._noMergeRestartObj}) {
            EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
        }
        // These flags are checked apart from the objects: a panel can be hidden while the view
        // still believes it is open.
        EXPECT_FALSE(view._isMovePanel || view._isMergePanel);
        EXPECT_EQ(Row(view), "1 6") << "the goal row is built anew";
        const auto modes = w.TapRouter().ArmedModes();
        EXPECT_FALSE(modes.sort || modes.hammer || modes.swapFruit);
        // Level 6's full budget is back, even in the case that had set the count to 0.
        EXPECT_EQ(w.Model().MoveCount(), 31);

        // Recording starts after the restart, so the earlier hammer tap is not counted. Callbacks
        // attached again on reopening would turn this one tap into two clicks.
        const auto hammers = w.Record<game::HammerButtonClickEvent>();
        w.TapObject(view._hammerButton->gameObject());
        EXPECT_EQ(hammers->size(), 1u) << "the screen's callbacks are attached once";
        EXPECT_EQ(w.Model().CoinCount(), 300);
    }
}

TEST(LevelFlowTest, TheRestartButtonIsHiddenOnLevelOneAndShownOnLevelTwo) {
    for (const int level : {1, 2, 1}) {
        BoardWorld w;
        w.Play(level);
        EXPECT_EQ(w.GamePlay()->View()->_restartButton->gameObject().ActiveSelf(), level != 1)
            << "level " << level;
        // The restart goes through the no-merge panel because the screen's own button is hidden on
        // level one. The second check then shows that reopening applies the same rule as the first
        // opening.
        w.Controller().OnNoMerge.Invoke();
        w.TapObject(w.GamePlay()->View()->_noMergeRestartButton->gameObject());
        EXPECT_EQ(w.GamePlay()->View()->_restartButton->gameObject().ActiveSelf(), level != 1)
            << "level " << level << " restarted";
    }
}

// The sound pack and both players are part of the game: a merge plays its clip on the audio
// output and, with the haptic switch on, its vibration.
TEST(LevelFlowTest, FeedbackReachesTheAudioOutputAndTheHaptics) {
    BoardWorld w;
    w.Model().SetHaptic(1);
    w.LoadAndOpen(LevelBuilder().Rows({"A1 A1 B1", "C1 B1 B1"}).GoalFruit(0, 3).Build());
    // Merges the A1 pair. The lists below are compared whole, so a clip or vibration played twice
    // would fail as well.
    ASSERT_TRUE(w.Tap(1, 0));
    ASSERT_TRUE(w.RunUntilIdle());
    EXPECT_EQ(w.audio.played, (std::vector<testsupport::RecordingAudio::Played>{{"Merge", 1.0f}}));
    EXPECT_EQ(w.haptics.Played(),
              std::vector<int>{static_cast<int>(game::HapticPreset::SoftImpact)});
}

// A teardown ends the level's routines before it tears the board down, and switches the
// tutorial canvas off.
TEST(LevelFlowTest, ATeardownEndsTheLevelsRoutinesAndHidesTheTutorialCanvas) {
    BoardWorld w;
    w.LoadAndOpen(LevelBuilder().Rows({"A1 A1 B1", "C1 B1 C1"}).GoalFruit(0, 3).Build());
    ASSERT_TRUE(w.Tap(1, 0));
    // Stops partway through the merge, while its routines are still in the scope.
    w.Run(0.1);
    // Taken before the teardown so that the same scope can be asked afterwards whether it was
    // emptied.
    const auto scope = w.Scope();
    ASSERT_GT(scope->Size(), 0u) << "the merge is under way";
    w.ScreenParts().tutorialCanvas->gameObject().SetActive(true);
    const int moves = w.Model().MoveCount();
    w.Teardown();
    EXPECT_EQ(scope->Size(), 0u);
    EXPECT_FALSE(w.Loaded());
    EXPECT_FALSE(w.ScreenParts().tutorialCanvas->gameObject().ActiveSelf());
    // Gives a routine that outlived the teardown two seconds in which to change the move count or
    // fail in the scheduler.
    w.Run(2.0);
    EXPECT_EQ(w.Model().MoveCount(), moves);
    EXPECT_EQ(w.Loop().scheduler().FailureCount(), 0);
}

TEST(LevelFlowTest, TheUniqueStartGoesOutOnceAcrossTwoOpensOfOneSettingsStore) {
    DataFolder home("home");
    const auto starts = [&](bool restart) {
        // A new store is opened on the same folder in each call, so the second call knows just
        // what the first one left on disk. It is declared before the world, which holds a pointer
        // to it and is destroyed first.
        engine::FileSettings store(home.Path());
        BoardWorld::Options options;
        options.store = &store;
        BoardWorld w(options);
        w.Play(3);
        if (restart) {
            w.Run(0.2);
            w.TapObject(w.GamePlay()->View()->_restartButton->gameObject());
        }
        std::vector<std::string> names;
        for (const std::string& n : w.analytics.Names()) {
            // Keeps "LevelStart:" and "UniqueLevelStart:" and drops the restart's other reports;
            // "Click:RestartButton:" does not match, having no colon right after "start".
            if (n.find("Start:") != std::string::npos) {
                names.push_back(n);
            }
        }
        return names;
    };
    // This call has to come first: it leaves the store that the next one reads. The restart inside
    // it already shows that the unique start isn't repeated within one session.
    EXPECT_EQ(starts(true),
              (std::vector<std::string>{"LevelStart:Level00003", "UniqueLevelStart:Level00003",
                                        "LevelStart:Level00003"}));
    EXPECT_EQ(starts(false), std::vector<std::string>{"LevelStart:Level00003"})
        << "the store remembers it";
}

// 0.1 s of unscaled time after a load the level flow sets a tutorial level's first step.
TEST(LevelFlowTest, TheFirstTutorialStepIsSetATenthOfASecondAfterALoad) {
    const int kLeftAlone = 105;  // a waiting step stays stored on other levels
    struct Case {
        int level;
        int step;
    };
    // A tutorial level's first step is the level times 100 plus 1, so level 12 gives 1201. The
    // other levels must leave the stored 105 as it was.
    const Case cases[] = {{1, 101},        {2, 201},        {4, 401},        {5, 501},
                          {8, 801},        {12, 1201},      {15, 1501},      {3, kLeftAlone},
                          {6, kLeftAlone}, {7, kLeftAlone}, {16, kLeftAlone}};
    // At time scale 0 scaled time stands still, so a delay counted in it would never run out; the
    // step must come at both scales.
    for (const double scale : {1.0, 0.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("level " + std::to_string(c.level) + ", time scale " +
                         std::to_string(scale));
            BoardWorld w;
            w.Model().SetTutorial(kLeftAlone);
            w.Loop().clock().SetTimeScale(scale);
            const double t0 = w.Loop().clock().UnscaledTime();
            w.Play(c.level);
            ASSERT_TRUE(w.Loaded());
            // Millisecond ticks stop between 0.099 and 0.100 s, just short of the delay. The two
            // further ticks below carry the clock past it.
            while (w.Loop().clock().UnscaledTime() - t0 < 0.099) {
                w.Tick(0.001);
            }
            EXPECT_EQ(w.Model().Tutorial(), kLeftAlone) << "not yet";
            w.Run(0.002, 0.001);
            EXPECT_EQ(w.Model().Tutorial(), c.step);
        }
    }
}

TEST(LevelFlowTest, ARestartWithinTheTenthGetsItsOwnStepAndNoStaleOne) {
    BoardWorld w;
    w.Play(2);
    // Both waits are measured from the first load. Its call would be due at 0.100 s; the restart
    // at about 0.050 s makes its own due at about 0.150 s.
    const double t0 = w.Loop().clock().UnscaledTime();
    w.Run(0.05, 0.001);
    w.Controller().SetIsLevelRunning(true);  // a restart after a loss keeps the board running
    w.TapObject(w.GamePlay()->View()->_restartButton->gameObject());
    ASSERT_TRUE(w.Loaded());
    // At 0.12 s the first call's time is past and the second's has not come, so a step stored now
    // could come only from the load that was restarted.
    while (w.Loop().clock().UnscaledTime() - t0 < 0.12) {
        w.Tick(0.001);
    }
    EXPECT_EQ(w.Model().Tutorial(), -1) << "the first load's call went with its level";
    while (w.Loop().clock().UnscaledTime() - t0 < 0.152) {
        w.Tick(0.001);
    }
    EXPECT_EQ(w.Model().Tutorial(), 201) << "the restart's own call";
}

TEST(LevelFlowTest, ABrokenLevelFilePrintsEachBrokenRuleAndAsksForTheHomePanel) {
    DataFolder data("broken");
    data.Ship(3);
    // Each edit breaks one rule, as 100 is the most either basket count may be. Two faults show
    // that the flow prints the whole list and not just the first message.
    data.Change(3, "\"BasketCount\": 4", "\"BasketCount\": 101");
    data.Change(3, "\"BasketSellCount\": 0", "\"BasketSellCount\": 500");
    // The expected lines come from the validator itself, so this test checks that they are passed
    // on unchanged, whatever their wording.
    const std::vector<std::string> rules = game::LevelValidator::ValidateFile(data.File(3));
    ASSERT_EQ(rules.size(), 2u);

    BoardWorld w(On(data.Path()));
    const auto opened = w.Record<game::OpenMenuEvent>();
    const auto loads = w.Record<game::LevelLoadEvent>();
    // The capture encloses the load alone, since the output must equal the rules line for line.
    testing::internal::CaptureStderr();
    w.Play(3);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), rules);
    EXPECT_TRUE(AskedForHome(*opened, 3));
    EXPECT_FALSE(OpenedGamePlay(*opened));
    EXPECT_TRUE(loads->empty());
    EXPECT_FALSE(w.Loaded());
    EXPECT_TRUE(w.Creator().CellItemModels().empty()) << "no board";
    EXPECT_TRUE(w.publisher.started.empty());
}

TEST(LevelFlowTest, ARestartChecksTheFileAgain) {
    DataFolder data("restart");
    data.Ship(3);
    BoardWorld w(On(data.Path()));
    w.Play(3);
    w.Run(0.2);
    ASSERT_TRUE(w.Loaded());
    // Broken while the level is being played: a restart that reused the data already read would
    // load normally and miss it.
    data.Change(3, "\"BasketCount\": 4", "\"BasketCount\": 101");
    const auto opened = w.Record<game::OpenMenuEvent>();
    const auto loads = w.Record<game::LevelLoadEvent>();
    testing::internal::CaptureStderr();
    w.TapObject(w.GamePlay()->View()->_restartButton->gameObject());
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()),
              game::LevelValidator::ValidateFile(data.File(3)));
    EXPECT_TRUE(AskedForHome(*opened, 3));
    EXPECT_TRUE(loads->empty());
    EXPECT_FALSE(w.Loaded()) << "the old level is torn down all the same";
    EXPECT_FALSE(w.GamePlay()->IsAlreadyOpened()) << "the home panel closed the game screen";
}

// Above level 50 a file of 29 to 50 is drawn; when it is broken the others are tried in
// ascending order from it, wrapping around, each once, without a new draw.
TEST(LevelFlowTest, AboveFiftyABrokenDrawTriesTheOtherFilesInOrder) {
    DataFolder data("random");
    for (int n = 29; n <= 50; ++n) {
        data.Ship(n);
    }
    // Puts two digits after "00", which suits the numbers 29 to 50 used here.
    const auto name = [](int n) {
        return "LevelData_00" + std::to_string(n) + ".json";
    };
    // The broken files lie across the wrap: from 48 the search goes to 49, 50 and then 29, and the
    // first good file it meets is 30.
    for (const int n : {48, 49, 50, 29}) {
        data.Write(n, "not a level");
    }
    {
        BoardWorld w(On(data.Path()));
        // Fixes the draw, so that the starting file is known.
        w.RandomGenerator().Script({48});
        const auto loads = w.Record<game::LevelLoadEvent>();
        testing::internal::CaptureStderr();
        w.Play(51);
        const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // rfind with position 0 looks at the start of the line alone, which makes this a
            // prefix test: line i must begin with the name of the i-th file tried.
            EXPECT_EQ(lines[i].rfind(name(std::vector<int>{48, 49, 50, 29}[i]), 0), 0u) << lines[i];
        }
        ASSERT_EQ(loads->size(), 1u);
        EXPECT_EQ(w.Model().LastFileNumber(), 30);
        int draws = 0;
        for (const auto& d : w.RandomGenerator().draws) {
            // Counts the integer draws over the file range, whose upper bound 51 is exclusive.
            // Draws made for other purposes during the load are passed over.
            draws += d.isInt && d.lo == 29 && d.hi == 51 ? 1 : 0;
        }
        EXPECT_EQ(draws, 1) << "no new draw";
    }
    // With no good file left the search must end after one round instead of going on for ever.
    for (int n = 29; n <= 50; ++n) {
        data.Write(n, "not a level");
    }
    BoardWorld w(On(data.Path()));
    w.RandomGenerator().Script({33});
    const auto opened = w.Record<game::OpenMenuEvent>();
    const auto loads = w.Record<game::LevelLoadEvent>();
    testing::internal::CaptureStderr();
    w.Play(60);
    const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 22u) << "each file once";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = 29 + (33 - 29 + static_cast<int>(i)) % 22;
        EXPECT_EQ(lines[i].rfind(name(n), 0), 0u) << lines[i];
    }
    EXPECT_TRUE(loads->empty());
    // The home panel gets the player's level 60, not the number of a file that was tried.
    EXPECT_TRUE(AskedForHome(*opened, 60));
}

TEST(LevelFlowTest, AStoredLevelBelowOneReadsAsOne) {
    BoardWorld w;
    w.Settings().SetInt("Level", -4);
    // Publishes the event directly, so that the load meets the stored -4 rather than a level
    // handed to Play.
    w.Publish(game::CreateGamePlaySceneEvent{});
    EXPECT_EQ(w.Model().LastFileNumber(), 1);
    EXPECT_TRUE(w.Loaded());
    EXPECT_EQ(w.publisher.started, std::vector<std::string>{"00001"});
}

TEST(LevelFlowTest, ADataPathThatIsNoLocalFileFailsAtOnceAsUnreadable) {
    // The .invalid domain is reserved and does not resolve. The checks follow Play without running
    // the world further, so the failure has to be complete when Play returns.
    BoardWorld w(On("https://example.invalid/data"));
    const auto opened = w.Record<game::OpenMenuEvent>();
    testing::internal::CaptureStderr();
    w.Play(3);
    const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("only local files can be read"), std::string::npos) << lines[0];
    EXPECT_TRUE(AskedForHome(*opened, 3));
    EXPECT_FALSE(w.Loaded());
}

}  // namespace
