/*
 * Sends log lines to one replaceable sink, or to stderr when the sink is empty, and drops those
 * below a minimum level. Error, Warning and Info all funnel into Write, which checks the level,
 * copies the sink under its lock and calls the copy after releasing it. LogCapture works by
 * installing a sink that fills its own list, guarded by a separate mutex, and by putting the
 * replaced sink back when destroyed. Nested captures must therefore end in reverse order of
 * creation.
 */
#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/LogEnabled.h"

#include <atomic>
#include <cstdio>

namespace Korv {
namespace {

// A function-local static is built on first use, so code running during static initialization can
// already log.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> minimumLevel{0};
// Registered during static initialization; the reset returns the log to stderr and to level Info.
const bool registeredReset = GlobalState::Register("Log", [] {
    {
        std::lock_guard lock(SinkMutex());
        CurrentSink() = nullptr;
    }
    minimumLevel = 0;
});

void WriteStderr(LogLevel level, const std::string& message) {
    const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
    // The message is passed as an argument, not as the format, so a percent sign in it prints as
    // is.
    std::fprintf(stderr, "[%s] %s\n", tag, message.c_str());
}

}  // namespace

void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // With the minimum at Warning (1), Info (0) stops here while Warning and Error pass.
    if (static_cast<int>(level) < minimumLevel.load(std::memory_order_relaxed)) return;
    std::string text(message);
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // The sink runs from this copy with the lock released, so it may itself log or call
        // SetSink without deadlocking.
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, text);
    } else {
        WriteStderr(level, text);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel.store(static_cast<int>(level)); }

// Must stay the same test as in Write, or callers would skip messages that Write would deliver.
bool LogEnabled(LogLevel level) {
    return static_cast<int>(level) >= minimumLevel.load(std::memory_order_relaxed);
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& message) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, message});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

// An empty fragment matches any entry, so it is false only when nothing was captured.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace Korv
