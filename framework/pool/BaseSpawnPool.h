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

}  // namespace detail

// Pools of views of one kind: BaseSpawnPool<TTransform, TItemData, TItem> makes its views under
// a parent; BaseSpawnPool<TItemModel, TItem> at the top of the scene.
template <class... Ts>
class BaseSpawnPool;

// A pool of views of one kind under one parent. A listed view is free exactly when its scene
// object's own active flag is off. The pool owns the views it lists: an explicit Dispose
// destroys them; destroying the pool without one leaves them in the scene.
template <class TTransform, class TItemData, class TItem>
class BaseSpawnPool<TTransform, TItemData, TItem> : public engine::IDisposable {
  public:
    using SpawnFunc = std::function<TItem*(TTransform*, std::shared_ptr<TItemData>)>;

    // Makes `poolSize` views without a model under `poolTarget`, each hidden.
    BaseSpawnPool(SpawnFunc spawnFunc, int poolSize, TTransform* poolTarget, bool willGrow)
        : _spawnFunc(std::move(spawnFunc)),
          _poolTarget(poolTarget),
          _target(poolTarget),
          _poolSize(poolSize),
          _willGrow(willGrow) {
        for (int i = 0; i < poolSize; ++i) {
            TItem* item = _spawnFunc(_poolTarget, nullptr);
            item->SetActive(false);
            _pooledItems.emplace_back(item);
        }
    }

    ~BaseSpawnPool() override {
        detail::PoolLog(_target.Get(), "in the destructor");
        Dispose(false);
    }

    BaseSpawnPool(const BaseSpawnPool&) = delete;
    BaseSpawnPool& operator=(const BaseSpawnPool&) = delete;

    // The first free view, re-initialised with the data and shown; else, when the pool may
    // grow or holds fewer than its size, a new one; else none.
    TItem* GetItem(std::shared_ptr<TItemData> data) {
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
        TItem* item = _spawnFunc(_poolTarget, data);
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
    void Dispose(bool explicitCall) {
        if (_alreadyDisposed) {
            return;
        }
        if (explicitCall) {
            detail::PoolLog(_target.Get(), "Not in the destructor");
            RemoveAllObjects();
        }
        _alreadyDisposed = true;
    }

    SpawnFunc _spawnFunc;
    std::vector<engine::Handle<TItem>> _pooledItems;
    TTransform* _poolTarget;
    engine::Handle<TTransform> _target;
    int _poolSize;
    bool _willGrow;
    bool _alreadyDisposed = false;
};

// The same pool without a parent: its views are made at the top of the scene, and growth does
// not hand the data to the spawn function.
template <class TItemModel, class TItem>
class BaseSpawnPool<TItemModel, TItem> : public engine::IDisposable {
  public:
    using SpawnFunc = std::function<TItem*(std::shared_ptr<TItemModel>)>;

    BaseSpawnPool(SpawnFunc spawnFunc, int poolSize, bool willGrow)
        : _spawnFunc(std::move(spawnFunc)), _poolSize(poolSize), _willGrow(willGrow) {
        for (int i = 0; i < poolSize; ++i) {
            TItem* item = _spawnFunc(nullptr);
            item->SetActive(false);
            _pooledItems.emplace_back(item);
        }
    }

    ~BaseSpawnPool() override {
        detail::PoolLog(Anchor(), "in the destructor");
        Dispose(false);
    }

    BaseSpawnPool(const BaseSpawnPool&) = delete;
    BaseSpawnPool& operator=(const BaseSpawnPool&) = delete;

    TItem* GetItem(std::shared_ptr<TItemModel> data) {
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
        TItem* item = _spawnFunc(nullptr);
        item->ReInitialize(data);
        item->SetActive(true);
        _pooledItems.emplace_back(item);
        return item;
    }

    void HideAllObjects() {
        for (const auto& handle : _pooledItems) {
            if (TItem* item = handle.Get()) {
                item->gameObject().SetActive(false);
            }
        }
    }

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
    void Dispose(bool explicitCall) {
        if (_alreadyDisposed) {
            return;
        }
        if (explicitCall) {
            detail::PoolLog(Anchor(), "Not in the destructor");
            RemoveAllObjects();
        }
        _alreadyDisposed = true;
    }

    // Any live view of the pool, to reach the scene's logger.
    const engine::GameObject* Anchor() const {
        for (const auto& handle : _pooledItems) {
            if (TItem* item = handle.Get()) {
                return &item->gameObject();
            }
        }
        return nullptr;
    }

    SpawnFunc _spawnFunc;
    std::vector<engine::Handle<TItem>> _pooledItems;
    int _poolSize;
    bool _willGrow;
    bool _alreadyDisposed = false;
};

}  // namespace qv::drux::framework::spawner
