#pragma once
// Key-value preferences of this device, kept outside the save file: values
// that must survive a new game or a damaged save (identifiers, the last known
// server identity, flags of platform plugins). Each key holds one text, int
// or float; setting a key of another type replaces it. Changes live in
// memory until Save(), which replaces the file in one crash-safe step.
//
// Shared() is the game's instance, backed by a file in the persistent data
// folder; tests install an in-memory one with SetShared(InMemory()).
//
// Two files keep the values: the file itself and FileName + ".previous",
// the state before the last save. Each carries a save counter and a
// checksum trailer; loading takes the newest of the two that decodes. A
// file that does not decode is set aside as "damaged_" + its name; a file
// that cannot be read is never written over in this run.
#include <cstdint>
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
    static constexpr const char* PreviousSuffix = ".previous";
    static constexpr const char* DamagedPrefix = "damaged_";
    static constexpr const char* TempPrefix = "tmp_";
    // First line of a file with a save counter; such a file must end in
    // its checksum trailer.
    static constexpr const char* Header = "#DevicePreferences 2 ";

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
    std::string PreviousFilePath() const { return path_ + PreviousSuffix; }

    // The file's form and back (counter, lines, checksum trailer). Keys and
    // texts are repaired to well-formed UTF-8. Decode raises
    // Korv::FormatError for a file that is not whole: a bad checksum, a
    // counter line without its trailer, a malformed line or a key twice.
    using Value = std::variant<std::string, int, float>;
    static std::string Encode(const std::map<std::string, Value>& values, std::uint64_t saveCounter);
    static std::map<std::string, Value> Decode(const std::string& file, std::uint64_t* saveCounter = nullptr);

private:
    DevicePreferences() = default;
    void Load();
    bool SaveLocked();

    // One of the two files, as found at load.
    struct Slot {
        std::string path;
        bool protect = false;  // could not be read (or set aside): never replaced
        bool present = false;  // decoded
        std::uint64_t counter = 0;
        std::map<std::string, Value> values;
    };
    void ReadSlot(Slot& slot);

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    std::uint64_t counter_ = 0;
    bool mainProtected_ = false;
    bool previousProtected_ = false;
    bool loadedFromPrevious_ = false;
};

}  // namespace Korv
