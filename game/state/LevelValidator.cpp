/*
 * Checks a level record against the rules for playable files and collects a readable message for
 * each broken one instead of stopping at the first. ValidateFile loads a file, turns a failed load
 * into a single message and otherwise passes the record to Validate, which runs a Checker over it.
 * The checks share one message list and the board's size, and each copes with a missing list or an
 * invalid size by itself, so one fault does not hide unrelated ones. An empty result means the
 * level is playable.
 */
#include "game/state/LevelValidator.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "framework/io/FileSystem.h"
#include "game/state/FruitKinds.h"
#include "game/state/GameEnums.h"
#include "game/state/LevelFormatError.h"

namespace game {

namespace {

using Address = std::pair<int, int>;

// The two ends of the accepted range. IsBlockerCode takes every number between them, so the range
// holds only while the enum has no gaps from BoxH4 to BoxH1.
constexpr int kFirstBlockerCode = static_cast<int>(BlockerType::BoxH4);
constexpr int kLastBlockerCode = static_cast<int>(BlockerType::BoxH1);

// Builds the entry names used in messages: "GridDatas" and 12 give "GridDatas[12]". Nested entries
// are joined from two of these with a dot.
std::string Indexed(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Writes the values as a JSON-like list: 3 and 9 give "[3, 9]", and no values give "[]".
std::string Text(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    }
    return text + "]";
}

std::string Text(Address a) {
    return Text(std::vector<int>{a.first, a.second});
}

bool IsFruitKind(int kind) {
    return kind >= 0 && kind < kFruitKindCount;
}

bool IsGrade(int grade) {
    return grade >= 1 && grade <= kTopGrade;
}

bool IsBlockerCode(int code) {
    return code >= kFirstBlockerCode && code <= kLastBlockerCode;
}

// Type and value are judged as a pair. (-1, -1) is empty, (3, 2) is a fruit of kind 3 and grade 2,
// and (101, 1) is a power-up, while (-1, 1) and (101, 2) are rejected although each number is
// valid in some other pair.
bool IsCell(int type, int value) {
    const bool empty = type == -1 && value == -1;
    const bool fruit = IsFruitKind(type) && IsGrade(value);
    const bool powerUp = (type == static_cast<int>(PowerUpType::Blender) ||
                          type == static_cast<int>(PowerUpType::TNT)) &&
                         value == 1;
    return empty || fruit || powerUp;
}

// Serves for one run over one record. It keeps a reference to the level, so the record must
// outlive it, and Run moves the messages out at the end.
class Checker {
  public:
    Checker(const WrapperLevelData& level, const std::string& fileName)
        : level_(level),
          prefix_(fileName.empty() ? "" : fileName + ": "),
          boardValid_(level.RowCount >= 1 && level.ColumnCount >= 1),
          board_(std::to_string(level.RowCount) + " x " + std::to_string(level.ColumnCount)) {}

    // The order of the calls is the order of the messages. Missing lists and a bad size come
    // first, as they explain why later checks were skipped.
    std::vector<std::string> Run() {
        Lists();
        BoardSize();
        Cells();
        Kinds();
        Grades();
        GoalBlockers();
        Blockers();
        GoalFruits();
        Baskets();
        return std::move(messages_);
    }

  private:
    void Add(const std::string& entry, const std::string& text) {
        messages_.push_back(prefix_ + entry + ": " + text);
    }

    // The one place where a missing list is reported. The other checks return quietly when their
    // list is absent, so a list added to the record needs a line in this table too. An empty list
    // counts as present.
    void Lists() {
        const std::pair<const char*, bool> lists[] = {
            {"DummyValueList", level_.DummyValueList.has_value()},
            {"UseableTypes", level_.UseableTypes.has_value()},
            {"GoalFruits", level_.GoalFruits.has_value()},
            {"GoalBlockers", level_.GoalBlockers.has_value()},
            {"GridDatas", level_.GridDatas.has_value()},
            {"BlockDatas", level_.BlockDatas.has_value()},
        };
        for (const auto& [name, present] : lists) {
            if (!present) {
                Add(name, "the list is missing");
            }
        }
    }

    void BoardSize() {
        if (level_.RowCount < 1) {
            Add("RowCount",
                "is " + std::to_string(level_.RowCount) + "; a board needs at least 1 row");
        }
        if (level_.ColumnCount < 1) {
            Add("ColumnCount",
                "is " + std::to_string(level_.ColumnCount) + "; a board needs at least 1 column");
        }
    }

    // The address when it is two integers (on the board, when the board is valid).
    std::optional<Address> CheckAddress(const std::optional<std::vector<int>>& address,
                                        const std::string& entry) {
        // Each failure adds its own message before returning nothing, so callers just skip the
        // checks that need a usable address and must not report it again.
        if (!address) {
            Add(entry, "the address is missing");
            return std::nullopt;
        }
        if (address->size() != 2) {
            Add(entry, "the address " + Text(*address) + " has " + std::to_string(address->size()) +
                           " values; it needs 2 (row, column)");
            return std::nullopt;
        }
        const Address a{(*address)[0], (*address)[1]};
        // With an invalid size there is no board to compare with, and every address would be
        // reported on top of the real fault; so only the shape of the address is checked then.
        if (boardValid_ && (a.first < 0 || a.first >= level_.RowCount || a.second < 0 ||
                            a.second >= level_.ColumnCount)) {
            Add(entry, "the address " + Text(a) + " is not on the " + board_ + " board");
            return std::nullopt;
        }
        return a;
    }

