/*
 * Wraps POSIX file calls so that a failure becomes a FileError carrying the errno code and a
 * readable message. Reading, writing, flushing, renaming, listing and deleting files first consult
 * a process-wide failure hook, whose nonzero code is raised as if the system had reported it;
 * plain queries such as existence and size skip the hook and do not throw FileError. Durable
 * replacement is built from the smaller steps: write a temporary file, flush it, rename it, flush
 * the folder. The classifiers at the end turn a caught error, with whatever is nested in it, into
 * a storage warning.
 */
#include "core/FileSystem.h"
#include "core/GlobalState.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <mutex>

namespace Korv::FileSystem {
namespace {

// Function-local statics are built on first use, so the mutex and the hook are ready even for a
// caller running during another file's static initialisation.
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
FailureHook& Hook() {
    static FailureHook hook;
    return hook;
}
// Runs during static initialisation; the constant exists only to make that call happen. The
// callback takes the lock like every other access to the hook.
const bool registeredReset = GlobalState::Register("FileSystem", [] {
    std::lock_guard lock(HookMutex());
    Hook() = nullptr;
});

// Copies the hook under the lock and calls it after release, so a hook may install another one
// without deadlocking on the non-recursive mutex. Zero means no failure.
int Injected(FileOp op, const std::string& path) {
    FailureHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    return hook ? hook(op, path) : 0;
}

// The code arrives by value, so building the message cannot disturb it even if errno changes
// meanwhile. ENOENT on a.txt reads like: Unable to open 'a.txt': No such file or directory.
[[noreturn]] void Fail(int code, std::string_view what, const std::string& path) {
    std::string message(what);
    message += " '";
    message += path;
    message += "': ";
    message += std::strerror(code);
    throw FileError(code, message);
}

void CheckHook(FileOp op, std::string_view what, const std::string& path) {
    if (int code = Injected(op, path); code != 0) Fail(code, what, path);
}

// Sole owner of a descriptor, closed on every way out, exceptions included. A negative value from
// a failed open is accepted and never closed.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; the close error of a written file matters (NFS, quotas).
    int Close() {
        int rc = ::close(fd_);
        // Forgotten even when close fails: the number may already belong to another open file,
        // which a second close in the destructor would hit.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// write may accept only part of the data: of 100 bytes it can take 60, and the next round sends
// the remaining 40. A signal arriving before anything was written just repeats the call.
void WriteAll(int fd, const char* data, size_t size, const std::string& path) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "Unable to write", path);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void SyncFd(int fd, const std::string& path) {
    CheckHook(FileOp::Sync, "Unable to flush", path);
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // Folders on some file systems refuse fsync; nothing more can be done.
        if (errno == EINVAL || errno == EROFS) return;
        Fail(errno, "Unable to flush", path);
    }
}

// Names come back without their folder, sorted because readdir promises no order.
std::vector<std::string> ListEntries(const std::string& folder, bool directories) {
    CheckHook(FileOp::List, "Unable to list", folder);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) Fail(errno, "Unable to list", folder);
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // stat follows links, so a link counts as what it points to. An entry that cannot be
        // examined, for instance one deleted since readdir returned it, is left out instead of
        // failing the listing.
        if (::stat(Join(folder, name).c_str(), &st) != 0) continue;
        if (directories ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool MessageSaysDiskFull(const char* text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower.find("disk full") != std::string::npos;
}

// Visits the error and every error nested inside it, outermost first, until
// the visitor returns true.
template <typename F>
bool AnyInChain(const std::exception& error, F&& visit) {
    if (visit(error)) return true;
    if (auto* nested = dynamic_cast<const std::nested_exception*>(&error)) {
        // rethrow_nested would terminate the program on an empty nested pointer.
        if (!nested->nested_ptr()) return false;
        try {
            nested->rethrow_nested();
        } catch (const std::exception& inner) {
            // The recursion stays inside the handler, where the inner exception is certain to be
            // alive. An inner error not derived from std::exception ends the search with false.
            return AnyInChain(inner, visit);
        } catch (...) {
        }
    }
    return false;
}

}  // namespace

void SetFailureHook(FailureHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

ScopedFailureHook::ScopedFailureHook(FailureHook hook) {
    std::lock_guard lock(HookMutex());
    previous_ = std::move(Hook());
    Hook() = std::move(hook);
}

// Scopes must end in reverse order of creation, as locals do; otherwise an older hook would be put
// back over a newer one.
ScopedFailureHook::~ScopedFailureHook() {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(previous_);
}

std::string Join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

// Gives "a" for "a/b", "/" for "/a" and an empty string for a bare name. A trailing slash counts
// as a separator, so "a/b/" gives "a/b".
std::string ParentOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return {};
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string NameOf(std::string_view path) {
    size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ReadFile(const std::string& path) {
    CheckHook(FileOp::Read, "Unable to open", path);
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail(errno, "Unable to open", path);
    std::string data;
    struct stat st {};
    // The size is only a hint for reserving memory. The loop below reads until end of file, so a
    // file that grows meanwhile or reports size 0 is still read in full.
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "Unable to read", path);
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    return data;
}

namespace {
// Opens with the given flags and writes every byte, or half of them and then
// the injected failure: a failing device usually takes part of the data first.
void OpenAndWrite(const std::string& path, int flags, std::string_view data, bool sync) {
    // The hook is asked before opening but its failure is raised later, so the file is already
    // created, and truncated under O_TRUNC. With 11 bytes of data, 5 are written before the throw.
    int injected = Injected(FileOp::Write, path);
    Fd fd(::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail(errno, "Unable to create", path);
    if (injected != 0) {
        WriteAll(fd.get(), data.data(), data.size() / 2, path);
        Fail(injected, "Unable to write", path);
    }
    WriteAll(fd.get(), data.data(), data.size(), path);
    if (sync) SyncFd(fd.get(), path);
    // Closed explicitly because the destructor would drop the error.
    if (fd.Close() != 0) Fail(errno, "Unable to close", path);
}
}  // namespace

void WriteFile(const std::string& path, std::string_view data, bool sync) { OpenAndWrite(path, O_TRUNC, data, sync); }

void AppendFile(const std::string& path, std::string_view data) { OpenAndWrite(path, O_APPEND, data, false); }

// An empty file gives 0; -1 means missing, unreadable by stat or not a regular file.
std::int64_t FileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

// The temporary file sits beside the target because rename cannot cross file systems. Its data is
// flushed before the rename, so after a crash the final name does not refer to unwritten contents;
// flushing the folder afterwards makes the new name itself durable.
void WriteFileAtomic(const std::string& path, std::string_view data, const std::string& tempName) {
    std::string folder = ParentOf(path);
    std::string temp = Join(folder, tempName);
    WriteFile(temp, data, true);
    Rename(temp, path);
    SyncDirectory(folder.empty() ? std::string(".") : folder);
}

void Rename(const std::string& from, const std::string& to) {
    CheckHook(FileOp::Rename, "Unable to rename", from);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(errno, "Unable to rename", from);
}

void SyncDirectory(const std::string& folder) {
    CheckHook(FileOp::Sync, "Unable to flush", folder);
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) Fail(errno, "Unable to open", folder);
    SyncFd(fd.get(), folder);
}

// A file that is already missing counts as deleted, so repeating the call is harmless and
// DeleteQuietly answers true for it.
void DeleteFile(const std::string& path) {
    CheckHook(FileOp::Delete, "Unable to delete", path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "Unable to delete", path);
}

bool DeleteQuietly(const std::string& path) noexcept {
    try {
        DeleteFile(path);
        return true;
    } catch (...) {
        return false;
    }
}

// Returns the new name, not its path. With prefix "old-" and name "a", the candidates are "old-a",
// then "old-a.2", "old-a.3" and so on until one is free.
std::string SetAside(const std::string& folder, const std::string& name, std::string_view prefix) {
    const std::string base = std::string(prefix) + name;
    std::string candidate = base;
    for (int n = 2; Exists(Join(folder, candidate)); ++n) candidate = base + "." + std::to_string(n);
    Rename(Join(folder, name), Join(folder, candidate));
    return candidate;
}

void CreateDirectories(const std::string& path) {
    if (path.empty() || IsDirectory(path)) return;
    CheckHook(FileOp::CreateDirectory, "Unable to create folder", path);
    std::string parent = ParentOf(path);
    // Parents are made first: for "a/b/c" the mkdir order is "a", "a/b", "a/b/c". The comparison
    // stops the recursion at "/", which is its own parent.
    if (!parent.empty() && parent != path) CreateDirectories(parent);
    // EEXIST is accepted because another thread or process may have made the folder since the
    // check above.
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) Fail(errno, "Unable to create folder", path);
}

std::vector<std::string> ListFiles(const std::string& folder) { return ListEntries(folder, false); }

std::vector<std::string> ListDirectories(const std::string& folder) { return ListEntries(folder, true); }

void DeleteDirectory(const std::string& path) {
    // A link to a folder is removed as a link: following it would delete
    // whatever lies outside the tree being cleared.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISLNK(st.st_mode)) {
        DeleteFile(path);
        return;
    }
    if (!S_ISDIR(st.st_mode)) return;
    // Contents go first since rmdir only removes an empty folder. Linked folders are listed here
    // too, and the recursive call unlinks them.
    for (const auto& sub : ListDirectories(path)) DeleteDirectory(Join(path, sub));
    for (const auto& file : ListFiles(path)) DeleteFile(Join(path, file));
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT) Fail(errno, "Unable to delete folder", path);
}

