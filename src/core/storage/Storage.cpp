/*
 * Keeps one tree of stored values per folder and writes it as numbered save files. Construction
 * loads at once: candidates are ordered by version and tried from the newest down until one
 * decodes to a map, which becomes the root that the accessors read and change. Saving stamps
 * version and times into that root, encodes it to a temporary file and moves it into place,
 * keeping the replaced file as the previous save, then prunes older ones. What loading learned
 * (the loaded file's version, the highest version seen, the files it could not read) decides later
 * which version a save may use and which files pruning must spare.
 */
#include "core/storage/Storage.h"

#include <algorithm>
#include <cerrno>

#include "core/Base64.h"
#include "core/DeviceClock.h"
#include "core/FileChecksum.h"
#include "core/FileSystem.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"
#include "core/storage/StorageErrors.h"

namespace OBRIX::Storage {
namespace {

using Korv::FileSystem::Join;

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A file version as a 64-bit integer: white space around and a leading
// sign allowed. Fills the error text on failure.
bool ParseVersion(std::string_view text, std::int64_t& version, std::string& error) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        error = "Input string was not in a correct format.";
        return false;
    }
    // The digits are gathered unsigned and without their sign, so that the lowest 64-bit value,
    // whose magnitude is one more than the highest positive one, can be read too.
    std::uint64_t magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (c < '0' || c > '9') {
            error = "Input string was not in a correct format.";
            return false;
        }
        // Tests before multiplying, as the product would wrap silently. At magnitude
        // 1844674407370955161 a next digit 5 still fits (it gives exactly UINT64_MAX), while 6
        // lowers the limit to 1844674407370955160 and is caught. The loop runs on after an
        // overflow, so a later non-digit is still reported as a format error.
        if (magnitude > (UINT64_MAX - static_cast<std::uint64_t>(c - '0')) / 10) overflow = true;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (overflow || magnitude > (negative ? 9223372036854775808ull : 9223372036854775807ull)) {
        error = "Value was either too large or too small for an Int64.";
        return false;
    }
    // Negating in unsigned arithmetic wraps by definition; negating a signed value would overflow
    // for the lowest version.
    version = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// Turns a player name into a single folder name by writing each byte outside the unreserved set as
// a percent sign and two hex digits. "a/b" becomes "a%2Fb" and ".." becomes "%2E%2E", so neither
// can lead to another folder. The percent sign is itself escaped, so two different names never
// give the same text.
std::string EscapeFolderName(std::string_view name) {
    static const char* hex = "0123456789ABCDEF";
    // A name of dots alone would name this folder or its parent.
    bool onlyDots = !name.empty() && name.find_first_not_of('.') == std::string_view::npos;
    std::string out;
    // The char must be unsigned here: bytes of multi-byte characters would otherwise be negative
    // and index the hex table out of range.
    for (unsigned char c : name) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '~' || (c == '.' && !onlyDots);
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A missing value, one of another type and one outside the DateTime range all read as tick 0, so a
// bad stored time never reaches the DateTime constructor.
Korv::DateTime ReadTimestamp(const Korv::StoredMap& root, std::string_view key) {
    const Korv::StoredValue* v = root.Find(key);
    const std::int64_t* ticks = v ? v->As<std::int64_t>() : nullptr;
    if (!ticks || *ticks < Korv::DateTime::MinTicks || *ticks > Korv::DateTime::MaxTicks)
        return Korv::DateTime(0, Korv::DateTimeKind::Utc);
    return Korv::DateTime(*ticks, Korv::DateTimeKind::Utc);
}

}  // namespace

// Game data lies inside the player's folder, and the player name matters only for those two
// lifecycles. Session has no path, which makes its storage live in memory alone: Load starts it
// empty and Save returns false.
std::optional<std::string> Lifecycles::GetPath(StorageLifecycle lifecycle, std::string_view player) {
    std::string root = Join(Korv::Paths::PersistentDataDir(), RootFolder);
    switch (lifecycle) {
        case StorageLifecycle::Forever: return root;
        case StorageLifecycle::Player: return Join(root, EscapeFolderName(player));
        case StorageLifecycle::Game: return Join(Join(root, EscapeFolderName(player)), GameFolder);
        case StorageLifecycle::Session: return std::nullopt;
        case StorageLifecycle::Purchases: return Join(root, PurchasesFolder);
    }
    return std::nullopt;
}

// The path has to be set before Load runs, as Load decides by it whether there are files at all.
Storage::Storage(std::optional<std::string> path) : _path(std::move(path)) { Load(); }

// Version 0 is the bare file name with no number, which ParseSaveFileNames reads back as 0.
std::string Storage::FileName(std::int64_t version) {
    return version == 0 ? std::string(DataFilename) : std::string(DataFilename) + std::to_string(version);
}

// Returns the save files in ascending version order. A folder that cannot be listed gives an empty
// list, so callers cannot tell it from an empty folder; the log has the difference.
std::vector<Storage::SaveFile> Storage::ListSaveFiles(const std::string& folder) {
    std::vector<std::string> names;
    try {
        names = Korv::FileSystem::ListFiles(folder);
    } catch (const Korv::FileError& e) {
        // A missing folder is a fresh install.
        if (e.Code() != ENOENT) Korv::Log::Warning("Unable to get files from " + folder + ": " + e.what());
        return {};
    } catch (const std::exception& e) {
        Korv::Log::Warning("Unable to get files from " + folder + ": " + e.what());
        return {};
    }
    return ParseSaveFileNames(std::move(names));
}

// A name with the right prefix but an unreadable number is kept as version 0 instead of being
// dropped, so Load still tries it, after the files with higher versions.
std::vector<Storage::SaveFile> Storage::ParseSaveFileNames(std::vector<std::string> names) {
    std::vector<SaveFile> files;
    std::string lastFailed;
    const std::string_view prefix = DataFilename;
    for (auto& name : names) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        SaveFile file{std::move(name), 0};
        // The view must look into file.name, because name has just been moved from.
        std::string_view rest = std::string_view(file.name).substr(prefix.size());
        std::string error;
        if (!rest.empty() && !ParseVersion(rest, file.version, error)) {
            file.version = 0;
            Korv::Log::Warning(Korv::Fmt("Unable to parse fileVersion of {0}: {1}", file.name, error));
            lastFailed = file.name;
        }
        files.push_back(std::move(file));
    }
    // Stable, so files of equal version, such as several with unreadable numbers, keep the order
    // of the listing.
    std::stable_sort(files.begin(), files.end(),
                     [](const SaveFile& a, const SaveFile& b) { return a.version < b.version; });
    // Each bad name has its own warning above; the error is raised once per listing, for the last
    // of them.
    if (!lastFailed.empty()) Korv::Log::Error(Korv::Fmt("Unable to parse fileVersion of {0}", lastFailed));
    return files;
}

