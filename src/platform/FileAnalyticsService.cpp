/*
 * Turns analytics calls into JSON lines in a memory buffer and lets a writer thread append them to
 * a size-limited file. A logging call locks mutex_, writes one line between BeginLineLocked and
 * EndLineLocked, and does not touch the disk. Update or Flush moves the buffer to handedOff_ and
 * raises handOffs_; the writer writes that text with the lock released, then reports the count in
 * handOffsWritten_, which Flush waits for. After a failed write failed_ stays set, yet the writer
 * keeps counting, so Flush still returns.
 */
#include "platform/FileAnalyticsService.h"

#include <charconv>
#include <exception>

#include "core/DeviceClock.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// Fills the places from last to first, padding with zeros, and moves out past them: 7 at width 3
// becomes "007". A value too long for the width loses its leading digits.
void PutDigits(char*& out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += width;
}

}  // namespace

FileAnalyticsService::FileAnalyticsService(std::string dataDir, std::int64_t maxFileBytes)
    : folder_(FileSystem::Join(dataDir, FolderName)),
      path_(FileSystem::Join(folder_, FileName)),
      olderPath_(FileSystem::Join(folder_, OlderFileName)),
      maxFileBytes_(maxFileBytes) {
    push_ = PushChannel::FromSettings(*this);
    // Started last, once the members that the loop uses are set up.
    writer_ = std::thread([this] { WriterLoop(); });
}

FileAnalyticsService::~FileAnalyticsService() {
    Flush();
    {
        // Set under the lock, so the writer cannot test its condition, miss the change and sleep
        // through the wake-up below.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::string FileAnalyticsService::FormatStamp(DateTime utc) {
    // The stamp fills exactly 24 characters, with no room for a terminator; the string is
    // therefore built from the two ends.
    char text[24];
    char* out = text;
    PutDigits(out, utc.Year(), 4);
    *out++ = '-';
    PutDigits(out, utc.Month(), 2);
    *out++ = '-';
    PutDigits(out, utc.Day(), 2);
    *out++ = 'T';
    PutDigits(out, utc.Hour(), 2);
    *out++ = ':';
    PutDigits(out, utc.Minute(), 2);
    *out++ = ':';
    PutDigits(out, utc.Second(), 2);
    *out++ = '.';
    PutDigits(out, utc.Millisecond(), 3);
    *out++ = 'Z';
    return std::string(text, out);
}

// The local service needs nothing installed: it is available at once.
std::shared_ptr<AnalyticsDependencyCheck> FileAnalyticsService::CheckAndFixDependencies() {
    return std::make_shared<FinishedAnalyticsDependencyCheck>(AnalyticsDependencyStatus::Available);
}

std::string FileAnalyticsService::DefaultAppName() {
    appCreated_ = true;
    return "[DEFAULT]";
}

void FileAnalyticsService::BeginLineLocked(std::string_view kind) {
    const DateTime now = DeviceClock::Current().UtcNow();
    const std::int64_t millisecond = now.Ticks() / TimeSpan::TicksPerMillisecond;
    // Lines within the same millisecond reuse the formatted text.
    if (millisecond != stampMillisecond_) {
        stampMillisecond_ = millisecond;
        stamp_ = FormatStamp(now);
    }
    // The age of the buffer counts from its first line, and in uptime, so it does not depend on
    // the calendar time used for the stamp.
    if (buffer_.empty()) bufferSince_ = DeviceClock::Current().UptimeSinceBoot().Ticks();
    buffer_ += "{\"t\":\"";
    buffer_ += stamp_;
    buffer_ += "\",\"kind\":";
    Json::WriteString(buffer_, kind);
}

void FileAnalyticsService::EndLineLocked() { buffer_ += "}\n"; }

void FileAnalyticsService::AppendTextLocked(std::string_view key, std::string_view value) {
    buffer_.push_back(',');
    Json::WriteString(buffer_, key);
    buffer_.push_back(':');
    Json::WriteString(buffer_, value);
}

// Parameters in their order; a repeated name keeps its first place, as a
// JSON object holds each key once.
void FileAnalyticsService::AppendParametersLocked(std::span<const AnalyticsParameter> parameters) {
    JsonObject params;
    bool repeated = false;
    // Compares the names pairwise. Only a repeat takes the way through a JsonObject; otherwise the
    // parameters are written straight into the buffer.
    for (std::size_t i = 0; i < parameters.size() && !repeated; ++i) {
        for (std::size_t j = 0; j < i; ++j) repeated = repeated || parameters[j].Name == parameters[i].Name;
    }
    buffer_ += ",\"params\":";
    if (repeated) {
        for (const AnalyticsParameter& p : parameters) {
            std::visit([&](const auto& v) { params.Set(p.Name, JsonValue(v)); }, p.Value);
        }
        Json::SerializeTo(buffer_, JsonValue(std::move(params)));
        return;
    }
    buffer_.push_back('{');
    bool first = true;
    for (const AnalyticsParameter& p : parameters) {
        if (!first) buffer_.push_back(',');
        first = false;
        Json::WriteString(buffer_, p.Name);
        buffer_.push_back(':');
        if (const std::string* text = std::get_if<std::string>(&p.Value)) {
            Json::WriteString(buffer_, *text);
        } else {
            // The longest 64-bit integer has 20 characters with its sign, so 24 are enough.
            // to_chars adds no terminator, hence the append up to end.
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, std::get<std::int64_t>(p.Value)).ptr;
            buffer_.append(digits, end);
        }
    }
    buffer_.push_back('}');
}

