// The friends manager on the manual trusted clock and the in-process
// backend: list caching and its time-outs, account changes, requests,
// the daily gift cap and its midnight reset, and the pushed messages.
#include "social/FriendsManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backend/FriendData.h"
#include "backend/GameSparksAuthenticator.h"
#include "content/LegacyFeatureFlags.h"
#include "core/DeviceClock.h"
#include "social/FriendsManagerProperties.h"
#include "support/backend/FriendsBackendFixture.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/utilities/ScopedTz.h"

namespace Korv {
namespace {

using Testing::FriendRecord;

std::string ListAnswer(const std::vector<std::string>& records) {
    std::string list = "[";
    // A comma goes before each record but the first, so records a and b give [a,b] and an empty
    // vector gives [], which is still valid JSON. The list size of 50 is fixed whatever the number
    // of records, and tests read it back through MaxFriendCount.
    for (std::size_t i = 0; i < records.size(); ++i) list += (i ? "," : "") + records[i];
    return R"({"scriptData":{"FriendsList":)" + list + R"(],"FriendsListSize":50}})";
}

class FriendsManagerTest : public Testing::FriendsBackendTest {
protected:
    FriendsManagerTest() {
        // These lines have to be in place before Manager() builds the manager, because the
        // properties are taken there. The 500 Cash differs on purpose of the checks from the 250
        // the service pays in the collecting test, so the two sources can be told apart.
        balancing.push_back("friends.giftCurrencies = Cash,500");
        balancing.push_back("friends.maxGifts = 3");
        Frames(1, 0.0);
    }
    ~FriendsManagerTest() override {
        // The manager goes while the authenticator and the legacy flags it was given still exist.
        // Tests whose loop ends in Release without a reset leave that same object here, so Release
        // runs twice on it and has to bear that.
        if (manager) manager->Release();
        manager.reset();
    }

    // Builds the manager on first use, which lets a test set its answers, holds and balancing
    // beforehand. The signedIn argument counts only on the call that builds; later calls return
    // the existing manager and ignore it.
    FriendsManager& Manager(bool signedIn = true) {
        if (!manager) {
            // The sign-in is set before construction because the constructor already acts on it: a
            // manager built signed out sends no list request.
            authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(signedIn));
            legacy = std::make_unique<LegacyFeatureFlags>(firstVersion);
            manager = std::make_unique<FriendsManager>(
                gameSave.GetStorageDict("FriendsManager"), State(), friends, authenticator,
                *Properties().Fixed<Slots::FriendsManagerProperties>(), telemetry, Stats(), Runner(), *legacy);
            // The subscriptions are made after construction, so an event fired inside the
            // constructor would not be counted. A rebuilt manager gets new subscriptions, but the
            // counters run on from the old one; a test that spans several managers has to compare
            // with a value noted earlier.
            lists = manager->FriendListChangedEvent.Subscribe([this](const FriendListPtr& l) {
                ++listEvents;
                lastList = l;
            });
            gifts = manager->GiftsChangedEvent.Subscribe([this] { ++giftEvents; });
            sentGifts = manager->SentGiftsChangedEvent.Subscribe([this](int n) { sentCounts.push_back(n); });
        }
        return *manager;
    }
    // Counts the requests of the whole test, not of the current manager. A second manager that is
    // served from the save therefore leaves the number as it was.
    std::size_t ListFetches() const { return Sent("FriendsGetFriendsList").size(); }
    // Reads the manager directly, so Manager() must have run before. A code that is not listed
    // gives null, which the removal and decline checks rely on; other tests must be sure of the
    // entry before they dereference it.
    FriendPtr Entry(const std::string& code) const {
        for (const FriendPtr& f : manager->FriendList()->Friends())
            if (f->FriendCode == code) return f;
        return nullptr;
    }
    // One frame carries the whole jump in time. The frame of zero seconds after it gives the code
    // another turn without moving the clock, so the times in the tests add up exactly.
    void Later(double seconds) {
        Frames(1, seconds);
        Frames(1, 0.0);
    }

