/*
 * Stores how a request is to be shown and turns push message data into a request through the
 * registered builders.
 */
#include "ui/popups/PopupRequest.h"

#include "core/Log.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {

namespace {

// Changes only the letters A to Z, whatever the locale, so "Shop" becomes "shop" and bytes of
// non-ASCII characters stay as they are.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

PopupRequest::PopupRequest(const std::type_info& popupType, bool enqueue, bool dismissable, bool showModalBackground,
                           bool firstInQueue, bool fastDisappear, HUDRegionType hiddenHudRegion)
    : _popupType(&popupType),
      _enqueue(enqueue),
      _fastDisappear(fastDisappear),
      _firstInQueue(firstInQueue),
      _dismissable(dismissable),
      _showModalBackground(showModalBackground),
      _hiddenHudRegion(hiddenHudRegion) {}

// The first entry under the popup key decides: if its name is unknown, the result is null and
// later entries are not tried.
PopupRequestPtr PopupRequest::ParseFromFirebaseMessage(const PushMessageData& value) {
    for (const auto& [key, popupName] : value) {
        if (key != PopupTypeKey) continue;
        const std::string name = AsciiLower(popupName);
        // The features register the popups a message may name.
        if (PopupRequestPtr request = PopupBuilderTable().PushMessagePopup(name)) return request;
        Log::Warning("No PopupRequest found for " + name + ". Did you forget to add it?");
        return nullptr;
    }
    Log::Warning("Could not find popup in firebase message.");
    return nullptr;
}

}  // namespace Korv
