#pragma once

namespace engine {

// How many instances a registration makes: one for the container (Singleton), one per scope
// (Scoped; a container is one scope), or a new one per resolution (Transient).
enum class Lifetime { Singleton, Scoped, Transient };

}  // namespace engine
