/*
 * Push data queues up in arrival order, and one claim empties the queue and adds its gifts
 * together into a single reward.
 */
#include "backend/FirebaseMessagingGifts.h"

#include <utility>

namespace Korv {

void FirebaseMessagingGifts::OnMessageReceived(const PushMessageData& data) {
    if (data.empty()) return;
    _unclaimedGifts.push_back(data);
    ReceivedGiftEvent.Fire();
}

RewardPtr IFirebaseMessagingGifts::ClaimGift(Properties& properties) {
    RewardPtr reward = std::make_shared<Reward>();
    for (const PushMessageData& data : ClaimGifts()) reward = reward + Reward::ParseFromFirebaseMessage(data, properties);
    return reward;
}

// The exchange leaves an empty list behind, so the next claim starts from nothing.
std::vector<PushMessageData> FirebaseMessagingGifts::ClaimGifts() { return std::exchange(_unclaimedGifts, {}); }

}  // namespace Korv
