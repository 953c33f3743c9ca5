#include "game/ui/GamePlayView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/GameModel.h"
#include "game/ui/BoosterButton.h"
#include "game/ui/BoosterPopup.h"
#include "game/ui/GamePlayPresenter.h"
#include "game/ui/SettingsMenuViewData.h"
#include "game/ui/WinMenuPresenter.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/LevelBuilder.h"

namespace game {
// Readable failures for the recorded feedback.
void PrintTo(PlaySound sound, std::ostream* os) {
    *os << "sound " << static_cast<int>(sound);
}
void PrintTo(HapticPreset haptic, std::ostream* os) {
    *os << "haptic " << static_cast<int>(haptic);
}
}  // namespace game

namespace testsupport {
void PrintTo(const RecordingAnalytics::Event& e, std::ostream* os) {
    *os << '"' << e.name << '"';
    if (e.value) {
        *os << " " << *e.value;
    }
}
}  // namespace testsupport

namespace {

using engine::Vector3;
using game::BoosterType;
using game::FeelingEvent;
using game::GamePlayView;
using game::HapticPreset;
using game::PlaySound;
using game::RestartFrom;
using testsupport::BoardWorld;
using testsupport::LevelBuilder;
using Event = testsupport::RecordingAnalytics::Event;

// A piece of feedback as (sound, haptic).
using Feeling = std::pair<PlaySound, HapticPreset>;
const Feeling kBoosterTaken{PlaySound::BoosterClick, HapticPreset::Success};
const Feeling kCannotAfford{PlaySound::CantMerge, HapticPreset::MediumImpact};
const Feeling kFail{PlaySound::Fail, HapticPreset::Failure};
const Feeling kSortStarts{PlaySound::Sort, HapticPreset::MediumImpact};

// The game screen over a board, opened and loaded as the level flow does it, on stored level
// 12 (every booster unlocked). Taps are screen positions through the engine's input and the
// UI's raycast, as a player's are.
class GamePlayViewTest : public ::testing::Test {
  protected:
    void Start(std::shared_ptr<game::WrapperLevelData> lvl = nullptr) {
        level = lvl ? std::move(lvl) : DefaultLevel();
        w.LoadAndOpen(level);
        // The level flow sets a tutorial level's first step 0.1 s after the load; the clicks
        // here play outside the tutorial unless a test sets a step. Its reports of the start
        // are its own.
        w.Run(0.02);
        w.Model().SetTutorial(-1);
        w.analytics.events.clear();
    }
    static std::shared_ptr<game::WrapperLevelData> DefaultLevel() {
        return LevelBuilder().Rows({"A1 B1 C1", "B1 C1 A1"}).GoalFruit(0, 3).Build();
    }
    GamePlayView& View() { return *presenter.View(); }

    // A tap in the middle of the object, in the next tick.
    void Tap(const engine::GameObject& obj) {
        const Vector3 at = obj.Position();
        input.ScheduleTap(w.Loop().clock().UnscaledTime(), {at.x, at.y});
        w.Tick();
    }
    void Tap(const engine::ui::Button* button) { Tap(button->gameObject()); }
    void Tap(const game::BoosterButton* booster) { Tap(booster->Button); }

    // Whether each fail panel shows, with its restart button, and its guard agrees.
    std::string Panels() {
        GamePlayView& v = View();
        const bool moves = v._outOfMovesObj->ActiveSelf();
        const bool merge = v._noPossibleMoveObj->ActiveSelf();
        EXPECT_EQ(moves, v._isMovePanel);
        EXPECT_EQ(merge, v._isMergePanel);
        EXPECT_EQ(moves, v._moveCountRestartObj->ActiveSelf());
        EXPECT_EQ(merge, v._noMergeRestartObj->ActiveSelf());
        if (!moves) {
            EXPECT_FALSE(v._buyMoveCountObj->ActiveSelf());
        }
        return moves && merge ? "both" : moves ? "moves" : merge ? "merge" : "none";
    }
    std::vector<Feeling> Feelings() const {
        std::vector<Feeling> out;
        for (const FeelingEvent& f : w.feelings) {
            out.emplace_back(f.SoundType, f.HapticType);
        }
        return out;
    }
    void ClearRecords() {
        w.feelings.clear();
        w.analytics.events.clear();
        hammers->clear();
        swaps->clear();
        sorts->clear();
        buys->clear();
        restarts->clear();
    }
    // The stored level 12 in five digits, as every design event of the screen ends.
    static std::string Suffix() { return "Level00012"; }

