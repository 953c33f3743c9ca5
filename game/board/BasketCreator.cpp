/*
 * Runs a level's baskets from load to teardown. CreateLevel builds a pool and lists the starting
 * baskets; after that a full basket's OnComplete leads through BasketComplete to Complete, where
 * it leaves, an empty one enters the same slot, the tally goes up and the board checks for the
 * level's end. BuyBasket trades coins for a basket and puts the next one on sale. Inject has to
 * come first, as the rest uses the services it stores. Moves run detached, so the shared list
 * holds baskets that have arrived and not begun to leave.
 */
#include "game/board/BasketCreator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/sdk/IAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "game/board/BasketContainer.h"
#include "game/board/BasketItem.h"
#include "game/board/BoardController.h"
#include "game/board/BoardCreator.h"
#include "game/board/ParticleContainer.h"
#include "game/state/GameModel.h"

namespace game {

namespace {

constexpr int kPoolSize = 1;
constexpr int kPriceStep = 75;

// 75 x `steps` coins. Prices are ints, so one beyond their range is held at its end rather than
// wrapped around.
int PriceOf(std::int64_t steps) {
    // The product is 64-bit because `steps` is, so it is still exact when clamped: 3 steps give
    // 225, and 28,633,116 or more give int's maximum.
    return static_cast<int>(std::clamp<std::int64_t>(
        kPriceStep * steps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FiveDigits(int n) {
    // The sign is kept out of the padding: 42 gives "00042", -42 gives "-00042", and 123456 stays
    // as it is.
    std::string text = std::to_string(n < 0 ? -n : n);
    if (text.size() < 5) {
        text.insert(0, 5 - text.size(), '0');
    }
    return n < 0 ? "-" + text : text;
}

}  // namespace

void BasketCreator::Inject(engine::Resolver& r) {
    BaseSubscribable::Inject(r);
    _basketItemSpawner =
        r.Resolve<qv::drux::framework::spawner::SpawnFunction<engine::GameObject, BasketItemModel,
                                                              BasketItem>>();
    _basketContainer = &r.Resolve<BasketContainer>();
    _boardCreator = &r.Resolve<BoardCreator>();
    _boardController = &r.Resolve<BoardController>();
    _goalFruitChangedEventPublisher = &r.Resolve<engine::IPublisher<GoalFruitChangedEvent>>();
    _basketReadyEventPublisher = &r.Resolve<engine::IPublisher<BasketReadyEvent>>();
    _feelingEventPublisher = &r.Resolve<engine::IPublisher<FeelingEvent>>();
    _gameModel = &r.Resolve<GameModel>();
    _particleContainer = &r.Resolve<ParticleContainer>();
    _analytics = &r.Resolve<engine::IAnalytics>();
    _tweens = &r.Resolve<engine::TweenManager>();
}

std::vector<GoalFruitData>& BasketCreator::_currentFruitMergeCounts() {
    return _boardCreator->CurrentFruitMergeCounts();
}

std::vector<GoalFruitData>& BasketCreator::_goalFruitCounts() {
    if (_boardCreator->GoalFruitCounts() == nullptr) {
        // The result is a reference, so the no-goals case needs a real list; clearing it drops
        // whatever an earlier caller added.
        noGoals_.clear();
        return noGoals_;
    }
    return *_boardCreator->GoalFruitCounts();
}

void BasketCreator::CreateLevel(std::shared_ptr<WrapperLevelData> levelData) {
    // The pool has to exist before the loops below, because placing a basket takes its view from
    // it.
    _basketItemPooling = std::make_unique<BasketItemPooling>(_basketItemSpawner, kPoolSize,
                                                             &_basketContainer->gameObject(), true);
    _basketItemPooling->HideAllObjects();
    _basketItemModels.clear();
    _basketCount = levelData->BasketCount;
    for (int id = 0; id < levelData->BasketCount; ++id) {
        engine::Detach(SetBasketItemModelSettings(CreateBasketItemModel(id), id, true));
    }
    // Baskets for sale follow the owned ones. With 4 owned and 2 for sale, slot 4 costs 75 and can
    // be bought, while slot 5 costs 150 and waits for that purchase.
    for (std::int64_t k = 1; k <= levelData->BasketSellCount; ++k) {
        // Only a record the validator rejects has slots past int's range; they are left out.
        const std::int64_t slot = std::int64_t{levelData->BasketCount} + k - 1;
        if (slot > std::numeric_limits<int>::max()) {
            break;
        }
        const int id = static_cast<int>(slot);
        auto model = CreateBasketItemModel(id);
        // Mood and price are set before a view is taken, since a view reads both when it is bound.
        model->BasketMoodEnum = k == 1 ? BasketMoodEnum::SellOn : BasketMoodEnum::SellOff;
        model->Price = PriceOf(k);
        engine::Detach(SetBasketItemModelSettings(model, id, true));
    }
}

int BasketCreator::GetBasketPrice(int basketId) {
    // Widening before the addition keeps the largest id from overflowing; id 0 gives 75 and id 2
    // gives 225.
    return PriceOf(std::int64_t{basketId} + 1);
}

std::shared_ptr<BasketItemModel> BasketCreator::CreateBasketItemModel(int id) {
    auto model = std::make_shared<BasketItemModel>();
    model->IsLock = false;
    model->BasketType = -1;
    model->SetID(id);
    model->BasketMoodEnum = BasketMoodEnum::Buy;
    return model;
}

engine::Task<void> BasketCreator::SetBasketItemModelSettings(
    std::shared_ptr<BasketItemModel> basketItemModel, int id, bool levelStart) {
    _basketItemPooling->GetItem(basketItemModel);
    // Slots lie side by side from x = 0, so id 2 stands at 3.5.
    const float x = _basketWidth * static_cast<float>(id);
    const auto hook = engine::Delegate<BasketItemModel&>::Of(this, &BasketCreator::BasketComplete);
    if (levelStart) {
        basketItemModel->SetPosition({x, 0.0f, 0.0f});
        basketItemModel->OnComplete += hook;
        _basketItemModels.push_back(basketItemModel);
        co_return;
    }
    // While it moves in, the basket is neither listed nor listened to. If its view goes on the
    // way, it is never listed and no event is sent.
    const bool entered = co_await basketItemModel->SetPositionAnimation({x, 0.0f, 0.0f});
    if (entered) {
        basketItemModel->OnComplete += hook;
        _basketItemModels.push_back(basketItemModel);
        _basketReadyEventPublisher->Publish(BasketReadyEvent{});
    }
}

void BasketCreator::BasketComplete(BasketItemModel& model) {
    // The event passes a plain reference; the shared pointer keeps the model alive through the
    // detached completion.
    engine::Detach(Complete(model.shared_from_this()));
}

void BasketCreator::PlayParticle(engine::Vector3 pos) {
    _particleContainer->PlayParticle(pos, _particleContainer->BasketCompleteParticle);
}

engine::Task<void> BasketCreator::Complete(std::shared_ptr<BasketItemModel> model) {
    PlayParticle(model->GetPosition());
    const int id = model->ID();
    // Unhooking before the first wait means a second raise of OnComplete cannot complete the same
    // basket twice.
    model->OnComplete -=
        engine::Delegate<BasketItemModel&>::Of(this, &BasketCreator::BasketComplete);
    // Leaving the list before the animation hides the departing basket from code that walks it;
    // the parameter still owns the model.
    std::erase(_basketItemModels, model);
    const bool left = co_await model->CompleteAnimation();
    if (!left) {
        co_return;
    }
    // Dispose hides the old view before a new one is requested, and leaves BasketType intact for
    // the tally below.
    model->Dispose();
    engine::Detach(SetBasketItemModelSettings(CreateBasketItemModel(id), id, false));

    // A kind with no entry is announced with a count of 1 and the list stays unchanged; an entry
    // at 5 becomes 6 and is announced as 6.
    GoalFruitData tally{model->BasketType, 1};
    for (GoalFruitData& t : _currentFruitMergeCounts()) {
        if (t.FruitType == model->BasketType) {
            ++t.FruitCount;
            tally = t;
            break;
        }
    }
    _goalFruitChangedEventPublisher->Publish(GoalFruitChangedEvent(tally));
    _boardController->LevelEndControl();
}

void BasketCreator::BuyBasket(BasketItem* item) {
    if (item == nullptr || !item->ItemModel()) {
        return;
    }
    std::shared_ptr<BasketItemModel> model = item->ItemModel();
    if (_gameModel->CoinCount() < model->Price) {
        return;
    }
    _gameModel->SetCoinCount(_gameModel->CoinCount() - model->Price);
    _feelingEventPublisher->Publish(
        FeelingEvent{PlaySound::BoosterClick, HapticPreset::MediumImpact});
    model->Buy();
    PlayParticle(model->GetPosition());
    _analytics->DesignEvent("Buy:Basket:Level" + FiveDigits(_gameModel->Level()));
    // Sale baskets were listed in slot order, so the first SellOff is the next in line. One
    // purchase unlocks one basket, and the new mood is kept even when there is no view to redraw.
    for (const auto& other : _basketItemModels) {
        if (other->BasketMoodEnum == BasketMoodEnum::SellOff) {
            other->BasketMoodEnum = BasketMoodEnum::SellOn;
            if (BasketItem* view = other->Item.Get()) {
                view->ReInitialize(other);
            }
            break;
        }
    }
    _basketReadyEventPublisher->Publish(BasketReadyEvent{});
}

void BasketCreator::DestroyLevel() {
    // Tweens stop before the pool is disposed, so none goes on moving a view that is being let go.
    _tweens->KillAll();
    _basketItemModels.clear();
    // There is no pool until the first CreateLevel.
    if (_basketItemPooling) {
        _basketItemPooling->Dispose();
    }
}

}  // namespace game
