#pragma once
// The one error of every backend operation: its kind and a message that
// names the kind, the action that failed and the details.
#include <exception>
#include <string>

#include "backend/GSError.h"
#include "backend/GSResponse.h"

namespace Korv {

class GameSparksException : public std::exception {
public:
    // From an error reply: the kind read from it, the whole reply as details.
    GameSparksException(const std::string& action, const GSResponse& response);
    GameSparksException(const std::string& action, const std::string& message, GSError error);
    GameSparksException(const std::string& action, GSError error);
    explicit GameSparksException(const std::string& action);

    GSError Error() const { return _error; }
    const std::string& ToString() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }

    // The first rule that matches the reply's "error" entries.
    static GSError ErrorFromResponse(const GSResponse& response);
    static std::string ErrorToString(GSError error);
    static std::string ResponseToString(const GSResponse& response) { return response.JSONString(); }

private:
    GSError _error;
    std::string _message;
};

}  // namespace Korv
