// The economy's hot paths: one earning of a three-currency set and one
// two-pair spend, each with statistics, analytics and telemetry attached
// (goal: under 5 µs each), and saving GameState and GameStats with 300
// per-building counters, serialised and encoded (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analytics/GameEventSequenceManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/LegacyFeatureFlags.h"
#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/StorageController.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "ui/popups/PopupManager.h"
#include "economy/GameStateProperties.h"

using namespace Korv;

namespace {

// Each benchmark builds its own Session, a GameState wired to statistics, multipliers, popups, a
// routine runner and telemetry, prepares it untimed and then drives it in the timed loop. Earning
// and spending share Upload, which keeps the telemetry sequence from growing without end; saving
// changes no balances or counters between rounds, so it encodes the same data again. GameState is
// handed the other members, so they are declared ahead of it, and destruction in reverse order
// takes it down first.
struct Session {
    Session() {
        // Keeps messages below Error out of the measured loops; the destructor sets the level to
        // Info.
        Log::SetMinimumLevel(LogLevel::Error);
        std::string text = "featureFlags.useDiamondKeys = true\n";
        for (int i = 1; i <= 40; ++i) {
            text += "level" + std::to_string(i) + ".type = level\n";
            // Thresholds rise from zero in steps of 1000: level 1 needs 0, level 2 needs 1000 and
            // level 40 needs 39000.
            text += "level" + std::to_string(i) + ".xpNeeded = " + std::to_string((i - 1) * 1000) + "\n";
            text += "level" + std::to_string(i) + ".reward = [Cash,100]\n";
        }
        properties = std::make_unique<Properties>(
            CombinedPropertiesDictionary::CreateFromText(text, std::make_unique<PropertiesDictionary>(PropertiesTable{})));
        // The statistics have to exist first, because the GameState below is given *stats.
        stats = std::make_unique<GameStats>(save.GetStorageDict("GameStats"));
        state = std::make_unique<GameState>(save.GetStorageDict("GameState"), multipliers, popups, runner,
                                            properties->Fixed<Slots::GameStateProperties>(), *properties->Fixed<Slots::FeatureFlagProperties>(),
                                            &telemetry, legacy, *stats);
    }
    ~Session() { Log::SetMinimumLevel(LogLevel::Info); }

    StorageDictionary save;
    std::unique_ptr<Properties> properties;
    Multipliers multipliers;
    PopupManager popups;
    RoutineRunner runner{"GameRoutineRunner"};
    GameEventSequenceManager telemetry;
    LegacyFeatureFlags legacy{KorvGameVersion(3, 6, 0)};
    std::unique_ptr<GameStats> stats;
    std::unique_ptr<GameState> state;
};

// The telemetry upload empties its sequence now and then; so does the bench.
void Upload(benchmark::State& st, Session& s, std::int64_t i) {
    // Callers pass a count that starts at 1, so the first clearing comes in round 4096 and the
    // next in round 8192. Pausing the timer has a cost of its own, which this spacing spreads
    // thin.
    if ((i & 4095) != 0) return;
    st.PauseTiming();
    s.telemetry.ClearSteps();
    st.ResumeTiming();
}

void BM_EarnThreeCurrencies(benchmark::State& st) {
    Session s;
    // Filled once and passed by the same pointer every round, so building the set is not timed.
    auto earn = std::make_shared<Currencies>();
    earn->SetValue("Cash", 25);
    earn->SetValue("Gold", 1);
    earn->SetValue("SilverKey", 2);
    std::int64_t i = 0;
    for (auto _ : st) {
        s.state->EarnCurrencies(earn, CurrenciesEarnedReason::BuildingCollect, FlyingCurrenciesData(nullptr, 3, 1.0f));
        Upload(st, s, ++i);
    }
}
BENCHMARK(BM_EarnThreeCurrencies);

void BM_SpendTwoPairs(benchmark::State& st) {
    Session s;
    auto plenty = std::make_shared<Currencies>();
    // At 500 Cash a round this covers 8,000,000,000 rounds, and the Gold at 1 a round lasts longer
    // still, so the loop does not drift into spending from an empty balance.
    plenty->SetValue("Cash", 4'000'000'000'000LL);
    plenty->SetValue("Gold", 4'000'000'000'000LL);
    s.state->EarnCurrencies(plenty, CurrenciesEarnedReason::CheatMenu, {});
    GameState::SpendList spend{{CurrenciesSpentReason::CashBuilding, std::make_shared<Currencies>("Cash", 500)},
                               {CurrenciesSpentReason::CraneHire, std::make_shared<Currencies>("Gold", 1)}};
    std::int64_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(s.state->SpendCurrencies(spend, 0, true, nullptr, nullptr));
        Upload(st, s, ++i);
    }
}
BENCHMARK(BM_SpendTwoPairs);

void BM_SaveGameStateAndGameStats(benchmark::State& st) {
    Session s;
    for (int i = 0; i < 300; ++i) {
        std::string name = "building_kind_" + std::to_string(i);
        // Each kind is finished i % 4 + 1 times: kind 6 three times, kind 7 four times, 750 in
        // all, so the counters differ in value.
        for (int k = 0; k <= i % 4; ++k) s.stats->BuildingFinished(name);
    }
    s.state->EarnCurrencies(std::make_shared<Currencies>("Cash", 1234), CurrenciesEarnedReason::Quest, {});
    std::size_t bytes = 0;
    for (auto _ : st) {
        // A new root each round puts filling the dictionary, both serialisations and the encoding
        // inside the measured time.
        StorageDictionary root;
        root.Set("GameStats", s.stats->Serialize());
        root.Set("GameState", s.state->Serialize());
        std::string encoded = StorageController::StorageToString(root);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    // The size of the last round's text, not a sum over the rounds.
    st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveGameStateAndGameStats)->Unit(benchmark::kMicrosecond);

}  // namespace
