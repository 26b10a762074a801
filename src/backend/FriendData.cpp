/*
 * Turns one raw backend record into typed fields. The constructor checks the whole record against
 * a static schema and throws on a failure, so the reads that follow rest on that check. The status
 * text becomes an enum value, and two visit flags merge into one.
 */
#include "backend/FriendData.h"

#include "backend/GameSparksException.h"
#include "backend/GameSparksJsonSchema.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

using Validated::Flag;
using Validated::Int;
using Validated::Number;
using Validated::Text;
const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// Built on the first call and shared by later records. The names must match the ones the
// constructor reads: a field that is read there but not listed here would go unchecked.
const GameSparksJsonSchema& FriendData::Schema() {
    // Levels and scores are 32-bit: a larger number fails the record.
    static const GameSparksJsonSchema schema = GameSparksJsonSchema()
                                                   .Field<std::string>("UserId")
                                                   .Field<std::string>("DisplayName")
                                                   .Field<std::string>("FriendCode")
                                                   .Field<std::int32_t>("PlayerLevel")
                                                   .Field<std::int32_t>("LeaderboardScore")
                                                   .Field<std::string>("Status")
                                                   .Field<bool>("CanVisit")
                                                   .Field<bool>("CanVisitWithUploadables")
                                                   .Field<bool>("CanReceiveGift")
                                                   .Field<bool>("CanSendGift")
                                                   .Field<double>("RemainingCooldown")
                                                   .Field<std::string>("AvatarIdentifier");
    return schema;
}

FriendData::FriendData(const GSData& data) {
    // An empty string means the record passed; other text goes into the exception. Nothing is read
    // before this check.
    const std::string failure = Schema().Validate(&data);
    if (!failure.empty()) throw GameSparksException("FriendData Constructor", failure, GSError::SchemaValidationError);
    _userId = Text(data, "UserId");
    _displayName = Text(data, "DisplayName");
    _friendCode = Text(data, "FriendCode");
    _level = Int(data, "PlayerLevel");
    _score = Int(data, "LeaderboardScore");
    _friendStatus = FriendStatusFromText(Text(data, "Status"));
    // One flag is enough: CanVisit false with CanVisitWithUploadables true gives true. Callers
    // can't tell afterwards which of the two was set.
    _canVisit = Flag(data, "CanVisit") || Flag(data, "CanVisitWithUploadables");
    _canReceiveGift = Flag(data, "CanReceiveGift");
    _canSendGift = Flag(data, "CanSendGift");
    // This is a span, not a point in time. Friend::Copy counts it from the moment of copying, so
    // 5000 ms copied 2 seconds after arrival ends 7 seconds after arrival.
    _remainingCooldown = Number(data, "RemainingCooldown");
    _avatarIdentifier = Text(data, "AvatarIdentifier");
}

std::string FriendData::ToString() const {
    return Fmt("{0}, userId: {1}, friendCode: {2}, level: {3}, score: {4}, status: {5}, canVisit: {6}", _displayName,
               _userId, _friendCode, _level, _score, EnumNames<FriendStatusType>::Name(_friendStatus),
               Bool(_canVisit));
}

}  // namespace Korv
