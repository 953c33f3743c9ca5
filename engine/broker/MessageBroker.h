#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/broker/IPublisher.h"
#include "engine/broker/ISubscriber.h"

namespace engine {

// The broker of one message type. A publish runs every subscriber inside the call, in the order
// of subscription, over the list as it was when the publish started (a handler disposed during
// the publish is skipped); a handler that publishes runs that delivery to its end first.
template <class T>
class MessageBroker final : public IPublisher<T>, public ISubscriber<T> {
  public:
    MessageBroker() : state_(std::make_shared<State>()) {}

    void Publish(const T& message) override {
        const std::vector<std::shared_ptr<Entry>> snapshot = state_->entries;
        for (const auto& e : snapshot) {
            if (e->active) {
                e->handler(message);
            }
        }
    }

    std::shared_ptr<IDisposable> Subscribe(std::function<void(const T&)> handler) override {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        state_->entries.push_back(entry);
        return std::make_shared<Subscription>(state_, entry);
    }

    std::size_t SubscriberCount() const { return state_->entries.size(); }

  private:
    struct Entry {
        std::function<void(const T&)> handler;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    class Subscription final : public IDisposable {
      public:
        Subscription(const std::shared_ptr<State>& state, std::shared_ptr<Entry> entry)
            : state_(state), entry_(std::move(entry)) {}
        void Dispose() override {
            if (!entry_) {
                return;
            }
            entry_->active = false;
            if (auto s = state_.lock()) {
                std::erase(s->entries, entry_);
            }
            entry_.reset();
        }

      private:
        std::weak_ptr<State> state_;
        std::shared_ptr<Entry> entry_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