// Builds one candidate list in ascending order of version and walks it backwards until a file
// yields a map. Versions 3 and 4 with a previous save of 4 give the list 3, previous 4, 4, so the
// order of trial is 4, previous 4, 3. If none loads, the root is an empty map and _fileVersion
// stays unset, which is how Save knows a new game.
void Storage::Load() {
    if (!_path) {
        _root = Korv::MakeMap();
        return;
    }
    SweepTemporaryFiles();
    std::vector<SaveFile> files = ListSaveFiles(*_path);
    // Each version's previous save is tried right after it: it is newer
    // than the version before, and the only other copy on a first day.
    std::vector<std::string> previous = PreviousFileNames();
    // The flag marks a previous save.
    std::vector<std::pair<SaveFile, bool>> candidates;
    for (const SaveFile& file : files) {
        if (std::find(previous.begin(), previous.end(), PreviousPrefix + file.name) != previous.end())
            candidates.emplace_back(SaveFile{PreviousPrefix + file.name, file.version}, true);
        candidates.emplace_back(file, false);
    }
    // A previous save whose file is gone (a stop between the two renames
    // of a save) is the newest of its version.
    for (const std::string& name : previous) {
        // Without its prefix the name parses like that of an ordinary save file, which gives the
        // version to sort it by.
        std::string main = name.substr(std::string_view(PreviousPrefix).size());
        if (std::any_of(files.begin(), files.end(), [&](const SaveFile& f) { return f.name == main; })) continue;
        std::vector<SaveFile> parsed = ParseSaveFileNames({main});
        if (parsed.empty()) continue;
        SaveFile file{name, parsed.front().version};
        // Finds the first candidate that is not older, so inserting before it keeps the list
        // ascending: an orphaned previous save of 4 lands between 3 and 5.
        auto at = std::find_if(candidates.begin(), candidates.end(),
                               [&](const auto& c) { return c.first.version >= file.version; });
        candidates.insert(at, {file, true});
    }
    // Previous saves count too, and so do files that fail to load below, since Save must be able
    // to go above whatever is on disk.
    for (const auto& [file, isPrevious] : candidates)
        if (!_highestVersion || file.version > *_highestVersion) _highestVersion = file.version;

    bool damaged = false;
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const SaveFile& file = it->first;
        Korv::MapPtr root;
        switch (ReadFile(Join(*_path, file.name), root)) {
            case ReadOutcome::Map:
                _root = std::move(root);
                _fileVersion = file.version;
                if (it->second) Korv::Log::Warning("Loaded the previous save " + Join(*_path, file.name) + ".");
                return;
            case ReadOutcome::NoData: break;
            case ReadOutcome::DecodeFailed:
                damaged = true;
                // Moves the file out of the way, so that later saves and pruning do not meet it
                // under its save name.
                SetAside(file);
                break;
            // Remembered even if an older file then loads: Save picks a version above it, and the
            // pruning after a save leaves it alone.
            case ReadOutcome::Unreadable: _unreadable.push_back(file); break;
        }
        Korv::Log::Warning("Failed to load file! Will try to load a backup!");
    }
    _root = Korv::MakeMap();
    // Unreadable outranks damaged when both happened, because those files may still be readable
    // later. With no candidates at all neither branch runs, and an empty start is not a problem to
    // report.
    if (!_unreadable.empty()) {
        _loadProblem = OBRIX::Storage::LoadProblem::Unreadable;
        Korv::Log::Error("No save file could be read; a new game starts and is not saved over them.");
    } else if (damaged) {
        _loadProblem = OBRIX::Storage::LoadProblem::Damaged;
        Korv::Log::Error("Every save file was damaged; they are kept aside and a new game starts.");
    }
}

