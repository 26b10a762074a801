// Analytics into the local file service, on the main thread: a four-
// parameter event from the facade (goal: under 2 us amortised, the writer
// thread's hand-over included), and what a burst of 10,000 events adds to
// the frame that hands them to the writer (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "analytics/Analytics.h"
#include "backend/FirebaseManager.h"
#include "backend/KorvFirebase.h"
#include "core/DeviceClock.h"
#include "platform/FileAnalyticsService.h"
#include "platform/RemoteConfigService.h"

namespace {

using namespace Korv;

// A started adapter over a file service in a scratch folder.
class FileAnalytics {
public:
    FileAnalytics()
        : folder_(std::filesystem::temp_directory_path() / ("hf_analytics_bench_" + std::to_string(::getpid()))),
          clockScope_(clock),
          service_(std::make_unique<FileAnalyticsService>(folder_.string(), std::int64_t{1} << 40)),
          remoteConfig_([] { return std::optional<LocalRemoteConfigService::Configuration>(); },
                        TimeSpan::FromSeconds(5)) {
        previousService_ = LocalAnalyticsServices::Install(service_.get());
        auto firebase = std::make_unique<KorvFirebase>(*service_, remoteConfig_);
        Routine start = firebase->Initialize();
        while (start.MoveNext()) {
        }
        previousFirebase_ = FirebaseManager::Install(std::move(firebase));
    }
    ~FileAnalytics() {
        FirebaseManager::Install(std::move(previousFirebase_));
        LocalAnalyticsServices::Install(previousService_);
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    FileAnalyticsService& Service() { return *service_; }
    ManualDeviceClock clock;

private:
    std::filesystem::path folder_;
    ScopedDeviceClock clockScope_;
    std::unique_ptr<FileAnalyticsService> service_;
    LocalRemoteConfigService remoteConfig_;
    LocalAnalyticsService* previousService_ = nullptr;
    std::unique_ptr<IFirebase> previousFirebase_;
};

void BM_FourParameterEventIntoTheFile(benchmark::State& state) {
    FileAnalytics analytics;
    std::int64_t n = 0;
    for (auto _ : state) {
        Analytics::CurrencyConversionStarted("Cash", 1000 + n, "Gold", 2);
        // One frame in 60: the service's tick, handing a second's lines over.
        if (++n % 60 == 0) {
            analytics.clock.Advance(TimeSpan::FromSeconds(1));
            analytics.Service().Update();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FourParameterEventIntoTheFile);

// The frame cost the service adds after a burst: the tick that hands the
// burst to the writer thread. The burst itself is timed as a counter.
void BM_FrameAfterABurstOf10000Events(benchmark::State& state) {
    FileAnalytics analytics;
    double burstSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 10000; ++i) Analytics::CurrencyConversionStarted("Cash", i, "Gold", 2);
        burstSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        analytics.clock.Advance(TimeSpan::FromSeconds(1));
        state.ResumeTiming();
        analytics.Service().Update();
        state.PauseTiming();
        analytics.Service().Flush();
        state.ResumeTiming();
    }
    state.counters["burst_ms"] = benchmark::Counter(burstSeconds * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameAfterABurstOf10000Events)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