    // Members are destroyed in reverse order, so the authenticator and the flags stand before the
    // manager that is built from them and outlive it.
    GameSparksAuthenticator authenticator{&instance, nullptr};
    std::unique_ptr<LegacyFeatureFlags> legacy;
    std::unique_ptr<FriendsManager> manager;
    Subscription lists, gifts, sentGifts;
    int listEvents = 0;
    int giftEvents = 0;
    // Holds what the last list event carried, which is null after a failed fetch. The manager's
    // own FriendList() can still hold the old entries at that moment.
    FriendListPtr lastList;
    std::vector<int> sentCounts;
};

TEST_F(FriendsManagerTest, FirstStartFetchesOnceAndCachesForFiveMinutes) {
    Hold("FriendsGetFriendsList");
    Manager();  // signed in: the constructor asks at once
    // The constructor's request is still held back, so this second ask joins it: one request goes
    // out, no event fires yet, and the single answer later raises a single event for both.
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 1u);
    EXPECT_EQ(listEvents, 0);

    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("Ann", "C1", "Accepted")}));
    Pump();
    EXPECT_EQ(listEvents, 1);
    ASSERT_TRUE(lastList);
    EXPECT_EQ(lastList->Friends().size(), 1u);
    EXPECT_EQ(Manager().MaxFriendCount(), 50);
    // A fetched list can bring gifts with it, so its arrival announces a gift change as well as a
    // list change.
    EXPECT_EQ(giftEvents, 1);

    // Four minutes is inside the five-minute time. The ask sends nothing but still raises a list
    // event, with the same list object the manager holds.
    Later(4 * 60);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 1u);
    EXPECT_EQ(listEvents, 2);
    EXPECT_EQ(lastList, Manager().FriendList());

    // The list is now 4 + 2 = 6 minutes old. The cached answer at four minutes did not renew its
    // time; had it done so, the list would count as two minutes old and no second request would go
    // out.
    Later(2 * 60);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 2u);
}

TEST_F(FriendsManagerTest, ASavedListIsServedWithinItsTime) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("Ann", "C1", "Accepted")}));
    Manager();
    Pump();
    // The order matters: Serialize writes the list into the save that the next manager is built
    // from, and only then may this one be released and destroyed.
    manager->Serialize();
    manager->Release();
    manager.reset();
    Later(60);
    Manager();
    Pump();
    EXPECT_EQ(ListFetches(), 1u);  // the new session's first ask is served from the save
    ASSERT_TRUE(Entry("C1"));
    EXPECT_FALSE(Entry("C1")->CanReceiveGift);
}

TEST_F(FriendsManagerTest, ResumeMarksAnOlderListStale) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("Ann", "C1", "Accepted")}));
    Manager();
    Pump();
    ASSERT_EQ(ListFetches(), 1u);
    // A list 20 seconds old survives a resume, while below one of 20 + 100 = 120 seconds does not.
    // Both ages are far below the normal five minutes, so the second fetch can come only from the
    // resume.
    Later(20);
    Manager().ApplicationPaused(false);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 1u);

    Later(100);  // two minutes after the fetch
    Manager().ApplicationPaused(true);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 1u);  // a pause changes nothing
    Manager().ApplicationPaused(false);
    EXPECT_EQ(ListFetches(), 1u);  // nor does the resume fetch by itself
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 2u);
}

TEST_F(FriendsManagerTest, AFailedFetchReportsNullThenServesTheOldListForAMinute) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("Ann", "C1", "Accepted")}));
    Manager();
    Pump();
    // Six minutes puts the list past its five, so the next ask really goes to the service and
    // meets the error.
    Later(6 * 60);
    Answer("FriendsGetFriendsList", R"({"error":{"code":"TIMEOUT"}})");
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 2u);
    // The list was set by the first fetch, so a null here proves that the failure raised an event
    // of its own.
    EXPECT_FALSE(lastList);
    Later(30);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 2u);
    ASSERT_TRUE(lastList);
    EXPECT_EQ(lastList->Friends().size(), 1u);
    // The ask at 30 seconds got the old list without a request. Now 30 + 31 = 61 seconds have
    // passed since the failure, the minute is over, and the service is asked again.
    Later(31);
    Manager().GetFriendsList();
    Pump();
    EXPECT_EQ(ListFetches(), 3u);
}

TEST_F(FriendsManagerTest, SignedOutAtStartNothingIsFetched) {
    Manager(false);
    Pump();
    EXPECT_EQ(ListFetches(), 0u);
}