void FileAnalyticsService::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Atomic, so it can be read before locking. A line that still slips in while the writer fails
    // is dropped by WriterLoop.
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("event");
    AppendTextLocked("name", name);
    AppendParametersLocked(parameters);
    EndLineLocked();
}

void FileAnalyticsService::SetUserId(std::string_view userId) {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("user_id");
    AppendTextLocked("value", userId);
    EndLineLocked();
}

void FileAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("user_property");
    AppendTextLocked("name", name);
    AppendTextLocked("value", value);
    EndLineLocked();
}

void FileAnalyticsService::SetCurrentScreen(std::string_view screenName, std::string_view className) {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("screen");
    AppendTextLocked("name", screenName);
    AppendTextLocked("class", className);
    EndLineLocked();
}

void FileAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("collection");
    buffer_ += enabled ? ",\"enabled\":true" : ",\"enabled\":false";
    EndLineLocked();
}

void FileAnalyticsService::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                       std::span<const AnalyticsParameter> parameters) {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("app_event");
    AppendTextLocked("name", name);
    // Without a value the key is left out altogether, so a reader can tell a missing value from a
    // zero.
    if (valueToSum) {
        buffer_ += ",\"value_to_sum\":";
        Json::SerializeTo(buffer_, JsonValue(*valueToSum));
    }
    AppendParametersLocked(parameters);
    EndLineLocked();
}

// The social network records the activation under its own standard name.
void FileAnalyticsService::ActivateApp() {
    if (failed_) return;
    std::lock_guard lock(mutex_);
    BeginLineLocked("app_event");
    AppendTextLocked("name", "fb_mobile_activate_app");
    buffer_ += ",\"params\":{}";
    EndLineLocked();
}

void FileAnalyticsService::HandOffLocked() {
    if (buffer_.empty()) return;
    // When the writer has taken the last batch, a swap saves the copy. Otherwise the new lines go
    // behind the waiting ones, which keeps their order.
    if (handedOff_.empty()) {
        handedOff_.swap(buffer_);
    } else {
        handedOff_ += buffer_;
        buffer_.clear();
    }
    ++handOffs_;
    wake_.notify_one();
}

void FileAnalyticsService::Update() {
    // Runs before the lock is taken: the channel was built with this service, and a logging call
    // from it would otherwise lock mutex_ a second time on the same thread.
    if (push_) push_->Update();
    std::lock_guard lock(mutex_);
    if (buffer_.empty()) return;
    // With the one-second interval, a first line buffered at uptime 10.0 s stays at 10.9 s and is
    // handed over at 11.0 s.
    if (DeviceClock::Current().UptimeSinceBoot().Ticks() - bufferSince_ < FlushIntervalTicks) return;
    HandOffLocked();
}

void FileAnalyticsService::Flush() {
    std::unique_lock lock(mutex_);
    HandOffLocked();
    // Waits for the batches handed over so far and no later ones: with handOffs_ at 5 it returns
    // once the writer reports 5 or more. With an empty buffer it still waits for earlier batches.
    const std::uint64_t target = handOffs_;
    written_.wait(lock, [&] { return handOffsWritten_ >= target; });
}

void FileAnalyticsService::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !handedOff_.empty(); });
        // Waiting text goes before stopping, so the loop ends only when nothing is left to write.
        if (handedOff_.empty() && stopping_) return;
        std::string chunk;
        chunk.swap(handedOff_);
        // Read under the same lock as the text, so it covers just the batches in this chunk;
        // handOffs_ may grow while the chunk is being written.
        const std::uint64_t upTo = handOffs_;
        lock.unlock();
        if (!failed_) WriteChunk(chunk);
        lock.lock();
        handOffsWritten_ = upTo;
        written_.notify_all();
    }
}

void FileAnalyticsService::WriteChunk(const std::string& chunk) {
    try {
        // The size is asked for once, at the first write, and counted along afterwards. A negative
        // answer is taken as 0.
        if (fileSize_ < 0) {
            FileSystem::CreateDirectories(folder_);
            fileSize_ = std::max<std::int64_t>(FileSystem::FileSize(path_), 0);
        }
        std::string_view rest(chunk);
        while (!rest.empty()) {
            // Whole lines up to the size limit; a full file moves aside first.
            const std::int64_t room = maxFileBytes_ - fileSize_;
            std::size_t take = rest.size();
            if (static_cast<std::int64_t>(take) > room) {
                // Cuts after the last line end that fits. With a limit of 10 and an empty file,
                // lines of 5 and 7 bytes give a take of 5; then room is 5, no line end fits, take
                // is 0 and the file moves aside before the second line is written. The -1 is there
                // because rfind takes the last index that may match.
                std::size_t end = room > 0 ? rest.rfind('\n', static_cast<std::size_t>(room) - 1) : std::string_view::npos;
                take = end == std::string_view::npos ? 0 : end + 1;
                if (take == 0 && fileSize_ == 0) take = rest.find('\n') + 1;  // one line longer than a file
            }
            if (take == 0) {
                FileSystem::Rename(path_, olderPath_);
                fileSize_ = 0;
                continue;
            }
            FileSystem::AppendFile(path_, rest.substr(0, take));
            fileSize_ += static_cast<std::int64_t>(take);
            rest.remove_prefix(take);
        }
    } catch (const std::exception& e) {
        // The exception must be caught here, as one leaving the writer thread would end the
        // program.
        failed_ = true;
        Log::Warning(Fmt("[Analytics] Cannot write '{0}': {1}. Analytics are no longer written to the file.", path_,
                         e.what()));
    }
}

}  // namespace Korv
