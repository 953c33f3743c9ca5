/*
 * Reads the text form of a level into a level record in two passes. Reader first splits the text
 * into words, line by line; then Read hands each line to Setting, which fills plain fields at once
 * but only stores the goals and the rows of the two grids. Once all lines are read and the
 * required settings are known to be there, Cells turns the stored rows into cells and blockers, so
 * the settings may come in any order. The cursor line_ is shared throughout: Fail takes the line
 * number from it, so it must point at the offending line before a check fails.
 */
#include "tools/LevelSource.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "game/state/FruitKinds.h"
#include "game/state/GameEnums.h"

namespace tools {

namespace {

using game::BlockerType;

// The name is what a goal line uses, the letter is what a blockers row uses; both lead to the same
// type.
struct NamedBlocker {
    const char* name;
    char letter;
    BlockerType type;
};

constexpr NamedBlocker kBlockers[] = {
    {"box1", '1', BlockerType::BoxH1},      {"box2", '2', BlockerType::BoxH2},
    {"box3", '3', BlockerType::BoxH3},      {"box4", '4', BlockerType::BoxH4},
    {"ice", 'I', BlockerType::Ice},         {"chain", 'C', BlockerType::Chain},
    {"gelatin", 'G', BlockerType::Gelatin},
};

// Also marks where a grid ends, so a new setting must be listed here as well as handled in
// Setting. A listed name without its own branch there would be read as a grid.
const std::set<std::string> kSettings = {"moves", "seed",    "kinds", "grades", "neighbours",
                                         "dummy", "baskets", "goal",  "board",  "blockers"};

// Without a '#', find gives npos and substr keeps the whole line. Blank and comment lines give an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// The kind is the distance from 'A', so "C" is kind 2; lower case and longer words give none.
std::optional<int> Kind(const std::string& word) {
    if (word.size() == 1 && word[0] >= 'A' && word[0] < 'A' + game::kFruitKindCount) {
        return word[0] - 'A';
    }
    return std::nullopt;
}

// Good for one Read: the record is moved out at the end, and the goals and seen settings pile up
// in the members.
class Reader {
  public:
    Reader(const std::string& text, const std::string& fileName) : fileName_(fileName) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Empty lines are stored too, because an index into lines_ must stay the line number
            // less one.
            lines_.push_back(Words(line));
        }
    }

    game::WrapperLevelData Read() {
        // The loop runs on the member, not on a local index, because Grid moves it past the rows
        // it takes.
        for (line_ = 0; line_ < lines_.size(); ++line_) {
            const std::vector<std::string>& words = lines_[line_];
            if (words.empty()) {
                continue;
            }
            Setting(words);
        }
        // Past the last line, Fail leaves out the line number: a missing setting has no line to
        // point at.
        line_ = lines_.size();
        for (const char* needed : {"moves", "seed", "kinds", "grades", "neighbours", "dummy",
                                   "baskets", "goal", "board"}) {
            if (seen_.count(needed) == 0) {
                Fail(std::string("no '") + needed + "' line");
            }
        }
        // Assigned even when empty, so a level with fruit goals alone still gets a blocker goal
        // list, with no entries.
        level_.GoalFruits = std::move(goalFruits_);
        level_.GoalBlockers = std::move(goalBlockers_);
        Cells();
        return std::move(level_);
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        // line_ counts from 0 and messages from 1: index 4 is reported as ":5".
        const std::string at =
            line_ < lines_.size() ? ":" + std::to_string(line_ + 1) : std::string();
        throw LevelSourceError(fileName_ + at + ": " + what);
    }

    int Integer(const std::string& word) const {
        errno = 0;
        char* end = nullptr;
        const long n = std::strtol(word.c_str(), &end, 10);
        // The end pointer catches trailing text such as "12x", errno a value too large for long,
        // and the two comparisons a value that fits a 64-bit long but not an int.
        if (word.empty() || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) {
            Fail("'" + word + "' is not a whole number");
        }
        return static_cast<int>(n);
    }

    float Number(const std::string& word) const {
        errno = 0;
        char* end = nullptr;
        const float f = std::strtof(word.c_str(), &end);
        // strtof also accepts "inf" and "nan", which isfinite turns away.
        if (word.empty() || *end != '\0' || errno != 0 || !std::isfinite(f)) {
            Fail("'" + word + "' is not a number");
        }
        return f;
    }

    void Count(const std::vector<std::string>& words, std::size_t least, std::size_t most) const {
        // The setting's own name is the first word and does not count: "baskets 2 1" gives 2
        // values.
        const std::size_t given = words.size() - 1;
        if (given < least || given > most) {
            const std::string wanted = least == most
                                           ? std::to_string(least)
                                           : std::to_string(least) + " or " + std::to_string(most);
            Fail("'" + words[0] + "' takes " + wanted + " values, got " + std::to_string(given));
        }
    }

