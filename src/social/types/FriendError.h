/*
 * Gives each reason for refusing a friend request a fixed 32-bit number and a matching text.
 */
#pragma once
// Why the backend refused a friend request.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class FriendError : std::int32_t {
    // The numbers are written out, so moving a line does not change a value.
    Unknown = 0,
    InvalidFriendCode = 1,
    InvalidPlayerId = 2,
    AlreadyFriends = 3,
    AlreadyPending = 4,
    MyFriendListFull = 5,
    TheirFriendListFull = 6,
};

// A reason added above needs its own pair here to have a name.
KORV_ENUM_NAMES(FriendError, {FriendError::Unknown, "Unknown"}, {FriendError::InvalidFriendCode, "InvalidFriendCode"},
                {FriendError::InvalidPlayerId, "InvalidPlayerId"}, {FriendError::AlreadyFriends, "AlreadyFriends"},
                {FriendError::AlreadyPending, "AlreadyPending"}, {FriendError::MyFriendListFull, "MyFriendListFull"},
                {FriendError::TheirFriendListFull, "TheirFriendListFull"})

}  // namespace Korv
