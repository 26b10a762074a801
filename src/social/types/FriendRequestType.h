#pragma once
// What a friend request does: sent to a friend code, to a suggestion, or an acceptance.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class FriendRequestType : std::int32_t {
    Send = 0,
    Suggestion = 1,
    Accept = 2,
};

KORV_ENUM_NAMES(FriendRequestType,
                {FriendRequestType::Send, "Send"},
                {FriendRequestType::Suggestion, "Suggestion"},
                {FriendRequestType::Accept, "Accept"})

}  // namespace Korv
