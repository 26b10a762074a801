/*
 * Keeps a typed key-value table in memory and persists it to a pair of files, a main one and a
 * previous one. Construction loads both, takes the one with the higher save counter and notes
 * which of them must not be replaced. Getters and setters work on the table under a per-object
 * mutex, and changes mark it dirty; Save() then encodes it to a temporary file, normally demotes
 * the main file to previous and renames the temporary one into place. The flags and counter noted
 * at load steer these renames, so loading and saving have to be changed together.
 */
#include "core/DevicePreferences.h"

#include <cerrno>
#include <algorithm>
#include <charconv>

#include "core/FileChecksum.h"
#include "core/FileSystem.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"
#include "core/Utf.h"
#include "core/storage/StorageErrors.h"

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
// Dropping the instance does not save it: pending changes are not written, and the next Shared()
// reads the files again.
const bool registeredReset = GlobalState::Register("DevicePreferences", [] {
    std::lock_guard lock(SharedMutex());
    SharedSlot().reset();
});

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
        // A backslash at the very end has nothing to escape and stays as it is. Any letter other
        // than t, n or r after a backslash stands for itself, which is also how a doubled
        // backslash becomes one.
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

// The lock covers the first load too, so loading must not call Shared() again. The reference does
// not keep the instance alive past SetShared() or a reset.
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
    if (path_.empty()) return;
    const std::string folder = FileSystem::ParentOf(path_);
    const std::string temp = FileSystem::Join(folder, TempPrefix + FileSystem::NameOf(path_));
    // Left by a save that died before its rename.
    if (FileSystem::IsFile(temp)) FileSystem::DeleteQuietly(temp);

    Slot main;
    main.path = path_;
    Slot previous;
    previous.path = PreviousFilePath();
    ReadSlot(main);
    ReadSlot(previous);
    mainProtected_ = main.protect;
    previousProtected_ = previous.protect;
    // With a previous file at 7 and an unreadable main one, counter_ becomes 8 and the next save
    // writes 9 to the previous file. Should the main file, likely 8, be readable at a later start,
    // 9 still wins.
    counter_ = std::max(main.counter, previous.counter);
    // An unreadable file was written last when it is the main one (saves
    // go there first); the next save must count past it.
    if (main.protect) ++counter_;
    // A tie goes to the main file. It occurs when neither file has a counter, and after a save
    // whose folder sync failed once the renames were done, because the retry uses the same number
    // again.
    if (main.present && (!previous.present || main.counter >= previous.counter)) {
        values_ = std::move(main.values);
    } else if (previous.present) {
        if (FileSystem::Exists(path_) || main.protect)
            Log::Warning("[DevicePreferences] Using the preferences of " + previous.path);
        values_ = std::move(previous.values);
        // Keeps the next save from moving an older main file over this newer state.
        loadedFromPrevious_ = true;
    }
}

// Leaves the slot empty for a missing file and fills it for one that decodes. It is protected when
// the file cannot be read, or when it does not decode and cannot be set aside either.
void DevicePreferences::ReadSlot(Slot& slot) {
    if (!FileSystem::IsFile(slot.path)) return;
    std::string file;
    try {
        file = FileSystem::ReadFile(slot.path);
    } catch (const std::exception& e) {
        // It may hold good values that a later start can read: keep it.
        Log::Error(std::string("[DevicePreferences] Unable to read preferences; the file is kept and will not be "
                               "overwritten: ") + e.what());
        slot.protect = true;
        return;
    }
    try {
        slot.values = Decode(file, &slot.counter);
        slot.present = true;
        return;
    } catch (const std::exception& e) {
        Log::Error("[DevicePreferences] Unable to load preferences from " + slot.path + ": " + e.what());
    }
    const std::string folder = FileSystem::ParentOf(slot.path);
    try {
        std::string kept = FileSystem::SetAside(folder, FileSystem::NameOf(slot.path), DamagedPrefix);
        Log::Warning("[DevicePreferences] Kept the damaged preferences as " + FileSystem::Join(folder, kept));
    } catch (const std::exception& e) {
        Log::Error(std::string("[DevicePreferences] Unable to set the damaged preferences aside: ") + e.what());
        slot.protect = true;
    }
}

std::string DevicePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    // Setters repair the key the same way, so an ill-formed key still finds its own entry.
    auto it = values_.find(Utf::Sanitize(key));
    if (it == values_.end()) return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return defaultValue;
}

int DevicePreferences::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(Utf::Sanitize(key));
    if (it == values_.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float DevicePreferences::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(Utf::Sanitize(key));
    if (it == values_.end()) return defaultValue;
    // Types are not converted: after SetInt(key, 3), GetFloat(key, 1.5f) returns 1.5.
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void DevicePreferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[Utf::Sanitize(key)] = Utf::Sanitize(value);
    dirty_ = true;
}

void DevicePreferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_[Utf::Sanitize(key)] = value;
    dirty_ = true;
}

void DevicePreferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_[Utf::Sanitize(key)] = value;
    dirty_ = true;
}

bool DevicePreferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(Utf::Sanitize(key)) != 0;
}

void DevicePreferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(Utf::Sanitize(key)) != 0) dirty_ = true;
}

void DevicePreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    // Must be checked before clear(), which would hide whether anything was removed.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool DevicePreferences::Save() {
    std::lock_guard lock(mutex_);
    if (path_.empty() || !dirty_) return true;
    return SaveLocked();
}

