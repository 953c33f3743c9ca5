#pragma once

#include <memory>

#include "engine/scene/Template.h"
#include "framework/composition/AbsLifeTimeScope.h"

namespace engine {
class FingerSelection;
class TutorialTapGate;
}  // namespace engine

namespace game {

class BasketContainer;
class ConfettiCamera;
class GamePlayView;
class GridBGCanvas;
class GridBGItem;
class GridContainer;
class HomePanelView;
class MenuManager;
class ParticleContainer;
class SettingsMenuView;
class SoundPack;
class TutorialCanvas;
class TutorialTapRule;
class WinMenuView;

// The game's one composition root. The scene sets every field before the component wakes;
// waking registers, in a fixed order, the scene components, one broker per message, the spawn
// functions of the board's views, the services, the menu messages, the menu manager, the
// presenters and their view factories. That order is the order in which the container builds
// and initialises the services, and so the order in which subscribers hear each message. Once
// built, the tutorial's tap rule becomes the gate of the engine's input, when there is one.
class GameLifetime : public qv::drux::framework::AbsLifeTimeScope {
  public:
    GameLifetime();
    ~GameLifetime() override;

    engine::FingerSelection* _fingerSelection = nullptr;
    engine::Template _cellItemPrefab;
    engine::Template basketItemPrefab;
    GridContainer* _gridContainer = nullptr;
    BasketContainer* _basketContainer = nullptr;
    // Its menu root is where the view factories make the menu views.
    MenuManager* _menuManager = nullptr;
    // The scene's inactive instances of the four views, and the templates their factories copy.
    GamePlayView* _gamePlayView = nullptr;
    HomePanelView* _homePanelView = nullptr;
    WinMenuView* _winMenuView = nullptr;
    SettingsMenuView* _settingsMenuView = nullptr;
    engine::Template gamePlayViewPrefab;
    engine::Template homePanelViewPrefab;
    engine::Template winMenuViewPrefab;
    engine::Template settingsMenuViewPrefab;
    // The scene's inactive tile, and the template the background pool copies.
    GridBGItem* gridBgItemPrefab = nullptr;
    engine::Template gridBgItemTemplate;
    SoundPack* soundPack = nullptr;
    ConfettiCamera* confettiCamera = nullptr;
    TutorialCanvas* tutorialCanvas = nullptr;
    engine::Template boxH4BlockerItemPrefab;
    engine::Template boxH3BlockerItemPrefab;
    engine::Template boxH2BlockerItemPrefab;
    engine::Template boxH1BlockerItemPrefab;
    engine::Template iceBlockerItemPrefab;
    engine::Template chainBlockerItemPrefab;
    engine::Template gelatinBlockerItemPrefab;
    GridBGCanvas* gridBgCanvas = nullptr;
    ParticleContainer* particleContainer = nullptr;

    // Takes the tap gate off the engine's input before the services go.
    void Dispose() override;

  protected:
    void Awake() override;
    void Configure(engine::ContainerBuilder& builder) override;

  private:
    void InstallTapGate();

    std::unique_ptr<TutorialTapRule> tapRule_;
    std::unique_ptr<engine::TutorialTapGate> tapGate_;
};

}  // namespace game
