/*
 * Builds, fills, lists and removes the cache's folders with plain POSIX calls, keeping no state
 * between calls. Folder names pass IsValidName before they are joined to a path, and lstat is used
 * throughout so that a symbolic link is seen as a link and not as its target. Most failures end in
 * Fail, which turns an errno value into a FileError.
 */
#include "content/assets/AssetCacheFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/FileSystem.h"

namespace Korv {

namespace {

// Takes the code as an argument because later calls, such as close, may overwrite errno.
[[noreturn]] void Fail(int code, std::string_view what, const std::string& path) {
    throw FileError(code, std::string(what) + " '" + path + "': " + std::strerror(code));
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

// The empty test is needed because all_of is true for an empty range. Dots and slashes are not
// name characters, so "..", "a/b" and "a.png" all fail.
bool AssetCacheFiles::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= MaxNameLength && std::all_of(name.begin(), name.end(), IsNameChar);
}

// Works on the text alone and never looks at the disk. Root "/cache/" is trimmed to "/cache";
// "/cache/en/a" then passes with segments "en" and "a", "/cache2/a" fails because the character
// after the root is "2", and "/cache/en/" fails on its empty last segment.
bool AssetCacheFiles::IsInside(std::string_view root, std::string_view path) {
    while (root.size() > 1 && root.back() == '/') root.remove_suffix(1);
    if (root.empty() || path.size() <= root.size() + 1 || path.substr(0, root.size()) != root ||
        path[root.size()] != '/')
        return false;
    std::string_view rest = path.substr(root.size() + 1);
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\0') != std::string_view::npos)
            return false;
        if (slash == std::string_view::npos) return true;
        rest = rest.substr(slash + 1);
    }
}

std::string AssetCacheFiles::CreateFolders(const std::string& root, std::initializer_list<std::string_view> segments) {
    FileSystem::CreateDirectories(root);
    std::string path = root;
    for (std::string_view segment : segments) {
        if (!IsValidName(segment)) Fail(EINVAL, "Not a cache folder name", std::string(segment));
        path = FileSystem::Join(path, segment);
        // An existing entry is accepted for the moment; the lstat below decides whether it is a
        // real folder, since mkdir reports EEXIST for files and links too.
        if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) Fail(errno, "Unable to create folder", path);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) Fail(errno, "Unable to create folder", path);
        if (!S_ISDIR(st.st_mode)) Fail(ENOTDIR, "Not a folder inside the cache", path);
    }
    return path;
}

void AssetCacheFiles::WriteFile(const std::string& folder, std::string_view name, std::string_view data) {
    const std::string path = FileSystem::Join(folder, name);
    // The explicit length 3 keeps the NUL in the set; without it the literal would end there. A
    // NUL in the name would cut the path short at c_str().
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        Fail(ENOENT, "Could not find a part of the path", path);
    // O_NOFOLLOW makes open fail if the last path component is a symbolic link; the folders above
    // it are what CreateFolders checks.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(errno, "Unable to write", path);
    std::size_t written = 0;
    while (written < data.size()) {
        // write may take fewer bytes than asked: if it takes 4 of 10, the next round starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            Fail(code, "Unable to write", path);
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts as well.
    if (::close(fd) != 0) Fail(errno, "Unable to write", path);
}

void AssetCacheFiles::DeleteTree(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        Fail(errno, "Unable to delete", path);
    }
    if (!S_ISDIR(st.st_mode)) {
        // Files and links alike: unlink removes the link, not what it points at.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "Unable to delete", path);
        return;
    }
    DIR* dir = ::opendir(path.c_str());
    if (!dir) Fail(errno, "Unable to list", path);
    // The names are collected and the folder closed before recursing, so nothing is removed while
    // it is being read and nested levels do not each hold a descriptor open.
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    for (const auto& name : names) DeleteTree(FileSystem::Join(path, name));
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "Unable to delete folder", path);
}

bool AssetCacheFiles::DeleteBelow(const std::string& root, std::initializer_list<std::string_view> segments) {
    std::string path = root;
    std::size_t remaining = segments.size();
    for (std::string_view segment : segments) {
        if (!IsValidName(segment)) return false;
        path = FileSystem::Join(path, segment);
        // The last segment skips the folder check, as DeleteTree handles files and links itself.
        // For "en", "logo", only "en" must be a real folder.
        if (--remaining == 0) break;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;  // nothing below to delete
        if (!S_ISDIR(st.st_mode)) return false;
    }
    DeleteTree(path);
    return true;
}

std::vector<std::string> AssetCacheFiles::ListFolders(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        if (errno == ENOENT) return names;
        Fail(errno, "Unable to list", folder);
    }
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // An entry that cannot be examined, for example because it has just vanished, is left out
        // instead of failing the listing.
        if (::lstat(FileSystem::Join(folder, name).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)) names.push_back(std::move(name));
    }
    ::closedir(dir);
    // readdir gives no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Korv
