#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template object is a builder: each copy is a fresh object built by the same function. The
// scene makes the root (named after the template) and hands it to the builder, which adds the
// components and children. Hooks of the copy run only once it is built and placed.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
