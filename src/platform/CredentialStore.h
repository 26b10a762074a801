#pragma once
// The device's protected store for the backend account: named records of
// text entries. On a desktop whose session runs a Secret Service (a
// keyring, reached through libsecret) the records live there, encrypted by
// it; without one (a headless machine, or "credentials.keyring = off") each
// record is a file only its owner may read, in the player's data folder
// (unencrypted; the README says so).
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Korv::Platform {

class CredentialStore {
public:
    using Record = std::map<std::string, std::string>;
    virtual ~CredentialStore() = default;
    virtual std::optional<Record> Load(const std::string& name) = 0;
    virtual bool Save(const std::string& name, const Record& record) = 0;

    static constexpr const char* KeyringSetting = "credentials.keyring";

    // The store the game uses, chosen at its first use: the keyring when a
    // Secret Service answers, else the owner-only file store in the
    // persistent data folder; unless a test set another.
    static CredentialStore& Instance();
    static void SetInstance(std::shared_ptr<CredentialStore> store);
};

// One owner-only (0600) file per record in a folder (0700).
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(std::string folder) : _folder(std::move(folder)) {}
    std::optional<Record> Load(const std::string& name) override;
    bool Save(const std::string& name, const Record& record) override;
    void Remove(const std::string& name);

private:
    std::string PathOf(const std::string& name) const;
    std::string _folder;
};

// Secrets by record name, as a keyring keeps them.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual std::optional<std::string> Lookup(const std::string& name) = 0;
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
};

// The session's Secret Service through libsecret. Connect() answers none
// when no session bus is named or no service answers on it, so a headless
// machine never waits for one.
class SecretServiceKeyring final : public Keyring {
public:
    static std::unique_ptr<SecretServiceKeyring> Connect();
    std::optional<std::string> Lookup(const std::string& name) override;
    bool Store(const std::string& name, const std::string& secret) override;
};

// Records in a keyring. A record still in the file store (written before
// the keyring answered) is moved into the keyring at its first read; when
// the keyring refuses a write the file store keeps the record instead.
class KeyringCredentialStore final : public CredentialStore {
public:
    KeyringCredentialStore(std::unique_ptr<Keyring> keyring, std::shared_ptr<FileCredentialStore> files);
    std::optional<Record> Load(const std::string& name) override;
    bool Save(const std::string& name, const Record& record) override;

private:
    std::unique_ptr<Keyring> _keyring;
    std::shared_ptr<FileCredentialStore> _files;
};

}  // namespace Korv::Platform
