/*
 * Checks what the user supplied, then runs the game in a window or headless. Exit status 2 means
 * bad usage or a bad script, 1 a failure while running, and 0 success.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/AppPaths.h"
#include "app/AppRunner.h"
#include "app/CommandLine.h"
#include "app/TapScript.h"
#include "engine/render/Window.h"

namespace {

constexpr float kScreenWidth = 540.0f;
constexpr float kScreenHeight = 960.0f;

int UsageFailure(const std::string& message) {
    std::fprintf(stderr, "orchard: %s\n%s", message.c_str(), app::CommandLine::Usage());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try because the runner keeps a reference to it for the whole run.
    app::Options options;
    std::vector<app::ScriptedTap> taps;
    try {
        options = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(app::CommandLine::Usage(), stdout);
            return 0;
        }
        // A setting that names a plain file throws here, before the runner is built.
        app::AppPaths::Resolve(options, app::AppPaths::ProcessEnv, ORCHARD_SOURCE_DATA_DIR);
        if (options.script) {
            taps = app::TapScript::Load(*options.script, kScreenWidth, kScreenHeight);
        }
    } catch (const app::UsageError& e) {
        return UsageFailure(e.what());
    } catch (const app::ScriptError& e) {
        return UsageFailure(e.what());
    }

    app::AppRunner runner(options, std::move(taps));
    try {
        // A run's own status is returned directly; both handlers below fall through to status 1.
        return options.headless ? runner.RunHeadless() : runner.RunWindow();
    } catch (const engine::NoDisplayError& e) {
        std::fprintf(stderr, "orchard: no display to open a window on (%s); use --headless\n",
                     e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orchard: %s\n", e.what());
    }
    return 1;
}