bool IsDiskFullCode(int code) {
    return code == ENOSPC || code == EDQUOT;
}

bool IsAccessDeniedCode(int code) {
    return code == EACCES || code == EPERM || code == EROFS;
}

bool IsDiskFull(const std::exception& error) {
    return AnyInChain(error, [](const std::exception& e) {
        if (auto* file = dynamic_cast<const FileError*>(&e); file && IsDiskFullCode(file->Code()))
            return true;
        // Errors from outside this layer carry no code; their text may still say it.
        return MessageSaysDiskFull(e.what());
    });
}

OBRIX::Storage::StorageWarning ClassifyCreateDirectoryFailure(const std::exception& error) {
    using OBRIX::Storage::StorageWarning;
    // Tested first, so a chain holding both a full disk and a denied access reports DiskFull.
    if (IsDiskFull(error)) return StorageWarning::DiskFull;
    bool denied = AnyInChain(error, [](const std::exception& e) {
        auto* file = dynamic_cast<const FileError*>(&e);
        return file && IsAccessDeniedCode(file->Code());
    });
    return denied ? StorageWarning::CreateDirectoryUnauthorizedException : StorageWarning::Unknown;
}

OBRIX::Storage::StorageWarning ClassifyWriteFailure(const std::exception& error) {
    using OBRIX::Storage::StorageWarning;
    return IsDiskFull(error) ? StorageWarning::DiskFull : StorageWarning::Unknown;
}

}  // namespace Korv::FileSystem
