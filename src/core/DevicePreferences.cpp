#include "core/DevicePreferences.h"

#include <cerrno>
#include <charconv>

#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"

namespace Korv {
namespace {

std::mutex& SharedMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<DevicePreferences>& SharedSlot() {
    static std::shared_ptr<DevicePreferences> slot;
    return slot;
}

void Escape(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        char n = text[++i];
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    }
    return out;
}

}  // namespace

DevicePreferences::DevicePreferences(std::string filePath) : path_(std::move(filePath)) { Load(); }

std::shared_ptr<DevicePreferences> DevicePreferences::InMemory() {
    return std::shared_ptr<DevicePreferences>(new DevicePreferences());
}

DevicePreferences& DevicePreferences::Shared() {
    std::lock_guard lock(SharedMutex());
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_shared<DevicePreferences>(FileSystem::Join(Paths::PersistentDataDir(), FileName));
    return *slot;
}

void DevicePreferences::SetShared(std::shared_ptr<DevicePreferences> preferences) {
    std::lock_guard lock(SharedMutex());
    SharedSlot() = std::move(preferences);
}

void DevicePreferences::Load() {
    if (path_.empty() || !FileSystem::IsFile(path_)) return;
    try {
        values_ = Decode(FileSystem::ReadFile(path_));
    } catch (const std::exception& e) {
        Log::Warning(std::string("[DevicePreferences] Unable to read preferences: ") + e.what());
    }
}

std::string DevicePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

int DevicePreferences::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float DevicePreferences::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void DevicePreferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    dirty_ = true;
}

void DevicePreferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    dirty_ = true;
}

void DevicePreferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    dirty_ = true;
}

bool DevicePreferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void DevicePreferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) != 0) dirty_ = true;
}

void DevicePreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool DevicePreferences::Save() {
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (path_.empty() || !dirty_) return true;
        text = Encode(values_);
    }
    try {
        FileSystem::CreateDirectories(FileSystem::ParentOf(path_));
        FileSystem::WriteFileAtomic(path_, text, "tmp_" + FileSystem::NameOf(path_));
    } catch (const std::exception& e) {
        Log::Warning(std::string("[DevicePreferences] Unable to save preferences: ") + e.what());
        return false;
    }
    std::lock_guard lock(mutex_);
    dirty_ = false;
    return true;
}

// One entry per line: a type letter, the key and the value, separated by
// tabs, with backslash escapes for tab, line breaks and backslash.
std::string DevicePreferences::Encode(const std::map<std::string, Value>& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        char buffer[32];
        if (auto* s = std::get_if<std::string>(&value)) {
            out += "s\t";
            Escape(out, key);
            out += '\t';
            Escape(out, *s);
        } else if (auto* i = std::get_if<int>(&value)) {
            out += "i\t";
            Escape(out, key);
            out += '\t';
            out += std::to_string(*i);
        } else {
            // Shortest form that reads back to the same float, locale-free.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
            out += "f\t";
            Escape(out, key);
            out += '\t';
            out.append(buffer, ec == std::errc() ? end : buffer);
        }
        out += '\n';
    }
    return out;
}

std::map<std::string, DevicePreferences::Value> DevicePreferences::Decode(const std::string& text) {
    std::map<std::string, Value> values;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        size_t t1 = line.find('\t');
        if (t1 != 1) continue;
        size_t t2 = line.find('\t', 2);
        if (t2 == std::string_view::npos) continue;
        std::string key = Unescape(line.substr(2, t2 - 2));
        std::string_view raw = line.substr(t2 + 1);
        switch (line[0]) {
            case 's': values[key] = Unescape(raw); break;
            case 'i': {
                int v = 0;
                auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
                if (ec == std::errc() && p == raw.data() + raw.size()) values[key] = v;
                break;
            }
            case 'f': {
                float v = 0;
                auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
                if (ec == std::errc() && p == raw.data() + raw.size()) values[key] = v;
                break;
            }
            default: break;
        }
    }
    return values;
}

}  // namespace Korv