TEST_F(FriendsManagerTest, AnAccountChangeEmptiesBothListsButKeepsTheGiftCount) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("Ann", "C1", "Accepted"), FriendRecord("Bo", "C2", "Accepted")}));
    Answer("FriendsGetFriendSuggestions",
           R"({"scriptData":{"FriendSuggestions":[)" + FriendRecord("Sue", "S1", "Suggested") + "]}}");
    Answer("FriendsGiveGift", R"({"scriptData":{"Cooldown":86400000}})");
    // Building the manager here also requests the friend list, so one Pump brings both lists in.
    Manager().GetFriendSuggestions();
    Pump();
    Manager().SendGift(Entry("C1"), {});
    Pump();
    ASSERT_EQ(Manager().GiftsSent(), 1);
    const int giftsBefore = giftEvents;
    // The old account is noted before the new one is set, since the event takes both. Setting the
    // authentication alone is not relied on to tell the manager; the test fires the event by hand
    // once Current() is already the new account.
    const auto previous = authenticator.Current();
    authenticator.SetCurrentAuthentication(Testing::SignedInAuthentication::Make(true, "Other", "u9"));
    authenticator.AuthenticationChangedEvent.Fire(authenticator.Current(), previous);
    EXPECT_TRUE(Manager().FriendList()->IsEmpty());
    EXPECT_TRUE(Manager().FriendSuggestions()->IsEmpty());
    // The limit of 50 and the day's gift count outlive the account change; otherwise a player
    // could send a fresh set of gifts by switching accounts.
    EXPECT_EQ(Manager().MaxFriendCount(), 50);
    EXPECT_EQ(Manager().GiftsSent(), 1);
    EXPECT_EQ(giftEvents, giftsBefore + 1);
    // No time has passed, yet both lists are requested again: the emptied lists do not count as
    // cached, so the new account is not served an empty list for the rest of the old time.
    Manager().GetFriendsList();
    Manager().GetFriendSuggestions();
    Pump();
    EXPECT_EQ(ListFetches(), 2u);
    EXPECT_EQ(Sent("FriendsGetFriendSuggestions").size(), 2u);
}

TEST_F(FriendsManagerTest, SuggestionsAskForThreeAtTheLevelAndKeepTwoHours) {
    Answer("FriendsGetFriendSuggestions",
           R"({"scriptData":{"FriendSuggestions":[)" + FriendRecord("Sue", "S1", "Suggested") + "]}}");
    FriendListPtr got;
    // The manager is built signed out here, which shows that suggestions can be asked for without
    // a sign-in and keeps the friend list request out of the test.
    auto sub = Manager(false).FriendSuggestionsChangedEvent.Subscribe([&](const FriendListPtr& l) { got = l; });
    Manager().GetFriendSuggestions();
    Pump();
    ASSERT_TRUE(got);
    const auto sent = Sent("FriendsGetFriendSuggestions");
    EXPECT_EQ(*sent[0].Find("Amount")->Get<std::int64_t>(), 3);
    EXPECT_EQ(*sent[0].Find("Level")->Get<std::int64_t>(), State().Level());
    // At 119 minutes the first suggestions still serve. The next step adds 2 * 60 seconds, which
    // makes 121 minutes and passes the two hours.
    Later(119 * 60);
    Manager().GetFriendSuggestions();
    Pump();
    EXPECT_EQ(Sent("FriendsGetFriendSuggestions").size(), 1u);
    Later(2 * 60);
    Manager().GetFriendSuggestions();
    Pump();
    EXPECT_EQ(Sent("FriendsGetFriendSuggestions").size(), 2u);
}

