/*
 * Checks a queue that holds values until a given time, with time passed in as plain numbers so
 * that no clock is needed. The first case drains the queue through Take and compares the order;
 * the second pushes into the queue from inside the callback that is draining it. The last one
 * fills the queue with values that count their own transfers, so the cost of draining is checked
 * by a count and not by timing.
 */
#include "engine/time/TimedQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Queue = engine::TimedQueue<std::string>;

// Moves the due values out in the order the queue hands them over; an empty result means nothing
// was due at now.
std::vector<std::string> Take(Queue& q, double now) {
    std::vector<std::string> out;
    q.TakeDue(now, [&](std::string&& v) { out.push_back(std::move(v)); });
    return out;
}

TEST(TimedQueueTest, ValuesComeOutWhenDueInTimeOrderAndTiesInPushOrder) {
    Queue q;
    q.Push(0.5, "c");
    q.Push(0.25, "a");
    q.Push(0.25, "b");
    q.Push(1.0, "d");
    EXPECT_EQ(q.Size(), 4u);
    EXPECT_TRUE(Take(q, 0.2).empty());
    EXPECT_EQ(Take(q, 0.25), (std::vector<std::string>{"a", "b"})) << "due at its own time";
    q.Push(0.1, "late");  // already past: due at the next call
    EXPECT_EQ(Take(q, 0.6), (std::vector<std::string>{"late", "c"}));
    EXPECT_EQ(q.Size(), 1u);
    EXPECT_EQ(Take(q, 5.0), std::vector<std::string>{"d"});
    EXPECT_EQ(q.Size(), 0u);
}

TEST(TimedQueueTest, AValuePushedWhileTakingWaitsForItsTime) {
    Queue q;
    q.Push(1.0, "first");
    std::vector<std::string> seen;
    q.TakeDue(1.0, [&](std::string&& v) {
        seen.push_back(v);
        if (v == "first") {
            // Due at the time being drained, so it comes out within this same call; the value at
            // 2.0 is still queued afterwards.
            q.Push(1.0, "again");
            q.Push(2.0, "later");
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "again"}));
    EXPECT_EQ(q.Size(), 1u);
}

// Counts how often values of this type are copied or moved.
struct Counted {
    // Shared by all instances, so a test has to reset it before the part it measures.
    static inline long long transfers = 0;
    int id = 0;
    explicit Counted(int i) : id(i) {}
    Counted(const Counted& o) : id(o.id) { ++transfers; }
    Counted(Counted&& o) noexcept : id(o.id) { ++transfers; }
    Counted& operator=(const Counted& o) {
        id = o.id;
        ++transfers;
        return *this;
    }
    Counted& operator=(Counted&& o) noexcept {
        id = o.id;
        ++transfers;
        return *this;
    }
};

TEST(TimedQueueTest, HandingOutALongQueueOneValueAFrameMovesEachValueOnce) {
    // Erasing taken values from the front of a vector would move every waiting value at each
    // call: n * n / 2 moves here.
    constexpr int kCount = 20000;
    engine::TimedQueue<Counted> q;
    for (int i = 0; i < kCount; ++i) {
        q.Push(i, Counted(i));
    }
    // Filling the queue moves values too; the reset leaves just the transfers made while taking.
    Counted::transfers = 0;
    int next = 0;
    for (int frame = 0; frame < kCount; ++frame) {
        // Reading the id through the reference transfers nothing, so the test adds no count of its
        // own.
        q.TakeDue(frame, [&](Counted&& c) { EXPECT_EQ(c.id, next++); });
    }
    EXPECT_EQ(next, kCount);
    // The bound is 20,000 here, while erasing from the front would need about 200,000,000.
    EXPECT_LE(Counted::transfers, kCount) << "one move out of the queue per value";
}

}  // namespace
