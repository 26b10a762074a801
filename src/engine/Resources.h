#pragma once
// Packaged resources: text assets read by name from the packaged data folder
// (Paths::PackagedDataDir). A name is a relative path with or without its
// extension ("Localization/Cultures" finds "Localization/Cultures.txt");
// a missing asset is reported as such, never as empty text.
#include <cstddef>
#include <optional>
#include <string>

namespace Korv {

struct TextAsset {
    std::string name;
    std::string text;
};

class Resources {
public:
    // The asset, or nothing when no such file exists (or the name would leave
    // the data folder).
    static std::optional<TextAsset> LoadText(const std::string& name);
    static bool Exists(const std::string& name);
    // The file the name resolves to, or nothing.
    static std::optional<std::string> Resolve(const std::string& name);

    // Lets go of the graphics copies of every texture that nothing holds any
    // more (the views that used them are gone); the number released.
    static std::size_t UnloadUnusedAssets();
};

}  // namespace Korv
