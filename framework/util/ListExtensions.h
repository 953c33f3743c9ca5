#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random/IRandom.h"
#include "engine/random/SeededRandom.h"

namespace qv::drux::framework::extensions {

struct ListExtensions {
    // With the engine's generator; each step moves the element at the back of the unshuffled
    // part, so the result is one single cycle: with two or more elements, none stays in place.
    template <class T>
    static void Shuffle(std::vector<T>& list, engine::IRandom& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            --n;
            const int k = random.Int(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // A uniform shuffle from a fresh generator seeded with `seed`: one seed, one order.
    template <class T>
    static void Shuffle(std::vector<T>& list, int seed) {
        engine::SeededRandom random(seed);
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Next(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // The first `restrictionIndex` elements stay; the rest are shuffled.
    template <class T>
    static void ShuffleRestricted(std::vector<T>& list, int restrictionIndex,
                                  engine::IRandom& random) {
        Restricted(list, restrictionIndex,
                   [&random](std::vector<T>& tail) { Shuffle(tail, random); });
    }

    template <class T>
    static void ShuffleRestricted(std::vector<T>& list, int restrictionIndex, int seed) {
        Restricted(list, restrictionIndex, [seed](std::vector<T>& tail) { Shuffle(tail, seed); });
    }

    // One element picked by a fresh generator seeded with `seed`; the list must not be empty.
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list, int seed) {
        engine::SeededRandom random(seed);
        return list[static_cast<std::size_t>(random.Next(0, static_cast<int>(list.size())))];
    }

    // The same keys in order, with the values in the reverse order.
    template <class K, class V>
    static std::vector<std::pair<K, V>> DictReverse(const std::vector<std::pair<K, V>>& dict) {
        std::vector<std::pair<K, V>> out;
        out.reserve(dict.size());
        for (std::size_t i = 0; i < dict.size(); ++i) {
            out.emplace_back(dict[i].first, dict[dict.size() - 1 - i].second);
        }
        return out;
    }

  private:
    template <class T, class F>
    static void Restricted(std::vector<T>& list, int restrictionIndex, F shuffle) {
        const std::size_t keep =
            restrictionIndex <= 0 ? 0 : static_cast<std::size_t>(restrictionIndex);
        if (keep >= list.size()) {
            return;
        }
        std::vector<T> tail(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
        shuffle(tail);
        for (std::size_t i = 0; i < tail.size(); ++i) {
            list[keep + i] = tail[i];
        }
    }
};

}  // namespace qv::drux::framework::extensions
