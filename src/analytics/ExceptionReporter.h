#pragma once
// The error reporter's knowledge of who plays: the web service's user id
// and key and the install referrer, sent with every error report. The key
// is the player's public friend code and still never written to the log.
#include <optional>
#include <string>

namespace Korv {

class ExceptionReporter {
public:
    // The key is none when the answer carried none.
    static void SetQuillonUserId(const std::string& userId, const std::optional<std::string>& userKey);
    static void SetReferrer(const std::string& referrer);

    static const std::string& QuillonUserId();
    static const std::optional<std::string>& QuillonUserKey();
    static const std::string& Referrer();
    // Tests: forgets everything.
    static void Reset();
};

}  // namespace Korv
