#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace app {

// Where the game keeps the player's files and where it reads its own.
struct AppPaths {
    std::string home;  // settings.json, analytics.jsonl
    std::string data;  // LevelDatas/...

    using Env = std::function<std::optional<std::string>(const char*)>;

    // --home, else ORCHARD_HOME, else $XDG_DATA_HOME/orchard, else ~/.local/share/orchard;
    // --data, else ORCHARD_DATA, else the source tree's data folder. Throws UsageError when an
    // environment setting names something that is not a folder.
    static AppPaths Resolve(const Options& options, const Env& env, const std::string& sourceData);
    // The data folder alone: `data`, else ORCHARD_DATA, else `sourceData`; throws as Resolve.
    static std::string ResolveData(const std::optional<std::string>& data, const Env& env,
                                   const std::string& sourceData);
    static std::optional<std::string> ProcessEnv(const char* name);
};

}  // namespace app
