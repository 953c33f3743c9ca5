#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A range that a particle draws a value from (both ends included); min == max is a constant.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// How a particle system emits and moves its particles. Sizes and speeds are in world units.
struct ParticleSettings {
    // Plays whenever its object becomes active, so also when a copy is made.
    bool playOnAwake = true;
    // Seconds of one emission cycle; with `loop` the cycles repeat until Stop.
    float duration = 1.0f;
    bool loop = false;
    // Particles at the start of each cycle, then `rate` per second during it.
    int burst = 12;
    float rate = 0.0f;
    int maxParticles = 500;

    ParticleRange lifetime{0.5f, 1.0f};
    ParticleRange speed{1.0f, 3.0f};
    // Direction of the cone particles leave in (degrees, 0 = right, 90 = up) and the cone's
    // full width (360: every direction).
    float direction = 90.0f;
    float spread = 360.0f;
    // Particles start anywhere within this distance of the object.
    float radius = 0.0f;
    Vector3 gravity{0.0f, -5.0f, 0.0f};

    ParticleRange size{0.15f, 0.3f};
    // Size at the end of a particle's life, as a fraction of its start size.
    float endSize = 1.0f;
    // Turning, in degrees per second; the start angle is drawn from `rotation`.
    ParticleRange spin{0.0f, 0.0f};
    ParticleRange rotation{0.0f, 0.0f};
    // Each particle takes one colour at random; fading takes its alpha to zero over its life.
    std::vector<Color> colors{Color::White()};
    bool fadeOut = true;
    // Drawn for each particle, scaled to its size; without one, a soft round dot.
    Sprite sprite;

    // Once it has played out (not emitting, no particle left), the object destroys itself.
    bool destroyWhenDone = false;
};

// A burst or stream of particles from its object's position, simulated in world space in each
// update with the scene's cosmetic generator, so runs repeat. Nothing but its own settings ends
// it: tween kills and routine scopes do not touch it.
class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.2f;
        float rotation = 0.0f;
        float spin = 0.0f;
        Color color;
    };

    // Play-on-awake is decided when the component becomes enabled, so pass settings here when
    // the system is added to an active object (a template's builder may set them later).
    explicit ParticleSystem(ParticleSettings s = {}) : settings(std::move(s)) {}

    ParticleSettings settings;

    // Starts emitting, unless it already is (particles still alive stay). Particles are made
    // in updates, so settings changed right after Play still apply.
    void Play();
    // Stops emitting; particles still alive live out their lives.
    void Stop();
    // Removes every particle.
    void Clear() { particles_.clear(); }

    // Emitting.
    bool IsPlaying() const { return playing_; }
    // Emitting or showing particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Draw(Painter& painter) const override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void Emit(int count);
    float Pick(ParticleRange range);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool played_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0.0f;
    float rateDebt_ = 0.0f;
};

}  // namespace engine
