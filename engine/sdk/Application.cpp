/*
 * Holds facts given at construction and passes the target frame rate through to the frame loop,
 * which stores it.
 */
#include "engine/sdk/Application.h"

#include "engine/time/FrameLoop.h"

namespace engine {

Application::Application(FrameLoop& loop, std::string version, std::string dataPath)
    : loop_(loop), version_(std::move(version)), dataPath_(std::move(dataPath)) {}

int Application::TargetFrameRate() const {
    return loop_.TargetFrameRate();
}

void Application::SetTargetFrameRate(int fps) {
    loop_.SetTargetFrameRate(fps);
}

}  // namespace engine
