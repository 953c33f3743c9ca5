#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

// Values that come due at a time, handed out in time order; values of one time keep the order
// they were pushed in. Handing out a value moves it once, whatever is still waiting, so a long
// queue worked through a few values a frame costs no more per value than a short one.
template <class T>
class TimedQueue {
  public:
    void Push(double time, T value) {
        if (entries_.empty() || entries_.back().time <= time) {
            entries_.push_back(Entry{time, std::move(value)});  // the usual case: in time order
            return;
        }
        const auto at = std::upper_bound(entries_.begin(), entries_.end(), time,
                                         [](double t, const Entry& e) { return t < e.time; });
        entries_.insert(at, Entry{time, std::move(value)});
    }

    // Calls `take(T&&)` for every value due at `now` (time <= now), in order. `take` may push.
    template <class Take>
    void TakeDue(double now, Take&& take) {
        while (!entries_.empty() && entries_.front().time <= now) {
            T value = std::move(entries_.front().value);
            entries_.pop_front();
            take(std::move(value));
        }
    }

    // Values not yet handed out.
    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        double time = 0.0;
        T value;
    };

    std::deque<Entry> entries_;
};

}  // namespace engine
