#pragma once
// The maker's libraries' logger: warnings carry the library's tag in
// brackets ("[Consent] ..."), errors go out unchanged. Never silenced.
#include <string>
#include <string_view>

namespace DebugTools {

class DebugUtility {
public:
    explicit DebugUtility(std::string packageName) : _packageName(std::move(packageName)) {}

    // "[tag] message".
    void LogWarning(std::string_view message) const;
    // The message as it is, without the tag.
    void LogError(std::string_view message) const;

    const std::string& PackageName() const { return _packageName; }

private:
    std::string _packageName;
};

}  // namespace DebugTools
