#include "social/SocialRegistration.h"

#include <memory>

#include "social/SocialInteractionPopupRequest.h"

namespace Korv {

void RegisterSocial(FeatureRegistry& registry) {
    registry.popups.AddPushMessagePopup("friendspopup", [] {
        return std::make_shared<SocialInteractionPopupRequest>(SocialInteractionPopup::PopupTab::FriendList);
    });
}

}  // namespace Korv
