/*
 * Reads dates from backend records, filters the error log and keeps the device account. The
 * account lives in the platform's credential store; the player's save files are consulted only
 * when that store has no record. Loading then saves what it found there, and saving removes the
 * old record, so the move happens within a single load.
 */
#include "backend/GameSparksUtils.h"

#include "backend/GameSparksException.h"
#include "core/Log.h"
#include "core/storage/Storage.h"
#include "core/storage/StorageDictionary.h"
#include "platform/CredentialStore.h"

namespace Korv {

namespace {

using OBRIX::Storage::Lifecycles;
using OBRIX::Storage::StorageLifecycle;

// Gives null when there is no path or no storage at it, so looking for the old account does not
// open a store where none exists.
std::unique_ptr<OBRIX::Storage::Storage> PlayerStore() {
    auto path = Lifecycles::GetPath(StorageLifecycle::Player, Lifecycles::DefaultPlayer);
    if (!path || !OBRIX::Storage::Storage::HasStorageAt(*path)) return nullptr;
    return std::make_unique<OBRIX::Storage::Storage>(path);
}

// The account an earlier version kept in the player's save files, in plain text.
bool ReadLegacyAccount(std::string& username, std::string& password) {
    auto store = PlayerStore();
    if (!store || !store->Root()->Contains(GameSparksUtils::AccountRecord)) return false;
    StorageDictionary record(store->GetDictionary(GameSparksUtils::AccountRecord));
    // A record lacking one of the keys still counts as found, with an empty string for that key.
    username = record.Get<std::string>(GameSparksUtils::UsernameKey, std::string());
    password = record.Get<std::string>(GameSparksUtils::PasswordKey, std::string());
    return true;
}

}  // namespace

DateTime GameSparksUtils::GetDateTime(const std::string& field, const GSData& data) {
    const JsonValue* value = data.Find(field);
    // An entry that yields no 64-bit integer is treated like a missing one: both give 0.
    const std::int64_t* ms = value ? value->Get<std::int64_t>() : nullptr;
    return DateTime::FromUnixTimeMilliseconds(ms ? *ms : 0);
}

void GameSparksUtils::LogGameSparksError(const GameSparksException* exception) {
    if (!exception) {
        Log::Error("Can't log a Game Sparks Exception if it's null");
        return;
    }
    if (SharesBits(exception->Error(), GSError::UserOrEnvironmentError)) return;
    Log::Error(exception->ToString());
}

void GameSparksUtils::SaveAccountToStorage(const std::string& username, const std::string& hashedPassword) {
    // The plain copy goes only once the protected one is written.
    if (!Platform::CredentialStore::Instance().Save(AccountRecord, {{UsernameKey, username}, {PasswordKey, hashedPassword}}))
        return;
    if (auto store = PlayerStore(); store && store->Root()->Contains(AccountRecord)) {
        store->Root()->Remove(AccountRecord);
        store->Save();
    }
}

void GameSparksUtils::LoadAccountFromStorage(std::string& username, std::string& password) {
    // Cleared first, because ReadLegacyAccount leaves both strings untouched when it finds
    // nothing; the caller then gets two empty strings.
    username.clear();
    password.clear();
    if (auto record = Platform::CredentialStore::Instance().Load(AccountRecord)) {
        auto get = [&](const char* key) {
            auto it = record->find(key);
            return it == record->end() ? std::string() : it->second;
        };
        username = get(UsernameKey);
        password = get(PasswordKey);
        return;
    }
    if (ReadLegacyAccount(username, password)) SaveAccountToStorage(username, password);
}

}  // namespace Korv
