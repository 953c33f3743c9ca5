#pragma once

#include <memory>
#include <vector>

#include "engine/core/IDisposable.h"

namespace engine {

class DisposableBagBuilder;

// Disposes every handle it holds, once.
class DisposableBag final : public IDisposable {
  public:
    explicit DisposableBag(std::vector<std::shared_ptr<IDisposable>> items)
        : items_(std::move(items)) {}

    static DisposableBagBuilder CreateBuilder();

    void Dispose() override;
    std::size_t Count() const { return items_.size(); }

  private:
    std::vector<std::shared_ptr<IDisposable>> items_;
};

// Collects subscription handles, then seals them into one bag.
class DisposableBagBuilder {
  public:
    void Add(std::shared_ptr<IDisposable> item);
    std::shared_ptr<IDisposable> Build();

  private:
    std::vector<std::shared_ptr<IDisposable>> items_;
};

}  // namespace engine
