#include "tests/support/BoardWorld.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testsupport {

namespace {

app::world::HeadlessWorld::Options WithFakes(BoardWorldFakes& fakes) {
    app::world::HeadlessWorld::Options options;
    options.random = &fakes.random;
    options.audio = &fakes.audio;
    options.haptics = &fakes.haptics;
    options.analytics = &fakes.analytics;
    options.publisher = &fakes.publisher;
    return options;
}

}  // namespace

BoardWorld::BoardWorld(int randomSeed)
    : BoardWorldFakes(randomSeed), HeadlessWorld(WithFakes(*this)) {
    Container().Resolve<engine::ISubscriber<game::FeelingEvent>>().Subscribe(
        [this](const game::FeelingEvent& e) { feelings.push_back(e); });
}

void BoardWorld::AfterTick() {
    if (!checkInvariants) {
        return;
    }
    const std::vector<std::string> broken = Violations();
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