// The caller holds mutex_. The temporary file is written in full before either name changes, and
// dirty_ and counter_ change last, so a failed save keeps its changes pending for another try.
bool DevicePreferences::SaveLocked() {
    const std::string folder = FileSystem::ParentOf(path_);
    const std::string temp = FileSystem::Join(folder, TempPrefix + FileSystem::NameOf(path_));
    const std::string previous = PreviousFilePath();
    if (mainProtected_ && previousProtected_) {
        Log::Warning("[DevicePreferences] Unable to save preferences: neither " + path_ + " nor " + previous +
                     " may be replaced.");
        return false;
    }
    try {
        FileSystem::CreateDirectories(folder);
        FileSystem::WriteFile(temp, Encode(values_, counter_ + 1), true);
    } catch (const std::exception& e) {
        FileSystem::DeleteQuietly(temp);
        Log::Warning(std::string("[DevicePreferences] Unable to save preferences: ") + e.what());
        return false;
    }
    try {
        if (mainProtected_) {
            // The unreadable file stays; the other one takes the values.
            FileSystem::Rename(temp, previous);
        } else {
            // The file this run loaded becomes the previous state.
            if (!loadedFromPrevious_ && !previousProtected_ && FileSystem::IsFile(path_)) {
                // Failing to keep the old state is not fatal: the new values still go to the main
                // file, and the save can succeed.
                try {
                    FileSystem::Rename(path_, previous);
                } catch (const std::exception& e) {
                    Log::Warning(std::string("[DevicePreferences] Unable to keep the previous preferences: ") +
                                 e.what());
                }
            }
            FileSystem::Rename(temp, path_);
            // The main file is now the newest, so the next save may demote it.
            loadedFromPrevious_ = false;
        }
        FileSystem::SyncDirectory(folder.empty() ? std::string(".") : folder);
    } catch (const std::exception& e) {
        FileSystem::DeleteQuietly(temp);
        Log::Warning(std::string("[DevicePreferences] Unable to save preferences: ") + e.what());
        return false;
    }
    ++counter_;
    dirty_ = false;
    return true;
}

// The counter line, then one entry per line: a type letter, the key and the
// value, separated by tabs, with backslash escapes for tab, line breaks and
// backslash; then the checksum trailer.
std::string DevicePreferences::Encode(const std::map<std::string, Value>& values, std::uint64_t saveCounter) {
    // Header ends in a space, so counter 8 gives the line "#DevicePreferences 2 8". An int 5 under
    // the key lives becomes i, tab, lives, tab, 5.
    std::string out = Header + std::to_string(saveCounter) + "\n";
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
    FileChecksum::Append(out);
    return out;
}

std::map<std::string, DevicePreferences::Value> DevicePreferences::Decode(const std::string& file,
                                                                         std::uint64_t* saveCounter) {
    // Verified() returns the text without its trailer, so an unchanged size means there was none.
    const std::string_view text = FileChecksum::Verified(file);
    const bool hasTrailer = text.size() != file.size();
    std::map<std::string, Value> values;
    std::uint64_t counter = 0;
    std::size_t pos = 0;
    int lineNumber = 0;
    auto malformed = [&] { throw FormatError(Fmt("Line {0} of the preferences is malformed.", lineNumber)); };

    const std::string_view header = Header;
    // Without this header the text is read as plain entries with counter 0, and a trailer is
    // optional.
    if (text.substr(0, header.size()) == header) {
        // Written with a counter: only whole files end in their trailer.
        if (!hasTrailer) throw FormatError("The preferences end before their checksum.");
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) throw FormatError("The preferences end inside their first line.");
        std::string_view digits = text.substr(header.size(), end - header.size());
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), counter);
        // Both tests are needed: for 12x parsing succeeds but stops at the x.
        if (ec != std::errc() || p != digits.data() + digits.size()) malformed();
        pos = end + 1;
        ++lineNumber;
    }
    while (pos < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) throw FormatError("The preferences end inside a line.");
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The key starts at index 2 and runs to the next tab. In i, tab, lives, tab, 5 that tab is
        // at index 7, so the key is five characters and the value starts at 8. An empty key is
        // allowed; a one-character line fails before line[1] is read.
        std::size_t t2 = line.size() >= 2 && line[1] == '\t' ? line.find('\t', 2) : std::string_view::npos;
        if (t2 == std::string_view::npos) malformed();
        std::string key = Utf::Sanitize(Unescape(line.substr(2, t2 - 2)));
        std::string_view raw = line.substr(t2 + 1);
        Value value;
        switch (line[0]) {
            case 's': value = Utf::Sanitize(Unescape(raw)); break;
            case 'i': {
                int v = 0;
                // A number beyond the range of int sets ec and is rejected, not clamped.
                auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
                if (ec != std::errc() || p != raw.data() + raw.size()) malformed();
                value = v;
                break;
            }
            case 'f': {
                float v = 0;
                auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
                if (ec != std::errc() || p != raw.data() + raw.size()) malformed();
                value = v;
                break;
            }
            default: malformed();
        }
        // emplace() leaves an existing entry alone and reports false. Keys that differ in the file
        // but become equal through unescaping or repair count as repeats too.
        if (!values.emplace(std::move(key), std::move(value)).second)
            throw FormatError(Fmt("Line {0} of the preferences repeats a key.", lineNumber));
    }
    // Set once every line has passed, so a file that throws leaves slot.counter at 0 in
    // ReadSlot().
    if (saveCounter) *saveCounter = counter;
    return values;
}

}  // namespace Korv