// Returns full names with the prefix still on, in the order of the listing, not sorted by version.
std::vector<std::string> Storage::PreviousFileNames() const {
    std::vector<std::string> names;
    try {
        names = Korv::FileSystem::ListFiles(*_path);
    } catch (const std::exception&) {
        return {};  // listing the save files reports it
    }
    const std::string prefix = std::string(PreviousPrefix) + DataFilename;
    std::erase_if(names, [&](const std::string& name) { return name.compare(0, prefix.size(), prefix) != 0; });
    return names;
}

void Storage::SweepTemporaryFiles() {
    // Left by a write that died before its rename; never a save of its own.
    const std::string prefix = std::string(TempPrefix) + DataFilename;
    std::vector<std::string> names;
    try {
        names = Korv::FileSystem::ListFiles(*_path);
    } catch (const std::exception&) {
        return;  // listing the save files reports it
    }
    for (const auto& name : names) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!Korv::FileSystem::DeleteQuietly(Join(*_path, name)))
            Korv::Log::Warning("Unable to delete the unfinished save file " + Join(*_path, name));
    }
}

// Keeps failures to read apart from failures to decode, as Load treats them in opposite ways: a
// file that cannot be read stays in place, while one with bad contents is set aside.
Storage::ReadOutcome Storage::ReadFile(const std::string& filePath, Korv::MapPtr& root) {
    if (!Korv::FileSystem::IsFile(filePath)) return ReadOutcome::NoData;
    std::string bytes;
    try {
        bytes = Korv::FileSystem::ReadFile(filePath);
    } catch (const std::exception& e) {
        Korv::Log::Error(Korv::Fmt("Unable to load dictionary to {0}: {1}", filePath, e.what()));
        Korv::Log::Error(Korv::Fmt("The save file {0} could not be read; it is kept and will not be overwritten.",
                                   filePath));
        return ReadOutcome::Unreadable;
    }
    try {
        Korv::StoredValue value = Serialization::Decode(Korv::FileChecksum::Verified(bytes));
        // An encoded null is a valid file without data, so it is neither set aside nor counted as
        // damaged.
        if (value.IsNull()) return ReadOutcome::NoData;
        if (const Korv::MapPtr* map = value.AsMap()) {
            root = *map;
            return ReadOutcome::Map;
        }
        // Caught by the handler just below, so a root of the wrong kind is handled like any other
        // decoding failure.
        throw Korv::InvalidCastError(Korv::Fmt("The stored root is a {0}, not a map.", value.KindName()));
    } catch (const std::exception& e) {
        Korv::Log::Error(Korv::Fmt("Unable to load dictionary to {0}: {1}", filePath, e.what()));
        return ReadOutcome::DecodeFailed;
    }
}

