// The friends' backend events on the in-process transport: what each sends,
// how answers are checked, refusals mapped, and pushed messages turned
// into events.
#include "backend/GameSparksFriends.h"

#include <gtest/gtest.h>

#include "support/backend/FriendsBackendFixture.h"

namespace Korv {
namespace {

using Testing::FriendRecord;

// Adds a place for the result of a list request to the shared backend fixture. A null list
// together with errors at 1 is the mark of a failed request.
class GameSparksFriendsTest : public Testing::FriendsBackendTest {
protected:
    FriendListPtr delivered;
    int errors = 0;
    // Clears the earlier result first, so a second fetch in the same test can't pass on the list
    // of the first. The answer is handled during Pump, which is why the members can be checked as
    // soon as Fetch returns.
    void Fetch() {
        delivered.reset();
        errors = 0;
        friends.GetFriendsList([this](const FriendListPtr& list) { delivered = list; }, [this] { ++errors; });
        Pump();
    }
};

TEST_F(GameSparksFriendsTest, ListAnswersKeepOrderAndCap) {
    // The records are out of order both by name and by code: C3, C1, C2. Sorting anywhere on the
    // way would therefore show up in the checks of the first and last entry.
    const std::string three = "[" + FriendRecord("Cy", "C3", "Accepted") + "," + FriendRecord("Ann", "C1", "Received") +
                              "," + FriendRecord("Bo", "C2", "Sent") + "]";
    Answer("FriendsGetFriendsList", R"({"scriptData":{"FriendsList":)" + three + R"(,"FriendsListSize":50}})");
    Fetch();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(errors, 0);
    ASSERT_EQ(delivered->Friends().size(), 3u);
    EXPECT_EQ(delivered->Friends()[0]->FriendCode, "C3");
    EXPECT_EQ(delivered->Friends()[2]->FriendCode, "C2");
    // FriendsListSize is the most friends a player may have, not the number sent: it is 50 here
    // beside three records.
    EXPECT_EQ(delivered->MaximumSize(), 50);
    const auto sent = Sent("FriendsGetFriendsList");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].Find("GameVersion")->Get<std::string>(), "3.6.0");

    // The size may be left out without failing the answer. MaximumSize then returns -1, so code
    // that compares a friend count with it has to treat -1 as "not given".
    Answer("FriendsGetFriendsList", R"({"scriptData":{"FriendsList":)" + three + "}}");
    Fetch();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->MaximumSize(), -1);
}

TEST_F(GameSparksFriendsTest, OneBadRecordOrNoListFailsTheWholeAnswer) {
    const std::string missing = FriendRecord("Bo", "C2", "Accepted");
    // The object is copied out in this statement because the value Deserialize returns ends with
    // it. A kept pointer would dangle. Taking one key from a complete record makes CanSendGift the
    // single cause of the failure.
    GSData record = *Json::Deserialize(missing).Get<GSData>();
    record.Remove("CanSendGift");
    const char* bodies[] = {nullptr, R"({"scriptData":{}})", R"({})", R"({"error":{"code":"TIMEOUT"}})"};
    // A complete record stands in front of the incomplete one, so the test shows that the good one
    // isn't delivered alone. The request gives one error and no list.
    std::vector<std::string> cases = {R"({"scriptData":{"FriendsList":[)" + FriendRecord("Ann", "C1", "Accepted") +
                                      "," + Json::Serialize(JsonValue(record)) + R"(],"FriendsListSize":50}})"};
    // The null entry is passed over because a std::string can't be built from a null pointer.
    for (const char* body : bodies)
        if (body) cases.emplace_back(body);
    for (const std::string& body : cases) {
        Answer("FriendsGetFriendsList", body);
        Fetch();
        EXPECT_FALSE(delivered) << body;
        EXPECT_EQ(errors, 1) << body;
    }
}

TEST_F(GameSparksFriendsTest, SuggestionsAskByAmountAndLevelAsNumbers) {
    Answer("FriendsGetFriendSuggestions",
           R"({"scriptData":{"FriendSuggestions":[)" + FriendRecord("Sue", "S1", "Suggested") + R"(],"FriendsListSize":50}})");
    friends.GetFriendSuggestions(3, 12, [this](const FriendListPtr& list) { delivered = list; }, [this] { ++errors; });
    Pump();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->Friends()[0]->FriendStatus, FriendStatusType::Suggested);
    const auto sent = Sent("FriendsGetFriendSuggestions");
    ASSERT_EQ(sent.size(), 1u);
    // Amount and Level are read as integers, so sending them as text, such as "3", would not
    // satisfy these checks.
    EXPECT_EQ(*sent[0].Find("Amount")->Get<std::int64_t>(), 3);
    EXPECT_EQ(*sent[0].Find("Level")->Get<std::int64_t>(), 12);
}

