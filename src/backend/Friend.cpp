/*
 * Fills a friend entry from a backend record or from its saved dictionary, and writes it back
 * through one table of stored fields. Both record paths go through Copy, but only UpdateData fires
 * the change event. The record's remaining cooldown becomes an end time, which the gift checks
 * then compare with the AntiCheatDateTime clock.
 */
#include "backend/Friend.h"

#include "backend/FriendData.h"
#include "core/StringFormat.h"
#include "core/services/AntiCheatDateTime.h"

namespace Korv {

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

// Reading and writing share this table, so a field added here is both loaded and saved. The
// cooldown's default is a function, since a fixed value in a static table could not follow the
// clock.
const StoredFields<Friend>& Friend::Fields() {
    static const StoredFields<Friend> fields{
        Stored(UserIdKey, &Friend::UserId, std::string()),
        Stored(DisplayNameKey, &Friend::DisplayName, std::string()),
        Stored(FriendCodeKey, &Friend::FriendCode, std::string()),
        Stored(LevelKey, &Friend::Level, std::int32_t(0)),
        Stored(ScoreKey, &Friend::Score, std::int32_t(0)),
        Stored(StatusKey, &Friend::FriendStatus, FriendStatusType::Unknown),
        Stored(CanVisitKey, &Friend::_canVisit, false),
        Stored(SendGiftCooldownEndKey, &Friend::_sendGiftCooldownEnd, [] { return AntiCheatDateTime::UtcNow(); }),
        Stored(AvatarIdentifierKey, &Friend::AvatarIdentifier, std::string()),
    };
    return fields;
}

Friend::Friend(const FriendData& data) { Copy(data); }

Friend::Friend(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

bool Friend::CanSendGift() const { return _sendGiftCooldownEnd <= AntiCheatDateTime::UtcNow(); }

TimeSpan Friend::SendGiftCooldown() const { return _sendGiftCooldownEnd - AntiCheatDateTime::UtcNow(); }

void Friend::Copy(const FriendData& data) {
    UserId = data.UserId();
    DisplayName = data.DisplayName();
    FriendCode = data.FriendCode();
    Level = data.Level();
    Score = data.Score();
    FriendStatus = data.FriendStatus();
    _canVisit = data.CanVisit();
    CanReceiveGift = data.CanReceiveGift();
    AvatarIdentifier = data.AvatarIdentifier();
    SetGiftCooldown(data.RemainingCooldown());
}

void Friend::UpdateData(const FriendData& data) {
    // The copy comes first, so listeners already find the complete new record.
    Copy(data);
    DataChangedEvent.Fire();
}

void Friend::SetGiftCooldown(double cooldownMilliseconds) {
    // With 60000 ms at 12:00:00 the end is 12:01:00, and CanSendGift turns true exactly then, as
    // it compares with <=.
    _sendGiftCooldownEnd = AntiCheatDateTime::UtcNow() + TimeSpan::FromMilliseconds(cooldownMilliseconds);
}

StorageDictionary Friend::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

std::string Friend::ToString() const {
    return Fmt("{0}, userId: {1}, friendCode: {2}, level: {3}, score: {4}, status: {5}, CanVisit: {6}, "
               "CanReceiveGift: {7}, CanSendGift: {8}, AvatarIdentifier: {9}",
               DisplayName, UserId, FriendCode, Level, Score, EnumNames<FriendStatusType>::Name(FriendStatus),
               Bool(_canVisit), Bool(CanReceiveGift), Bool(CanSendGift()), AvatarIdentifier);
}

}  // namespace Korv