    // The values after the setting's name, one to `most` of them.
    template <class Read>
    std::vector<int> List(const std::vector<std::string>& words, std::size_t most,
                          Read read) const {
        Count(words, 1, most);
        std::vector<int> values;
        for (std::size_t i = 1; i < words.size(); ++i) {
            values.push_back(read(words[i]));
        }
        return values;
    }

    void Setting(const std::vector<std::string>& words) {
        const std::string& name = words[0];
        if (kSettings.count(name) == 0) {
            Fail("unknown setting '" + name + "'");
        }
        // A goal may be repeated, so the first test skips the insertion for it; any other name is
        // recorded here, and a second insertion of it fails.
        if (name != "goal" && !seen_.insert(name).second) {
            Fail("'" + name + "' is given twice");
        }
        // Records "goal", which the test above passes over, so that Read finds it among the needed
        // settings.
        seen_.insert(name);
        if (name == "moves") {
            Count(words, 1, 1);
            level_.MoveCount = Integer(words[1]);
        } else if (name == "seed") {
            Count(words, 1, 1);
            level_.SeedID = Integer(words[1]);
        } else if (name == "kinds") {
            level_.UseableTypes = List(words, 32, [this](const std::string& word) {
                const auto kind = Kind(word);
                if (!kind) {
                    Fail("'" + word + "' is not a fruit letter A to J");
                }
                return *kind;
            });
        } else if (name == "grades") {
            level_.DummyValueList =
                List(words, 16, [this](const std::string& word) { return Integer(word); });
        } else if (name == "neighbours") {
            Count(words, 2, 2);
            level_.NeighbourTypePossibility = Integer(words[1]);
            level_.NeighbourValuePossibility = Integer(words[2]);
        } else if (name == "dummy") {
            Count(words, 1, 1);
            level_.DummyTypePossibility = Number(words[1]);
        } else if (name == "baskets") {
            Count(words, 1, 2);
            level_.BasketCount = Integer(words[1]);
            level_.BasketSellCount = words.size() > 2 ? Integer(words[2]) : 0;
        } else if (name == "goal") {
            Goal(words);
        } else {
            // Only "board" and "blockers" get this far: unknown names have failed above and the
            // others have their own branches.
            Grid(name == "board" ? board_ : blockers_);
        }
    }

    void Goal(const std::vector<std::string>& words) {
        Count(words, 2, 2);
        const int count = Integer(words[2]);
        // A single letter is tried as a fruit first. This cannot hide a blocker, since the blocker
        // names are all longer than one character.
        if (const auto kind = Kind(words[1])) {
            goalFruits_.push_back({*kind, count});
            return;
        }
        for (const NamedBlocker& b : kBlockers) {
            if (words[1] == b.name) {
                goalBlockers_.push_back({static_cast<int>(b.type), count});
                return;
            }
        }
        Fail("'" + words[1] +
             "' is neither a fruit letter A to J nor a blocker (box1 to box4, ice, chain, "
             "gelatin)");
    }

    // The rows that follow, up to the next setting; they keep their line numbers.
    void Grid(std::vector<std::pair<std::size_t, std::vector<std::string>>>& rows) {
        // Kept so that a grid without rows is reported at its own header, after the loop may have
        // moved on over blank lines.
        const std::size_t header = line_;
        // Looks one line ahead, so line_ stops on the last line that belongs to the grid and the
        // step in Read lands on the next setting. Blank lines do not end a grid, and a misspelt
        // setting name after it is taken for a row.
        while (line_ + 1 < lines_.size() &&
               (lines_[line_ + 1].empty() || kSettings.count(lines_[line_ + 1][0]) == 0)) {
            ++line_;
            if (!lines_[line_].empty()) {
                rows.emplace_back(line_, lines_[line_]);
            }
        }
        if (rows.empty()) {
            line_ = header;
            Fail("'" + lines_[header][0] + "' is followed by no rows");
        }
    }

    std::pair<int, int> Cell(const std::string& text) const {
        const auto cell = LevelSource::Cell(text);
        if (!cell) {
            Fail("'" + text + "' is not a cell: A1 to J3, TN, BL or ..");
        }
        return *cell;
    }

    BlockerType Blocker(const std::string& text) const {
        // The second character is the tag and is not checked here; Cells decides what it means.
        if (text.size() == 2) {
            for (const NamedBlocker& b : kBlockers) {
                if (text[0] == b.letter) {
                    return b.type;
                }
            }
        }
        Fail("'" + text + "' is not a blocker: 1 to 4, I, C or G and a tag, or ..");
    }