    void Cells() {
        if (!level_.GridDatas) {
            return;
        }
        const auto& cells = *level_.GridDatas;
        // Multiplied in 64 bits, since a file may hold sizes such as 100000 x 100000, whose
        // product does not fit in an int. For an invalid board the count is 0, which turns off the
        // order check below and so keeps a column count of 0 out of its division.
        const std::int64_t boardCells =
            boardValid_ ? static_cast<std::int64_t>(level_.RowCount) * level_.ColumnCount : 0;
        // Only too few entries are an error; extra ones are allowed.
        if (boardValid_ && static_cast<std::int64_t>(cells.size()) < boardCells) {
            Add("GridDatas", "holds " + std::to_string(cells.size()) + " entries; the " + board_ +
                                 " board needs " + std::to_string(boardCells));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const GridData& g = cells[i];
            const std::string entry = Indexed("GridDatas", i);
            const auto a = CheckAddress(g.GridAddress, entry);
            // Order matters only for the entries that make up the board. Later ones still need an
            // address on the board and a valid cell, but may name any position.
            if (a && static_cast<std::int64_t>(i) < boardCells) {
                const auto index = static_cast<std::int64_t>(i);
                // On a 10 x 9 board, entry 12 must be row 12 / 9 = 1 and column 12 % 9 = 3, so [1,
                // 3].
                const Address expected{static_cast<int>(index / level_.ColumnCount),
                                       static_cast<int>(index % level_.ColumnCount)};
                if (*a != expected) {
                    Add(entry, "the address " + Text(*a) + " is out of order; entry " +
                                   std::to_string(i) + " of the " + board_ + " board is " +
                                   Text(expected) + " (row by row, bottom row first)");
                }
            }
            // Checked even when the address was bad, so one entry can give two messages. The
            // power-up codes are written out in the text below, while IsCell takes them from the
            // enum; change both together.
            if (!IsCell(g.CellType, g.CellValue)) {
                Add(entry, "(CellType " + std::to_string(g.CellType) + ", CellValue " +
                               std::to_string(g.CellValue) +
                               ") is not an empty cell (-1, -1), a fruit (kind 0 to " +
                               std::to_string(kFruitKindCount - 1) + ", grade 1 to " +
                               std::to_string(kTopGrade) + ") or a power-up (101 or 102, grade 1)");
            }
        }
    }

    // An empty list and a bad kind are separate faults, and each bad entry gets its own message. A
    // kind listed twice is accepted.
    void Kinds() {
        if (!level_.UseableTypes) {
            return;
        }
        if (level_.UseableTypes->empty()) {
            Add("UseableTypes", "the list is empty; a level needs at least one fruit kind");
        }
        for (std::size_t i = 0; i < level_.UseableTypes->size(); ++i) {
            const int kind = (*level_.UseableTypes)[i];
            if (!IsFruitKind(kind)) {
                Add(Indexed("UseableTypes", i), "kind " + std::to_string(kind) +
                                                    " is not a fruit kind (0 to " +
                                                    std::to_string(kFruitKindCount - 1) + ")");
            }
        }
    }

    // Works like Kinds, with grades from 1 to kTopGrade. Repeated grades pass.
    void Grades() {
        if (!level_.DummyValueList) {
            return;
        }
        if (level_.DummyValueList->empty()) {
            Add("DummyValueList", "the list is empty; refills need at least one grade");
        }
        for (std::size_t i = 0; i < level_.DummyValueList->size(); ++i) {
            const int grade = (*level_.DummyValueList)[i];
            if (!IsGrade(grade)) {
                Add(Indexed("DummyValueList", i), "grade " + std::to_string(grade) +
                                                      " is not a grade (1 to " +
                                                      std::to_string(kTopGrade) + ")");
            }
        }
    }

    // Shared by the goals and the placed blockers, so both accept the same codes.
    void BlockerCode(const std::string& entry, int code) {
        if (!IsBlockerCode(code)) {
            Add(entry, "blocker code " + std::to_string(code) + " is not a blocker kind (" +
                           std::to_string(kFirstBlockerCode) + " to " +
                           std::to_string(kLastBlockerCode) + ")");
        }
    }

    void GoalBlockers() {
        if (!level_.GoalBlockers) {
            return;
        }
        for (std::size_t i = 0; i < level_.GoalBlockers->size(); ++i) {
            BlockerCode(Indexed("GoalBlockers", i), (*level_.GoalBlockers)[i].BlockerType);
        }
    }

