#pragma once
// Metadata attached to crash reports. Until the crash reporter exists the
// entries are only kept in memory.
#include <map>
#include <string>

namespace Korv {

class LogMetadata {
public:
    static void SetUserMetadata(const std::string& key, const std::string& value) { Entries()[key] = value; }
    static const std::map<std::string, std::string>& UserMetadata() { return Entries(); }
    static void Clear() { Entries().clear(); }

private:
    static std::map<std::string, std::string>& Entries();
};

}  // namespace Korv
