#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/di/EntryPoints.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "framework/pool/ISpawnItem.h"
#include "game/board/SpriteListClass.h"
#include "game/board/TutorialFocusItem.h"

namespace engine {
class GameObject;
class Scheduler;
class SpriteRenderer;
class TweenManager;
}  // namespace engine

namespace game {

class CellItemModel;

// The pooled view of a cell's fruit or power-up: a sprite by kind and grade, the item's tweens,
// a callback when it is hidden, and a tutorial highlight. The template sets the public fields.
class CellItem : public engine::Component,
                 public engine::IInjectable,
                 public qv::drux::framework::spawner::ISpawnItem<CellItemModel>,
                 public TutorialFocusItem {
  public:
    std::vector<SpriteListClass> _fruitSpriteList;   // by kind
    std::vector<engine::Sprite> _blockerSpriteList;  // power-ups, by kind - 101
    engine::SpriteRenderer* _renderer = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _blenderObjList;

    // Raised with the view when it is hidden through SetActive(false).
    engine::Multicast<CellItem&> OnCloseItem;

    void Inject(engine::Resolver& resolver) override;

    std::shared_ptr<CellItemModel> ItemModel() const override { return _itemModel; }
    void SetItemModel(std::shared_ptr<CellItemModel> model) override;
    void SetActive(bool isActive) override;
    void ReInitialize(std::shared_ptr<CellItemModel> itemModel) override;
    // Destroys the view's object.
    void Dispose() override;

    void OpenModel(int type, int value);
    void SetValue(int type, int value);
    void SetCreatePosition(engine::Vector3 position);
    // The move into a cell: a spawn first jumps one unit above it; 0.15 s on the curve.
    engine::Task<void> SetPosition(engine::Vector3 position, engine::Ease ease, bool isSpawn);
    engine::Task<void> SetPosition(engine::Vector3 position, engine::Ease ease, float duration);
    void SetOrder(int order);
    void DestroyBlenderAnimation();

    engine::TweenManager& Tweens() const;
    engine::Scheduler& Scheduler() const;

  private:
    std::shared_ptr<CellItemModel> _itemModel;
    engine::TweenManager* tweens_ = nullptr;
    engine::Scheduler* scheduler_ = nullptr;
};

}  // namespace game
