#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "game/state/GameEnums.h"

namespace app::scene {

class GameScreenLooks;
class TutorialLooks;

// The game screen's templates, each a builder over the shared pictures: the view with its HUD,
// booster buttons, popup and fail panels; one goal item; the flying check mark; and the
// tutorial canvas with its dim, hand and panels. Decorations take no taps: only buttons do,
// so the popup takes taps only on its close button and the dim, the hand and the tutorial's
// panels take none.
class GameScreenTemplates {
  public:
    // The levels from which the booster buttons can be used.
    static constexpr int kHammerOpenLevel = 5;
    static constexpr int kSwapFruitOpenLevel = 8;
    static constexpr int kSortOpenLevel = 12;

    GameScreenTemplates(std::shared_ptr<const GameScreenLooks> looks,
                        std::shared_ptr<const TutorialLooks> tutorial);

    const GameScreenLooks& Looks() const { return *looks_; }
    const TutorialLooks& Tutorial() const { return *tutorial_; }

    engine::Template GamePlayView() const;
    engine::Template GoalItem() const;
    engine::Template GoalCheck() const;
    // Built active: the scene switches it off once it has read its dim's alpha.
    engine::Template TutorialCanvas() const;

  private:
    std::shared_ptr<const GameScreenLooks> looks_;
    std::shared_ptr<const TutorialLooks> tutorial_;
};

}  // namespace app::scene
