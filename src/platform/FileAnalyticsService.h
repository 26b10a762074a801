#pragma once
// The local analytics service the game ships with: every call becomes one
// JSON line in <data dir>/Analytics/analytics.jsonl, so a person can follow
// what the game reports while playing, e.g.
//   {"t":"2021-06-01T12:00:00.000Z","kind":"event","name":"level_up","params":{"level":14}}
// Kinds: "event", "user_property", "user_id", "screen", "collection",
// "app_event". Every text goes through the JSON writer, so nothing the player
// typed can break or forge a line.
//
// Lines are buffered on the main thread and handed to a writer thread once
// the oldest is a second old (Update, once per frame), and at once on Flush
// (pause, quit). At 5 MB the file moves to analytics.jsonl.1, replacing the
// older one. A write failure logs one warning and switches the file off.
// Stamps come from the device clock.
#include <atomic>
#include <memory>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "core/DateTime.h"
#include "platform/AnalyticsService.h"
#include "platform/PushChannel.h"

namespace Korv {

class FileAnalyticsService final : public LocalAnalyticsService {
public:
    static constexpr std::string_view FolderName = "Analytics";
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view OlderFileName = "analytics.jsonl.1";
    static constexpr std::int64_t DefaultMaxFileBytes = 5 * 1024 * 1024;
    static constexpr std::int64_t FlushIntervalTicks = TimeSpan::TicksPerSecond;

    // The file goes below dataDir; nothing is created before the first line.
    explicit FileAnalyticsService(std::string dataDir, std::int64_t maxFileBytes = DefaultMaxFileBytes);
    // Writes what is left.
    ~FileAnalyticsService() override;
    FileAnalyticsService(const FileAnalyticsService&) = delete;
    FileAnalyticsService& operator=(const FileAnalyticsService&) = delete;

    const std::string& FilePath() const { return path_; }
    const std::string& OlderFilePath() const { return olderPath_; }
    // False once a write failed.
    bool IsWriting() const { return !failed_.load(); }

    std::shared_ptr<AnalyticsDependencyCheck> CheckAndFixDependencies() override;
    std::string DefaultAppName() override;
    bool HasDefaultAppInstance() const override { return appCreated_.load(); }

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view className) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     std::span<const AnalyticsParameter> parameters) override;
    void ActivateApp() override;

    void Update() override;
    void Flush() override;

    // "2021-06-01T12:00:00.000Z": UTC, milliseconds.
    static std::string FormatStamp(DateTime utc);

private:
    // The push messages of the local server, when the settings name one.
    std::unique_ptr<PushChannel> push_;
    // Lines are written straight into the buffer, under mutex_.
    void BeginLineLocked(std::string_view kind);
    void EndLineLocked();
    void AppendTextLocked(std::string_view key, std::string_view value);
    void AppendParametersLocked(std::span<const AnalyticsParameter> parameters);
    // Moves the buffer to the writer; the caller holds mutex_.
    void HandOffLocked();
    void WriterLoop();
    void WriteChunk(const std::string& chunk);

    std::string folder_;
    std::string path_;
    std::string olderPath_;
    std::int64_t maxFileBytes_;
    std::atomic<bool> appCreated_{false};
    std::atomic<bool> failed_{false};

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::string buffer_;            // lines not handed over yet
    std::int64_t bufferSince_ = 0;  // uptime ticks of the oldest buffered line
    std::string handedOff_;         // lines the writer takes next
    std::uint64_t handOffs_ = 0;
    std::int64_t stampMillisecond_ = -1;  // the stamp text below is of this millisecond
    std::string stamp_;
    std::uint64_t handOffsWritten_ = 0;
    bool stopping_ = false;

    // Writer thread only.
    std::int64_t fileSize_ = -1;  // -1: not read yet

    std::thread writer_;
};

}  // namespace Korv
