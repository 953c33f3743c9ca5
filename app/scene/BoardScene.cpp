#include "app/scene/BoardScene.h"

#include "app/scene/BoardFrameImage.h"
#include "app/scene/BoardLayout.h"
#include "app/scene/BoardLooks.h"
#include "app/scene/BoardTemplates.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/board/BasketContainer.h"
#include "game/board/ConfettiCamera.h"
#include "game/board/GridBGCanvas.h"
#include "game/board/GridBGItem.h"
#include "game/board/GridContainer.h"
#include "game/board/ParticleContainer.h"

namespace app::scene {

namespace {

// The board the scene is laid out for before the first level places it.
constexpr float kColumns = 9.0f;
constexpr float kRows = 10.0f;
// Basket slots are 1.75 apart from the container; five of them sit centred under nine
// columns, a little below the board's lowest row.
constexpr engine::Vector3 kBasketRow{0.5f, -2.3f, 0.0f};

}  // namespace

BoardSceneParts BoardScene::Build(engine::Scene& scene, const BoardTemplates& templates) {
    BoardSceneParts parts;

    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetPosition({kColumns * 0.5f - 0.5f, kRows * 0.5f - 1.5f, -8.0f});
    parts.camera = &cameraObject.AddComponent<engine::Camera>();
    parts.camera->SetOrthographicSize(kOrthographicSize);
    parts.camera->SetBackgroundColor(kBackgroundColor);

    // The confetti rides on the camera, so it fills the view wherever the level puts it.
    engine::GameObject& confetti = scene.CreateObject("ConfettiCamera", &cameraObject);
    parts.confettiCamera = &confetti.AddComponent<game::ConfettiCamera>();
    templates.AddConfetti(confetti, *parts.confettiCamera);

    engine::GameObject& canvasObject = scene.CreateObject("GridBGCanvas");
    canvasObject.SetPosition({kColumns * 0.5f - 0.5f, kRows * 0.5f - 0.5f, 1.0f});
    canvasObject.SetLocalScale(
        {kColumns * kGridCanvasScale, kRows * kGridCanvasScale, kGridCanvasScale});
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kGridCanvasOrder);
    parts.gridBgCanvas = &canvasObject.AddComponent<game::GridBGCanvas>();
    auto& panel = scene.CreateObject("Panel", &canvasObject)
                      .AddComponent<BoardFrameImage>(BoardLooks::kPanelBorder);
    panel.SetSprite(templates.Looks().BoardPanel());

    parts.gridContainer = &scene.CreateObject("GridContainer").AddComponent<game::GridContainer>();

    engine::GameObject& baskets = scene.CreateObject("BasketContainer");
    baskets.SetPosition(kBasketRow);
    parts.basketContainer = &baskets.AddComponent<game::BasketContainer>();

    parts.particleContainer =
        &scene.CreateObject("ParticleContainer").AddComponent<game::ParticleContainer>();
    templates.FillParticleContainer(*parts.particleContainer);

    parts.cellItem = templates.FruitItem();
    parts.gridBgItemTemplate = templates.BackgroundTile();
    parts.boxH4 = templates.Blocker(game::BlockerType::BoxH4);
    parts.boxH3 = templates.Blocker(game::BlockerType::BoxH3);
    parts.boxH2 = templates.Blocker(game::BlockerType::BoxH2);
    parts.boxH1 = templates.Blocker(game::BlockerType::BoxH1);
    parts.ice = templates.Blocker(game::BlockerType::Ice);
    parts.chain = templates.Blocker(game::BlockerType::Chain);
    parts.gelatin = templates.Blocker(game::BlockerType::Gelatin);
    parts.basketItem = templates.Basket();

    // The tile is a scene component of the game's composition: one copy lives in the scene.
    engine::GameObject& tile = scene.Instantiate(parts.gridBgItemTemplate);
    tile.SetActive(false);
    parts.gridBgItem = tile.GetComponent<game::GridBGItem>();
    return parts;
}

}  // namespace app::scene
