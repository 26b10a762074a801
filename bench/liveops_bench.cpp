// Live-ops events at start-up and per frame: restoring a save with 30 events
// and 2,000 ended ids and then asking 300 queries (goal: under 2 ms), and the
// per-frame state check of ten events waiting in Expired for their end
// announcement (goal: under 10 µs a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/assets/RequestableAssets.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "liveops/AnnouncementLiveOpsEvent.h"
#include "liveops/LiveOpsEventsManager.h"

using namespace Korv;

namespace {

// Builds the save by serialising real events, so the stored entries have the form the event class
// itself writes. Every event lies in the future: event 0 starts in one day, event 29 in thirty,
// and with 12 hours each no two overlap.
StorageDictionary SaveWithEvents(int events, int endedIds) {
    StorageDictionary entry;
    std::vector<StorageDictionary> stored;
    const DateTime now = AntiCheatDateTime::UtcNow();
    for (int i = 0; i < events; ++i) {
        LiveOpsEventTiming t;
        // Ids start at 10,000 to stay clear of the ended ids, which count up from 0; with 2,000 of
        // those the highest is 1,999.
        t.id = 10'000 + i;
        t.startDateTime = now + TimeSpan::FromDays(1 + i);
        t.endDateTime = t.startDateTime + TimeSpan::FromHours(12);
        stored.push_back(AnnouncementLiveOpsEvent(t, {}).Serialize());
    }
    // The entries are dictionaries already, so the converter hands each one back as it is.
    entry.Set(LiveOpsEventsManager::LiveOpsEventKey, stored, [](const StorageDictionary& d) { return d; });
    std::vector<std::int64_t> ended;
    for (int i = 0; i < endedIds; ++i) ended.push_back(i);
    entry.Set(LiveOpsEventsManager::EndedLiveOpsEventsKey, ended);
    return entry;
}

// The save is built once, outside the loop; each iteration times the manager's construction, the
// queries and the release.
void BM_RestoreThirtyEventsAndAskThreeHundredQueries(benchmark::State& state) {
    const StorageDictionary entry = SaveWithEvents(30, 2000);
    for (auto _ : state) {
        LiveOpsEventsManager manager(entry, LiveOpsEventContext{}, LiveOpsEventTypes());
        for (int i = 0; i < 300; ++i) {
            // The 300 queries cycle through type values 0 to 14, so each type is asked 20 times.
            auto& query = manager.QueryManager().GetQuery(static_cast<LiveOpsEventType>(i % 15));
            benchmark::DoNotOptimize(query.ActiveEvent());
        }
        manager.Release();
    }
}
BENCHMARK(BM_RestoreThirtyEventsAndAskThreeHundredQueries)->Unit(benchmark::kMicrosecond);

void BM_TenExpiredEventsAFrame(benchmark::State& state) {
    RoutineRunner runner("GameRoutineRunner");
    RequestableAssets assets(StorageDictionary(), runner);
    // The events are given a pointer to the local assets, so runner and assets are declared before
    // the events and destroyed after them.
    LiveOpsEventServices services{&assets, nullptr, nullptr, nullptr};
    std::vector<std::shared_ptr<LiveOpsEvent>> events;
    const DateTime now = AntiCheatDateTime::UtcNow();
    for (int i = 0; i < 10; ++i) {
        LiveOpsEventTiming t;
        t.id = i;
        t.startDateTime = now - TimeSpan::FromDays(2);
        t.endDateTime = now - TimeSpan::FromHours(1);
        t.endAnnouncementAssetKey = "end_" + std::to_string(i);
        // The event goes through its stored form so that the start announcement can be marked as
        // shown before it is restored.
        StorageDictionary stored = AnnouncementLiveOpsEvent(t, {}).Serialize();
        stored.Set(LiveOpsEvent::HasShownStartAnnouncementKey, true);
        events.push_back(std::make_shared<AnnouncementLiveOpsEvent>(stored, services));
    }
    // Checking one event is enough, as the ten differ only in id and asset key; on an error the
    // timed loop does not run.
    if (events[0]->DetermineState() != LiveOpsEvent::State::Expired) state.SkipWithError("not expired");
    for (auto _ : state) {
        for (const auto& e : events) benchmark::DoNotOptimize(e->DetermineState());
    }
}
BENCHMARK(BM_TenExpiredEventsAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
