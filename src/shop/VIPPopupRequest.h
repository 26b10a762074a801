#pragma once
// Asks for the VIP popup, with the request to reopen once it closes (the
// chest popup's become-VIP button passes its own).
#include <memory>

#include "ui/popups/PopupRequest.h"

namespace Korv {

class VIPPopupRequest : public PopupRequest {
public:
    VIPPopupRequest(bool firstInQueue, bool enqueue, PopupRequestPtr openAfterVipClosedRequest);
    // Asked for once the VIP popup closes; may be null.
    const PopupRequestPtr& OpenAfterVIPClosedRequest() const { return _openAfterVipClosedRequest; }
    void SetOpenAfterVIPClosedRequest(PopupRequestPtr request) { _openAfterVipClosedRequest = std::move(request); }

private:
    PopupRequestPtr _openAfterVipClosedRequest;
};

}  // namespace Korv
