#include "backend/FirebaseMessagingGifts.h"

#include <utility>

namespace Korv {

void FirebaseMessagingGifts::OnMessageReceived(const PushMessageData& data) {
    if (data.empty()) return;
    _unclaimedGifts.push_back(data);
    ReceivedGiftEvent.Fire();
}

std::vector<PushMessageData> FirebaseMessagingGifts::ClaimGifts() { return std::exchange(_unclaimedGifts, {}); }

}  // namespace Korv
