#pragma once
// Asks for the VIP popup. Least form: the VIP popup itself comes with the
// VIP views, so no popup answers it yet and the manager lets it go.
#include <memory>

#include "ui/popups/PopupRequest.h"

namespace Korv {

class VIPPopupRequest : public PopupRequest {
    // Stands for the VIP popup until it exists.
    struct VIPPopup {};

public:
    VIPPopupRequest(bool firstInQueue, bool enqueue, PopupRequestPtr openAfterVipClosedRequest)
        : PopupRequest(typeid(VIPPopup), enqueue, true, true, firstInQueue),
          _openAfterVipClosedRequest(std::move(openAfterVipClosedRequest)) {}
    // Asked for once the VIP popup closes; may be null.
    const PopupRequestPtr& OpenAfterVipClosedRequest() const { return _openAfterVipClosedRequest; }

private:
    PopupRequestPtr _openAfterVipClosedRequest;
};

}  // namespace Korv
