// Must not compile: framework code sees the engine and the framework, not the game.
#include "framework/model/BaseGameModel.h"
#include "game/state/LevelValidator.h"

bool FrameworkValidatesLevel(const game::WrapperLevelData& level) {
    return game::LevelValidator::Validate(level, "level.json").empty();
}