TEST_F(GameSparksFriendsTest, RefusedRequestsMapToFriendErrors) {
    // The backend's words are matched exactly, so the lower-case "already_pending" falls to
    // Unknown. The last two rows hold no error at all, yet a missing or incomplete friend record
    // must still end in the error callback.
    const std::pair<std::string, FriendError> cases[] = {
        {R"({"error":{"FriendData":"MY_FRIENDLIST_FULL"}})", FriendError::MyFriendListFull},
        {R"({"error":{"FriendData":"THEIR_FRIENDLIST_FULL"}})", FriendError::TheirFriendListFull},
        {R"({"error":{"FriendData":"ALREADY_PENDING"}})", FriendError::AlreadyPending},
        {R"({"error":{"FriendData":"ALREADY_FRIENDS"}})", FriendError::AlreadyFriends},
        {R"({"error":{"FriendData":"INVALID_FRIENDCODE"}})", FriendError::InvalidFriendCode},
        {R"({"error":{"FriendData":"INVALID_PLAYERID"}})", FriendError::InvalidPlayerId},
        {R"({"error":{"FriendData":"already_pending"}})", FriendError::Unknown},
        {R"({"error":{"code":"TIMEOUT"}})", FriendError::Unknown},
        // An answer without the record is no success.
        {R"({"scriptData":{}})", FriendError::Unknown},
        {R"({"scriptData":{"FriendData":{"UserId":"u"}}})", FriendError::Unknown},
    };
    for (const auto& [body, expected] : cases) {
        // The refusals come with status 200 as well, so the client has to recognise them by the
        // content of the body and not by the status.
        Answer("FriendsSendFriendRequest", body, 200);
        std::optional<FriendError> error;
        bool succeeded = false;
        friends.SendFriendRequest("ABC", [&](const FriendData&) { succeeded = true; },
                                  [&](FriendError e) { error = e; });
        Pump();
        EXPECT_FALSE(succeeded) << body;
        // Stops the test if no error arrived, since the next line reads the optional and that is
        // undefined when it is empty.
        ASSERT_TRUE(error.has_value()) << body;
        EXPECT_EQ(*error, expected) << body;
    }
    Answer("FriendsSendFriendRequest", R"({"scriptData":{"FriendData":)" + FriendRecord("Ann", "ABC", "Sent") + "}}");
    std::optional<FriendStatusType> status;
    friends.SendFriendRequest("ABC", [&](const FriendData& d) { status = d.FriendStatus(); }, [](FriendError) {});
    Pump();
    EXPECT_EQ(status, FriendStatusType::Sent);
    // The rows above sent the same event, so back() picks the request made last.
    EXPECT_EQ(*Sent("FriendsSendFriendRequest").back().Find("FriendCode")->Get<std::string>(), "ABC");
}

TEST_F(GameSparksFriendsTest, GiftAnswersAreChecked) {
    const Currencies gift(OrderedMap<std::string, std::int64_t>{{"Cash", 500}});
    // A row without a value expects the error callback. A whole number and a fraction are both
    // read as a double, but a text is refused and not turned into 0, which would look like a gift
    // without a cooldown.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {R"({"scriptData":{"Cooldown":86400000}})", 86400000.0},
        {R"({"scriptData":{"Cooldown":1500.5}})", 1500.5},
        {R"({"scriptData":{"Cooldown":"tomorrow"}})", std::nullopt},
        {R"({"scriptData":{}})", std::nullopt},
        {R"({"error":{"code":"TIMEOUT"}})", std::nullopt},
    };
    for (const auto& [body, expected] : cases) {
        Answer("FriendsGiveGift", body);
        std::optional<double> cooldown;
        bool failed = false;
        friends.SendGift("u-1", gift, [&](double c) { cooldown = c; }, [&] { failed = true; });
        Pump();
        EXPECT_EQ(cooldown, expected) << body;
        // The two callbacks must exclude each other: failed has to be true exactly when no
        // cooldown is expected. Together with the line above this catches a request that answers
        // both ways or not at all.
        EXPECT_EQ(failed, !expected.has_value()) << body;
    }
    const JsonObject sent = Sent("FriendsGiveGift").front();
    EXPECT_EQ(*sent.Find("UserId")->Get<std::string>(), "u-1");
    EXPECT_EQ(*sent.Find("Currencies")->Get<GSData>()->Find("Cash")->Get<std::int64_t>(), 500);
    EXPECT_EQ(*sent.Find("GameVersion")->Get<std::string>(), "3.6.0");
}