void Storage::SetAside(const SaveFile& file) {
    try {
        std::string kept = Korv::FileSystem::SetAside(*_path, file.name, DamagedPrefix);
        Korv::Log::Warning(Korv::Fmt("Kept the damaged save file {0} as {1}.", file.name, kept));
    } catch (const std::exception& e) {
        // Still in the way: treat it like a file that could not be read.
        Korv::Log::Error(Korv::Fmt("Unable to set the damaged save file {0} aside: {1}", Join(*_path, file.name),
                                   e.what()));
        _unreadable.push_back(file);
    }
}

// Compares whole file names, so a previous save and the main file of the same version are told
// apart.
bool Storage::IsUnreadable(const std::string& name) const {
    return std::any_of(_unreadable.begin(), _unreadable.end(), [&](const SaveFile& f) { return f.name == name; });
}

// Finds or creates the map under a root key. The new map is put into the root before it is
// returned, so the next call with that key finds an entry instead of making another.
Korv::MapPtr Storage::GetDictionary(std::string_view key) {
    // This map is not attached to the root, so what is put into it is not saved.
    if (key.empty()) return Korv::MakeMap();
    if (Korv::StoredValue* v = _root->Find(key)) {
        if (const Korv::MapPtr* map = v->AsMap()) return *map;
        // Files written by the game never hold one; an unreadable root is
        // replaced rather than stopping the start-up.
        Korv::Log::Warning(Korv::Fmt("Replacing the {0} under the root key '{1}' with an empty map.", v->KindName(), key));
    }
    Korv::MapPtr map = Korv::MakeMap();
    _root->Set(key, Korv::StoredValue(map));
    return map;
}

Korv::DateTime Storage::CreationTimestamp() const { return ReadTimestamp(*_root, CreationTimestampKey); }

// Just the tick count is stored, without its kind. It has to be UTC because ReadTimestamp labels
// whatever it reads as UTC.
void Storage::SetCreationTimestamp(Korv::DateTime value) {
    _root->Set(CreationTimestampKey, Korv::StoredValue(value.ToUniversalTime().Ticks()));
}

Korv::DateTime Storage::UpdateTimestamp() const { return ReadTimestamp(*_root, UpdateTimestampKey); }

void Storage::SetUpdateTimestamp(Korv::DateTime value) {
    _root->Set(UpdateTimestampKey, Korv::StoredValue(value.ToUniversalTime().Ticks()));
}

// A root without a version, such as that of a new game, counts as version 0.
std::int64_t Storage::Version() const {
    const Korv::StoredValue* v = _root->Find(VersionKey);
    const std::int64_t* version = v ? v->As<std::int64_t>() : nullptr;
    return version ? *version : 0;
}

void Storage::SetVersion(std::int64_t value) { _root->Set(VersionKey, Korv::StoredValue(value)); }

