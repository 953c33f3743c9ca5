/*
 * Lets a click through to its handlers only when the button can take it, and finds an object's
 * button by walking up from the object itself.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

bool Button::Click() {
    if (!IsActiveAndEnabled() || !interactable_) {
        return false;
    }
    OnClick.Invoke();
    return true;
}

Button* Button::Of(const GameObject& obj) {
    for (const GameObject* o = &obj; o != nullptr; o = o->Parent()) {
        if (Button* b = o->GetComponent<Button>()) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
