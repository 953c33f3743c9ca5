/*
 * Starts and finishes go into two separate public lists, each in call order, so a test can compare
 * either one whole but cannot tell from them how the two kinds of report were interleaved.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/IPublisherSdk.h"

namespace testsupport {

// Keeps every start and finish report, in order.
class RecordingPublisherSdk : public engine::IPublisherSdk {
  public:
    struct Finish {
        bool won;
        float score;
        std::string level;
        bool operator==(const Finish&) const = default;
    };

    void GameStarted(const std::string& levelName) override { started.push_back(levelName); }
    void GameFinished(bool won, float score, const std::string& levelName) override {
        finished.push_back({won, score, levelName});
    }

    std::vector<std::string> started;
    std::vector<Finish> finished;
};

}  // namespace testsupport
