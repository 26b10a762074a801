#pragma once
// The file operations of the downloaded-asset cache. Asset keys and
// language codes come from the content host and from live-ops data and
// become folder names, so every name is checked before it touches the disk,
// nothing is written through a symbolic link, and deleting a folder removes
// links found inside it without ever following them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Korv {

class AssetCacheFiles {
public:
    static constexpr std::size_t MaxNameLength = 64;

    // An asset key or language code that may name a cache folder and a URL
    // segment: 1 to 64 of the characters A-Z, a-z, 0-9, "_" and "-".
    static bool IsValidName(std::string_view name);

    // The path stays below root: no empty, "." or ".." segments after it.
    static bool IsInside(std::string_view root, std::string_view path);

    // Creates root (and its parents), then each segment below it as a real
    // folder; answers the deepest folder. Throws FileError when a segment
    // exists as anything but a folder (a symbolic link included).
    static std::string CreateFolders(const std::string& root, std::initializer_list<std::string_view> segments);

    // Creates or replaces the file `name` directly inside `folder`, never
    // through a symbolic link. A name with a folder part cannot be written
    // (no folders are made below `folder`). Throws FileError.
    static void WriteFile(const std::string& folder, std::string_view name, std::string_view data);

    // Removes the path and everything below it; a link is removed itself,
    // its target left alone. A missing path is fine. Throws FileError.
    static void DeleteTree(const std::string& path);

    // Deletes root/segments... with DeleteTree, but only when every folder
    // on the way below root is a real folder: a link on the way is never
    // followed (nothing is deleted then). Answers whether the path is gone.
    static bool DeleteBelow(const std::string& root, std::initializer_list<std::string_view> segments);

    // Names of the folders and links directly inside the folder (none when
    // the folder does not exist).
    static std::vector<std::string> ListFolders(const std::string& folder);
};

}  // namespace Korv
