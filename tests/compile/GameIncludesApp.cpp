// Must not compile: game code sees the layers up to the game, not the app's scene.
#include "app/scene/BoardSceneParts.h"
#include "game/state/GameModel.h"

bool GameHasBoardCamera(const app::scene::BoardSceneParts& parts) {
    return parts.camera != nullptr;
}
