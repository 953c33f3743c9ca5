/*
 * Plays the whole game without a window for board tests, and fails the running test when the board
 * stops being consistent. Construction puts fakes in place of null services, then listens for
 * feelings and for taps that arrive at the finger-tap event. A tap test reads the armed mode,
 * sends the tap through the input, and judges it by what the shared FingerSelection holds
 * afterwards, with routed_ telling whether the tap came through at all. Random play only queues
 * its taps, so they need a later tick to take effect.
 */
#include "tests/support/BoardWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/FingerSelection.h"
#include "game/board/BaseBlockerItem.h"
#include "game/board/BasketItem.h"
#include "game/board/CellItem.h"
#include "game/ui/InputController.h"

namespace testsupport {

namespace {

// The fakes play every service the caller left null.
app::world::HeadlessWorld::Options WithFakes(BoardWorldFakes& fakes,
                                             app::world::HeadlessWorld::Options options) {
    // The field comes in as a reference to the pointer, so the assignment lands in the options.
    // The two types are deduced apart, which lets an interface pointer take the address of a
    // derived fake.
    auto fill = [](auto*& field, auto* fake) {
        if (field == nullptr) {
            field = fake;
        }
    };
    fill(options.random, &fakes.random);
    fill(options.audio, &fakes.audio);
    fill(options.haptics, &fakes.haptics);
    fill(options.analytics, &fakes.analytics);
    fill(options.publisher, &fakes.publisher);
    return options;
}

// Where the board's address index answers otherwise than a scan of the cell list would, at
// every cell and around it.
std::vector<std::string> IndexViolations(const game::BoardCreator& creator,
                                         const game::BoardCreator::CellModels& cells) {
    // emplace keeps the entry already there, so if two cells share an address the earlier one in
    // the list is expected, as a scan from the front would find.
    std::map<std::pair<float, float>, std::shared_ptr<game::CellItemModel>> first;
    for (const auto& cell : cells) {
        first.emplace(std::make_pair(cell->GridAddress.x, cell->GridAddress.y), cell);
    }
    std::vector<std::string> out;
    for (const auto& cell : cells) {
        const float r = cell->GridAddress.x;
        const float c = cell->GridAddress.y;
        // A cell at (0, 0) also probes (1, 0), (0, 1), (-1, 0) and (0, -1). Where no cell is
        // listed the index must answer null, which catches stale entries at the edges and in
        // holes. Neighbours probe each other, so one wrong address can be reported several times.
        for (const auto& at :
             {std::make_pair(r, c), std::make_pair(r + 1, c), std::make_pair(r, c + 1),
              std::make_pair(r - 1, c), std::make_pair(r, c - 1)}) {
            const auto it = first.find(at);
            const auto expected = it == first.end() ? nullptr : it->second;
            if (creator.CellAt(at.first, at.second) != expected) {
                out.push_back("the address index disagrees with the cell list at (" +
                              std::to_string(at.first) + ", " + std::to_string(at.second) + ")");
            }
        }
    }
    return out;
}

}  // namespace

BoardWorld::BoardWorld(int randomSeed) : BoardWorld(Options(), randomSeed) {}

// BoardWorldFakes is the first base, so the fakes are already built when WithFakes takes their
// addresses, and they are destroyed after the world that points at them. Swapping the bases would
// break both.
BoardWorld::BoardWorld(Options options, int randomSeed)
    : BoardWorldFakes(randomSeed), HeadlessWorld(WithFakes(*this, std::move(options))) {
    Container().Resolve<engine::ISubscriber<game::FeelingEvent>>().Subscribe(
        [this](const game::FeelingEvent& e) { feelings.push_back(e); });
    Input().OnFingerTap += engine::Delegate<engine::Vector2>::Of(this, &BoardWorld::Routed);
}

void BoardWorld::AfterTick() {
    if (!checkInvariants) {
        return;
    }
    // Both kinds of violation are gathered before reporting, so one failure message shows
    // everything wrong at this tick.
    std::vector<std::string> broken = Violations();
    for (std::string& line : IndexViolations(Creator(), Creator().CellItemModels())) {
        broken.push_back(std::move(line));
    }
    if (!broken.empty()) {
        std::ostringstream text;
        for (const std::string& line : broken) {
            text << "\n  " << line;
        }
        // ADD_FAILURE does not stop the test, so the ticks go on and a board that stays broken is
        // reported again at each one.
        ADD_FAILURE() << "at " << Loop().clock().Time() << " s the board breaks:" << text.str();
    }
}

BoardWorld::Mode BoardWorld::Armed() {
    const game::InputController::Modes modes = TapRouter().ArmedModes();
    if (modes.sort) {
        return Mode::Sort;
    }
    if (modes.hammer) {
        return Mode::Hammer;
    }
    return modes.swapFruit ? Mode::Swap : Mode::None;
}

void BoardWorld::ClickSort() {
    Publish(game::SortButtonClickEvent{});
}

void BoardWorld::ArmHammer() {
    Publish(game::HammerButtonClickEvent{});
}

void BoardWorld::ArmSwap() {
    Publish(game::SwapFruitButtonClickEvent{});
}

// The mode is read before the tap, since serving the tap can use up the booster. The answer is
// read straight after TapAt, so the tap must be served before that call returns.
bool BoardWorld::TapReaches(engine::Vector2 at) {
    const Mode mode = Armed();
    // The tap router clears the selection and selects anew for every tap it serves; a tap it
    // drops leaves it empty, and one the gate drops or the UI takes never reaches it.
    auto& selection = Container().Resolve<engine::FingerSelection>();
    selection.Clear();
    routed_ = false;
    TapAt(at);
    if (!routed_ || selection.Selected().empty()) {
        return false;
    }
    const engine::GameObject& first = *selection.Selected().front();
    // An item counts in every mode, a blocker only under the hammer, and a basket only with
    // nothing armed.
    if (first.GetComponent<game::CellItem>() != nullptr) {
        return true;
    }
    if (first.GetComponent<game::BaseBlockerItem>() != nullptr) {
        return mode == Mode::Hammer;
    }
    return first.GetComponent<game::BasketItem>() != nullptr && mode == Mode::None;
}

bool BoardWorld::Tap(int row, int column) {
    return TapReaches(CellScreenPoint(row, column));
}

// An index past the end or a basket without a view gives false, and no tap is sent.
bool BoardWorld::TapBasket(std::size_t index) {
    const auto& baskets = Baskets().BasketItemModels();
    if (index >= baskets.size()) {
        return false;
    }
    game::BasketItem* view = baskets[index]->Item.Get();
    if (view == nullptr) {
        return false;
    }
    return TapReaches(ScreenPoint(view->gameObject().Position()));
}

// With nothing armed, rolls 0 to 3 arm the hammer, 4 to 7 the swap, 8 and 9 start the sort, 10 to
// 13 tap a basket, and the rest tap a cell. With a mode armed the first three branches are
// skipped, so a roll of 2 falls through to the basket branch.
void BoardWorld::RandomAction(engine::Random& tapper) {
    const int roll = tapper.Int(0, 100);
    if (roll < 4 && Armed() == Mode::None) {
        // There is no return here or after ArmSwap, so the cell tap at the end follows in the same
        // action and gives the booster its target.
        ArmHammer();
    } else if (roll < 8 && Armed() == Mode::None) {
        ArmSwap();
    } else if (roll < 10 && Armed() == Mode::None) {
        ClickSort();
        return;
    } else if (roll < 14) {
        auto& baskets = Baskets().BasketItemModels();
        if (!baskets.empty()) {
            const auto& basket =
                baskets[static_cast<std::size_t>(tapper.Int(0, static_cast<int>(baskets.size())))];
            if (game::BasketItem* view = basket->Item.Get()) {
                QueueTap(ScreenPoint(view->gameObject().Position()));
            }
        }
        return;
    }
    const auto& cells = Creator().CellItemModels();
    if (!cells.empty()) {
        const auto& cell =
            cells[static_cast<std::size_t>(tapper.Int(0, static_cast<int>(cells.size())))];
        QueueTap(CellScreenPoint(static_cast<int>(cell->GridAddress.x),
                                 static_cast<int>(cell->GridAddress.y)));
    }
}

// The position is used as a screen point directly, with no camera step, so this suits UI objects
// and not board objects.
void BoardWorld::TapObject(const engine::GameObject& obj) {
    const engine::Vector3 at = obj.Position();
    TapAt({at.x, at.y});
}

void BoardWorld::QueueTap(engine::Vector2 at) {
    Input().ScheduleTap(Loop().clock().UnscaledTime(), at);
}

// Unlike RandomAction this taps through Tap and so reports whether the tap reached something. An
// empty board gives false without drawing from the tapper.
bool BoardWorld::RandomTap(engine::Random& tapper) {
    const auto& cells = Creator().CellItemModels();
    if (cells.empty()) {
        return false;
    }
    const auto& cell =
        cells[static_cast<std::size_t>(tapper.Int(0, static_cast<int>(cells.size())))];
    return Tap(static_cast<int>(cell->GridAddress.x), static_cast<int>(cell->GridAddress.y));
}

}  // namespace testsupport
