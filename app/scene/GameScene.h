#pragma once

#include <vector>

#include "app/scene/BoardSceneParts.h"
#include "app/scene/GameScreenSceneParts.h"
#include "app/scene/MenuSceneParts.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class FingerSelection;
class Scene;
}  // namespace engine

namespace game {
class GameLifetime;
class MenuManager;
class SoundPack;
}  // namespace game

namespace app::scene {

class BoardTemplates;
class GameScreenTemplates;
class MenuTemplates;

// Every part of the game's scene that its composition root points at.
struct GameSceneParts {
    BoardSceneParts board;
    GameScreenSceneParts screen;
    MenuSceneParts menus;
    game::SoundPack* soundPack = nullptr;
    engine::FingerSelection* fingerSelection = nullptr;
};

// The game's scene: the board's, the game screen's and the menus' parts, the sound pack and the
// finger selection, and the composition root's fields set from them.
class GameScene {
  public:
    static GameSceneParts Build(engine::Scene& scene, const BoardTemplates& board,
                                const GameScreenTemplates& screen, const MenuTemplates& menus,
                                std::vector<engine::AudioClipPtr> clips);

    // Sets every field of the composition root; the menu manager's menu root is set to the
    // menus' one.
    static void Fill(game::GameLifetime& lifetime, const GameSceneParts& parts,
                     game::MenuManager& menuManager);
};

}  // namespace app::scene
