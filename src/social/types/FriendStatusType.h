#pragma once
// Where another player stands with the local player. Backend records carry
// the name, the save the number.
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace Korv {

enum class FriendStatusType : std::int32_t {
    Unknown = -1,
    Received = 0,
    Accepted = 1,
    Sent = 2,
    Declined = 3,
    Suggested = 4,
};

KORV_ENUM_NAMES(FriendStatusType, {FriendStatusType::Unknown, "Unknown"}, {FriendStatusType::Received, "Received"},
                {FriendStatusType::Accepted, "Accepted"}, {FriendStatusType::Sent, "Sent"},
                {FriendStatusType::Declined, "Declined"}, {FriendStatusType::Suggested, "Suggested"})

// The exact (case-sensitive) name of one of the five statuses the backend
// sends; any other text is Unknown.
inline FriendStatusType FriendStatusFromText(std::string_view text) {
    for (FriendStatusType status : {FriendStatusType::Received, FriendStatusType::Accepted, FriendStatusType::Sent,
                                    FriendStatusType::Declined, FriendStatusType::Suggested})
        if (EnumNames<FriendStatusType>::Name(status) == text) return status;
    return FriendStatusType::Unknown;
}

}  // namespace Korv
