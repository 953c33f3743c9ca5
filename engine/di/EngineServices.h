#pragma once

#include <functional>

namespace engine {

class Application;
class ContainerBuilder;
class FrameLoop;
class IAnalytics;
class IPublisherSdk;
class IRandom;
class IStoredSettings;

// The engine's services, made by the program before the game's scope is built and registered
// into it as existing instances: so every service comes through the container and two games
// can run side by side.
struct EngineServices {
    FrameLoop* loop = nullptr;  // also its Scene, Scheduler, TweenManager, Clock and Logger
    IRandom* random = nullptr;  // the game's generator (the cosmetic one stays with the loop)
    IStoredSettings* settings = nullptr;
    Application* application = nullptr;
    IAnalytics* analytics = nullptr;
    IPublisherSdk* publisher = nullptr;
    // Further engine services (camera, input, sound, haptics).
    std::function<void(ContainerBuilder&)> more;

    void RegisterAll(ContainerBuilder& builder) const;
};

}  // namespace engine