    BoardWorld w;
    engine::InputSystem& input = w.Input();
    game::GamePlayPresenter& presenter = *w.GamePlay();
    std::shared_ptr<game::WrapperLevelData> level;
    std::shared_ptr<std::vector<game::HammerButtonClickEvent>> hammers =
        w.Record<game::HammerButtonClickEvent>();
    std::shared_ptr<std::vector<game::SwapFruitButtonClickEvent>> swaps =
        w.Record<game::SwapFruitButtonClickEvent>();
    std::shared_ptr<std::vector<game::SortButtonClickEvent>> sorts =
        w.Record<game::SortButtonClickEvent>();
    std::shared_ptr<std::vector<game::BuyMoveCountButtonClickEvent>> buys =
        w.Record<game::BuyMoveCountButtonClickEvent>();
    std::shared_ptr<std::vector<game::RestartButtonClickEvent>> restarts =
        w.Record<game::RestartButtonClickEvent>();
};

TEST_F(GamePlayViewTest, BoosterClicksByCoinsAndTutorialStep) {
    w.Model().SetLevel(12);
    Start();
    struct Booster {
        const char* name;
        game::BoosterButton* button;
        int price;
        int freeStep;
        BoosterType popup;
        std::function<std::size_t()> messages;
    };
    const Booster boosters[] = {
        {"Hammer", View()._hammerButton, 100, 502, BoosterType::Hammer,
         [this] {
             return hammers->size();
         }},
        {"SwapFruit", View()._swapFruitButton, 150, 802, BoosterType::SwapFruit,
         [this] {
             return swaps->size();
         }},
        {"Sort", View()._sortButton, 250, 1202, BoosterType::Sort,
         [this] {
             return sorts->size();
         }},
    };
    game::BoosterPopup& popup = *View()._boosterPopup;
    for (const Booster& b : boosters) {
        for (const int coins : {99, 100, 149, 150, 249, 250}) {
            for (const int step : {-1, 502, 802, 1202, 105}) {
                SCOPED_TRACE(std::string(b.name) + ", " + std::to_string(coins) + " coins, step " +
                             std::to_string(step));
                w.Model().SetCoinCount(coins);
                w.Model().SetTutorial(step);
                View().ResetView();
                ClearRecords();

                Tap(b.button);

                const bool bought = step == -1 && coins >= b.price;
                const bool free = step == b.freeStep;
                const bool taken = bought || free;
                const bool short_ = step == -1 && !bought;
                EXPECT_EQ(w.Model().CoinCount(), bought ? coins - b.price : coins);
                EXPECT_EQ(w.Model().Tutorial(), free ? step + 1 : step);
                EXPECT_EQ(b.messages(), taken ? 1u : 0u);
                EXPECT_EQ(hammers->size() + swaps->size() + sorts->size(), taken ? 1u : 0u)
                    << "no other booster's message";
                std::vector<Feeling> feelings;
                if (taken) {
                    feelings.push_back(kBoosterTaken);
                    if (b.popup == BoosterType::Sort) {
                        feelings.push_back(kSortStarts);  // the board's sort starts at the click
                    }
                } else if (short_) {
                    feelings.push_back(kCannotAfford);
                }
                EXPECT_EQ(Feelings(), feelings);
                std::vector<Event> events;
                if (taken) {
                    events.push_back(
                        {std::string("Click:Boosters:") + b.name + ":" + Suffix(), std::nullopt});
                }
                EXPECT_EQ(w.analytics.events, events);
                EXPECT_EQ(static_cast<bool>(popup._tween), taken) << "the popup grows";
                if (taken) {
                    EXPECT_EQ(popup._boosterIconeImage->GetSprite(),
                              popup._boosterIconeSprites[static_cast<std::size_t>(b.popup)]);
                }
                EXPECT_EQ(View()._coinText->GetText(), std::to_string(w.Model().CoinCount()));
            }
        }
    }
}

TEST_F(GamePlayViewTest, ABoosterClickRunsItsStepsInOrderAndChargesEveryClick) {
    w.Model().SetLevel(12);
    Start();
    game::BoosterPopup& popup = *View()._boosterPopup;
    std::vector<std::string> log;
    auto at = [this](const std::string& what) {
        return what + "@" + std::to_string(w.analytics.events.size());
    };
    const auto modelLog = qv::drux::framework::PropertyChangedEventHandler::Keyed(
        &log, [&log, &at](qv::drux::framework::INotifyPropertyChanged*,
                          const qv::drux::framework::PropertyChangedEventArgs& args) {
            log.push_back(at(args.PropertyName));
        });
    w.Model().AddPropertyChanged(modelLog);
    w.Container().Resolve<engine::ISubscriber<FeelingEvent>>().Subscribe(
        [&log, &at](const FeelingEvent&) { log.push_back(at("feeling")); });
    w.Container().Resolve<engine::ISubscriber<game::HammerButtonClickEvent>>().Subscribe(
        [&log, &at, &popup](const game::HammerButtonClickEvent&) {
            log.push_back(at(popup._tween ? "hammer after the popup" : "hammer"));
        });

    // At the hammer's waiting step the step moves on first: the tutorial's next step starts
    // before the design event, the popup and the message.
    w.Model().SetTutorial(502);
    log.clear();
    Tap(View()._hammerButton);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Tutorial@0", "feeling@1", "hammer after the popup@1"}));

    // Bought: the event, then the charge (its notification refreshes the prices), then the
    // popup, the feedback and the message. Each click charges again, armed or not.
    w.Model().SetTutorial(-1);
    w.Model().SetCoinCount(500);
    log.clear();
    Tap(View()._hammerButton);
    Tap(View()._hammerButton);
    EXPECT_EQ(log,
              (std::vector<std::string>{"CoinCount@2", "feeling@2", "hammer after the popup@2",
                                        "CoinCount@3", "feeling@3", "hammer after the popup@3"}));
    EXPECT_EQ(w.Model().CoinCount(), 300);
    w.Model().RemovePropertyChanged(modelLog);
}

TEST_F(GamePlayViewTest, CannotAffordShakesTheCameraBackToTheLevelsPlace) {
    w.Model().SetLevel(12);
    Start();
    // The model places the camera from the last record it read, here level 1's.
    ASSERT_TRUE(w.Model().LoadLevelFile(1));
    engine::GameObject& camera = w.Parts().camera->gameObject();
    const Vector3 before = camera.Position();
    w.Model().SetCameraPosition();
    const Vector3 levelPlace = camera.Position();
    ASSERT_FALSE(levelPlace == before);
    camera.SetPosition(before);

    w.Model().SetCoinCount(0);
    ClearRecords();
    const double t0 = w.Loop().clock().Time();
    Tap(View()._sortButton);
    EXPECT_EQ(Feelings(), std::vector<Feeling>{kCannotAfford});
    float furthest = 0.0f;
    while (w.Loop().clock().Time() - t0 < 0.095) {
        w.Tick(0.001);
        furthest = std::max(furthest, (camera.Position() - before).Magnitude());
    }
    EXPECT_GT(furthest, 0.01f) << "it shakes";
    EXPECT_LT(furthest, 0.3f) << "by a fifth of a unit";
    w.Run(0.05, 0.001);
    EXPECT_EQ(camera.Position(), levelPlace) << "the model puts it back where the level has it";
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_TRUE(sorts->empty());
}

TEST_F(GamePlayViewTest, TheFailPanelsOpenOnceWithOneFeedbackAndOneEvent) {
    w.Model().SetLevel(12);
    Start();
    enum Step { NoMoves, NoMerge, CloseFail, Reset };
    struct Case {
        std::vector<Step> steps;
        std::string shown;
        std::vector<std::string> fails;  // the LevelFail events, in order
    };
    const std::string moves = "LevelFail:NoMoveCount:" + Suffix();
    const std::string merge = "LevelFail:NoMerge:" + Suffix();
    const Case cases[] = {
        {{NoMoves}, "moves", {moves}},
        {{NoMerge}, "merge", {merge}},
        {{NoMoves, NoMoves}, "moves", {moves}},
        {{NoMoves, NoMerge}, "moves", {moves}},
        {{NoMerge, NoMoves, NoMerge}, "merge", {merge}},
        {{NoMerge, CloseFail}, "none", {merge}},
        {{NoMerge, CloseFail, NoMoves}, "moves", {merge, moves}},
        {{NoMerge, CloseFail, NoMerge}, "merge", {merge, merge}},
        {{NoMoves, CloseFail}, "moves", {moves}},
        {{NoMoves, CloseFail, NoMerge}, "moves", {moves}},
        {{NoMoves, Reset, NoMerge}, "merge", {moves, merge}},
        {{NoMerge, Reset, Reset, NoMoves}, "moves", {merge, moves}},
        {{CloseFail, Reset}, "none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        presenter.CloseFailPanels();
        ClearRecords();
        w.Model().SetMoveCount(3);
        for (const Step s : c.steps) {
            switch (s) {
                case NoMoves:
                    w.Publish(game::NoMoveCountEvent{});
                    break;
                case NoMerge:
                    w.Publish(game::NoMergeEvent{});
                    break;
                case CloseFail:
                    w.Publish(game::CloseFailRestartEvent{});
                    break;
                case Reset:
                    presenter.CloseFailPanels();
                    break;
            }
        }
        EXPECT_EQ(Panels(), c.shown);
        std::vector<Event> events;
        for (const std::string& name : c.fails) {
            events.push_back({name, 3.0f});  // the moves left as the value
        }
        EXPECT_EQ(w.analytics.events, events);
        EXPECT_EQ(Feelings(), std::vector<Feeling>(c.fails.size(), kFail));
    }
}

TEST_F(GamePlayViewTest, TheOfferOfMovesShowsOnlyWhenTheCoinsCoverIt) {
    w.Model().SetLevel(12);
    Start();
    for (const int coins : {0, 80, 99, 100, 101, 500}) {
        presenter.CloseFailPanels();
        View()._buyMoveCountText->SetText("");
        w.Model().SetCoinCount(coins);
        w.Publish(game::NoMoveCountEvent{});
        EXPECT_EQ(View()._buyMoveCountObj->ActiveSelf(), coins >= 100) << coins;
        EXPECT_EQ(View()._buyMoveCountText->GetText(), "100") << "the price reads all the same";
    }
}

// The coins are tested at the click: a player who spent them after the offer was shown gets
// the cannot-afford feedback, pays nothing, sends nothing, and the panel stays.
TEST_F(GamePlayViewTest, BuyingMovesChecksTheCoinsAtTheClick) {
    w.Model().SetLevel(12);
    Start();
    struct Case {
        int coinsAtOpen, coinsAtClick;
    };
    for (const Case c : {Case{100, 100}, Case{250, 250}, Case{500, 100}, Case{150, 99},
                         Case{100, 0}, Case{100, -5}}) {
        SCOPED_TRACE(std::to_string(c.coinsAtOpen) + " then " + std::to_string(c.coinsAtClick));
        presenter.CloseFailPanels();
        w.Model().SetMoveCount(0);
        w.Model().SetCoinCount(c.coinsAtOpen);
        w.Publish(game::NoMoveCountEvent{});
        ASSERT_TRUE(View()._buyMoveCountObj->ActiveSelf());
        w.Model().SetCoinCount(c.coinsAtClick);
        ClearRecords();

        Tap(View()._buyMoveCountButton);

        const bool bought = c.coinsAtClick >= 100;
        EXPECT_EQ(w.Model().CoinCount(), bought ? c.coinsAtClick - 100 : c.coinsAtClick);
        EXPECT_EQ(buys->size(), bought ? 1u : 0u);
        EXPECT_EQ(w.Model().MoveCount(), bought ? 5 : 0) << "the board sells 5 moves";
        EXPECT_EQ(Feelings(), std::vector<Feeling>{bought ? kBoosterTaken : kCannotAfford});
        const std::vector<Event> events =
            bought ? std::vector<Event>{{"Click:Boosters:AddMoves:" + Suffix(), std::nullopt}}
                   : std::vector<Event>{};
        EXPECT_EQ(w.analytics.events, events);
        EXPECT_EQ(Panels(), bought ? "none" : "moves");
        if (!bought) {
            EXPECT_TRUE(View()._buyMoveCountObj->ActiveSelf()) << "the offer stays";
        }
    }
    // Bought moves clear the guards, so the next failure opens a panel again.
    w.Model().SetCoinCount(100);
    presenter.CloseFailPanels();
    w.Publish(game::NoMoveCountEvent{});
    Tap(View()._buyMoveCountButton);
    ClearRecords();
    w.Publish(game::NoMergeEvent{});
    EXPECT_EQ(Panels(), "merge");
    EXPECT_EQ(Feelings(), std::vector<Feeling>{kFail});
}

TEST_F(GamePlayViewTest, EachRestartButtonNamesItselfAndClosesEverything) {
    w.Model().SetLevel(12);
    Start();
    GamePlayView& v = View();
    struct Case {
        std::function<void()> open;
        engine::ui::Button* button;
        RestartFrom from;
    };
    const Case cases[] = {
        {[] {}, v._restartButton, RestartFrom::GamePlayView},
        {[this] { w.Publish(game::NoMergeEvent{}); }, v._noMergeRestartButton,
         RestartFrom::NoMerge},
        {[this] { w.Publish(game::NoMoveCountEvent{}); }, v._moveCountRestartButton,
         RestartFrom::NoMoveCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.from)));
        presenter.CloseFailPanels();
        w.Model().SetCoinCount(500);
        w.Model().SetTutorial(-1);  // the restarted level 12 set its first step again
        Tap(v._hammerButton);       // the popup shows
        w.Run(0.2);
        c.open();
        ClearRecords();
        // The level flow restarts inside the click and reopens the screen, whose objects hide
        // as it shows again; the guards tell which panel was open until the view's reset.
        std::string panelsInTheRestart;
        const auto note =
            w.Container().Resolve<engine::ISubscriber<game::RestartButtonClickEvent>>().Subscribe(
                [&](const game::RestartButtonClickEvent&) {
                    panelsInTheRestart = v._isMovePanel && v._isMergePanel ? "both"
                                         : v._isMovePanel                  ? "moves"
                                         : v._isMergePanel                 ? "merge"
                                                                           : "none";
                });

        Tap(c.button);
        note->Dispose();

        ASSERT_EQ(restarts->size(), 1u);
        EXPECT_EQ(restarts->front().From, c.from);
        EXPECT_EQ(panelsInTheRestart, c.from == RestartFrom::GamePlayView ? "none"
                                      : c.from == RestartFrom::NoMerge    ? "merge"
                                                                          : "moves")
            << "the restart runs before the reset";
        EXPECT_EQ(Panels(), "none");
        EXPECT_EQ(v._boosterPopup->Popup->LocalScale(), Vector3::Zero());
        // Only the level flow reports the restart (and the restarted level's start).
        for (const Event& e : w.analytics.events) {
            EXPECT_TRUE(e.name.rfind("Click:RestartButton:", 0) == 0 ||
                        e.name.rfind("LevelFail:GamePlayView:", 0) == 0 ||
                        e.name.rfind("LevelStart:", 0) == 0)
                << e.name;
        }
        EXPECT_TRUE(w.feelings.empty());
        EXPECT_EQ(w.Model().CoinCount(), 400);
    }
}

