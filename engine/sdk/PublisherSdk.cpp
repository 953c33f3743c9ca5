/*
 * Appends level start and finish reports to a file as JSON. The order of the assignments is the
 * key order written, because ordered_json keeps insertion order.
 */
#include "engine/sdk/PublisherSdk.h"

#include <nlohmann/json.hpp>

namespace engine {

void PublisherSdk::GameStarted(const std::string& levelName) {
    nlohmann::ordered_json j;
    j["event"] = "game_started";
    j["level"] = levelName;
    file_.Append(j.dump());
}

void PublisherSdk::GameFinished(bool won, float score, const std::string& levelName) {
    nlohmann::ordered_json j;
    j["event"] = "game_finished";
    j["won"] = won;
    j["score"] = score;
    j["level"] = levelName;
    file_.Append(j.dump());
}

}  // namespace engine
