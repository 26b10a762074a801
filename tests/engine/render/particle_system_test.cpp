// Particle systems on the engine's manual clock: playing and stopping,
// durations and lifetimes, bursts and rates, limits, texture sheets, live
// particles, simulation space and drawing order.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/render/RenderTestSupport.h"

namespace Korv::Testing {
namespace {

// Adding the component is enough to start a system playing. Tests that need their settings in
// force from time zero therefore call Stop, change them and call Play; the others change them
// straight away, before the first frame runs. Time passes only through Frames, engine->Advance or
// Simulate, so the expected counts can be worked out by hand.
class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem* AddSystem(const std::string& name, Vector3 position = {0, 0, 0}) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        // A fixed seed makes the random draws the same on each run.
        system->SetRandomSeed(7);
        return system;
    }
    // With the default step, ten frames make one second.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine->Advance(dt);
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndStopsAfterItsDurationAndLifetime) {
    auto* ps = AddSystem("burst");
    ps->Stop();
    ps->main.duration = 1;
    ps->main.loop = false;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 0;
    // A burst is given as time and count. With the rate at 0, these 12 are the only particles.
    ps->emission.bursts = {{0, 12}};
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsEmitting());
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 12);
    Frames(3);  // 0.4 s: the burst still lives
    EXPECT_EQ(ps->ParticleCount(), 12);
    Frames(2);  // 0.6 s: it has died
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());  // still within its duration
    // 1.1 s in all: past the 1 s duration with no particle left, so the system stops by itself.
    Frames(5);
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsStopped());
    // Played again it bursts again.
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->ParticleCount(), 12);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnUnlessCleared) {
    auto* ps = AddSystem("fountain");
    ps->main.startLifetime = 2;
    ps->emission.rateOverTime = 10;
    Frames(10);  // one second at 10 per second
    EXPECT_EQ(ps->ParticleCount(), 10);
    // A plain Stop ends emission only: IsPlaying turns false at once while IsAlive stays true for
    // the ten particles still living.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // At 2.45 s the four emitted by 0.4 s (lifetime 2) have died, and no
    // new ones came.
    Frames(14);
    // The half step puts the check midway between two deaths, at 2.4 s and 2.5 s, so rounding in
    // the summed time can't change the count.
    engine->Advance(0.05);
    EXPECT_EQ(ps->ParticleCount(), 6);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());
}

