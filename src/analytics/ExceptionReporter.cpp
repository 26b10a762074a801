/*
 * Keeps the player's ids in one process-wide record that the static setters replace and the
 * getters return by reference.
 */
#include "analytics/ExceptionReporter.h"

namespace Korv {

namespace {
struct Ids {
    std::string userId;
    std::optional<std::string> userKey;
    std::string referrer;
};
// Built on the first call, so it is ready whichever caller comes first.
Ids& State() {
    static Ids ids;
    return ids;
}
}  // namespace

void ExceptionReporter::SetQuillonUserId(const std::string& userId, const std::optional<std::string>& userKey) {
    State().userId = userId;
    // A none key also clears the one kept before.
    State().userKey = userKey;
}

void ExceptionReporter::SetReferrer(const std::string& referrer) { State().referrer = referrer; }
const std::string& ExceptionReporter::QuillonUserId() { return State().userId; }
const std::optional<std::string>& ExceptionReporter::QuillonUserKey() { return State().userKey; }
const std::string& ExceptionReporter::Referrer() { return State().referrer; }
void ExceptionReporter::Reset() { State() = {}; }

}  // namespace Korv
