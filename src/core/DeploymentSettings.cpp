/*
 * Answers look-ups from one process-wide table of "key = value" settings, filled from disk on
 * first use. A single mutex guards the table and its loaded flag. Set changes entries on top of
 * what was read, while Override swaps in a whole table without touching the disk. Reload and the
 * registered reset drop both kinds of change.
 */
#include "core/DeploymentSettings.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "core/FileSystem.h"
#include "core/GlobalState.h"
#include "core/Log.h"
#include "core/Paths.h"

namespace Korv {
namespace {
std::mutex mutex;
bool loaded = false;
std::map<std::string, std::string> table;
// Back to the settings file, read again on the next look-up.
const bool registeredReset = GlobalState::Register("DeploymentSettings", [] {
    std::lock_guard lock(mutex);
    table.clear();
    loaded = false;
});

// Strips "\r" too, so files with Windows line ends give clean values; all-blank text becomes
// empty.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The caller must hold the mutex. It is not recursive, so nothing run from here may call back into
// Get or Set.
void LoadLocked() {
    const char* env = std::getenv("HARBORFELL_SETTINGS");
    std::string path = env && *env ? std::string(env) : Paths::PackagedDataDir() + "/settings.ini";
    table.clear();
    // Set before any early return, so a failed read is not tried again on every look-up.
    loaded = true;
    // A folder opens as a stream that reads nothing: said as what it is.
    if (FileSystem::IsDirectory(path)) {
        Log::Error("[DeploymentSettings] the settings file " + path + " is a folder; running without settings");
        return;
    }
    std::ifstream in(path);
    if (!in) {
        Log::Warning("[DeploymentSettings] no settings file at " + path);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    table = DeploymentSettings::Parse(text.str());
    if (table.empty())
        Log::Error("[DeploymentSettings] the settings file " + path +
                   " has no \"key = value\" line; running without settings");
    // The machine's own secrets (the backend's key and secret) live beside
    // the shipped file, in one the run scripts make; its lines win.
    const char* local = std::getenv(DeploymentSettings::LocalFileVariable);
    if (local && *local) {
        std::ifstream localIn(local);
        if (!localIn) return;
        std::stringstream localText;
        localText << localIn.rdbuf();
        for (auto& [key, value] : DeploymentSettings::Parse(localText.str())) table[key] = value;
    }
}
}  // namespace

void DeploymentSettings::ForEachLine(const std::string& text,
                                     const std::function<void(std::string key, std::string value)>& line) {
    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        std::string t = Trim(raw);
        if (t.empty() || t[0] == '#') continue;
        // Only the first "=" splits: "a = b=c" gives key "a" and value "b=c". A "#" after the
        // value stays part of it.
        size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        line(Trim(t.substr(0, eq)), Trim(t.substr(eq + 1)));
    }
}

std::map<std::string, std::string> DeploymentSettings::Parse(const std::string& text) {
    std::map<std::string, std::string> out;
    // A repeated key keeps its last value.
    ForEachLine(text, [&](std::string key, std::string value) { out[std::move(key)] = std::move(value); });
    return out;
}

std::optional<std::string> DeploymentSettings::Get(const std::string& key) {
    std::lock_guard lock(mutex);
    if (!loaded) LoadLocked();
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// The fallback covers missing keys only; a key written as "a =" returns its empty value.
std::string DeploymentSettings::Get(const std::string& key, const std::string& fallback) {
    auto v = Get(key);
    return v ? *v : fallback;
}

void DeploymentSettings::Override(std::map<std::string, std::string> values) {
    std::lock_guard lock(mutex);
    table = std::move(values);
    loaded = true;
}

void DeploymentSettings::Set(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex);
    // Without this load, the first look-up would clear the table and lose the new value.
    if (!loaded) LoadLocked();
    table[key] = value;
}

void DeploymentSettings::Reload() {
    std::lock_guard lock(mutex);
    LoadLocked();
}

}  // namespace Korv