TEST_F(ParticleSystemTest, RateMultiplierAndMaxParticles) {
    struct Case {
        float rate;
        float multiplier;
        int max;
        int expected;
    };
    // One second each: 10 x 0.5 gives 5, and 100 x 1 would give 100 but is held at the maximum of
    // 30.
    const Case cases[] = {{10, 1, 1000, 10}, {10, 0.5f, 1000, 5}, {10, 0, 1000, 0}, {100, 1, 30, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate * c.multiplier);
        auto* ps = AddSystem("rate");
        // Longer than the second that is run, so no particle dies and the count equals the number
        // emitted.
        ps->main.startLifetime = 5;
        ps->main.maxParticles = c.max;
        ps->emission.rateOverTime = c.rate;
        // This sets the multiplier and leaves emission.rateOverTime as it is; the two are
        // multiplied when emitting.
        ps->SetRateOverTime(c.multiplier);
        EXPECT_FLOAT_EQ(ps->GetRateOverTime(), c.multiplier);
        Frames(10);
        EXPECT_EQ(ps->ParticleCount(), c.expected);
        GameObject::Destroy(ps->GetGameObject());
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEachCycle) {
    auto* ps = AddSystem("loop");
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 10;
    ps->emission.rateOverTime = 0;
    // The second burst is time, count, cycles and interval: 2 particles at 0.25 s and 2 more at
    // 0.35 s of each cycle. Looping is left at its default, which this test relies on.
    ps->emission.bursts = {{0, 3}, {0.25f, 2, 2, 0.1f}};
    ps->Simulate(1.2f);
    // Cycles at 0, 0.5 and 1.0: 3 + 2 x 2 each; the last cycle's second
    // burst (at 1.25) has not come yet, its first at 1.25 neither.
    EXPECT_EQ(ps->ParticleCount(), 3 * 3 + 4 * 2);
}

TEST_F(ParticleSystemTest, LifetimeModulesAndTextureSheet) {
    auto* ps = AddSystem("sheet");
    ps->Stop();
    ps->main.startLifetime = 1;
    ps->main.startSpeed = 0;
    ps->main.startSize = 2;
    ps->main.startColor = Color(1, 0.5f, 0, 1);
    ps->emission.rateOverTime = 0;
    // The modules scale the start values from birth to death. At half life the size is 2 x 0.5 =
    // 1, the alpha 1 x 0.5, and the green stays 0.5 because white leaves it alone.
    ps->sizeOverLifetime = {true, 1, 0};
    ps->colorOverLifetime = {true, Color::White(), Color(1, 1, 1, 0)};
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.tilesX = 2;
    ps->textureSheetAnimation.tilesY = 2;
    ps->Play();
    ps->Emit(1);
    ps->Simulate(0.5f);
    Particle p[4];
    ASSERT_EQ(ps->GetParticles(p, 4), 1);
    EXPECT_NEAR(p[0].size, 1.0f, 1e-4);
    EXPECT_NEAR(p[0].color.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(p[0].color.g, 0.5f);
    // The 2 x 2 sheet has four frames spread over the lifetime: 0.5 x 4 is frame 2, and later 0.8
    // x 4 = 3.2 is frame 3.
    EXPECT_EQ(p[0].sheetFrame, 2);
    EXPECT_NEAR(p[0].remainingLifetime, 0.5f, 1e-4);
    ps->Simulate(0.3f);
    ASSERT_EQ(ps->GetParticles(p, 4), 1);
    EXPECT_EQ(p[0].sheetFrame, 3);
    // The result is the number copied, not the number alive: no room gives 0 although one particle
    // lives.
    EXPECT_EQ(ps->GetParticles(p, 0), 0);
}

TEST_F(ParticleSystemTest, LocalSpaceFollowsTheObjectWorldSpaceStays) {
    auto* local = AddSystem("local", {0, 0, 0});
    auto* world = AddSystem("world", {0, 0, 0});
    for (ParticleSystem* ps : {local, world}) {
        ps->Stop();
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 10;
        // With no shape and no speed the particle sits exactly on the object's origin, so the
        // centre of the bounds shows only which space it lives in.
        ps->shape.enabled = false;
        ps->emission.rateOverTime = 0;
        ps->Play();
    }
    world->main.simulationSpace = ParticleSimulationSpace::World;
    local->Emit(1);
    world->Emit(1);
    // The objects must move after emitting; a particle emitted later would start at the new place
    // in either space.
    local->GetGameObject()->SetLocalPosition({1, 0, 0});
    world->GetGameObject()->SetLocalPosition({1, 0, 0});
    RectF a, b;
    ASSERT_TRUE(local->GetRenderer()->GetWorldBounds(a));
    ASSERT_TRUE(world->GetRenderer()->GetWorldBounds(b));
    EXPECT_NEAR(a.x + a.width / 2, 1.0f, 1e-4);
    EXPECT_NEAR(b.x + b.width / 2, 0.0f, 1e-4);
}

TEST_F(ParticleSystemTest, ParticlesDrawAsQuadsInSortOrder) {
    auto* ps = AddSystem("pixels");
    ps->Stop();
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 10;
    ps->main.startSize = 0.4f;
    ps->shape.enabled = false;
    ps->emission.rateOverTime = 0;
    ps->Play();
    // The start colour is taken when a particle is emitted, so the first stays red after the
    // setting turns blue.
    ps->main.startColor = Color::Red();
    ps->Emit(1);
    ps->main.startColor = Color::Blue();
    ps->Emit(1);
    RenderFrame();
    // Spawn order: the younger (blue) in front.
    EXPECT_TRUE(Near(Pixel(160, 120), {0, 0, 255, 255})) << Describe(Pixel(160, 120));
    // At 100 pixels per unit a size of 0.4 is 40 pixels, from x = 140 to 180: 178 is inside and
    // 182 outside.
    EXPECT_TRUE(Near(Pixel(178, 120), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(182, 120), {0, 0, 0, 255}));
    ps->GetRenderer()->SetSortMode(ParticleSortMode::OldestInFront);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(160, 120), {255, 0, 0, 255})) << Describe(Pixel(160, 120));
    // Additive particles add up.
    ps->GetRenderer()->SetSharedMaterial(ParticleSystemRenderer::AdditiveMaterial());
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(160, 120), {255, 0, 255, 255})) << Describe(Pixel(160, 120));
    // Pausing freezes them; Clear empties.
    ps->Pause();
    EXPECT_TRUE(ps->IsPaused());
    // 20 s, twice the lifetime, so both particles would be dead if pausing didn't stop their
    // ageing.
    Frames(200);
    EXPECT_EQ(ps->ParticleCount(), 2);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
}

}  // namespace
}  // namespace Korv::Testing
