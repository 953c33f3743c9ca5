#pragma once

#include <string>

namespace engine {

// The publisher's reports of play: a level started, a level finished.
class IPublisherSdk {
  public:
    virtual ~IPublisherSdk() = default;
    virtual void GameStarted(const std::string& levelName) = 0;
    virtual void GameFinished(bool won, float score, const std::string& levelName) = 0;
};

}  // namespace engine
