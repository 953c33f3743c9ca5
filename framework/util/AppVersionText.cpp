/*
 * Writes the application's version into a text label on the same object. Inject must run before
 * Start, which reads the version through the injected pointer.
 */
#include "framework/util/AppVersionText.h"

#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/Application.h"
#include "engine/ui/Text.h"

namespace qv::drux::framework::utility {

void AppVersionText::Inject(engine::Resolver& resolver) {
    application_ = &resolver.Resolve<engine::Application>();
}

void AppVersionText::Start() {
    if (auto* label = gameObject().GetComponent<engine::ui::Text>()) {
        label->SetText("v " + application_->Version());
    }
}

}  // namespace qv::drux::framework::utility
