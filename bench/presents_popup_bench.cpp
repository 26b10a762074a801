// The presents popup's own work per frame at 60 fps while its bar fills,
// rendering apart: ten milestones (balloons, notches, counts), the selection
// routine filling the shown bar towards the last milestone, the countdown,
// and the chosen balloon's and the rays' tweeners. Goal: under 0.3 ms a
// frame and no allocation of the popup's once warm ("allocs/frame" counts
// the session under it too: its HTTP client's poll, its downloads, the
// trusted clock's local time; HF_BENCH_TRACE=1 prints whose each is). When
// a fill ends, the bar is put back to empty and filled again outside the
// measured frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "BenchGameScene.h"
#include "core/services/AntiCheatDateTime.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "game/Game.h"
#include "game/Model.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventProperties.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "ui/KitWidgets.h"
#include "ui/popups/PopupViewModel.h"
// Last: it defines the allocator entry points the headers above declare.
#include "AllocationCounter.h"

namespace Korv {
namespace {

std::vector<std::string> TenMilestones() {
    std::vector<std::string> lines{"presentsEvent.ticketToGoldPrice = 1.5", "presentsEvent.notificationDaysBeforeEvent = 7",
                                   "presentsEvent.notificationDaysBeforeEventEnd = 1"};
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "presentsMilestone" + std::to_string(i);
        lines.push_back(key + ".type = presentsEventMilestone");
        lines.push_back(key + ".milestone = " + std::to_string(i * 10));
        lines.push_back(key + ".reward = Cash," + std::to_string(i * 100));
    }
    return lines;
}

void BM_PresentsPopupFillingFrame(benchmark::State& state) {
    {
        HarborfellBench::OfflineGame session("hf-presents-bench");
        Engine* engine = session.engine.get();
        Model* model = session.model.get();
        Kit::EnsureArt(session.kit);
        Game& game = *model->Game();
        const DateTime now = AntiCheatDateTime::UtcNow();
        auto event = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(TenMilestones()),
                                                     &game.GameState(), nullptr, nullptr, now, now + TimeSpan::FromDays(7));
        event->Enable();
        game.GameState().EarnCurrencies(Currency(PresentsEvent::TicketCurrency, 95), CurrenciesEarnedReason::PresentsEvent,
                                        FlyingCurrenciesData());
        // The first nine collected: the bar runs to the tenth, 0.95 of it.
        for (std::size_t i = 0; i + 1 < event->Milestones().size(); ++i) event->Milestones()[i]->Collect(nullptr);
        PopupViewModel viewModel(nullptr, nullptr, nullptr, nullptr, nullptr);
        viewModel.Provide(&game.GameState());
        GameObject* canvas = UI::Controls::CreateCanvas("PopupCanvas");
        PresentsEventPopup* popup = PresentsEventPopup::Create(canvas);
        popup->Initialize(model, &viewModel);
        popup->GetGameObject()->SetActive(true);
        popup->Open(event->GetPopupRequest());
        // From empty towards the last milestone: 0.95 of the bar, 4.75 s.
        auto fill = [&] {
            event->OnProgressShown(0);
            popup->UpdateContent();
            popup->AnimateSelectMilestone(event->Milestones().back(), 0, 0);
            for (int i = 0; i < 3; ++i) engine->Advance(1.0 / 60.0);
        };
        fill();
        double total = 0;
        long frames = 0, allocations = 0, fills = 1;
        for (auto _ : state) {
            if (!popup->AnimationRunning()) {
                state.PauseTiming();
                fill();
                ++fills;
                state.ResumeTiming();
            }
            const long before = g_allocations.load(std::memory_order_relaxed);
            const auto t0 = std::chrono::steady_clock::now();
            engine->Advance(1.0 / 60.0);
            total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            allocations += g_allocations.load(std::memory_order_relaxed) - before;
            ++frames;
        }
        state.counters["ms_per_frame"] = frames ? total / static_cast<double>(frames) : 0.0;
        state.counters["allocs/frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
        // HF_BENCH_TRACE=1: the call stack of each allocation in a second
        // of a fill, to tell the popup's own from the session's under it.
        if (std::getenv("HF_BENCH_TRACE")) {
            fill();
            g_trace = true;
            for (int i = 0; i < 60; ++i) engine->Advance(1.0 / 60.0);
            g_trace = false;
        }
        state.counters["fills"] = static_cast<double>(fills);
        state.counters["milestones"] = static_cast<double>(event->Milestones().size());
        popup->Closed();
        event.reset();
    }
}

}  // namespace
}  // namespace Korv

BENCHMARK(Korv::BM_PresentsPopupFillingFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);
