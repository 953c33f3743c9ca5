/*
 * Assembles the scene and then wires the result into the composition root. Build asks each
 * sub-builder for its group of parts and returns them in one bundle; Fill copies that bundle's
 * entries into the lifetime's fields and creates nothing itself. Build has to run first, since a
 * default-made bundle still holds a null sound pack and finger selection.
 */
#include "app/scene/GameScene.h"

#include <utility>

#include "app/scene/BoardScene.h"
#include "app/scene/GameScreenScene.h"
#include "app/scene/MenuScene.h"
#include "app/scene/SoundPackScene.h"
#include "engine/input/FingerSelection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/state/GameLifetime.h"
#include "game/ui/MenuManager.h"

namespace app::scene {

GameSceneParts GameScene::Build(engine::Scene& scene, const BoardTemplates& board,
                                const GameScreenTemplates& screen, const MenuTemplates& menus,
                                std::vector<engine::AudioClipPtr> clips) {
    GameSceneParts parts;
    parts.board = BoardScene::Build(scene, board);
    parts.screen = GameScreenScene::Build(scene, screen);
    parts.menus = MenuScene::Build(scene, menus);
    // The clip list is moved on to the sound pack's builder, so `clips` must not be read after
    // this line.
    parts.soundPack = &SoundPackScene::Build(scene, std::move(clips));
    parts.fingerSelection =
        &scene.CreateObject("FingerSelection").AddComponent<engine::FingerSelection>();
    return parts;
}

void GameScene::Fill(game::GameLifetime& lifetime, const GameSceneParts& parts,
                     game::MenuManager& menuManager) {
    const BoardSceneParts& board = parts.board;
    // This changes the menu manager, not the lifetime. The lifetime then gets the manager's
    // address, so the manager has to outlive every use of that field.
    menuManager.SetMenuRoot(parts.menus.menuRoot);
    lifetime._fingerSelection = parts.fingerSelection;
    lifetime._cellItemPrefab = board.cellItem;
    lifetime.basketItemPrefab = board.basketItem;
    lifetime._gridContainer = board.gridContainer;
    lifetime._basketContainer = board.basketContainer;
    lifetime._menuManager = &menuManager;
    // This field takes the view instance, while gamePlayViewPrefab below takes
    // parts.screen.gamePlayView; the two names are easy to swap.
    lifetime._gamePlayView = parts.screen.gamePlayViewInstance;
    lifetime._homePanelView = parts.menus.homePanelView;
    lifetime._winMenuView = parts.menus.winMenuView;
    lifetime._settingsMenuView = parts.menus.settingsMenuView;
    lifetime.gamePlayViewPrefab = parts.screen.gamePlayView;
    lifetime.homePanelViewPrefab = parts.menus.homePanel;
    lifetime.winMenuViewPrefab = parts.menus.winMenu;
    lifetime.settingsMenuViewPrefab = parts.menus.settingsMenu;
    lifetime.gridBgItemPrefab = board.gridBgItem;
    lifetime.gridBgItemTemplate = board.gridBgItemTemplate;
    lifetime.soundPack = parts.soundPack;
    lifetime.confettiCamera = board.confettiCamera;
    lifetime.tutorialCanvas = parts.screen.tutorialCanvas;
    lifetime.boxH4BlockerItemPrefab = board.boxH4;
    lifetime.boxH3BlockerItemPrefab = board.boxH3;
    lifetime.boxH2BlockerItemPrefab = board.boxH2;
    lifetime.boxH1BlockerItemPrefab = board.boxH1;
    lifetime.iceBlockerItemPrefab = board.ice;
    lifetime.chainBlockerItemPrefab = board.chain;
    lifetime.gelatinBlockerItemPrefab = board.gelatin;
    lifetime.gridBgCanvas = board.gridBgCanvas;
    lifetime.particleContainer = board.particleContainer;
}

}  // namespace app::scene
