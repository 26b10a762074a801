#pragma once
// Helpers every backend exchange shares: dates of backend records, the
// error log rule, and the device account.
#include <string>

#include "backend/types/GSData.h"
#include "core/DateTime.h"

namespace Korv {

class GameSparksException;

class GameSparksUtils {
public:
    static constexpr const char* AccountRecord = "GSAccountStorage";
    static constexpr const char* UsernameKey = "Username";
    static constexpr const char* PasswordKey = "Password";

    // Milliseconds since 1970 UTC; a missing entry is 1970 itself.
    static DateTime GetDateTime(const std::string& field, const GSData& data);
    // Errors of the user-or-environment mask are expected and not logged.
    static void LogGameSparksError(const GameSparksException* exception);

    // The credential as the backend receives it, never the typed password,
    // into the device's protected store.
    static void SaveAccountToStorage(const std::string& username, const std::string& hashedPassword);
    // From the protected store; an account an earlier version left in the
    // player's save files is moved there on this first read and deleted.
    static void LoadAccountFromStorage(std::string& username, std::string& password);
};

}  // namespace Korv
