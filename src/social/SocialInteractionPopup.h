#pragma once
// The social popup (friends, requests, leaderboards), as far as other
// features name it so far: its class and its tabs. The window itself comes
// with the social features.
#include <cstdint>

#include "ui/popups/Popup.h"

namespace Korv {

class SocialInteractionPopup : public Popup {
public:
    enum class PopupTab : std::int32_t {
        FriendList = 2,
    };
};

}  // namespace Korv
