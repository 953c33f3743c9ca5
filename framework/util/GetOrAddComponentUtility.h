#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace qv::drux::framework::utility {

template <class T>
struct GetOrAddComponentUtility {
    // The object's component of type T, added when it has none.
    static T& GetOrAddComponent(engine::GameObject& child) {
        if (T* c = child.GetComponent<T>()) {
            return *c;
        }
        return child.AddComponent<T>();
    }

    // Destroys the object's component of type T (at the end of the frame), if it has one.
    static void RemoveComponent(engine::GameObject& gameObject) {
        if (T* c = gameObject.GetComponent<T>()) {
            gameObject.scene().Destroy(*c);
        }
    }
};

}  // namespace qv::drux::framework::utility
