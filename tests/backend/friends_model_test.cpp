// The friends model: records checked against their schema, entries that
// follow the trusted clock and survive a save without their pending gift,
// and the list's update, removal and sort rules.
#include "backend/FriendList.h"

#include <gtest/gtest.h>

#include "backend/FriendData.h"
#include "backend/GameSparksException.h"
#include "core/Json.h"
#include "support/backend/FriendsBackendFixture.h"

namespace Korv {
namespace {

using Testing::FriendRecord;

// Takes friend records from JSON text through the stages of the model: a checked FriendData, a
// Friend entry built on it, and a FriendList that holds such entries. Parse and Record supply the
// input, with user ids in the form "u-" plus the friend code. Cooldowns are measured on the
// trusted clock, which the tests move on with Frames. Saved entries and lists are read back from
// their storage dictionaries and compared with what was saved.
GSData Parse(const std::string& text) { return *Json::Deserialize(text).Get<GSData>(); }
// The extra text goes into the record's JSON as it stands, so it has to bring its own leading
// comma, as the cooldown test does with one additional field.
FriendData Record(const std::string& name, const std::string& code, const std::string& status,
                  const std::string& extra = "") {
    return FriendData(Parse(FriendRecord(name, code, status, extra)));
}

class FriendsModelTest : public Testing::TrustedClockTest {
protected:
    // One frame of zero length runs before each test, so the engine has been through a frame while
    // no time has passed.
    FriendsModelTest() : TrustedClockTest(WithoutTimeServer{}) { Frames(1, 0.0); }
};

TEST_F(FriendsModelTest, StatusTextsAreExactNames) {
    // Case counts: "accepted" and "SENT" are not matched to their statuses but fall back to
    // Unknown, and so does an empty text, without failing the record.
    const std::pair<const char*, FriendStatusType> cases[] = {
        {"Accepted", FriendStatusType::Accepted}, {"Received", FriendStatusType::Received},
        {"Sent", FriendStatusType::Sent},         {"Declined", FriendStatusType::Declined},
        {"Suggested", FriendStatusType::Suggested}, {"accepted", FriendStatusType::Unknown},
        {"SENT", FriendStatusType::Unknown},      {"Unknown", FriendStatusType::Unknown},
        {"", FriendStatusType::Unknown},
    };
    for (const auto& [text, status] : cases) EXPECT_EQ(Record("A", "C1", text).FriendStatus(), status) << text;
}

TEST_F(FriendsModelTest, EveryFieldIsRequiredAndTheFirstFailureIsNamed) {
    const char* fields[] = {"UserId",         "DisplayName", "FriendCode",  "PlayerLevel",
                            "LeaderboardScore", "Status",    "CanVisit",    "CanVisitWithUploadables",
                            "CanReceiveGift", "CanSendGift", "RemainingCooldown", "AvatarIdentifier"};
    for (const char* field : fields) {
        // A fresh, complete record for each field, so the removed one is the only thing that can
        // fail and the name in the message must be its own.
        GSData data = Parse(FriendRecord("Ann", "C1", "Accepted"));
        data.Remove(field);
        try {
            FriendData record(data);
            // Reached only if the constructor did not throw; the loop then goes on to the next
            // field.
            ADD_FAILURE() << field << " missing was accepted";
        } catch (const GameSparksException& e) {
            EXPECT_EQ(e.Error(), GSError::SchemaValidationError) << field;
            EXPECT_NE(e.ToString().find("FriendData Constructor"), std::string::npos) << field;
            EXPECT_NE(e.ToString().find(field), std::string::npos) << field << ": " << e.ToString();
        }
    }
    // A level past 32 bits fails the record rather than wrapping.
    GSData big = Parse(FriendRecord("Ann", "C1", "Accepted"));
    // The low 32 bits of 2 to the power of 33 are all zero, so a plain narrowing would turn this
    // level into 0 and pass unnoticed.
    big.Set("PlayerLevel", std::int64_t(1) << 33);
    // The braces matter: with round brackets the statement would declare a new variable called big
    // instead of building a record from this one.
    EXPECT_THROW(FriendData{big}, GameSparksException);
    GSData wrongType = Parse(FriendRecord("Ann", "C1", "Accepted"));
    wrongType.Set("RemainingCooldown", "soon");
    EXPECT_THROW(FriendData{wrongType}, GameSparksException);
}

TEST_F(FriendsModelTest, VisitFlagsAndOwnIdentity) {
    const FriendData uploadables = Record("Ann", "C1", "Accepted");  // CanVisit false, with uploadables true
    // Either flag is enough for a visit. Here the second one alone allows it; further down both
    // are false and the visit is refused.
    EXPECT_TRUE(uploadables.CanVisit());
    Friend entry(uploadables);
    EXPECT_TRUE(entry.CanVisit("someone-else"));
    // "u-C1" is the entry's own user id, and nobody visits themselves, whatever the flags say.
    EXPECT_FALSE(entry.CanVisit("u-C1"));
    GSData none = Parse(FriendRecord("Bo", "C2", "Accepted"));
    none.Set("CanVisitWithUploadables", false);
    EXPECT_FALSE(FriendData(none).CanVisit());
    // An invitation is possible for a friend who has asked or was suggested, but not for one
    // already accepted.
    EXPECT_TRUE(Friend(Record("Cy", "C3", "Received")).CanInvite());
    EXPECT_TRUE(Friend(Record("Cy", "C3", "Suggested")).CanInvite());
    EXPECT_FALSE(Friend(Record("Cy", "C3", "Accepted")).CanInvite());
}

TEST_F(FriendsModelTest, GiftCooldownFollowsTheTrustedClock) {
    Friend now(Record("Ann", "C1", "Accepted", R"(,"x":0)"));
    EXPECT_TRUE(now.CanSendGift());
    GSData past = Parse(FriendRecord("Ann", "C1", "Accepted"));
    // A negative cooldown means the wait is already over; it is accepted and counts as ready.
    past.Set("RemainingCooldown", -5000.0);
    EXPECT_TRUE(Friend(FriendData(past)).CanSendGift());

    GSData minute = Parse(FriendRecord("Bo", "C2", "Accepted"));
    // The cooldown arrives in milliseconds, so 60000 becomes the 60 seconds read below.
    minute.Set("RemainingCooldown", 60000);
    // The record's own CanSendGift (true here) is not what the entry goes by.
    Friend entry{FriendData(minute)};
    EXPECT_FALSE(entry.CanSendGift());
    EXPECT_NEAR(entry.SendGiftCooldown().TotalSeconds(), 60.0, 0.5);
    // 59 seconds leave the entry one second short of its cooldown, and two more put it one second
    // past.
    Frames(1, 59);
    EXPECT_FALSE(entry.CanSendGift());
    Frames(1, 2);
    EXPECT_TRUE(entry.CanSendGift());
    // The remaining time is not held at zero but runs on below it, here to about minus one second,
    // so callers that show it must expect negative values.
    EXPECT_LT(entry.SendGiftCooldown().TotalSeconds(), 0.0);
}

TEST_F(FriendsModelTest, AStoredEntryKeepsItsCooldownButNotItsPendingGift) {
    GSData data = Parse(FriendRecord("Ann", "C1", "Received"));
    // Set to true on purpose: the entry must have a pending gift before the save for its absence
    // after loading to mean anything.
    data.Set("CanReceiveGift", true);
    data.Set("RemainingCooldown", 3600000);
    Friend saved{FriendData(data)};
    ASSERT_TRUE(saved.CanReceiveGift);
    Friend loaded(saved.Serialize());
    EXPECT_FALSE(loaded.CanReceiveGift);
    // The moment the cooldown ends is what survives, not a length of time, so loading does not
    // start the wait again.
    EXPECT_EQ(loaded.SendGiftCooldownEnd(), saved.SendGiftCooldownEnd());
    EXPECT_EQ(loaded.FriendStatus, FriendStatusType::Received);
    EXPECT_EQ(loaded.DisplayName, "Ann");
    EXPECT_EQ(loaded.Level, 7);
    EXPECT_EQ(loaded.Score, 120);
    EXPECT_EQ(loaded.AvatarIdentifier, "avatar03");
    EXPECT_TRUE(loaded.CanVisit("me"));

    // An empty entry reads every default; a damaged value costs only itself.
    StorageDictionary damaged;
    damaged.Set(Friend::DisplayNameKey, "Bo");
    // Text where the status number belongs: the status falls back to Unknown while the name beside
    // it is still read. The keys that are absent give level 0 and no cooldown, hence a gift may be
    // sent.
    damaged.Set(Friend::StatusKey, "not a number");
    Friend partial(damaged);
    EXPECT_EQ(partial.DisplayName, "Bo");
    EXPECT_EQ(partial.FriendStatus, FriendStatusType::Unknown);
    EXPECT_EQ(partial.Level, 0);
    EXPECT_TRUE(partial.CanSendGift());
}

TEST_F(FriendsModelTest, UpdateAddsOnlyWhenAskedAndTouchesTheFirstOfACode) {
    // Two entries share the code C1, which the list allows; updates and removals by code then act
    // on the earlier one.
    FriendList list({Record("Ann", "C1", "Accepted"), Record("Ann again", "C1", "Sent")}, 50);
    EXPECT_EQ(list.MaximumSize(), 50);
    int changes = 0;
    // Subscribed to the first entry only, so the count shows whether that very entry was changed
    // in place.
    auto first = list.Friends()[0]->DataChangedEvent.Subscribe([&] { ++changes; });

    // No entry has the code C9 and adding was not asked for, so the record is dropped without any
    // event.
    list.UpdateFriendEntry(Record("Zed", "C9", "Received"), false);
    EXPECT_EQ(list.Friends().size(), 2u);
    EXPECT_EQ(changes, 0);

    list.UpdateFriendEntry(Record("Ann renamed", "C1", "Accepted"), false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.Friends()[0]->DisplayName, "Ann renamed");
    EXPECT_EQ(list.Friends()[1]->DisplayName, "Ann again");

    list.UpdateFriendEntry(Record("Abe", "C9", "Received"), true);
    ASSERT_EQ(list.Friends().size(), 3u);
    EXPECT_EQ(list.Friends()[2]->DisplayName, "Abe");  // appended, not sorted

    std::vector<std::string> removed;
    auto onRemoved = list.FriendRemovedEvent.Subscribe([&](const FriendPtr& f) { removed.push_back(f->DisplayName); });
    // Takes out one entry, not both with this code, and an unknown code raises no event. The
    // former second entry moves up to the front.
    list.RemoveFriendEntry("C1");
    list.RemoveFriendEntry("none");
    EXPECT_EQ(removed, std::vector<std::string>{"Ann renamed"});
    ASSERT_EQ(list.Friends().size(), 2u);
    EXPECT_EQ(list.Friends()[0]->DisplayName, "Ann again");
    // The lookup goes by user id, not by friend code as the update and removal do.
    EXPECT_TRUE(list.HasFriend("u-C9"));
    EXPECT_FALSE(list.HasFriend("u-C2"));
}

TEST_F(FriendsModelTest, SortByStatusThenName) {
    // The names are given out of order, and "odd" has a lower-case status, which reads as Unknown.
    FriendList list({Record("suggested", "S1", "Suggested"), Record("Bert", "A2", "Accepted"),
                     Record("odd", "U1", "accepted"), Record("sent", "T1", "Sent"), Record("Ärla", "A1", "Accepted"),
                     Record("Zoe", "R1", "Received"), Record("adam", "A3", "Accepted")},
                    -1);
    // Statuses come in the order Unknown, Received, Accepted, Sent, Suggested, and names decide
    // only within one status: adam, Ärla and Bert are all accepted.
    list.Sort();
    std::vector<std::string> names;
    for (const FriendPtr& f : list.Friends()) names.push_back(f->DisplayName);
    // The culture's order ignores case and puts Ä with A, unlike a byte order.
    EXPECT_EQ(names, (std::vector<std::string>{"odd", "Zoe", "adam", "Ärla", "Bert", "sent", "suggested"}));
}

TEST_F(FriendsModelTest, AListSurvivesTheSave) {
    FriendList list({Record("Ann", "C1", "Accepted"), Record("Bo", "C2", "Received")}, 50);
    FriendList loaded(list.Serialize());
    ASSERT_EQ(loaded.Friends().size(), 2u);
    EXPECT_EQ(loaded.Friends()[1]->FriendCode, "C2");
    EXPECT_EQ(loaded.MaximumSize(), 50);
    // Braces keep this a variable; with round brackets it would be read as the declaration of a
    // function.
    FriendList empty{StorageDictionary()};
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.MaximumSize(), 0);
}

TEST_F(FriendsModelTest, TextsNameTheFields) {
    const FriendData record = Record("Ann", "C1", "Accepted");
    // canVisit is True although the record's first visit flag is false, because the text shows the
    // combined answer of both flags.
    EXPECT_EQ(record.ToString(), "Ann, userId: u-C1, friendCode: C1, level: 7, score: 120, status: Accepted, canVisit: True");
    EXPECT_EQ(Friend(record).ToString(),
              "Ann, userId: u-C1, friendCode: C1, level: 7, score: 120, status: Accepted, CanVisit: True, "
              "CanReceiveGift: False, CanSendGift: True, AvatarIdentifier: avatar03");
}

}  // namespace
}  // namespace Korv
