/*
 * A claim empties the holder first and parses the data afterwards.
 */
#include "backend/FirebaseMessagingPopupRequest.h"

namespace Korv {

void FirebaseMessagingPopupRequest::OnMessageReceived(const PushMessageData& data) {
    if (data.empty()) return;
    _data = data;
}

PopupRequestPtr FirebaseMessagingPopupRequest::ClaimPopupRequest() {
    if (!_data) return nullptr;
    PushMessageData data = std::move(*_data);
    // A moved-from optional still counts as filled, so it takes the reset to make HasPopupRequest
    // false.
    _data.reset();
    return PopupRequest::ParseFromFirebaseMessage(data);
}

}  // namespace Korv
