#pragma once
// Deployment settings: host names, keys and secrets that must never be
// compiled in. Read from $HARBORFELL_SETTINGS, else settings.ini in the
// packaged data folder. Lines are "key = value"; '#' starts a comment line.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Korv {

class DeploymentSettings {
public:
    // Names a second file whose lines are laid over the settings file's.
    static constexpr const char* LocalFileVariable = "HARBORFELL_LOCAL_SETTINGS";

    static std::optional<std::string> Get(const std::string& key);
    static std::string Get(const std::string& key, const std::string& fallback);

    // Tests replace the whole table; Reload() reads the file again.
    static void Override(std::map<std::string, std::string> values);
    static void Set(const std::string& key, const std::string& value);
    static void Reload();

    static std::map<std::string, std::string> Parse(const std::string& text);
    // The "key = value" lines of a text in order, both sides trimmed; lines
    // without "=" and comment lines are skipped.
    static void ForEachLine(const std::string& text,
                            const std::function<void(std::string key, std::string value)>& line);
};

}  // namespace Korv
