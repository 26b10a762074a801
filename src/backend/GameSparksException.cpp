/*
 * Turns a backend reply or a local failure into one error kind plus a readable message. The
 * constructors without a reply end in the one taking action, message and kind, while the reply
 * constructor first runs ErrorFromResponse and then appends the whole reply. The kind is meant for
 * code to branch on through Error(), and the text from ErrorToString only feeds the message.
 */
#include "backend/GameSparksException.h"

namespace Korv {

namespace {

// For NotAuthenticated, the action "SetAvatarIdentifier" and no details it gives "[Korv-GS]
// Encountered GameSparks error ('Not authenticated') while doing SetAvatarIdentifier. ".
std::string Message(GSError error, const std::string& action, const std::string& details) {
    return "[Korv-GS] Encountered GameSparks error ('" + GameSparksException::ErrorToString(error) + "') while doing " +
           action + ". " + details;
}

// The entry as text, or none when absent or not text.
const std::string* Text(const GSData& errors, std::string_view key) {
    const JsonValue* value = errors.Find(key);
    return value ? value->Get<std::string>() : nullptr;
}

// An absent entry or one that is not text counts as no match, so the rules can probe any key.
bool Is(const GSData& errors, std::string_view key, std::string_view expected) {
    const std::string* text = Text(errors, key);
    return text && *text == expected;
}

}  // namespace

// The message reads _error, which works because _error is declared before _message and so is
// initialised first.
GameSparksException::GameSparksException(const std::string& action, const GSResponse& response)
    : _error(ErrorFromResponse(response)),
      _message(Message(_error, action, "Full response:\n\n" + ResponseToString(response))) {}

GameSparksException::GameSparksException(const std::string& action, const std::string& message, GSError error)
    : _error(error), _message(Message(error, action, message)) {}

GameSparksException::GameSparksException(const std::string& action, GSError error)
    : GameSparksException(action, std::string(), error) {}

GameSparksException::GameSparksException(const std::string& action)
    : GameSparksException(action, std::string(), GSError::Other) {}

// The order matters, since a reply may hold several entries and the first match decides.
GSError GameSparksException::ErrorFromResponse(const GSResponse& response) {
    // Checked first because Errors() is dereferenced right after.
    if (!response.HasErrors()) return GSError::Other;
    const GSData& errors = *response.Errors();
    if (Is(errors, "DETAILS", "UNRECOGNISED")) return GSError::InvalidUserDetails;
    if (Is(errors, "error", "timeout")) return GSError::NoConnection;
    if (Is(errors, "authentication", "NOTAUTHORIZED")) return GSError::NotAuthenticated;
    if (errors.Contains("Deprecated")) return GSError::DeprecatedEvent;
    for (const char* key : {"code", "signature", "externalPlayerId"})
        if (Is(errors, key, "NOTAUTHENTICATED")) return GSError::ExternalAuthenticationFailed;
    // A "Result" entry settles the matter: with any other value the answer is Other, and the two
    // rules below are not tried.
    if (errors.Contains("Result")) {
        if (Is(errors, "Result", "AlreadyLinkedToSameUser")) return GSError::AlreadyLinkedToSameUser;
        if (Is(errors, "Result", "InvalidCode")) return GSError::InvalidCode;
        return GSError::Other;
    }
    if (Is(errors, "INVALID_LINKCODE", "No user found")) return GSError::InvalidCode;
    // Presence alone counts here, whatever the value. SendFriendRequest reads the text of the same
    // entry itself to get the finer FriendError.
    if (errors.Contains("FriendData")) return GSError::InvalidCode;
    return GSError::Other;
}

std::string GameSparksException::ErrorToString(GSError error) {
    switch (error) {
        case GSError::Other: return "Other";
        case GSError::InvalidUserDetails: return "Invalid User Details";
        case GSError::NoConnection: return "No Connection";
        case GSError::SchemaValidationError: return "JsonSchema Validation Error";
        case GSError::NotAuthenticated: return "Not authenticated";
        case GSError::ExternalAuthenticationFailed: return "Authentication with external provider failed.";
        case GSError::DeprecatedEvent: return "Event has been deprecated and should no longer be used";
        default: return "Unknown";
    }
}

}  // namespace Korv