// Settles the version first, then stamps the root, writes the temporary file, swaps it in and
// prunes last. A save within the same period reuses the current file name; a new period, a name
// mismatch or an unreadable file in the way raises the number. Returns false on failure, with the
// existing saves not yet pruned.
bool Storage::Save() {
    if (!_path) return false;

    // The save rhythm follows the device's own clock, not the trusted one.
    Korv::DateTime now = Korv::DeviceClock::Current().UtcNow();
    std::int64_t version = Version();
    std::int64_t age = now.Ticks() - CreationTimestamp().Ticks();
    // Both directions count, so a device clock set far back also starts a new version instead of
    // holding on to the old one until the clock catches up. A missing creation time reads as tick
    // 0, which makes the age the whole tick count of now.
    bool startsVersion = age >= TimestampGranularity || age <= -TimestampGranularity;
    const std::string& folder = *_path;
    // Returns false so that each failing step can record its warning, log and leave in one
    // statement.
    auto fail = [&](OBRIX::Storage::StorageWarning warning, const std::string& target, const std::string& error) {
        _storageWarning = warning;
        Korv::Log::Error(Korv::Fmt("Unable to save dictionary to {0}: {1}", target, error));
        return false;
    };
    // A new game over files that could not be read would outrank them once
    // they can be: it is not saved (the player is told it could not load).
    if (!_fileVersion && !_unreadable.empty())
        return fail(OBRIX::Storage::StorageWarning::Unknown, Join(folder, _unreadable.back().name),
                    "The saved game could not be read; a new game is not saved over it.");
    // A name that disagrees with the version inside (a restored backup, a
    // renamed file): this save goes above both, where the next load looks.
    if (_fileVersion && *_fileVersion != version) {
        // A file named version 7 that holds version 3 gives 7 here, or the highest version seen if
        // that is greater, and the increment below then makes the save 8 or more.
        version = std::max(version, _highestVersion.value_or(version));
        startsVersion = true;
    }
    // A file that could not be read is never written over: continue above
    // the highest of them, so the newest file on disk is always this save.
    for (const SaveFile& file : _unreadable) {
        // Equal counts as well, since writing that version would replace the unreadable file. With
        // version 8 and unreadable files 9 and 12 the loop ends at 12, and the save becomes 13.
        if (file.version >= version) {
            version = file.version;
            startsVersion = true;
        }
    }

    if (startsVersion) {
        // Checked before the increment, because signed overflow is undefined behaviour.
        if (version == INT64_MAX)
            return fail(OBRIX::Storage::StorageWarning::Unknown, Join(folder, FileName(version)),
                        Korv::Fmt("The save version {0} cannot be raised any further.", version));
        ++version;
        // The root must carry the new number before it is encoded, or the file name and the
        // version inside would disagree at the next load. The creation time set next restarts the
        // age measured above.
        SetVersion(version);
        SetCreationTimestamp(now);
    }
    SetUpdateTimestamp(now);

    std::string name = FileName(version);
    std::string target = Join(folder, name);
    std::string temp = Join(folder, TempPrefix + name);

    try {
        Korv::FileSystem::CreateDirectories(folder);
    } catch (const std::exception& e) {
        return fail(Korv::FileSystem::ClassifyCreateDirectoryFailure(e), target, e.what());
    }

    std::string bytes;
    try {
        // Encoding refuses trees nested too deeply, including cycles. That fails here, while the
        // existing save is still untouched.
        Serialization::Encode(Korv::StoredValue(_root), bytes);
        Korv::FileChecksum::Append(bytes);
        Korv::FileSystem::WriteFile(temp, bytes, true);
    } catch (const std::exception& e) {
        Korv::FileSystem::DeleteQuietly(temp);
        return fail(Korv::FileSystem::ClassifyWriteFailure(e), target, e.what());
    }

    // The save being replaced becomes the previous one; the second rename
    // puts the new file in place in one step. A stop between the two leaves
    // the previous save, which loading takes when its file is missing.
    const std::string previous = Join(folder, PreviousPrefix + name);
    try {
        // A version just started normally has no file yet, so there is nothing to keep. A failure
        // only warns, since saving the current state matters more than the extra copy.
        if (Korv::FileSystem::IsFile(target)) Korv::FileSystem::Rename(target, previous);
    } catch (const std::exception& e) {
        Korv::Log::Warning("Unable to keep the previous save " + target + ": " + e.what());
    }
    try {
        Korv::FileSystem::Rename(temp, target);
    } catch (const std::exception& e) {
        Korv::FileSystem::DeleteQuietly(temp);
        return fail(OBRIX::Storage::StorageWarning::Unknown, target, e.what());
    }
    try {
        Korv::FileSystem::SyncDirectory(folder);
    } catch (const std::exception& e) {
        // Leaving here skips the pruning below, so older saves stay while it is uncertain that the
        // renames reached the disk.
        return fail(OBRIX::Storage::StorageWarning::Unknown, target, e.what());
    }

    // From now on the game has a file of its own, so the check that refuses a new game over
    // unreadable files no longer applies.
    _fileVersion = version;
    if (!_highestVersion || version > *_highestVersion) _highestVersion = version;
    // Old versions go only once the new file is safely written.
    DeleteOldVersions(name);
    DeletePreviousFilesBut(PreviousPrefix + name);
    return true;
}

