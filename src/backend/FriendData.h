#pragma once
// One player record as the backend sends it in friend lists, request
// answers and the friend messages. Checked against its schema before it is
// read; immutable.
#include <cstdint>
#include <string>

#include "backend/types/GSData.h"
#include "social/types/FriendStatusType.h"

namespace Korv {

class GameSparksJsonSchema;

class FriendData {
public:
    // Throws GameSparksException ("FriendData Constructor",
    // SchemaValidationError) naming the first field that fails.
    explicit FriendData(const GSData& data);

    static const GameSparksJsonSchema& Schema();

    const std::string& UserId() const { return _userId; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& FriendCode() const { return _friendCode; }
    std::int32_t Level() const { return _level; }
    std::int32_t Score() const { return _score; }
    FriendStatusType FriendStatus() const { return _friendStatus; }
    bool CanVisit() const { return _canVisit; }
    bool CanReceiveGift() const { return _canReceiveGift; }
    bool CanSendGift() const { return _canSendGift; }
    // Milliseconds until a gift may be sent again; zero or less: now.
    double RemainingCooldown() const { return _remainingCooldown; }
    const std::string& AvatarIdentifier() const { return _avatarIdentifier; }

    std::string ToString() const;

private:
    std::string _userId;
    std::string _displayName;
    std::string _friendCode;
    std::int32_t _level = 0;
    std::int32_t _score = 0;
    FriendStatusType _friendStatus = FriendStatusType::Unknown;
    bool _canVisit = false;
    bool _canReceiveGift = false;
    bool _canSendGift = false;
    double _remainingCooldown = 0.0;
    std::string _avatarIdentifier;
};

}  // namespace Korv
