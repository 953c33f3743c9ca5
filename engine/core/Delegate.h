#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

// One handler of a multicast callback: a free function, or an object with a member function.
// Two delegates are equal when they name the same function on the same object. A callable
// bound with an explicit key compares by that key, so a stored lambda can remove itself.
template <class... Args>
class Delegate {
  public:
    Delegate() = default;

    Delegate(void (*fn)(Args...)) : call_(fn), kind_(&typeid(fn)) { Store(fn); }

    template <class T>
    static Delegate Of(T* obj, void (T::*method)(Args...)) {
        return Bound(obj, method);
    }

    template <class T>
    static Delegate Of(const T* obj, void (T::*method)(Args...) const) {
        return Bound(obj, method);
    }

    // A callable identified by `key` (usually the address of the object that owns it).
    template <class F>
    static Delegate Keyed(const void* key, F&& fn) {
        Delegate d;
        d.call_ = std::function<void(Args...)>(std::forward<F>(fn));
        d.object_ = key;
        d.kind_ = &typeid(F);
        return d;
    }

    void operator()(Args... args) const {
        if (call_) {
            call_(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(call_); }

    bool operator==(const Delegate& o) const {
        return object_ == o.object_ && kind_ != nullptr && o.kind_ != nullptr &&
               *kind_ == *o.kind_ && key_ == o.key_;
    }

  private:
    // A member function on an object, keyed by both.
    template <class O, class M>
    static Delegate Bound(O* obj, M method) {
        Delegate d;
        d.call_ = [obj, method](Args... args) {
            (obj->*method)(std::forward<Args>(args)...);
        };
        d.object_ = obj;
        d.kind_ = &typeid(method);
        d.Store(method);
        return d;
    }

    template <class P>
    void Store(const P& p) {
        static_assert(sizeof(P) <= sizeof(key_), "function pointer too large");
        std::memcpy(key_.data(), &p, sizeof(P));
    }

    std::function<void(Args...)> call_;
    const void* object_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, 16> key_{};
};

}  // namespace engine