TEST_F(FriendsManagerTest, TheCapCountsSendsInFlight) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Accepted"), FriendRecord("B", "C2", "Accepted"),
                                                FriendRecord("C", "C3", "Accepted"), FriendRecord("D", "C4", "Accepted")}));
    Answer("FriendsGiveGift", R"({"scriptData":{"Cooldown":86400000}})");
    Manager();
    Pump();
    std::vector<bool> outcomes;
    // Both sends leave before the Pump, so they are in flight together and each already counts
    // towards the cap of 3.
    Manager().SendGift(Entry("C1"), [&](bool ok) { outcomes.push_back(ok); });
    Manager().SendGift(Entry("C2"), [&](bool ok) { outcomes.push_back(ok); });
    Pump();
    ASSERT_EQ(Manager().GiftsSent(), 2);
    EXPECT_EQ(Manager().MaxGifts(), 3);

    // Holding the answer keeps the third gift in flight. It counts as sent at once, 2 + 1 = 3, and
    // fills the cap before the service has agreed to it.
    Hold("FriendsGiveGift");
    Manager().SendGift(Entry("C3"), [&](bool ok) { outcomes.push_back(ok); });
    Pump();
    EXPECT_EQ(Manager().GiftsSent(), 3);
    EXPECT_FALSE(Manager().CanSendGift(*Entry("C4"), false));
    // The second argument set to true leaves the cap out of the question, so the same friend who
    // was refused a line above is allowed here.
    EXPECT_TRUE(Manager().CanSendGift(*Entry("C4"), true));
    // A fourth send while the third is in flight is refused at once.
    Manager().SendGift(Entry("C4"), [&](bool ok) { outcomes.push_back(ok); });
    // Still three requests: the refused gift to C4 never reached the service. Its callback ran
    // straight away, so its false stands in outcomes before the false of C3, although C3 was sent
    // first.
    EXPECT_EQ(Sent("FriendsGiveGift").size(), 3u);

    Answer("FriendsGiveGift", R"({"error":{"code":"TIMEOUT"}})");
    Pump();
    // The failed send gives its place under the cap back, so the count falls from 3 to 2.
    EXPECT_EQ(Manager().GiftsSent(), 2);
    EXPECT_TRUE(Manager().CanSendGift(*Entry("C3"), false));  // its cooldown did not start
    EXPECT_EQ(outcomes, (std::vector<bool>{true, true, false, false}));
    // Both first sends were in flight together; each answer moves one from local to verified.
    EXPECT_EQ(sentCounts, (std::vector<int>{1, 2, 2, 2, 3, 2}));
    EXPECT_EQ(Stats().NumberOfFriendGiftsSent().Value(), 2);
}

TEST_F(FriendsManagerTest, ACooldownOfADayBlocksOnlyThatFriend) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Accepted"), FriendRecord("B", "C2", "Accepted")}));
    // The cooldown is in milliseconds: 86400000 is 24 hours. The two steps below stop ten seconds
    // before its end and ten seconds after it.
    Answer("FriendsGiveGift", R"({"scriptData":{"Cooldown":86400000}})");
    Manager();
    Pump();
    Manager().SendGift(Entry("C1"), {});
    Pump();
    // Leaving out the cap does not leave out the cooldown, so C1 stays blocked even with true.
    EXPECT_FALSE(Manager().CanSendGift(*Entry("C1"), true));
    EXPECT_TRUE(Manager().CanSendGift(*Entry("C2"), false));
    Later(24 * 3600 - 10);
    EXPECT_FALSE(Entry("C1")->CanSendGift());
    Later(20);
    EXPECT_TRUE(Entry("C1")->CanSendGift());
}

TEST_F(FriendsManagerTest, NoCapForZeroOrForLegacyPlayers) {
    struct Case {
        const char* name;
        const char* maxGifts;
        KorvGameVersion firstVersion;
    };
    const Case cases[] = {{"cap 0", "friends.maxGifts = 0", {3, 6, 0}}, {"legacy", "friends.maxGifts = 1", {2, 14, 9}}};
    for (const Case& c : cases) {
        // The old manager is dropped before the balancing changes, so that Manager() builds a new
        // one from the reset properties and the new first version. Changing either under a living
        // manager would leave the old values in use.
        manager.reset();
        for (std::string& line : balancing)
            if (line.rfind("friends.maxGifts", 0) == 0) line = c.maxGifts;
        ResetProperties();
        firstVersion = c.firstVersion;
        Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Accepted"), FriendRecord("B", "C2", "Accepted"),
                                                    FriendRecord("C", "C3", "Accepted")}));
        Answer("FriendsGiveGift", R"({"scriptData":{"Cooldown":86400000}})");
        // Six minutes outlast the five-minute list time, so the second case cannot be served the
        // first one's list.
        Later(6 * 60);
        Manager();
        Manager().GetFriendsList();
        Pump();
        EXPECT_EQ(Manager().MaxGifts(), 0) << c.name;
        for (const char* code : {"C1", "C2", "C3"}) {
            ASSERT_TRUE(Entry(code)) << c.name;
            // Asked with the cap in force. In the legacy case the balancing cap is 1, so C2 would
            // already be refused if the player's first version did not lift it.
            EXPECT_TRUE(Manager().CanSendGift(*Entry(code), false)) << c.name << " " << code;
            Manager().SendGift(Entry(code), {});
            Pump();
        }
        // At least three rather than exactly three, because the save is not cleared between the
        // cases and an earlier count may carry over.
        EXPECT_GE(Manager().GiftsSent(), 3) << c.name;
        manager->Release();
    }
}

