#include "app/scene/GameScreenScene.h"

#include "app/scene/GameScreenTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/GamePlayView.h"
#include "game/ui/TutorialCanvas.h"

namespace app::scene {

GameScreenSceneParts GameScreenScene::Build(engine::Scene& scene,
                                            const GameScreenTemplates& templates) {
    GameScreenSceneParts parts;
    parts.gamePlayView = templates.GamePlayView();
    // Under an inactive holder the instance never wakes: nothing of it is drawn or wired.
    engine::GameObject& holder = scene.CreateObject("GameScreenViews");
    holder.SetActive(false);
    parts.gamePlayViewInstance =
        scene.Instantiate(parts.gamePlayView, &holder).GetComponent<game::GamePlayView>();
    // Made active so it reads its dim's alpha before its first frame, then switched off.
    engine::GameObject& canvas = scene.Instantiate(templates.TutorialCanvas());
    parts.tutorialCanvas = canvas.GetComponent<game::TutorialCanvas>();
    canvas.SetActive(false);
    return parts;
}

}  // namespace app::scene
