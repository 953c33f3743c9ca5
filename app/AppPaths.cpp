#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace fs = std::filesystem;

std::optional<std::string> AppPaths::ProcessEnv(const char* name) {
    const char* v = std::getenv(name);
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

    if (options.data) {
        p.data = *options.data;
    } else if (auto data = env("ORCHARD_DATA")) {
        if (!fs::is_directory(*data, ec)) {
            throw UsageError("ORCHARD_DATA names '" + *data + "', which is not a folder");
        }
        p.data = *data;
    } else {
        p.data = sourceData;
    }
    return p;
}

}  // namespace app
