// Must not compile: engine code sees the engine's headers and none of the layers built on it.
#include "engine/scene/Component.h"
#include "game/state/GameModel.h"

int EngineReadsTutorial(const game::GameModel& model) {
    return model.Tutorial();
}
