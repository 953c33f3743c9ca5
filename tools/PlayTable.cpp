/*
 * Tallies playout results per level and renders them as aligned plain text or as a Markdown table.
 * Results enter a row one at a time as counts, sums and the moves left on wins; the rate, median
 * and mean are worked out only when the table is written. Both writers take their strings from
 * Cells, so they show the same columns and values.
 */
#include "tools/PlayTable.h"

#include <algorithm>
#include <cstdio>

namespace tools {

namespace {

std::string Fixed(double value, const char* unit = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%s", value, unit);
    return text;
}

const std::vector<std::string>& Header() {
    static const std::vector<std::string> header{
        "level",        "runs",     "wins",      "win rate", "median moves left",
        "out of moves", "no merge", "timed out", "mean taps"};
    return header;
}

}  // namespace

// Raises runs and one outcome count per result, so in a row filled only through here the wins and
// the three loss counts add up to runs.
void PlayTable::Row::Add(const Playout::Result& result) {
    ++runs;
    taps += result.taps;
    switch (result.outcome) {
        case Playout::Outcome::Won:
            ++wins;
            movesLeftOnWins.push_back(result.movesLeft);
            break;
        case Playout::Outcome::OutOfMoves:
            ++outOfMoves;
            break;
        case Playout::Outcome::NoMerge:
            ++noMerge;
            break;
        case Playout::Outcome::TimedOut:
            ++timedOut;
            break;
    }
}

std::string PlayTable::Row::WinRate() const {
    // Multiplying by 100.0 first makes the division a double one: 7 wins in 8 runs give "87.5 %",
    // where int division would give 0. A row without runs shows "0.0 %" instead of dividing by
    // zero.
    return Fixed(runs == 0 ? 0.0 : 100.0 * wins / runs, " %");
}

std::string PlayTable::Row::MedianMovesLeft() const {
    if (movesLeftOnWins.empty()) {
        return "-";
    }
    // Sorts a copy, since the method is const and the row keeps its wins in the order they were
    // added.
    std::vector<int> sorted = movesLeftOnWins;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t half = sorted.size() / 2;
    if (sorted.size() % 2 == 1) {
        return std::to_string(sorted[half]);
    }
    // The sum is taken in long long so two large ints cannot overflow. Middle values 4 and 5 give
    // 9, which is odd, hence "4.5"; 3 and 5 give 8, hence a plain "4".
    const long long twice = static_cast<long long>(sorted[half - 1]) + sorted[half];
    return twice % 2 == 0 ? std::to_string(twice / 2) : Fixed(static_cast<double>(twice) / 2.0);
}

std::string PlayTable::Row::MeanTaps() const {
    return Fixed(runs == 0 ? 0.0 : static_cast<double>(taps) / runs);
}

std::vector<std::vector<std::string>> PlayTable::Cells() const {
    std::vector<std::vector<std::string>> cells{Header()};
    for (const Row& r : rows) {
        // The order here must match Header(), as cells are tied to their titles by position alone.
        cells.push_back({r.level, std::to_string(r.runs), std::to_string(r.wins), r.WinRate(),
                         r.MedianMovesLeft(), std::to_string(r.outOfMoves),
                         std::to_string(r.noMerge), std::to_string(r.timedOut), r.MeanTaps()});
    }
    return cells;
}

std::string PlayTable::Text() const {
    const auto cells = Cells();
    std::vector<std::size_t> widths(Header().size(), 0);
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], line[c].size());
        }
    }
    std::string out;
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Padding goes before the text to align columns right; widths holds each column's
            // maximum, so the subtraction cannot wrap below zero.
            out += (c == 0 ? "" : "  ") + std::string(widths[c] - line[c].size(), ' ') + line[c];
        }
        out += "\n";
    }
    return out;
}

std::string PlayTable::Markdown() const {
    const auto cells = Cells();
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += "|";
        for (const std::string& cell : cells[i]) {
            out += " " + cell + " |";
        }
        out += "\n";
        // Markdown needs a delimiter row right after the header; the trailing colon aligns the
        // column right.
        if (i == 0) {
            out += "|";
            for (std::size_t c = 0; c < cells[i].size(); ++c) {
                out += " ---: |";
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace tools