// Works from the front of the ascending list, so the lowest versions go first. If OldVersionCount
// were 3, five files would give an excess of 2 and the two oldest would be deleted.
void Storage::DeleteOldVersions(const std::string& keep) {
    std::vector<SaveFile> files = ListSaveFiles(*_path);
    // Taken out before counting, so unreadable files are neither deleted nor use up a place among
    // the kept ones.
    std::erase_if(files, [&](const SaveFile& f) { return IsUnreadable(f.name); });
    // Signed, because with fewer files than the limit an unsigned difference would wrap to a huge
    // count; a negative one simply skips the loop.
    std::ptrdiff_t excess = static_cast<std::ptrdiff_t>(files.size()) - OldVersionCount;
    for (std::ptrdiff_t i = 0; i < excess; ++i) {
        // The file just written is spared even when it sorts among the oldest; no other file is
        // deleted in its stead.
        if (files[static_cast<size_t>(i)].name == keep) continue;
        std::string filePath = Join(*_path, files[static_cast<size_t>(i)].name);
        try {
            Korv::FileSystem::DeleteFile(filePath);
        } catch (const std::exception& e) {
            Korv::Log::Warning("Unable to delete dictionary at " + filePath + ": " + e.what());
        }
    }
}

void Storage::DeletePreviousFilesBut(const std::string& keep) {
    // Only the version being written keeps a previous save: older versions
    // are their own backups.
    for (const std::string& name : PreviousFileNames()) {
        // Load records unreadable previous saves under their prefixed names, so the names can be
        // compared directly.
        if (name == keep || IsUnreadable(name)) continue;
        if (!Korv::FileSystem::DeleteQuietly(Join(*_path, name)))
            Korv::Log::Warning("Unable to delete dictionary at " + Join(*_path, name));
    }
}

// Removes files only: the root in memory keeps its contents, and a later Save would write them
// again. A file that cannot be deleted is logged and the rest still go.
void Storage::DeleteAllFiles() {
    if (!_path) return;
    DeletePreviousFilesBut({});
    for (const auto& file : ListSaveFiles(*_path)) {
        std::string filePath = Join(*_path, file.name);
        try {
            Korv::FileSystem::DeleteFile(filePath);
        } catch (const std::exception& e) {
            Korv::Log::Warning("Unable to delete dictionary at " + filePath + ": " + e.what());
        }
    }
}

// The event comes after the deletion, so its handlers no longer find the deleted saves on disk. It
// fires for storage without a path as well, and when some file could not be deleted.
void Storage::NewGame() {
    DeleteAllFiles();
    NewGameEvent.Fire();
}

void Storage::Delete() { DeleteAllFiles(); }

// Judges by file names without opening anything, so a damaged save still counts; a folder that
// cannot be listed gives false.
bool Storage::HasStorageAt(const std::string& path) { return !ListSaveFiles(path).empty(); }

// Cuts at the first comma: "A.B, C" gives "A.B". Without a comma, find returns npos and substr
// takes the whole text.
std::string Storage::GetTypeFullName(std::string_view qualifiedName) {
    return std::string(qualifiedName.substr(0, qualifiedName.find(',')));
}

// Encodes the bare value without the checksum that Save appends, and StringToDict accordingly
// decodes without verifying one.
std::string Storage::DictToString(const Korv::MapPtr& map) {
    return Korv::Base64::Encode(Serialization::Encode(Korv::StoredValue(map)));
}

// Returns a null pointer for an encoded null, which callers must check before use. Bad Base64, bad
// encoding and a root that is not a map raise exceptions instead, and unlike in ReadFile they
// reach the caller.
Korv::MapPtr Storage::StringToDict(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    if (!Korv::Base64::Decode(text, bytes))
        throw Korv::FormatError(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
            "characters, or an illegal character among the padding characters.");
    // The view only borrows the buffer, so bytes has to stay alive and unchanged until Decode
    // returns.
    Korv::StoredValue value =
        Serialization::Decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (value.IsNull()) return nullptr;
    if (const Korv::MapPtr* map = value.AsMap()) return *map;
    throw Korv::InvalidCastError(Korv::Fmt("The stored text holds a {0}, not a map.", value.KindName()));
}

}  // namespace OBRIX::Storage
