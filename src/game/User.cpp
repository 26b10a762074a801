/*
 * Loads the player's record from storage, gives it an install id if it has none, and passes the
 * identity on to analytics and the crash reports. One field table serves reading and writing, so
 * both use the same keys.
 */
#include "game/User.h"

#include "analytics/Analytics.h"
#include "analytics/LogMetadata.h"
#include "core/Guid.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<User>& User::Fields() {
    static const StoredFields<User> fields{
        Stored(UserKeyKey, &User::_userKey, std::string()),
        Stored(IsPayingUserKey, &User::_isPayingUser, false),
        Stored(InstallIdKey, &User::_installId, std::string()),
    };
    return fields;
}

User::User(StorageDictionary storage, KorvGameVersion firstInstallVersion)
    : _storage(std::move(storage)), _firstInstallVersion(firstInstallVersion) {
    Fields().Read(*this, _storage);
    if (!_storage.Contains(InstallIdKey)) {
        // Kept only in memory until Serialize runs; a run that ends unsaved leads to another id at
        // the next start.
        _installId = Guid::NewGuid();
        _installIdUnsaved = true;
    }
    Analytics::SetUserId(InstallIdIsUserId() ? _installId : _userKey);
    Analytics::SetUserKey(_userKey);
    LogMetadata::SetUserMetadata(CrashReportHandlerUserKeyKey, _userKey);
}

void User::SetUserKey(const std::string& userKey) {
    if (userKey == _userKey) return;
    _userKey = userKey;
    // When the install id is the analytics id, a new key must not replace it.
    if (!InstallIdIsUserId()) Analytics::SetUserId(_userKey);
    Analytics::SetUserKey(_userKey);
    LogMetadata::SetUserMetadata(CrashReportHandlerUserKeyKey, _userKey);
}

void User::Serialize() {
    Fields().Write(*this, _storage);
    _installIdUnsaved = false;
}

}  // namespace Korv