TEST_F(FriendsManagerTest, CollectingCreditsTheServiceAmount) {
    std::string pending = FriendRecord("A", "C1", "Accepted");
    // The 22 characters are the exact length of the text searched for, quotes included. If
    // FriendRecord wrote it differently, find would return npos and replace would throw, so a
    // changed record format shows up here at once.
    pending.replace(pending.find(R"("CanReceiveGift":false)"), 22, R"("CanReceiveGift":true)");
    Answer("FriendsGetFriendsList", ListAnswer({pending}));
    Manager();
    Pump();
    ASSERT_TRUE(Manager().HasPendingGift());

    Answer("FriendsReceiveGift", R"({"error":{"code":"TIMEOUT"}})");
    CurrenciesPtr got;
    const std::int64_t cashBefore = State().Balance()->GetValue("Cash");
    Manager().ReceiveGift(Entry("C1"), nullptr, [&](const CurrenciesPtr& c) { got = c; });
    Pump();
    ASSERT_TRUE(got);
    // A failed collection hands over an empty amount, not null. The gift stays pending and the
    // balance is untouched, so the player can try again, as the second half does.
    EXPECT_TRUE(got->IsEmpty());
    EXPECT_TRUE(Manager().HasPendingGift());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cashBefore);

    // The service's amount, not the balancing one.
    Answer("FriendsReceiveGift", R"({"scriptData":{"Currencies":{"Cash":250}}})");
    const int giftsBefore = giftEvents;
    Manager().ReceiveGift(Entry("C1"), nullptr, [&](const CurrenciesPtr& c) { got = c; });
    Pump();
    EXPECT_EQ(got->GetValue("Cash"), 250);
    EXPECT_FALSE(Manager().HasPendingGift());
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cashBefore + 250);
    EXPECT_EQ(giftEvents, giftsBefore + 1);
}

TEST_F(FriendsManagerTest, RequestsDeclinesAndRemovalChangeTheLists) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Received"), FriendRecord("B", "C2", "Accepted")}));
    Manager();
    Pump();
    EXPECT_TRUE(Manager().HasFriendRequest());

    Answer("FriendsSendFriendRequest", R"({"scriptData":{"FriendData":)" + FriendRecord("A", "C1", "Accepted") + "}}");
    bool accepted = false;
    Manager().SendFriendRequest("C1", FriendRequestType::Accept, [&](const FriendData&) { accepted = true; },
                                [](FriendError) { ADD_FAILURE(); });
    Pump();
    EXPECT_TRUE(accepted);
    // The answer carries the whole friend record, and its Accepted status takes the place of
    // Received in the list. That is also what ends the open request.
    EXPECT_EQ(Entry("C1")->FriendStatus, FriendStatusType::Accepted);
    EXPECT_FALSE(Manager().HasFriendRequest());

    // The reason for a refusal stands under the FriendData key of the error. It reaches only the
    // error callback, and the success callback may be left empty as below.
    Answer("FriendsSendFriendRequest", R"({"error":{"FriendData":"MY_FRIENDLIST_FULL"}})");
    std::optional<FriendError> error;
    Manager().SendFriendRequest("ZZZ", FriendRequestType::Send, {}, [&](FriendError e) { error = e; });
    Pump();
    EXPECT_EQ(error, FriendError::MyFriendListFull);
    EXPECT_EQ(Manager().FriendsCount(), 2);

    Answer("FriendsDeclineFriendRequest", R"({"error":{"code":"TIMEOUT"}})");
    // The flag starts as the opposite of what is expected, so a false proves that the callback
    // ran. The second removal starts from that false and proves it the same way.
    bool removedOk = true;
    Manager().RemoveFriend("C2", [&](bool ok) { removedOk = ok; });
    Pump();
    EXPECT_FALSE(removedOk);
    EXPECT_TRUE(Entry("C2"));
    Answer("FriendsDeclineFriendRequest", R"({"scriptData":{}})");
    Manager().RemoveFriend("C2", [&](bool ok) { removedOk = ok; });
    Pump();
    EXPECT_TRUE(removedOk);
    EXPECT_FALSE(Entry("C2"));
    EXPECT_EQ(Manager().FriendsCount(), 1);
}

