/*
 * Creates tweens and advances them once per tick. The factory methods capture a start value and
 * hand Add a function that writes the interpolated value; Step computes progress from the clock
 * and calls it. Kill only changes state and collects waiters, so ended tweens stay in tweens_
 * until Step erases them after its loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// True when the object has been freed, or is still held by someone but reports itself destroyed.
bool Gone(const std::weak_ptr<GameObject>& life) {
    auto obj = life.lock();
    return !obj || obj->IsDestroyed();
}

}  // namespace

TweenManager::TweenManager(const Clock& clock, IRandom& cosmetic)
    : clock_(clock), cosmetic_(cosmetic) {}

TweenPtr TweenManager::Add(const void* target, GameObject* life, float duration, bool unscaled,
                           std::function<void(float, float)> apply) {
    auto t = std::make_shared<Tween>();
    t->target_ = target;
    if (life != nullptr) {
        t->life_ = life->weak_from_this();
        // Tells a tween that never had an object from one whose object is gone; the weak pointer
        // alone is empty in both cases.
        t->hasLife_ = true;
    }
    // A negative duration becomes 0, which completes in the first Step that reaches the tween.
    t->duration_ = std::max(0.0, static_cast<double>(duration));
    t->unscaled_ = unscaled;
    t->start_ = unscaled ? clock_.UnscaledTime() : clock_.Time();
    t->apply_ = std::move(apply);
    tweens_.push_back(t);
    return t;
}

TweenPtr TweenManager::Move(GameObject& obj, Vector3 to, float duration) {
    const Vector3 from = obj.Position();
    // The raw pointer can be captured because the object is also the tween's life, which Step
    // checks before each apply_.
    GameObject* o = &obj;
    return Add(o, o, duration, false,
               [o, from, to](float, float e) { o->SetPosition(Vector3::Lerp(from, to, e)); });
}

TweenPtr TweenManager::LocalMove(GameObject& obj, Vector3 to, float duration) {
    const Vector3 from = obj.LocalPosition();
    GameObject* o = &obj;
    return Add(o, o, duration, false,
               [o, from, to](float, float e) { o->SetLocalPosition(Vector3::Lerp(from, to, e)); });
}

// The end point is fixed here, not when the tween runs: from x = 1, moving by 2 ends at 3, while a
// second call made when x has reached 2 ends at 4.
TweenPtr TweenManager::LocalMoveBy(GameObject& obj, Vector3 by, float duration) {
    return LocalMove(obj, obj.LocalPosition() + by, duration);
}

TweenPtr TweenManager::Scale(GameObject& obj, Vector3 to, float duration) {
    const Vector3 from = obj.LocalScale();
    GameObject* o = &obj;
    return Add(o, o, duration, false,
               [o, from, to](float, float e) { o->SetLocalScale(Vector3::Lerp(from, to, e)); });
}

TweenPtr TweenManager::Jump(GameObject& obj, Vector3 to, float power, int jumps, float duration) {
    const Vector3 from = obj.Position();
    const int n = std::max(1, jumps);
    GameObject* o = &obj;
    return Add(o, o, duration, false, [o, from, to, power, n](float raw, float e) {
        Vector3 p = Vector3::Lerp(from, to, e);
        if (raw < 1.0f) {
            // Eased progress is split into n equal hops, and f is the position within one. The
            // parabola 4f(1 - f) peaks at 1 when f = 0.5, so with two hops e = 0.25 gives phase
            // 0.5 and the full height.
            const float phase = e * static_cast<float>(n);
            const float f = phase - std::floor(phase);
            p.y += power * 4.0f * f * (1.0f - f);
        }
        o->SetPosition(p);
    });
}

// Precomputes a path of offsets and walks it with raw progress, so the tween's ease has no effect.
// A vibrato of 10 over 0.5 seconds gives 5 shakes, with fades 1, 0.8, 0.6, 0.4 and 0.2 when
// fadeOut is set.
TweenPtr TweenManager::ShakePosition(GameObject& obj, float duration, float strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    const Vector3 origin = obj.Position();
    const int shakes = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(shakes) + 1);
    float angle = cosmetic_.Float(0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        const double rad = static_cast<double>(angle) * std::numbers::pi / 180.0;
        points.push_back({static_cast<float>(std::cos(rad)) * strength * fade,
                          static_cast<float>(std::sin(rad)) * strength * fade, 0.0f});
        // Each shake swings roughly the other way, within the spread.
        angle += 180.0f + cosmetic_.Float(-spread, spread);
    }
    // The closing zero point brings the object back to its origin.
    points.push_back(Vector3::Zero());
    GameObject* o = &obj;
    return Add(o, o, duration, false, [o, origin, points, snapping](float raw, float) {
        const float pos = raw * static_cast<float>(points.size() - 1);
        // Capping the index keeps i + 1 in range at raw = 1. With 6 points, raw = 0.5 gives pos
        // 2.5, halfway between points 2 and 3.
        const std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(pos));
        Vector3 offset = Vector3::Lerp(points[i], points[i + 1], pos - static_cast<float>(i));
        if (raw >= 1.0f) {
            offset = Vector3::Zero();
        }
        Vector3 p = origin + offset;
        if (snapping) {
            p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        }
        o->SetPosition(p);
    });
}

TweenPtr TweenManager::Float(const void* target, std::function<float()> get,
                             std::function<void(float)> set, float to, float duration,
                             GameObject* life) {
    // Without a getter the value starts from 0.
    const float from = get ? get() : 0.0f;
    return Add(target, life, duration, false, [set = std::move(set), from, to](float, float e) {
        if (set) {
            set(from + (to - from) * e);
        }
    });
}

// A tween with no apply function, so Step only times it and the call runs from OnComplete. Killing
// it first means the call never happens.
TweenPtr TweenManager::DelayedCall(float delay, std::function<void()> call, bool unscaled,
                                   const void* target) {
    TweenPtr t = Add(target, nullptr, delay, unscaled, {});
    t->SetEase(Ease::Linear);
    t->OnComplete += Delegate<>::Keyed(t.get(), std::move(call));
    return t;
}

bool TweenManager::Kill(const TweenPtr& tween) {
    if (!tween || !tween->IsActive()) {
        return false;
    }
    tween->state_ = Tween::State::Killed;
    // Waiters are queued for the next Step, so no routine resumes inside the caller's kill.
    for (auto& node : tween->waiters_) {
        killed_.push_back(std::move(node));
    }
    tween->waiters_.clear();
    return true;
}

int TweenManager::Kill(const void* target) {
    int n = 0;
    const std::vector<TweenPtr> snapshot = tweens_;
    for (const TweenPtr& t : snapshot) {
        // A null target matches nothing, so delayed calls made without a target are not killed
        // here.
        if (t->IsActive() && t->target_ == target && target != nullptr) {
            n += Kill(t) ? 1 : 0;
        }
    }
    return n;
}

int TweenManager::KillAll() {
    int n = 0;
    const std::vector<TweenPtr> snapshot = tweens_;
    for (const TweenPtr& t : snapshot) {
        n += Kill(t) ? 1 : 0;
    }
    return n;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    tweens_.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

void TweenManager::Resume(Tween& t, TweenResult result) {
    std::vector<std::shared_ptr<detail::WaitNode>> waiters;
    // Emptying the list first keeps resumed code away from the nodes being walked.
    waiters.swap(t.waiters_);
    for (const auto& node : waiters) {
        detail::Fire(node, static_cast<int>(result));
    }
}

void TweenManager::Step() {
    std::vector<std::shared_ptr<detail::WaitNode>> killed;
    // Swapping first means kills made by the routines resumed here wait for the following Step.
    killed.swap(killed_);
    for (const auto& node : killed) {
        detail::Fire(node, static_cast<int>(TweenResult::Killed));
    }

    // The count is fixed before the loop, so tweens added by callbacks wait for the next tick.
    // Indexing and a copied pointer are needed because such an addition can reallocate the vector.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenPtr t = tweens_[i];
        if (!t->IsActive()) {
            continue;
        }
        if (t->hasLife_ && Gone(t->life_)) {
            t->state_ = Tween::State::Killed;
            Resume(*t, TweenResult::Killed);
            continue;
        }
        const double now = t->unscaled_ ? clock_.UnscaledTime() : clock_.Time();
        const double elapsed = now - t->start_;
        // Testing for the end first also avoids dividing by a zero duration.
        const bool done = elapsed >= t->duration_;
        const float raw =
            done ? 1.0f : static_cast<float>(std::clamp(elapsed / t->duration_, 0.0, 1.0));
        if (t->apply_) {
            t->apply_(raw, Evaluate(t->ease_, raw));
        }
        // The state is checked again because apply_ may have killed this tween, which must then
        // not complete.
        if (done && t->IsActive()) {
            // Set before the callbacks, so a Kill from OnComplete returns false and the waiters
            // still get Completed.
            t->state_ = Tween::State::Completed;
            t->OnComplete.Invoke();
            Resume(*t, TweenResult::Completed);
        }
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
}

std::size_t TweenManager::ActiveCount() const {
    // Counted by state, since killed tweens remain listed until Step ends.
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const TweenPtr& t) { return t->IsActive(); }));
}

}  // namespace engine