    // Needs a board with at least one row. Read makes sure there is a board line, and Grid fails
    // when no rows follow it, so front() is valid.
    void Cells() {
        const int rows = static_cast<int>(board_.size());
        const std::size_t columns = board_.front().second.size();
        for (const auto& [at, row] : board_) {
            if (row.size() != columns) {
                // Points the message at the uneven row instead of the end of the text.
                line_ = at;
                Fail("a board row of " + std::to_string(row.size()) + " cells; the first has " +
                     std::to_string(columns));
            }
        }
        if (!blockers_.empty() && blockers_.size() != board_.size()) {
            line_ = blockers_.front().first;
            Fail("'blockers' has " + std::to_string(blockers_.size()) + " rows; the board has " +
                 std::to_string(rows));
        }
        level_.RowCount = rows;
        level_.ColumnCount = static_cast<int>(columns);

        std::vector<game::GridData> cells;
        std::vector<game::BlockData> blocks;
        // The key is both characters, so "2a" and "Ca" are two blockers, while "2a" met again
        // anywhere on the board joins the first "2a".
        std::map<std::string, std::size_t> tagged;  // a joined blocker's token, its entry
        for (int r = 0; r < rows; ++r) {
            // Rows are written top first; the file lists them bottom first.
            const std::size_t written = static_cast<std::size_t>(rows - 1 - r);
            // With three rows, r = 0 takes stored row 2, the last one written, and r = 2 takes
            // stored row 0.
            for (std::size_t c = 0; c < columns; ++c) {
                line_ = board_[written].first;
                const auto [type, value] = Cell(board_[written].second[c]);
                const std::vector<int> address{r, static_cast<int>(c)};
                cells.push_back({type, value, address});
                if (blockers_.empty()) {
                    continue;
                }
                // From here on an error concerns the blockers row, so the cursor moves there from
                // the board row.
                line_ = blockers_[written].first;
                const std::vector<std::string>& cover = blockers_[written].second;
                if (cover.size() != columns) {
                    Fail("a blockers row of " + std::to_string(cover.size()) +
                         " cells; the board has " + std::to_string(columns) + " columns");
                }
                const std::string& token = cover[c];
                if (token == "..") {
                    continue;
                }
                const BlockerType kind = Blocker(token);
                // An index equal to blocks.size() means a blocker not yet made. In the row ".. I.
                // 2a 2a", "I." gets entry 0, the first "2a" gets entry 1 and is remembered, and
                // the second finds entry 1 while the size is 2, so it only adds its cell.
                std::size_t entry = blocks.size();
                if (token[1] != '.') {
                    // emplace leaves a known token untouched and returns its old entry; a new
                    // token is stored with the index the blocker is about to get.
                    const auto [it, added] = tagged.emplace(token, blocks.size());
                    entry = it->second;
                }
                if (entry == blocks.size()) {
                    game::BlockData b;
                    b.BlockerType = static_cast<int>(kind);
                    // The position list must exist before the first cell is pushed through it
                    // below.
                    b.GridPositions.emplace();
                    blocks.push_back(std::move(b));
                }
                blocks[entry].GridPositions->push_back({address});
            }
        }
        level_.GridDatas = std::move(cells);
        // Without a blockers grid this is an empty list.
        level_.BlockDatas = std::move(blocks);
    }

    const std::string fileName_;
    std::vector<std::vector<std::string>> lines_;
    std::size_t line_ = 0;
    std::set<std::string> seen_;
    game::WrapperLevelData level_;
    std::vector<game::GoalFruitData> goalFruits_;
    std::vector<game::GoalBlockerData> goalBlockers_;
    // Stored rows, top row first, each with the index of its line, so that Cells can still report
    // the right line.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> board_;
    std::vector<std::pair<std::size_t, std::vector<std::string>>> blockers_;
};

}  // namespace

std::optional<std::pair<int, int>> LevelSource::Cell(const std::string& text) {
    if (text == "..") {
        // The pair that stands for an empty cell.
        return std::pair{-1, -1};
    }
    if (text == "TN") {
        return std::pair{static_cast<int>(game::PowerUpType::TNT), 1};
    }
    if (text == "BL") {
        return std::pair{static_cast<int>(game::PowerUpType::Blender), 1};
    }
    // Text of any other length gives no kind, and the test below then stops before it reads
    // text[1]. "B2" becomes {1, 2}.
    const auto kind = text.size() == 2 ? Kind(text.substr(0, 1)) : std::nullopt;
    if (!kind || text[1] < '1' || text[1] > '0' + game::kTopGrade) {
        return std::nullopt;
    }
    return std::pair{*kind, text[1] - '0'};
}

game::WrapperLevelData LevelSource::Parse(const std::string& text, const std::string& fileName) {
    // The Reader lives for this one call, which suits its moving the record out.
    return Reader(text, fileName).Read();
}

}  // namespace tools
