#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"

namespace engine {
class Application;
}

namespace qv::drux::framework::utility {

// A version label: when its object starts, the text label on the same object shows "v "
// followed by the application's version text ("v 1.4"). Without a label it does nothing.
class AppVersionText : public engine::Component, public engine::IInjectable {
  public:
    void Inject(engine::Resolver& resolver) override;

  protected:
    void Start() override;

  private:
    engine::Application* application_ = nullptr;
};

}  // namespace qv::drux::framework::utility
