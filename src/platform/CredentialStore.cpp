#include "platform/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Paths.h"

namespace Korv::Platform {

namespace {
std::mutex mutex;
std::shared_ptr<CredentialStore> instance;
}  // namespace

CredentialStore& CredentialStore::Instance() {
    std::lock_guard lock(mutex);
    if (!instance) instance = std::make_shared<FileCredentialStore>(FileSystem::Join(Paths::PersistentDataDir(), "Credentials"));
    return *instance;
}

void CredentialStore::SetInstance(std::shared_ptr<CredentialStore> store) {
    std::lock_guard lock(mutex);
    instance = std::move(store);
}

std::string FileCredentialStore::PathOf(const std::string& name) const {
    // Record names are the game's own constants; anything else stays in the folder.
    std::string file;
    for (char c : name) file += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    return FileSystem::Join(_folder, file + ".json");
}

std::optional<CredentialStore::Record> FileCredentialStore::Load(const std::string& name) {
    const std::string path = PathOf(name);
    if (!FileSystem::IsFile(path)) return std::nullopt;
    const JsonValue value = Json::Deserialize(FileSystem::ReadFile(path));
    const JsonObject* object = value.Get<JsonObject>();
    if (!object) {
        Log::Warning("[CredentialStore] The record " + name + " is unreadable");
        return std::nullopt;
    }
    Record record;
    for (const auto& [key, entry] : *object)
        if (const std::string* text = entry.Get<std::string>()) record[key] = *text;
    return record;
}

bool FileCredentialStore::Save(const std::string& name, const Record& record) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    ::chmod(_folder.c_str(), 0700);
    JsonObject object;
    for (const auto& [key, text] : record) object.Set(key, text);
    const std::string text = Json::Serialize(object);
    const std::string path = PathOf(name);
    const std::string temp = path + ".tmp";
    // Created owner-only from the start, then renamed over the old record.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Log::Warning("[CredentialStore] The record " + name + " could not be written");
        return false;
    }
    return true;
}

}  // namespace Korv::Platform
