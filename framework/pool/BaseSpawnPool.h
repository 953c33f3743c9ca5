#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace qv::drux::framework::spawner {

namespace detail {

inline void PoolLog(const engine::GameObject* anchor, std::string_view line) {
    if (anchor != nullptr) {
        anchor->scene().logger().Log(line);
    }
}

// The list work both pool forms share. A listed view is free exactly when its scene object's
// own active flag is off. The pool owns the views it lists: an explicit Dispose destroys them;
// destroying the pool without one leaves them in the scene. The two forms differ only in how
// a view is made and which object reaches the logger.
template <class TItem, class TData>
class PooledViews : public engine::IDisposable {
  public:
    PooledViews(const PooledViews&) = delete;
    PooledViews& operator=(const PooledViews&) = delete;

    // The first free view, re-initialised with the data and shown; else, when the pool may
    // grow or holds fewer than its size, a new one; else none.
    TItem* GetItem(std::shared_ptr<TData> data) {
        for (const auto& handle : _pooledItems) {
            TItem* item = handle.Get();
            if (item != nullptr && !item->gameObject().ActiveSelf()) {
                item->ReInitialize(data);
                item->SetActive(true);
                return item;
            }
        }
        if (!_willGrow && static_cast<int>(_pooledItems.size()) >= _poolSize) {
            return nullptr;
        }
        TItem* item = SpawnView(data);
        item->ReInitialize(data);
        item->SetActive(true);
        _pooledItems.emplace_back(item);
        return item;
    }

    // Switches every view's object off directly: the views' own SetActive does not run.
    void HideAllObjects() {
        for (const auto& handle : _pooledItems) {
            if (TItem* item = handle.Get()) {
                item->gameObject().SetActive(false);
            }
        }
    }

    // Destroys every listed view that still exists and takes it off the list; views already
    // destroyed stay listed.
    void RemoveAllObjects() {
        std::vector<engine::Handle<TItem>> kept;
        for (const auto& handle : _pooledItems) {
            if (TItem* item = handle.Get()) {
                item->gameObject().scene().Destroy(item->gameObject());
            } else {
                kept.push_back(handle);
            }
        }
        _pooledItems = std::move(kept);
    }

    void Dispose() override { Dispose(true); }

    const std::vector<engine::Handle<TItem>>& PooledItems() const { return _pooledItems; }

  protected:
    PooledViews(int poolSize, bool willGrow) : _poolSize(poolSize), _willGrow(willGrow) {}

    // A new view for growth (with the data) or for the first fill (with none).
    virtual TItem* SpawnView(std::shared_ptr<TData> data) = 0;
    // The object whose scene's logger hears the pool's lines; none logs nothing.
    virtual const engine::GameObject* LogAnchor() const = 0;

    // Makes `poolSize` views without a model, each hidden. Called by the forms' constructors,
    // once SpawnView can run.
    void Fill() {
        for (int i = 0; i < _poolSize; ++i) {
            TItem* item = SpawnView(nullptr);
            item->SetActive(false);
            _pooledItems.emplace_back(item);
        }
    }

    // For the forms' destructors: logs "in the destructor" and leaves the views in the scene.
    void DisposeInDestructor() {
        PoolLog(LogAnchor(), "in the destructor");
        Dispose(false);
    }

    void Dispose(bool explicitCall) {
        if (_alreadyDisposed) {
            return;
        }
        if (explicitCall) {
            PoolLog(LogAnchor(), "Not in the destructor");
            RemoveAllObjects();
        }
        _alreadyDisposed = true;
    }

    std::vector<engine::Handle<TItem>> _pooledItems;
    int _poolSize;
    bool _willGrow;
    bool _alreadyDisposed = false;
};

}  // namespace detail

// Pools of views of one kind: BaseSpawnPool<TTransform, TItemData, TItem> makes its views under
// a parent; BaseSpawnPool<TItemModel, TItem> at the top of the scene.
template <class... Ts>
class BaseSpawnPool;

// A pool of views of one kind under one parent; growth hands the data to the spawn function.
template <class TTransform, class TItemData, class TItem>
class BaseSpawnPool<TTransform, TItemData, TItem> : public detail::PooledViews<TItem, TItemData> {
  public:
    using SpawnFunc = std::function<TItem*(TTransform*, std::shared_ptr<TItemData>)>;

    // Makes `poolSize` views without a model under `poolTarget`, each hidden.
    BaseSpawnPool(SpawnFunc spawnFunc, int poolSize, TTransform* poolTarget, bool willGrow)
        : detail::PooledViews<TItem, TItemData>(poolSize, willGrow),
          _spawnFunc(std::move(spawnFunc)),
          _poolTarget(poolTarget),
          _target(poolTarget) {
        this->Fill();
    }

    ~BaseSpawnPool() override { this->DisposeInDestructor(); }

  protected:
    TItem* SpawnView(std::shared_ptr<TItemData> data) override {
        return _spawnFunc(_poolTarget, std::move(data));
    }
    const engine::GameObject* LogAnchor() const override { return _target.Get(); }

    SpawnFunc _spawnFunc;
    TTransform* _poolTarget;
    engine::Handle<TTransform> _target;
};

// The same pool without a parent: its views are made at the top of the scene, and growth does
// not hand the data to the spawn function.
template <class TItemModel, class TItem>
class BaseSpawnPool<TItemModel, TItem> : public detail::PooledViews<TItem, TItemModel> {
  public:
    using SpawnFunc = std::function<TItem*(std::shared_ptr<TItemModel>)>;

    BaseSpawnPool(SpawnFunc spawnFunc, int poolSize, bool willGrow)
        : detail::PooledViews<TItem, TItemModel>(poolSize, willGrow),
          _spawnFunc(std::move(spawnFunc)) {
        this->Fill();
    }

    ~BaseSpawnPool() override { this->DisposeInDestructor(); }

  protected:
    TItem* SpawnView(std::shared_ptr<TItemModel>) override { return _spawnFunc(nullptr); }

    // Any live view of the pool, to reach the scene's logger.
    const engine::GameObject* LogAnchor() const override {
        for (const auto& handle : this->_pooledItems) {
            if (TItem* item = handle.Get()) {
                return &item->gameObject();
            }
        }
        return nullptr;
    }

    SpawnFunc _spawnFunc;
};

}  // namespace qv::drux::framework::spawner
