// Per-frame cost of the UI particle renderer at its 14,000-particle
// maximum: rebuilding the quad mesh from the live particles (goal: under
// 2 ms per frame), and, for scale, the same frame drawn into the 1280 x 720
// offscreen surface, where the software rasteriser of headless runs takes
// nearly all the time. Particles are small (8 units) and turned, as confetti
// would be.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "ui/UIParticleRenderer.h"

namespace {

using namespace Korv;

// A canvas with one particle effect, filled by hand rather than by emission. The device is
// declared after the engine and is therefore destroyed before it; the raw pointers are borrowed.
struct ParticleScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlGraphicsDevice> device;
    UI::Canvas* canvas = nullptr;
    ParticleSystem* system = nullptr;
    UIParticleRenderer* renderer = nullptr;

    explicit ParticleScene(int count) {
        engine = std::make_unique<Engine>();
        Screen::SetSize(1280, 720);
        device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<UI::Canvas>();
        GameObject* effect = GameObject::Create("Confetti", canvasObject);
        // Kept inactive until the system is configured and handed to the renderer, so that neither
        // component becomes active half set up.
        effect->SetActive(false);
        system = effect->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        // Above the renderer's own maximum of 14,000, so the system's limit is not the one that
        // cuts the count.
        system->main.maxParticles = 20000;
        renderer = effect->AddComponent<UIParticleRenderer>();
        renderer->SetParticleSystem(system);
        effect->SetActive(true);

        // A fixed seed gives the same positions, angles and colours in every run.
        XorShift128 random(7);
        std::vector<Particle> particles(static_cast<std::size_t>(count));
        for (Particle& p : particles) {
            // Stays 20 units short of half the 1280 x 720 screen on each side, more than the 5.7
            // units from the centre of a turned 8-unit quad to its corner.
            p.position = {random.Range(-620.0f, 620.0f), random.Range(-340.0f, 340.0f), 0};
            p.startLifetime = p.remainingLifetime = 1000;
            p.size = p.startSize = 8;
            p.rotation = random.Range(0.0f, 360.0f);
            p.color = p.startColor = Color(random.Range(0.5f, 1.0f), random.Range(0.5f, 1.0f), 0.3f, 1);
        }
        system->SetParticles(particles);
    }
};

void BM_UIParticleRendererMesh(benchmark::State& state) {
    ParticleScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Marked again in every pass, so that each update has a mesh to rebuild instead of finding
        // it up to date.
        scene.renderer->SetVerticesDirty();
        scene.renderer->UpdateGeometryNow();
        benchmark::DoNotOptimize(scene.renderer->Mesh().CurrentVertCount());
    }
    // Four vertices make a quad, so 14,000 particles should show as 56,000 / 4. A lower figure
    // means that some particles were not drawn and the time is for less work.
    state.counters["quads"] = static_cast<double>(scene.renderer->Mesh().CurrentVertCount() / 4);
}
BENCHMARK(BM_UIParticleRendererMesh)->Arg(1000)->Arg(UIParticleRenderer::MaxParticleCount)->Unit(benchmark::kMillisecond);

void BM_UIParticleRendererDrawn(benchmark::State& state) {
    ParticleScene scene(UIParticleRenderer::MaxParticleCount);
    for (auto _ : state) {
        scene.renderer->SetVerticesDirty();
        scene.device->SetRenderTarget(nullptr);
        // Cleared before drawing, so each frame starts from the same black surface and not from
        // the last frame's particles.
        scene.device->Clear(Color::Black());
        UI::UIRenderer::RenderOverlays(*scene.device);
        scene.device->Present();
    }
    state.counters["quads"] = static_cast<double>(scene.renderer->Mesh().CurrentVertCount() / 4);
}
BENCHMARK(BM_UIParticleRendererDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main(), which a program can have only once, so benchmark files linked together with this
// one must not repeat it.
BENCHMARK_MAIN();
