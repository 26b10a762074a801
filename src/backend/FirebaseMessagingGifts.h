#pragma once
// The push-message gift receiver: every gift message's data map waits here
// until the backend claims the gift.
#include "backend/IFirebaseMessagingGifts.h"

namespace Korv {

class FirebaseMessagingGifts final : public IFirebaseMessagingGifts {
public:
    void OnMessageReceived(const PushMessageData& data) override;
    const std::vector<PushMessageData>& UnclaimedGifts() const override { return _unclaimedGifts; }
    std::vector<PushMessageData> ClaimGifts() override;

private:
    std::vector<PushMessageData> _unclaimedGifts;
};

}  // namespace Korv
