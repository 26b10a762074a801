/*
 * Turns a resource name into a file path under the packaged data folder and reads that file.
 * Exists and LoadText both go through Resolve, so a name is checked before the file system is
 * asked about it.
 */
#include "engine/Resources.h"

#include "engine/render/GraphicsDevice.h"

#include "core/FileSystem.h"
#include "core/Paths.h"

namespace Korv {

namespace {

// Names are relative paths inside the data folder; anything that could reach
// outside it is refused.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Uses <= so that an empty last part is seen too: for "a/" the second round starts at 2, the
    // size, finds an empty part and refuses the name.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

constexpr const char* kExtensions[] = {".txt", ".json", ".xml", ".bytes", ".csv", ".properties", ".dat"};

}  // namespace

std::optional<std::string> Resources::Resolve(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    const std::string base = FileSystem::Join(Paths::PackagedDataDir(), name);
    if (FileSystem::IsFile(base)) return base;
    // The exact name has been tried first; after that the array order decides, so "x" gives x.txt
    // when x.json exists as well.
    for (const char* ext : kExtensions) {
        std::string candidate = base + ext;
        if (FileSystem::IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(const std::string& name) { return Resolve(name).has_value(); }

std::optional<TextAsset> Resources::LoadText(const std::string& name) {
    auto path = Resolve(name);
    if (!path) return std::nullopt;
    try {
        return TextAsset{name, FileSystem::ReadFile(*path)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::size_t Resources::UnloadUnusedAssets() { return GraphicsDevice::ReleaseUnusedTexturesOnAllDevices(); }

}  // namespace Korv