TEST_F(GameSparksFriendsTest, CollectedGiftsReadKnownCurrencies) {
    // Marbles is no currency the client knows. It is left out, and the others in the same answer
    // are still read, so one strange name doesn't cost the player the whole gift.
    Answer("FriendsReceiveGift", R"({"scriptData":{"Currencies":{"Gold":5,"Cash":100,"Marbles":3}}})");
    CurrenciesPtr got;
    friends.ReceiveGift("u-1", [&](const CurrenciesPtr& c) { got = c; }, [] {});
    Pump();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->GetValue("Gold"), 5);
    EXPECT_EQ(got->GetValue("Cash"), 100);
    EXPECT_FALSE(got->Contains("Marbles"));
    // The collection carries no game version.
    EXPECT_EQ(Sent("FriendsReceiveGift").front().Find("GameVersion"), nullptr);

    // Currencies must be an object. The text here looks like a currency and an amount, but it
    // isn't parsed and fails the request.
    Answer("FriendsReceiveGift", R"({"scriptData":{"Currencies":"Cash,100"}})");
    bool failed = false;
    friends.ReceiveGift("u-1", [&](const CurrenciesPtr&) { ADD_FAILURE(); }, [&] { failed = true; });
    Pump();
    EXPECT_TRUE(failed);
}

TEST_F(GameSparksFriendsTest, DeclineAndRemovalShareOneEvent) {
    // An empty scriptData is enough for success, as neither call expects anything back. One
    // prepared answer serves both requests, because removing a friend sends the same event as
    // declining a request.
    Answer("FriendsDeclineFriendRequest", R"({"scriptData":{}})");
    int done = 0;
    friends.DeclineFriendRequest("C1", [&] { ++done; }, [] { ADD_FAILURE(); });
    friends.RemoveFriend("C2", [&] { ++done; }, [] { ADD_FAILURE(); });
    Pump();
    EXPECT_EQ(done, 2);
    // Both calls are found under one event name in the order they were made, so sent[1] belongs to
    // RemoveFriend. Nothing in the event name tells the two apart.
    const auto sent = Sent("FriendsDeclineFriendRequest");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[1].Find("FriendCode")->Get<std::string>(), "C2");
    Answer("FriendsDeclineFriendRequest", R"({"error":{"code":"TIMEOUT"}})");
    bool failed = false;
    friends.RemoveFriend("C2", [] { ADD_FAILURE(); }, [&] { failed = true; });
    Pump();
    EXPECT_TRUE(failed);
}

TEST_F(GameSparksFriendsTest, PushedMessagesBecomeEventsAndBadRecordsAreDropped) {
    // One list collects the texts from all four events, so a message raised on the wrong event,
    // twice, or out of turn changes the final comparison.
    std::vector<std::string> seen;
    auto a = friends.FriendRequestReceivedEvent.Subscribe([&](const FriendData& d) { seen.push_back("received " + d.FriendCode()); });
    auto b = friends.FriendRequestAcceptedEvent.Subscribe([&](const FriendData& d) { seen.push_back("accepted " + d.FriendCode()); });
    // This event hands over just the friend code, where the other three pass the whole record.
    auto c = friends.FriendRequestDeclinedEvent.Subscribe([&](const std::string& code) { seen.push_back("declined " + code); });
    auto d = friends.FriendGiftReceivedEvent.Subscribe([&](const FriendData& r) { seen.push_back("gift " + r.FriendCode()); });
    Push(MessageFriendRequestReceived::Code, FriendRecord("Ann", "C1", "Received"));
    Push(MessageFriendRequestAccepted::Code, FriendRecord("Bo", "C2", "Accepted"));
    Push(MessageFriendRequestDeclined::Code, FriendRecord("Cy", "C3", "Declined"));
    Push(MessageFriendGiftReceived::Code, FriendRecord("Di", "C4", "Accepted"));
    // Declined needs no more than a code for its event, but the pushed record is still checked in
    // full. With the other fields missing, C5 raises nothing.
    Push(MessageFriendRequestDeclined::Code, R"({"FriendCode":"C5"})");
    // A message code that belongs to none of the four events is passed over, even though its
    // record is complete.
    Push(".ScriptMessage_SomethingElse", FriendRecord("Ed", "C6", "Accepted"));
    EXPECT_EQ(seen, (std::vector<std::string>{"received C1", "accepted C2", "declined C3", "gift C4"}));

    // After Release the client no longer reacts to pushes, while the subscriptions above still
    // exist. The count therefore stays at the four entries collected before.
    friends.Release();
    Push(MessageFriendRequestReceived::Code, FriendRecord("Ann", "C1", "Received"));
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace Korv
