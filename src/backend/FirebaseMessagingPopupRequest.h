#pragma once
// The push-message popup holder: keeps the data of the last push message
// that carried any, until it is claimed.
#include <optional>

#include "backend/IFirebaseMessagingPopupRequest.h"

namespace Korv {

class FirebaseMessagingPopupRequest final : public IFirebaseMessagingPopupRequest {
public:
    // A received push message; messages without data are ignored.
    void OnMessageReceived(const PushMessageData& data) override;

    bool HasPopupRequest() const override { return _data.has_value(); }
    PopupRequestPtr ClaimPopupRequest() override;
    void Clear() { _data.reset(); }

private:
    std::optional<PushMessageData> _data;
};

}  // namespace Korv
