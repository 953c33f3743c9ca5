/*
 * Gives renderers their default drawing depth, the z of the object's position.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

float Renderer::Depth() const {
    return gameObject().Position().z;
}

}  // namespace engine
