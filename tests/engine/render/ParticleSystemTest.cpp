#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/time/FrameLoop.h"

namespace {

using engine::ParticleSystem;

// A one-shot effect as a template: a burst that plays on creation and then removes itself.
engine::Template Burst(int count) {
    return {"Burst", [count](engine::GameObject& root) {
                auto& ps = root.AddComponent<ParticleSystem>();
                ps.settings.burst = count;
                ps.settings.duration = 0.2f;
                ps.settings.lifetime = {0.3f, 0.5f};
                ps.settings.destroyWhenDone = true;
            }};
}

std::vector<engine::Vector3> Positions(const ParticleSystem& ps) {
    std::vector<engine::Vector3> out;
    for (const auto& p : ps.Particles()) {
        out.push_back(p.position);
    }
    return out;
}

TEST(ParticleSystemTest, ACopyPlaysOnCreationAndRemovesItselfWhenDone) {
    engine::FrameLoop loop;
    engine::GameObject& copy = loop.scene().Instantiate(Burst(8));
    copy.SetPosition({2.0f, 3.0f, 0.0f});
    engine::Handle<ParticleSystem> ps(copy.GetComponent<ParticleSystem>());
    EXPECT_TRUE(ps->IsPlaying());
    loop.Tick();
    ASSERT_EQ(ps->Particles().size(), 8u);
    for (const auto& p : ps->Particles()) {
        EXPECT_EQ(p.position, (engine::Vector3{2.0f, 3.0f, 0.0f})) << "born at the emitter";
    }

    // Kills and scope ends are not what stops an effect.
    loop.tweens().KillAll();
    loop.Run(0.25);
    ASSERT_TRUE(ps);
    EXPECT_FALSE(ps->IsPlaying()) << "the cycle of 0.2 s is over";
    EXPECT_TRUE(ps->IsAlive()) << "its particles live on";
    loop.Run(0.5);
    EXPECT_FALSE(ps) << "emission over and every particle gone: the copy is destroyed";
}

TEST(ParticleSystemTest, PlaysAndStopsOnDemand) {
    engine::FrameLoop loop;
    engine::GameObject& obj = loop.scene().CreateObject("confetti");
    engine::ParticleSettings settings;
    settings.playOnAwake = false;
    settings.burst = 0;
    settings.rate = 60.0f;
    settings.loop = true;
    settings.lifetime = {1.0f, 1.0f};
    auto& ps = obj.AddComponent<ParticleSystem>(settings);
    loop.Run(0.5);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    loop.Run(0.5);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_NEAR(static_cast<double>(ps.Particles().size()), 30.0, 1.0) << "60 a second";

    ps.Stop();
    const std::size_t left = ps.Particles().size();
    loop.Tick();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.Particles().size(), left) << "stopping makes no more but keeps the rest";
    loop.Run(1.1);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(obj.IsDestroyed()) << "only effects told to remove themselves do so";
}

TEST(ParticleSystemTest, ParticlesFlyFallAndFadeTheSameWayEveryRun) {
    auto run = [] {
        engine::FrameLoop loop;
        auto& ps = loop.scene().CreateObject("fx").AddComponent<ParticleSystem>();
        ps.settings.burst = 5;
        ps.settings.speed = {6.0f, 8.0f};
        ps.settings.direction = 90.0f;
        ps.settings.spread = 60.0f;
        ps.settings.gravity = {0.0f, -10.0f, 0.0f};
        ps.settings.lifetime = {5.0f, 5.0f};
        loop.Tick();
        const std::vector<engine::Vector3> start = Positions(ps);
        loop.Run(0.5);
        for (std::size_t i = 0; i < ps.Particles().size(); ++i) {
            const auto& p = ps.Particles()[i];
            EXPECT_GT(p.position.y, start[i].y) << "thrown upwards within the cone";
            EXPECT_LT(p.velocity.y, 8.0f - 10.0f * 0.45f) << "gravity slows it";
        }
        return Positions(ps);
    };
    const std::vector<engine::Vector3> a = run();
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a, run()) << "the cosmetic generator repeats";
    EXPECT_NE(a[0], a[1]) << "but particles differ from each other";
}

}  // namespace
