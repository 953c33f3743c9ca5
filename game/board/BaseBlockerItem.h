#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Multicast.h"
#include "engine/core/Vector3.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "framework/pool/ISpawnItem.h"
#include "game/board/TutorialFocusItem.h"

namespace engine {
class GameObject;
class TweenManager;
}  // namespace engine

namespace game {

class BlockerItemModel;

// The pooled view of a blocker and its hit flow; the kinds differ only in DamageAnimation. The
// template sets the public fields: the layers hits remove (first first), the hit points and the
// highlight.
class BaseBlockerItem : public engine::Component,
                        public engine::IInjectable,
                        public qv::drux::framework::spawner::ISpawnItem<BlockerItemModel>,
                        public TutorialFocusItem {
  public:
    std::vector<engine::Handle<engine::GameObject>> _blockLayers;
    int _health = 0;
    // The object the look is drawn under; scaled to cover the blocker's cells.
    engine::GameObject* _body = nullptr;

    engine::Multicast<BaseBlockerItem&> OnBlockerDestroyed;
    engine::Multicast<BaseBlockerItem&> OnBlockerDamaged;

    const std::vector<engine::Handle<engine::GameObject>>& BlockLayers() const {
        return _blockLayers;
    }
    int Health() const { return _health; }

    void Inject(engine::Resolver& resolver) override;

    std::shared_ptr<BlockerItemModel> ItemModel() const override { return _itemModel; }
    void SetItemModel(std::shared_ptr<BlockerItemModel> model) override { _itemModel = model; }
    void ReInitialize(std::shared_ptr<BlockerItemModel> itemModel) override;
    void SetActive(bool isActive) override;
    void Dispose() override {}

    // One hit: the cells busy for the animation, the hit points lowered at once, the blocker
    // destroyed when none is left. A view with no hit point left ignores the hit.
    virtual engine::Task<void> TakeDamage(int damage);
    virtual engine::Task<void> DestroyBlocker();
    virtual engine::Task<void> DamageAnimation();
    virtual void SetCreatPosition(engine::Vector3 position);
    virtual engine::Task<void> SetPosition(engine::Vector3 position, engine::Ease ease);

    engine::TweenManager& Tweens() const;

  protected:
    // The box animation: the first layer grows to 1.2 over 0.2 s, the particle chosen after the
    // tween plays at the view, the layer goes. `choose` picks the particle from the hit points.
    engine::Task<void> LayerBreak(const engine::Template* (*choose)(const BaseBlockerItem&));
    // The boxes' hit, the same for every box size: the base animation, then a layer break with
    // the final-break particle on the hit that leaves no hit point.
    engine::Task<void> BoxBreak();
    void PlayParticle(const engine::Template* particle);
    // Covers the bounding box of the blocker's cells.
    void FitToCells();

    std::shared_ptr<BlockerItemModel> _itemModel;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
