#pragma once

#include "engine/io/JsonLinesFile.h"
#include "engine/sdk/IPublisherSdk.h"

namespace engine {

// Writes each report as one JSON line: {"event":"game_started","level":...} and
// {"event":"game_finished","won":...,"score":...,"level":...}.
class PublisherSdk : public IPublisherSdk {
  public:
    explicit PublisherSdk(JsonLinesFile& file) : file_(file) {}

    void GameStarted(const std::string& levelName) override;
    void GameFinished(bool won, float score, const std::string& levelName) override;

  private:
    JsonLinesFile& file_;
};

}  // namespace engine
