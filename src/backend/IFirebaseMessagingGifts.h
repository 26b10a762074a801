#pragma once
// The gifts that push messages bring, kept until the game claims them.
#include <vector>

#include "core/Event.h"
#include "economy/city/Reward.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class IFirebaseMessagingGifts {
public:
    virtual ~IFirebaseMessagingGifts() = default;
    // A received gift message; a message without data is ignored.
    virtual void OnMessageReceived(const PushMessageData& data) = 0;
    // The data maps of gifts received and not claimed yet, oldest first.
    virtual const std::vector<PushMessageData>& UnclaimedGifts() const = 0;
    virtual std::vector<PushMessageData> ClaimGifts() = 0;

    bool HasUnclaimedGift() const { return !UnclaimedGifts().empty(); }
    void FireReceivedGiftEvent() { ReceivedGiftEvent.Fire(); }
    // Every unclaimed gift message's reward, summed in arrival order; the
    // list is emptied.
    RewardPtr ClaimGift(Properties& properties);

    Event<> ReceivedGiftEvent;
};

}  // namespace Korv
