/*
 * Gives the game the text for a failed friend request and the statistics key for a way of visiting
 * an island.
 */
#include "social/SocialEnumExtensions.h"

#include "content/localization/Localization.h"

namespace Korv::EnumExtensions {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

ILocalizedStringPtr ToLocalizedString(FriendError error, int friendListCap) {
    switch (error) {
        case FriendError::MyFriendListFull:
            // The cap is read in this case alone; the other texts take no number.
            return Localization::Format(Localization::Key("my_friend_list_full_error"),
                                        Localization::Integer(friendListCap));
        case FriendError::TheirFriendListFull: return Localization::Key("their_friend_list_full_error");
        // Any value without its own case reads as a bad invite code.
        default: return Localization::Key("invite_code_error");
    }
}

std::string ToGameStatsKey(IslandVisitingSource source) {
    return std::to_string(static_cast<int>(source));
}

}  // namespace Korv::EnumExtensions
