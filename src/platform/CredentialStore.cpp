/*
 * Keeps named records of text entries either in the session's keyring or in one JSON file each,
 * and picks between the two when the store is first asked for. Both stores share one text form,
 * written by RecordText and read by ParseRecord, so a record can move from a file to the keyring.
 * The keyring store also holds the file store, as the source of records it does not have yet and
 * as the fallback for a refused write. The chosen store sits in one process-wide pointer whose
 * mutex guards the choice, not the loads and saves made through it.
 */
#include "platform/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libsecret/secret.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "core/DeploymentSettings.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Paths.h"

namespace Korv::Platform {

namespace {
std::mutex mutex;
std::shared_ptr<CredentialStore> instance;
}  // namespace

// The lock ends with the call but the reference lives on, so a caller must not keep it across
// SetInstance, which may destroy the store behind it.
CredentialStore& CredentialStore::Instance() {
    std::lock_guard lock(mutex);
    if (!instance) {
        auto files = std::make_shared<FileCredentialStore>(FileSystem::Join(Paths::PersistentDataDir(), "Credentials"));
        std::unique_ptr<SecretServiceKeyring> keyring;
        if (DeploymentSettings::Get(KeyringSetting, "auto") != "off") keyring = SecretServiceKeyring::Connect();
        if (keyring)
            instance = std::make_shared<KeyringCredentialStore>(std::move(keyring), files);
        else
            instance = files;
    }
    return *instance;
}

void CredentialStore::SetInstance(std::shared_ptr<CredentialStore> store) {
    std::lock_guard lock(mutex);
    instance = std::move(store);
}

std::string FileCredentialStore::PathOf(const std::string& name) const {
    // Record names are the game's own constants; anything else stays in the folder.
    std::string file;
    // A name like "a/b.c" becomes "a_b_c.json", so no separator or dot gets into the path. The
    // cast is needed because isalnum is undefined for negative char values.
    for (char c : name) file += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
    return FileSystem::Join(_folder, file + ".json");
}

namespace {

std::optional<CredentialStore::Record> ParseRecord(const std::string& name, const std::string& text) {
    const JsonValue value = Json::Deserialize(text);
    const JsonObject* object = value.Get<JsonObject>();
    if (!object) {
        Log::Warning("[CredentialStore] The record " + name + " is unreadable");
        return std::nullopt;
    }
    CredentialStore::Record record;
    // Entries whose value is not text are dropped: {"a":"x","b":3} loads with "a" alone.
    for (const auto& [key, entry] : *object)
        if (const std::string* entryText = entry.Get<std::string>()) record[key] = *entryText;
    return record;
}

std::string RecordText(const CredentialStore::Record& record) {
    JsonObject object;
    for (const auto& [key, text] : record) object.Set(key, text);
    return Json::Serialize(object);
}

}  // namespace

void FileCredentialStore::Remove(const std::string& name) { std::remove(PathOf(name).c_str()); }

std::optional<CredentialStore::Record> FileCredentialStore::Load(const std::string& name) {
    const std::string path = PathOf(name);
    // A record that was never saved is an ordinary case and gives none without the warning that an
    // unreadable one logs.
    if (!FileSystem::IsFile(path)) return std::nullopt;
    return ParseRecord(name, FileSystem::ReadFile(path));
}

bool FileCredentialStore::Save(const std::string& name, const Record& record) {
    std::error_code error;
    // The error is not looked at here; if the folder is missing after this, the open below fails
    // and Save returns false.
    std::filesystem::create_directories(_folder, error);
    ::chmod(_folder.c_str(), 0700);
    const std::string text = RecordText(record);
    const std::string path = PathOf(name);
    const std::string temp = path + ".tmp";
    // Created owner-only from the start, then renamed over the old record.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A write cut short counts as a failure, so a partial text does not replace the old record.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The calls stand left of && so that the descriptor is closed even after a failed write. The
    // sync comes before the rename, so the new name does not point at data still unwritten.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Log::Warning("[CredentialStore] The record " + name + " could not be written");
        return false;
    }
    return true;
}

namespace {

const SecretSchema& Schema() {
    // Secrets are found by the one attribute "record", which Lookup and Store must both pass.
    static const SecretSchema schema = {
        "org.harborfell.Credential", SECRET_SCHEMA_NONE, {{"record", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}, 0,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return schema;
}

// Logs the keyring's failure (never the secret) and frees it.
bool Failed(GError* error, const char* what) {
    if (!error) return false;
    Log::Warning(std::string("[CredentialStore] The keyring could not ") + what + ": " + error->message);
    g_error_free(error);
    return true;
}

}  // namespace

std::unique_ptr<SecretServiceKeyring> SecretServiceKeyring::Connect() {
    // Without a named session bus the library would try to launch one.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return nullptr;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (error) {
        g_error_free(error);
        if (service) g_object_unref(service);
        return nullptr;
    }
    if (!service) return nullptr;
    // The connection served only as a probe; the password calls in Lookup and Store reach the
    // service by themselves.
    g_object_unref(service);
    return std::make_unique<SecretServiceKeyring>();
}

std::optional<std::string> SecretServiceKeyring::Lookup(const std::string& name) {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(&Schema(), nullptr, &error, "record", name.c_str(), nullptr);
    if (Failed(error, "be read")) return std::nullopt;
    // No error and no secret means the keyring has no such record. The caller gets none here as
    // after a failure, but nothing is logged.
    if (!secret) return std::nullopt;
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

bool SecretServiceKeyring::Store(const std::string& name, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = "Harborfell 5 " + name;
    const gboolean stored = secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                                       nullptr, &error, "record", name.c_str(), nullptr);
    // Failed comes first so that an error is logged and freed whatever the returned flag says.
    return !Failed(error, "be written") && stored;
}

KeyringCredentialStore::KeyringCredentialStore(std::unique_ptr<Keyring> keyring,
                                               std::shared_ptr<FileCredentialStore> files)
    : _keyring(std::move(keyring)), _files(std::move(files)) {}

std::optional<CredentialStore::Record> KeyringCredentialStore::Load(const std::string& name) {
    // A text found in the keyring decides the answer, and the file is then not consulted.
    if (auto text = _keyring->Lookup(name)) return ParseRecord(name, *text);
    auto record = _files->Load(name);
    // Moved, so the unencrypted copy goes once the keyring holds it.
    if (record && _keyring->Store(name, RecordText(*record))) _files->Remove(name);
    return record;
}

bool KeyringCredentialStore::Save(const std::string& name, const Record& record) {
    // The file goes only after the keyring has accepted the record, so a refusal never leaves the
    // record in neither place.
    if (_keyring->Store(name, RecordText(record))) {
        _files->Remove(name);
        return true;
    }
    return _files->Save(name, record);
}

}  // namespace Korv::Platform
