#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// A weak reference to a scene object or component: false once the scene has destroyed it, so
// code that keeps an object across a wait can tell whether it is still there.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* obj) {
        if (obj) {
            ptr_ = std::static_pointer_cast<T>(obj->shared_from_this());
        }
    }
    Handle(T& obj) : Handle(&obj) {}

    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.Weak()) {}

    T* Get() const {
        std::shared_ptr<T> p = ptr_.lock();
        if (!p || p->IsDestroyed()) {
            return nullptr;
        }
        return p.get();
    }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* p = Get();
        if (!p) {
            throw std::logic_error("use of a destroyed scene object");
        }
        return p;
    }
    T& operator*() const { return *operator->(); }

    // The same object, whether or not it still exists.
    bool Is(const T* obj) const { return !ptr_.expired() && ptr_.lock().get() == obj; }
    bool operator==(const Handle& o) const {
        return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
    }

    void Reset() { ptr_.reset(); }
    const std::weak_ptr<T>& Weak() const { return ptr_; }

  private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
