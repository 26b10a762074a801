#pragma once
// Key-value preferences of this device, kept outside the save file: values
// that must survive a new game or a damaged save (identifiers, the last known
// server identity, flags of platform plugins). Each key holds one text, int
// or float; setting a key of another type replaces it. Changes live in
// memory until Save(), which replaces the file in one crash-safe step.
//
// Shared() is the game's instance, backed by a file in the persistent data
// folder; tests install an in-memory one with SetShared(InMemory()).
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Korv {

class DevicePreferences {
public:
    static constexpr const char* FileName = "DevicePreferences";

    // A store backed by the given file (loaded now when it exists).
    explicit DevicePreferences(std::string filePath);
    // A store that never touches files.
    static std::shared_ptr<DevicePreferences> InMemory();

    // The game's instance: the file FileName in the persistent data folder,
    // made on first use.
    static DevicePreferences& Shared();
    // Replaces the game's instance; null goes back to the file-backed default.
    static void SetShared(std::shared_ptr<DevicePreferences> preferences);

    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes pending changes; false (and a logged warning) when the file
    // cannot be written. An in-memory store always succeeds.
    bool Save();

    const std::string& FilePath() const { return path_; }

    // The file's text form and back, exposed for the file round trip.
    using Value = std::variant<std::string, int, float>;
    static std::string Encode(const std::map<std::string, Value>& values);
    static std::map<std::string, Value> Decode(const std::string& text);

private:
    DevicePreferences() = default;
    void Load();

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace Korv
