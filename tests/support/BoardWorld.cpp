#include "tests/support/BoardWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

app::world::HeadlessWorld::Options WithFakes(
    BoardWorldFakes& fakes, bool gameScreen,
    const std::function<void(app::world::HeadlessWorld::Options&)>& adjust) {
    app::world::HeadlessWorld::Options options;
    options.gameScreen = gameScreen;
    options.random = &fakes.random;
    options.audio = &fakes.audio;
    options.haptics = &fakes.haptics;
    options.analytics = &fakes.analytics;
    options.publisher = &fakes.publisher;
    if (adjust) {
        adjust(options);
    }
    return options;
}

// Where the board's address index answers otherwise than a scan of the cell list would, at
// every cell and around it.
std::vector<std::string> IndexViolations(const game::BoardCreator& creator,
                                         const game::BoardCreator::CellModels& cells) {
    std::map<std::pair<float, float>, std::shared_ptr<game::CellItemModel>> first;
    for (const auto& cell : cells) {
        first.emplace(std::make_pair(cell->GridAddress.x, cell->GridAddress.y), cell);
    }
    std::vector<std::string> out;
    for (const auto& cell : cells) {
        const float r = cell->GridAddress.x;
        const float c = cell->GridAddress.y;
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

BoardWorld::BoardWorld(int randomSeed) : BoardWorld(Screen::None, randomSeed) {}

BoardWorld::BoardWorld(Screen screen, int randomSeed) : BoardWorld(screen, randomSeed, nullptr) {}

BoardWorld::BoardWorld(Screen screen, int randomSeed,
                       const std::function<void(app::world::HeadlessWorld::Options&)>& adjust)
    : BoardWorldFakes(randomSeed), HeadlessWorld(WithFakes(*this, screen == Screen::Game, adjust)) {
    Container().Resolve<engine::ISubscriber<game::FeelingEvent>>().Subscribe(
        [this](const game::FeelingEvent& e) { feelings.push_back(e); });
}

void BoardWorld::AfterTick() {
    if (!checkInvariants) {
        return;
    }
    std::vector<std::string> broken = Violations();
    for (std::string& line : IndexViolations(Creator(), Creator().CellItemModels())) {
        broken.push_back(std::move(line));
    }
    if (!broken.empty()) {
        std::ostringstream text;
        for (const std::string& line : broken) {
            text << "\n  " << line;
        }
        ADD_FAILURE() << "at " << Loop().clock().Time() << " s the board breaks:" << text.str();
    }
}

void BoardWorld::RandomAction(engine::Random& tapper) {
    const int roll = tapper.Int(0, 100);
    if (roll < 4 && Armed() == Mode::None) {
        ArmHammer();
    } else if (roll < 8 && Armed() == Mode::None) {
        ArmSwap();
    } else if (roll < 10 && Armed() == Mode::None) {
        ClickSort();
        return;
    } else if (roll < 14) {
        auto& baskets = Baskets().BasketItemModels();
        if (!baskets.empty()) {
            TapBasket(static_cast<std::size_t>(tapper.Int(0, static_cast<int>(baskets.size()))));
        }
        return;
    }
    RandomTap(tapper);
}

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
