// The wheel of fortune popup's own work per frame while the wheel spins at
// 60 fps, rendering apart: the spin routine turning the segments and the
// ring of 24 lamps (each segment's icon and amount kept upright), the
// pointer flapping on the pins, the lamps blinking. Goal: under 0.3 ms a
// frame. The shipped wheel has 8 segments; a spin that lands is collected
// and the next one paid outside the measured frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchGameScene.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "game/Game.h"
#include "game/Model.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "ui/KitWidgets.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {
namespace {

void BM_WheelOfFortuneSpinFrame(benchmark::State& state) {
    {
        HarborfellBench::OfflineGame session("hf-wheel-bench");
        Engine* engine = session.engine.get();
        Model* model = session.model.get();
        Kit::EnsureArt(session.kit);
        Game& game = *model->Game();
        PopupViewModel viewModel(nullptr, nullptr, nullptr, nullptr, nullptr);
        viewModel.Provide(&game.GameState());
        viewModel.Provide(&game.ArcadeManager());
        GameObject* canvas = UI::Controls::CreateCanvas("PopupCanvas");
        WheelOfFortunePopup* popup = WheelOfFortunePopup::Create(canvas);
        popup->Initialize(model, &viewModel);
        popup->GetGameObject()->SetActive(true);
        popup->Open(std::make_shared<WheelOfFortunePopupRequest>());
        auto spin = [&] {
            game.GameState().EarnCurrencies(Currency("Token", 1), CurrenciesEarnedReason::Unknown,
                                            FlyingCurrenciesData());
            popup->OnNormalSpinClicked();
            for (int i = 0; i < 3; ++i) engine->Advance(1.0 / 60.0);
        };
        spin();
        double total = 0;
        long frames = 0, spinning = 0;
        for (auto _ : state) {
            if (popup->CurrentState() != WheelOfFortunePopup::State::Spinning) {
                state.PauseTiming();
                popup->OnCollectClicked();
                for (int i = 0; i < 240 && popup->CurrentState() != WheelOfFortunePopup::State::WaitingForSpin; ++i)
                    engine->Advance(1.0 / 60.0);
                spin();
                state.ResumeTiming();
            }
            const auto t0 = std::chrono::steady_clock::now();
            engine->Advance(1.0 / 60.0);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
            if (popup->CurrentState() == WheelOfFortunePopup::State::Spinning) ++spinning;
        }
        state.counters["ms_per_frame"] = frames ? total / static_cast<double>(frames) : 0.0;
        state.counters["spinning_frames"] = static_cast<double>(spinning);
        state.counters["segments"] = popup->SegmentCount();
        state.counters["lamps"] = static_cast<double>(popup->LampsOn().size());
    }
}

}  // namespace
}  // namespace Korv

BENCHMARK(Korv::BM_WheelOfFortuneSpinFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);