    void Blockers() {
        if (!level_.BlockDatas) {
            return;
        }
        // Remembers which blocker claimed each cell first, across the whole list.
        std::map<Address, std::size_t> coveredBy;
        for (std::size_t i = 0; i < level_.BlockDatas->size(); ++i) {
            const BlockData& b = (*level_.BlockDatas)[i];
            const std::string entry = Indexed("BlockDatas", i);
            // A bad code does not end the checks of this blocker; its cells are still examined and
            // still claimed.
            BlockerCode(entry, b.BlockerType);
            if (!b.GridPositions || b.GridPositions->empty()) {
                Add(entry, "the blocker covers no cell");
                continue;
            }
            // Holds the cells of this blocker alone, to tell a cell repeated within one blocker
            // from a cell shared by two.
            std::set<Address> own;
            for (std::size_t k = 0; k < b.GridPositions->size(); ++k) {
                const std::string position = entry + "." + Indexed("GridPositions", k);
                const auto a = CheckAddress((*b.GridPositions)[k].Address, position);
                if (!a) {
                    continue;
                }
                if (!own.insert(*a).second) {
                    Add(position, "the blocker covers " + Text(*a) + " twice");
                    // Without this skip, the repeated cell would also be reported as lying under
                    // this same blocker, because its first mention is already in coveredBy.
                    continue;
                }
                // emplace keeps an existing entry, so the message names the first owner. If
                // blockers 0, 2 and 5 all cover [3, 4], both 2 and 5 are reported as clashing with
                // BlockDatas[0].
                const auto [it, added] = coveredBy.emplace(*a, i);
                if (!added) {
                    Add(position, "the cell " + Text(*a) + " is already under " +
                                      Indexed("BlockDatas", it->second));
                }
            }
        }
    }

    void GoalFruits() {
        // Both lists are needed for the comparison. If UseableTypes is absent, Lists has said so,
        // and a message for each goal would add nothing.
        if (!level_.GoalFruits || !level_.UseableTypes) {
            return;
        }
        const auto& kinds = *level_.UseableTypes;
        for (std::size_t i = 0; i < level_.GoalFruits->size(); ++i) {
            const int kind = (*level_.GoalFruits)[i].FruitType;
            // Only membership is tested. A kind outside the fruit range that appears in both lists
            // passes here and is reported by Kinds instead. With an empty UseableTypes, every goal
            // is reported.
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
                Add(Indexed("GoalFruits", i),
                    "kind " + std::to_string(kind) + " is not in UseableTypes");
            }
        }
    }

    // The two counts are limited separately, not as a sum: 100 baskets together with 100 for sale
    // pass. Only the upper limit is tested, so 0 is accepted.
    void Baskets() {
        constexpr int kMax = LevelValidator::kMaxBasketCount;
        if (level_.BasketCount > kMax) {
            Add("BasketCount", "is " + std::to_string(level_.BasketCount) +
                                   "; a level has at most " + std::to_string(kMax) + " baskets");
        }
        if (level_.BasketSellCount > kMax) {
            Add("BasketSellCount", "is " + std::to_string(level_.BasketSellCount) +
                                       "; a level has at most " + std::to_string(kMax) +
                                       " baskets for sale");
        }
    }

    const WrapperLevelData& level_;
    const std::string prefix_;
    const bool boardValid_;
    const std::string board_;
    std::vector<std::string> messages_;
};

// The parser's message without its "[json.exception....] " tag.
std::string ParserMessage(const std::string& what) {
    if (!what.empty() && what.front() == '[') {
        const auto end = what.find("] ");
        if (end != std::string::npos) {
            return what.substr(end + 2);
        }
    }
    return what;
}

}  // namespace

// The checker lives only for this expression, so its reference to the level cannot outlast the
// call.
std::vector<std::string> LevelValidator::Validate(const WrapperLevelData& level,
                                                  const std::string& fileName) {
    return Checker(level, fileName).Run();
}

std::vector<std::string> LevelValidator::ValidateFile(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    // A path ending in a separator has no file name part, so the whole path stands in to keep the
    // messages from starting with nothing.
    if (name.empty()) {
        name = path;
    }
    std::shared_ptr<WrapperLevelData> level;
    try {
        // The handlers run from specific to general. The JSON library's exceptions derive from
        // std::exception, so putting that handler first would lose their wording and leave the tag
        // in the text.
        level = qv::drux::framework::FileSystem::Load<WrapperLevelData>(path);
    } catch (const qv::drux::framework::FileReadError& e) {
        return {name + ": " + e.what()};
    } catch (const LevelFormatError& e) {
        return {name + ": not a level file: " + e.what()};
    } catch (const nlohmann::json::exception& e) {
        return {name + ": not valid JSON: " + ParserMessage(e.what())};
    } catch (const std::exception& e) {
        return {name + ": cannot be read: " + e.what()};
    }
    // A load can succeed and still give no record, so this test must come before the dereference
    // below.
    if (!level) {
        return {name + ": the file is empty"};
    }
    return Validate(*level, name);
}

}  // namespace game
