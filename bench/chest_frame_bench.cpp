// The chest's part of a frame while it is tapped open at 1280 x 720: its
// frame's updates (animator, flying reward, tap sparks, the renderer's
// screen-size check), its camera drawing the chest layer into the
// screen-sized target and the popup's full-screen image of that target
// drawn over the screen. Goal: under 3 ms per frame and no heap allocation
// per frame once open ("allocs/frame"). The frames run in slow motion (a
// millisecond each) so the flying reward and the sparks stay in flight for
// every measured frame. The chest's pictures are painted at the size this
// screen shows them (320 pixels), so their copy into the target is unscaled:
// a smooth-scaled copy costs SDL's software renderer a temporary surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "chests/TreasureChestRenderer.h"
#include "chests/TreasureChestRewards.h"
#include "chests/TreasureChestView.h"
#include "economy/city/Reward.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "island/IslandViewTemplates.h"
#include "shop/VIPSequenceManager.h"
// After the libraries' headers, whose declarations of the allocator it defines.
#include "AllocationCounter.h"

namespace Korv {
namespace {

struct ChestScene {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SdlGraphicsDevice> device;
    TreasureChestRenderer* renderer = nullptr;
    TreasureChestView* chest = nullptr;

    ChestScene() {
        engine = std::make_unique<Engine>();
        Screen::SetSize(1280, 720);
        device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
        IslandViewTemplates::SharedArt();
        auto* vip = GameObject::Create("VIPSequence")->AddComponent<VIPSequenceManager>();
        renderer = TreasureChestRenderer::AttachTo(*vip);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<UI::Canvas>();
        GameObject* stage = UI::Controls::CreateUIObject("ChestImage", canvasObject);
        UI::RectTransform::Of(stage)->Stretch();
        UI::Image* image = stage->AddComponent<UI::Image>();

        auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Gold, false, nullptr);
        *rewards->Reward().Currencies = *Currencies::Parse("[Cash,500,Gold,20,Crane,2]");
        chest = renderer->Show(rewards, nullptr, nullptr);
        image->SetSprite(Sprite::Create(renderer->ChestRenderTexture()));
        // Tapped open: the lid is up and the first item is flying.
        chest->OnPointerClick();
        for (int i = 0; i < 30; ++i) engine->Advance(1.0 / 60.0);
        chest->OnPointerClick(chest->GetGameObject()->WorldPosition() + Vector3{0.4f, 0.3f, 0});
        Frame();
        Frame();
    }
    void Frame() {
        engine->Advance(0.001);
        RenderSystem::Render(*renderer->ChestCamera(), *device);
        device->SetRenderTarget(nullptr);
        device->Clear(Color(0.1f, 0.2f, 0.38f, 1));
        UI::UIRenderer::RenderOverlays(*device);
        device->Present();
    }
};

void BM_ChestFrame(benchmark::State& state) {
    ChestScene scene;
    long allocations = 0;
    // HF_BENCH_TRACE_ALLOCS=1 prints where each measured frame's allocations come from.
    if (std::getenv("HF_BENCH_TRACE_ALLOCS")) g_trace = true;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        scene.Frame();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    g_trace = false;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["items out"] = scene.chest->RewardIndex();
}
// 200 frames of a millisecond: the flight (0.9 s) and the sparks (0.35 s at
// the least) outlast them.
BENCHMARK(BM_ChestFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace Korv
