/*
 * Emits, moves and draws particles that live in world space. Play just resets the emission state;
 * the work is done in Update, which ages and moves the living particles, drops the expired ones,
 * emits the burst and the steady stream of the running cycle, and last checks whether the object
 * is to be destroyed. Draw leaves the list unchanged and derives size and alpha from each
 * particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The dot drawn for particles without a sprite: white, opaque in the middle, soft at the rim.
const Image& Dot() {
    // Built on the first call and then shared, so its Id and Revision stay the same between
    // frames.
    static const Image dot = [] {
        Image img(32, 32);
        // Four overlapping discs of radius 16, 13.5, 11 and 8.5 raise the alpha in steps, from
        // 0.35 near the rim to about 0.82 (1 - 0.65^4) in the middle.
        for (int i = 0; i < 4; ++i) {
            img.FillCircle(16.0f, 16.0f, 16.0f - static_cast<float>(i) * 2.5f,
                           Color::White().WithAlpha(0.35f));
        }
        return img;
    }();
    return dot;
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

void ParticleSystem::Awake() {
    RequestUpdates();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    played_ = true;
    if (playing_) {
        return;
    }
    playing_ = true;
    burstDue_ = true;
    cycleTime_ = 0.0f;
    rateDebt_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
    burstDue_ = false;
}

float ParticleSystem::Pick(ParticleRange range) {
    // A constant range takes no number from the generator, so changing a range between constant
    // and varying shifts the values drawn after it.
    return range.min == range.max ? range.min : scene().cosmetic().Float(range.min, range.max);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = gameObject().Position();
    // Room is negative when maxParticles was lowered below the number alive; the loop then does
    // not run. Particles beyond the room are dropped, not kept for later.
    const int room = settings.maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        if (settings.radius > 0.0f) {
            const float a = Radians(scene().cosmetic().Float(0.0f, 360.0f));
            // The square root spreads the starts evenly over the disc: a draw of 0.25 gives half
            // the radius, and that inner circle holds a quarter of the area. Without it they would
            // crowd at the centre.
            const float r = settings.radius * std::sqrt(scene().cosmetic().Float(0.0f, 1.0f));
            p.position += Vector3{std::cos(a) * r, std::sin(a) * r, 0.0f};
        }
        const float half = settings.spread * 0.5f;
        const float heading = Radians(settings.direction +
                                      (half > 0.0f ? scene().cosmetic().Float(-half, half) : 0.0f));
        const float speed = Pick(settings.speed);
        p.velocity = {std::cos(heading) * speed, std::sin(heading) * speed, 0.0f};
        // Draw divides by the lifetime, so it must stay above zero.
        p.lifetime = std::max(Pick(settings.lifetime), 1e-3f);
        p.size = Pick(settings.size);
        p.rotation = Pick(settings.rotation);
        p.spin = Pick(settings.spin);
        const std::size_t colors = settings.colors.size();
        p.color = colors == 0   ? Color::White()
                  : colors == 1 ? settings.colors.front()
                                : settings.colors[static_cast<std::size_t>(
                                      scene().cosmetic().Int(0, static_cast<int>(colors)))];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity counts in the same step: from rest, with
        // gravity -5 and dt 0.1, the velocity becomes -0.5 and the particle falls 0.05.
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before anything is emitted, which frees their places under
    // maxParticles. New ones are added after the movement, so they are first drawn at their
    // starting point with age zero.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        // The update that emits the burst does not advance the cycle time.
        if (burstDue_) {
            burstDue_ = false;
            Emit(settings.burst);
        } else {
            cycleTime_ += dt;
        }
        if (settings.rate > 0.0f) {
            // Fractions of a particle are carried over: at a rate of 30 and a dt of 1/60 the debt
            // grows by 0.5, so one particle leaves every second update.
            rateDebt_ += settings.rate * dt;
            const int whole = static_cast<int>(rateDebt_);
            rateDebt_ -= static_cast<float>(whole);
            Emit(whole);
        }
        if (cycleTime_ >= settings.duration) {
            if (settings.loop) {
                // The overshoot is kept so that cycles do not drift: 1.02 seconds into a cycle of
                // 1 second, the next starts at 0.02.
                cycleTime_ -= settings.duration;
                burstDue_ = true;
            } else {
                playing_ = false;
            }
        }
    }

    // Without played_, a system still waiting for its first Play would count as done and destroy
    // its object.
    if (played_ && !IsAlive() && settings.destroyWhenDone) {
        scene().Destroy(gameObject());
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    const Image& picture = settings.sprite ? *settings.sprite.Picture() : Dot();
    // The height is one unit and the width follows the sprite, so a particle's size is its height:
    // a 2 by 1 sprite at size 0.3 is drawn 0.6 wide.
    const Vector2 aspect =
        settings.sprite
            ? Vector2{settings.sprite.Size().x / std::max(settings.sprite.Size().y, 1e-6f), 1.0f}
            : Vector2{1.0f, 1.0f};
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // A size of 0.2 with an endSize of 0.5 is 0.15 at half the lifetime.
        const float size = p.size * (1.0f + (settings.endSize - 1.0f) * t);
        Color c = p.color;
        if (settings.fadeOut) {
            c.a *= 1.0f - t;
        }
        if (size <= 0.0f || c.a <= 0.0f) {
            continue;
        }
        // Replaces the object's own placement, because positions are already in world space;
        // moving the object does not drag along particles already emitted.
        painter.SetPlacement({p.position, {size, size}, p.rotation});
        painter.DrawImage(picture, Rect::Centered({0.0f, 0.0f}, aspect), c);
    }
}

}  // namespace engine