TEST_F(FriendsManagerTest, PushedMessagesUpdateTheLists) {
    Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Accepted")}));
    Answer("FriendsGetFriendSuggestions",
           R"({"scriptData":{"FriendSuggestions":[)" + FriendRecord("Sue", "S1", "Suggested") + "]}}");
    Manager().GetFriendSuggestions();
    Pump();

    // Accepted: the suggestion is updated in place and the friend list gains it.
    Push(MessageFriendRequestAccepted::Code, FriendRecord("Sue", "S1", "Accepted"));
    // Acceptance does not take the entry out of the suggestions: S1 now stands in both lists,
    // which is why the decline below has to clear both.
    ASSERT_EQ(Manager().FriendSuggestions()->Friends().size(), 1u);
    EXPECT_EQ(Manager().FriendSuggestions()->Friends()[0]->FriendStatus, FriendStatusType::Accepted);
    ASSERT_TRUE(Entry("S1"));
    EXPECT_EQ(Entry("S1")->FriendStatus, FriendStatusType::Accepted);

    Push(MessageFriendRequestReceived::Code, FriendRecord("Rob", "R1", "Received"));
    EXPECT_TRUE(Manager().HasFriendRequest());

    const int listsBefore = listEvents;
    Push(MessageFriendRequestDeclined::Code, FriendRecord("Sue", "S1", "Declined"));
    EXPECT_FALSE(Entry("S1"));
    EXPECT_TRUE(Manager().FriendSuggestions()->IsEmpty());
    // The decline changed two lists, but the friend list event fires once for it.
    EXPECT_EQ(listEvents, listsBefore + 1);

    // A gift from someone not listed changes no list but is announced.
    const int giftsBefore = giftEvents;
    const int countBefore = Manager().FriendsCount();
    std::string gift = FriendRecord("Nobody", "N1", "Accepted");
    gift.replace(gift.find(R"("CanReceiveGift":false)"), 22, R"("CanReceiveGift":true)");
    Push(MessageFriendGiftReceived::Code, gift);
    EXPECT_EQ(Manager().FriendsCount(), countBefore);
    EXPECT_EQ(giftEvents, giftsBefore + 1);
    // The sender has no entry to carry the gift, so nothing is pending even though a gift event
    // fired. The same message for the listed C1 marks that entry and does become pending.
    EXPECT_FALSE(Manager().HasPendingGift());
    std::string fromA = FriendRecord("A", "C1", "Accepted");
    fromA.replace(fromA.find(R"("CanReceiveGift":false)"), 22, R"("CanReceiveGift":true)");
    Push(MessageFriendGiftReceived::Code, fromA);
    EXPECT_TRUE(Manager().HasPendingGift());
}

using Testing::ScopedTz;

TEST_F(FriendsManagerTest, TheDailyResetWaitsForLocalMidnight) {
    for (const char* zone : {"UTC", "Pacific/Auckland"}) {
        ScopedTz tz(zone);
        // The zone object is created after ScopedTz has taken effect and set again on each round,
        // so the device follows the zone under test.
        device.SetZone(std::make_shared<const SystemTimeZone>());
        manager.reset();
        // A new save for each zone keeps the last round's gift count and refresh time out of this
        // one.
        gameSave = StorageDictionary();
        Answer("FriendsGetFriendsList", ListAnswer({FriendRecord("A", "C1", "Accepted")}));
        Answer("FriendsGiveGift", R"({"scriptData":{"Cooldown":1000}})");
        Later(6 * 60);
        Manager();
        Pump();
        Frames(2, 0.0);  // the first start's reset runs at once
        // The send must come after the frames that run the first reset, or that reset would wipe
        // the count again.
        Manager().SendGift(Entry("C1"), {});
        Pump();
        ASSERT_EQ(Manager().GiftsSent(), 1) << zone;
        // Measured from the clock at this point: at 18:00 it is 21600 seconds, so the first step
        // ends at 23:59:55 and the second at 00:00:05 local time.
        const double toMidnight = (AntiCheatDateTime::Today().AddDays(1) - AntiCheatDateTime::Now()).TotalSeconds();
        const std::size_t eventsBefore = sentCounts.size();
        Later(toMidnight - 5);
        EXPECT_EQ(Manager().GiftsSent(), 1) << zone;
        Later(10);
        EXPECT_EQ(Manager().GiftsSent(), 0) << zone;
        EXPECT_EQ(sentCounts.size(), eventsBefore) << zone;  // the reset is silent
        manager->Serialize();
        const DateTime next = *gameSave.GetStorageDict("FriendsManager").GetDateTimeIfPresent(FriendsManager::GiftRefreshTimeKey);
        // Midnight has passed, so Today() is already the new day and the saved time lies one day
        // further on than the one just reached.
        EXPECT_EQ(next, AntiCheatDateTime::Today().AddDays(1)) << zone;
        manager->Release();
    }
}

}  // namespace
}  // namespace Korv
