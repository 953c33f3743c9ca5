/*
 * Settles the home and data folders by trying sources in a fixed order and taking the first one
 * that is set. Variables are read only through the `env` callback, so a caller can hand in its own
 * lookup instead of ProcessEnv. Nothing here creates a folder.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> AppPaths::ProcessEnv(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset, so Resolve moves on to the next source.
    if (v == nullptr || *v == '\0') {
        return std::nullopt;
    }
    return std::string(v);
}

AppPaths AppPaths::Resolve(const Options& options, const Env& env, const std::string& sourceData) {
    AppPaths p;
    std::error_code ec;
    if (options.home) {
        p.home = *options.home;
    } else if (auto home = env("ORCHARD_HOME")) {
        // A path that does not exist yet passes; only an existing non-folder is refused.
        if (fs::exists(*home, ec) && !fs::is_directory(*home, ec)) {
            throw UsageError("ORCHARD_HOME names '" + *home + "', which is not a folder");
        }
        p.home = *home;
    } else if (auto xdg = env("XDG_DATA_HOME")) {
        p.home = (fs::path(*xdg) / "orchard").string();
    } else if (auto user = env("HOME")) {
        p.home = (fs::path(*user) / ".local" / "share" / "orchard").string();
    } else {
        p.home = (fs::current_path(ec) / ".orchard").string();
    }

    p.data = ResolveData(options.data, env, sourceData);
    return p;
}

std::string AppPaths::ResolveData(const std::optional<std::string>& data, const Env& env,
                                  const std::string& sourceData) {
    if (data) {
        return *data;
    }
    if (auto fromEnv = env("ORCHARD_DATA")) {
        std::error_code ec;
        if (!fs::is_directory(*fromEnv, ec)) {
            throw UsageError("ORCHARD_DATA names '" + *fromEnv + "', which is not a folder");
        }
        return *fromEnv;
    }
    return sourceData;
}

}  // namespace app