TEST_F(GamePlayViewTest, TheSettingsButtonOpensTheSettingsWithTheStoredSwitches) {
    Start();
    const auto opened = w.Record<game::OpenMenuEvent>();
    w.Model().SetSound(0);
    w.Model().SetHaptic(1);
    Tap(View()._settingsButton);
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->front().MenuName(), game::MenuNames::SettingsMenu);
    const auto data =
        std::dynamic_pointer_cast<game::SettingsMenuViewData>(opened->front().MenuData());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Sound, 0);
    EXPECT_EQ(data->Haptic, 1);
}

// From the win until the teardown the win menu is on its way: the HUD's booster, extra-move
// and restart clicks are ignored and cost nothing. The next level takes them again.
TEST_F(GamePlayViewTest, ClicksBetweenTheWinAndTheTeardownAreIgnored) {
    w.Model().SetLevel(12);
    w.Model().SetCoinCount(500);
    // No goals: the first move wins.
    const auto won = LevelBuilder().Rows({"A1 A1 B1", "C1 B1 C1"}).Build();
    Start(won);
    // The last move's merge may still be settling with the out-of-moves panel open.
    w.Publish(game::NoMoveCountEvent{});
    ASSERT_EQ(Panels(), "moves");
    ASSERT_TRUE(w.Tap(1, 0));
    ASSERT_EQ(w.wins, 1);
    ASSERT_TRUE(w.RunUntilIdle());
    ASSERT_FALSE(w.Container().Resolve<game::WinMenuPresenter>().IsAlreadyOpened())
        << "the win menu is still on its way";
    // The win menu's approach has closed the panels; one opening after the win keeps its
    // buttons, which must not be served either.
    ASSERT_EQ(Panels(), "none");
    w.Publish(game::NoMoveCountEvent{});
    ASSERT_EQ(Panels(), "moves");
    ClearRecords();

    for (const int step : {-1, 502, 802, 1202}) {
        w.Model().SetTutorial(step);
        Tap(View()._hammerButton);
        Tap(View()._swapFruitButton);
        Tap(View()._sortButton);
        EXPECT_EQ(w.Model().Tutorial(), step) << "no free booster either";
    }
    w.Model().SetTutorial(-1);
    Tap(View()._buyMoveCountButton);
    Tap(View()._moveCountRestartButton);
    Tap(View()._restartButton);
    EXPECT_EQ(w.Model().CoinCount(), 500);
    EXPECT_EQ(Panels(), "moves") << "no click reached the panel";
    w.Model().SetCoinCount(0);
    Tap(View()._hammerButton);  // not even the cannot-afford feedback
    Tap(View()._buyMoveCountButton);

    EXPECT_TRUE(hammers->empty() && swaps->empty() && sorts->empty());
    EXPECT_TRUE(buys->empty());
    EXPECT_TRUE(restarts->empty());
    EXPECT_EQ(w.analytics.events, std::vector<Event>{});
    EXPECT_EQ(Feelings(), std::vector<Feeling>{});
    EXPECT_EQ(View()._boosterPopup->Popup->LocalScale(), Vector3::Zero());

    // The teardown, as the win menu's next button has it, then the next level.
    w.Teardown();
    Start();
    w.Model().SetCoinCount(500);
    Tap(View()._hammerButton);
    EXPECT_EQ(w.Model().CoinCount(), 400);
    EXPECT_EQ(hammers->size(), 1u);
    Tap(View()._restartButton);
    EXPECT_EQ(restarts->size(), 1u);
}

}  // namespace
