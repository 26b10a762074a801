#pragma once
// The device's protected store for the backend account: named records of
// text entries. The desktop has no keyring the game relies on, so the
// default keeps each record in a file only its owner may read, in the
// player's data folder (unencrypted; the README says so).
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

    // The store the game uses: the owner-only file store in the persistent
    // data folder unless a test set another.
    static CredentialStore& Instance();
    static void SetInstance(std::shared_ptr<CredentialStore> store);
};

// One owner-only (0600) file per record in a folder (0700).
class FileCredentialStore final : public CredentialStore {
public:
    explicit FileCredentialStore(std::string folder) : _folder(std::move(folder)) {}
    std::optional<Record> Load(const std::string& name) override;
    bool Save(const std::string& name, const Record& record) override;

private:
    std::string PathOf(const std::string& name) const;
    std::string _folder;
};

}  // namespace Korv::Platform
