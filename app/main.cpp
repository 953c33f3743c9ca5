#include <cstdio>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/CommandLine.h"
#include "app/TapScript.h"
#include "engine/time/FrameLoop.h"

namespace {

constexpr float kScreenWidth = 540.0f;
constexpr float kScreenHeight = 960.0f;

int UsageFailure(const std::string& message) {
    std::fprintf(stderr, "orchard: %s\n%s", message.c_str(), app::CommandLine::Usage());
    return 2;
}

int RunHeadless(const app::Options& options) {
    engine::FrameLoop loop;
    const double step = 1.0 / 60.0;
    std::int64_t frames = 0;
    for (;;) {
        if (options.frames && frames >= *options.frames) {
            break;
        }
        if (options.seconds && loop.clock().UnscaledTime() >= *options.seconds - 1e-9) {
            break;
        }
        loop.Tick(step);
        ++frames;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::vector<app::ScriptedTap> taps;
    try {
        options = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(app::CommandLine::Usage(), stdout);
            return 0;
        }
        app::AppPaths::Resolve(options, app::AppPaths::ProcessEnv, ORCHARD_SOURCE_DATA_DIR);
        if (options.script) {
            taps = app::TapScript::Load(*options.script, kScreenWidth, kScreenHeight);
        }
    } catch (const app::UsageError& e) {
        return UsageFailure(e.what());
    } catch (const app::ScriptError& e) {
        return UsageFailure(e.what());
    }

    if (!options.headless) {
        std::fprintf(stderr, "orchard: this build has no window yet; run it with --headless\n");
        return 1;
    }
    return RunHeadless(options);
}
