/*
 * Chooses the next cell to tap by scanning the board's cells once, collecting groups that merge
 * and power-ups within reach, then applying the rule of the bot's kind. Groups come first;
 * power-ups are a fallback. The greedy path draws no random number, while the casual path advances
 * random_ for each cell it returns, so its play depends on the seed and on the calls made before.
 */
#include "tools/Bot.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/world/HeadlessWorld.h"
#include "game/board/CellItem.h"
#include "game/state/GameEnums.h"

namespace tools {

namespace {

Bot::Cell At(const game::CellItemModel& cell) {
    return {static_cast<int>(cell.GridAddress.x), static_cast<int>(cell.GridAddress.y)};
}

bool IsPowerUp(const game::CellItemModel& cell) {
    const bool kind = cell.CellType == static_cast<int>(game::PowerUpType::Blender) ||
                      cell.CellType == static_cast<int>(game::PowerUpType::TNT);
    // Under a blocker the finger finds the blocker, not the power-up.
    return kind && cell.Item && !cell.IsLock;
}

}  // namespace

Bot::Bot(Kind kind, int seed) : kind_(kind), random_(seed) {}

std::optional<Bot::Kind> Bot::Named(const std::string& name) {
    // Compares against Name, so the spelling lives in one place; a new kind must be added to this
    // list too.
    for (const Kind kind : {Kind::Greedy, Kind::Casual}) {
        if (name == Name(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

const char* Bot::Name(Kind kind) {
    return kind == Kind::Greedy ? "greedy" : "casual";
}

// Needs a non-empty list. The upper bound must be exclusive: three cells allow indices 0 to 2.
Bot::Cell Bot::Pick(const Group& cells) {
    return cells[static_cast<std::size_t>(random_.Int(0, static_cast<int>(cells.size())))];
}

std::optional<Bot::Cell> Bot::Choose(app::world::HeadlessWorld& world) {
    game::BoardController& board = world.Controller();
    // Every group that merges, each listed once from its first cell in cell order.
    std::vector<Group> groups;
    std::set<const game::CellItemModel*> seen;
    Group powerUps;
    for (const auto& cell : world.Creator().CellItemModels()) {
        if (IsPowerUp(*cell)) {
            powerUps.push_back(At(*cell));
        }
        if (seen.count(cell.get()) > 0 || !board.IsUsableModel(*cell)) {
            continue;
        }
        const game::BoardController::Cells members = board.GetGroup(cell);
        Group group;
        for (const auto& member : members) {
            // Members are marked even when their group turns out too small, which saves looking it
            // up again from each of them.
            seen.insert(member.get());
            group.push_back(At(*member));
        }
        if (static_cast<int>(group.size()) >= board.mergeValue) {
            groups.push_back(std::move(group));
        }
    }
    if (groups.empty()) {
        if (powerUps.empty()) {
            return std::nullopt;
        }
        return kind_ == Kind::Greedy ? powerUps.front() : Pick(powerUps);
    }
    // The first of the largest groups in cell order.
    const auto largest =
        std::max_element(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.size() < b.size(); });
    if (kind_ == Kind::Greedy) {
        return largest->front();
    }
    // An even chance of the largest. The other branch may draw it too: with two groups it is
    // chosen 1/2 + 1/4 = 3/4 of the time.
    const bool best = random_.Int(0, 2) == 0;
    return Pick(
        best ? *largest
             : groups[static_cast<std::size_t>(random_.Int(0, static_cast<int>(groups.size())))]);
}

}  // namespace tools
