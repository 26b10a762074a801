#pragma once
// The live, stored entry of another player: made from a backend record or
// from the save, then only changed in place. Views redraw on
// DataChangedEvent. The pending-gift flag is not stored: it comes again
// with the next list from the backend.
#include <cstdint>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "social/types/FriendStatusType.h"

namespace Korv {

class FriendData;

class Friend : public IStorable {
public:
    static constexpr const char* UserIdKey = "UserId";
    static constexpr const char* DisplayNameKey = "DisplayName";
    static constexpr const char* FriendCodeKey = "FriendCode";
    static constexpr const char* LevelKey = "PlayerLevel";
    static constexpr const char* ScoreKey = "LeaderboardScore";
    static constexpr const char* StatusKey = "Status";
    static constexpr const char* CanVisitKey = "CanVisit";
    static constexpr const char* SendGiftCooldownEndKey = "SendGiftCooldownEnd";
    static constexpr const char* AvatarIdentifierKey = "AvatarIdentifier";

    explicit Friend(const FriendData& data);
    explicit Friend(StorageDictionary storage);
    Friend(const Friend&) = delete;
    Friend& operator=(const Friend&) = delete;

    std::string UserId;
    std::string DisplayName;
    std::string FriendCode;
    std::int32_t Level = 0;
    std::int32_t Score = 0;
    std::string AvatarIdentifier;
    FriendStatusType FriendStatus = FriendStatusType::Unknown;
    bool CanReceiveGift = false;

    // The cooldown has passed on the trusted clock.
    bool CanSendGift() const;
    // Negative once the cooldown has passed.
    TimeSpan SendGiftCooldown() const;
    bool CanInvite() const {
        return FriendStatus == FriendStatusType::Received || FriendStatus == FriendStatusType::Suggested;
    }
    // A player never visits himself.
    bool CanVisit(const std::string& currentUserId) const { return _canVisit && currentUserId != UserId; }
    const DateTime& SendGiftCooldownEnd() const { return _sendGiftCooldownEnd; }

    // Overwrites every field the record carries (not its CanSendGift: the
    // cooldown decides that here) and announces the change.
    void UpdateData(const FriendData& data);
    // Milliseconds from the trusted now.
    void SetGiftCooldown(double cooldownMilliseconds);

    StorageDictionary Serialize() const override;
    std::string ToString() const;

    Event<> DataChangedEvent;

private:
    static const StoredFields<Friend>& Fields();
    void Copy(const FriendData& data);

    StorageDictionary _storage;
    bool _canVisit = false;
    DateTime _sendGiftCooldownEnd;
};

using FriendPtr = std::shared_ptr<Friend>;

}  // namespace Korv
