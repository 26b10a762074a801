#pragma once
// The player on this device: the key the maker's web service gave (empty
// until it gives one), whether they ever paid, and the install id, a GUID
// made at the first start and kept from the first save on. It lives in the
// device root's "Device" entry.
#include <string>

#include "backend/IWebServiceDevice.h"
#include "core/GameVersion.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

template <typename Model>
class StoredFields;

class User : public IWebServiceUser {
public:
    static constexpr const char* UserKeyKey = "UserKey";
    static constexpr const char* IsPayingUserKey = "IsPayingUser";
    static constexpr const char* InstallIdKey = "InstallId";
    static constexpr const char* CrashReportHandlerUserKeyKey = "user_key";
    // From this first-install version on, analytics know the player by the
    // install id; older installs keep the web service's user key.
    static KorvGameVersion InstallIdAsUserIdVersion() { return KorvGameVersion(2, 4, 0); }

    // A player with no key and a new install id, stored nowhere (tools,
    // texts in tests).
    User() : User(StorageDictionary(), KorvGameVersion::GetCurrentVersion()) {}
    // Reads the keys (a missing install id gets a new GUID), then tells
    // analytics and the crash reports who plays.
    User(StorageDictionary storage, KorvGameVersion firstInstallVersion);

    const std::string& UserKey() const override { return _userKey; }
    bool IsPayingUser() const { return _isPayingUser; }
    const std::string& InstallId() const { return _installId; }
    // The install id was made in this run and no save holds it yet.
    bool InstallIdIsUnsaved() const { return _installIdUnsaved; }

    // Nothing when the key is unchanged.
    void SetUserKey(const std::string& userKey);
    void SetPayingUser() { _isPayingUser = true; }

    void Serialize();

private:
    static const StoredFields<User>& Fields();
    bool InstallIdIsUserId() const { return !(_firstInstallVersion < InstallIdAsUserIdVersion()); }

    StorageDictionary _storage;
    KorvGameVersion _firstInstallVersion;
    std::string _userKey;
    bool _isPayingUser = false;
    std::string _installId;
    bool _installIdUnsaved = false;
};

}  // namespace Korv
