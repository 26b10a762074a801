// The stand-in's friends on its own database: requests by code and their
// refusals, the friend cap, suggestions near a level, gifts of the service's
// own content with the cooldown and the daily cap, and the messages kept
// for a player until the next poll.
#include "server/FriendsService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "server/BackendStore.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

using Server::FriendsService;

// Calls the friends service directly, without HTTP. The time is the plain number now, which a test
// moves forward to reach the next day.
class FriendsServiceTest : public ::testing::Test {
protected:
    // Low caps, so that four or five players are enough to reach them.
    FriendsServiceTest() {
        settings.maxFriends = 3;
        settings.maxGifts = 2;
    }
    // Built on first use with the settings as they are by then. After service.reset() the next
    // call opens a new service on the same file, which is how a restart is played.
    FriendsService& Service() {
        if (!service) service = std::make_unique<FriendsService>(path, settings);
        return *service;
    }
    // Registers through the store and not the friends service. The result is dereferenced at once,
    // so the registration has to succeed.
    Server::BackendPlayer Player(const std::string& name) {
        return *store.Register(name, "hash", "Harbour " + name, now);
    }
    // Only for keys the service answers, since no answer at all fails the test here. Tests that
    // expect none call Event directly. After such a failure an empty answer is returned, so the
    // test can go on.
    FriendsService::Answer Call(const Server::BackendPlayer& player, const std::string& key, JsonObject request = {}) {
        auto answer = Service().Event(key, request, player, now);
        EXPECT_TRUE(answer.has_value()) << key;
        return answer.value_or(FriendsService::Answer{});
    }
    static JsonObject With(std::initializer_list<std::pair<const char*, JsonValue>> fields) {
        JsonObject request;
        for (const auto& [key, value] : fields) request.Set(key, value);
        return request;
    }
    // Reads the reason stored under key in the answer's error object. Without an error, or with no
    // text under that key, the result is empty, so a success can never pass for one of the
    // expected reasons.
    static std::string Refusal(const FriendsService::Answer& answer, const char* key) {
        const JsonValue* error = answer.second.Find("error");
        const JsonValue* value = error && error->Get<JsonObject>() ? error->Get<JsonObject>()->Find(key) : nullptr;
        return value && value->Get<std::string>() ? *value->Get<std::string>() : std::string();
    }
    // Assumes the answer is a success with scriptData and checks nothing, so test the status first
    // where it is in doubt. The reference points into the answer, which must live as long as the
    // reference is used.
    static const JsonObject& Data(const FriendsService::Answer& answer) {
        return *answer.second.Find("scriptData")->Get<JsonObject>();
    }
    // The same lifetime rule holds for the list. Loops therefore run over an answer kept in a
    // variable, because a temporary one would be gone before the first step.
    static const JsonArray& List(const FriendsService::Answer& answer, const char* key) {
        return *Data(answer).Find(key)->Get<JsonArray>();
    }
    static std::string Field(const JsonValue& record, const char* key) {
        return *record.Get<JsonObject>()->Find(key)->Get<std::string>();
    }
    JsonObject Request(const Server::BackendPlayer& to) { return With({{"FriendCode", to.friendCode}}); }
    // The second request goes the other way and so accepts the first. A failed ASSERT leaves only
    // this helper, not the test that called it. Both players may have messages waiting afterwards.
    void MakeFriends(const Server::BackendPlayer& a, const Server::BackendPlayer& b) {
        ASSERT_EQ(Call(a, "FriendsSendFriendRequest", Request(b)).first, 200);
        ASSERT_EQ(Call(b, "FriendsSendFriendRequest", Request(a)).first, 200);
    }

    // Declaration order matters: the path is made from the folder and the store opens the path.
    // Members are destroyed in reverse, so the service and store are gone before the folder is.
    Testing::TempFolder folder;
    std::string path = folder / "backend.db";
    Server::BackendStore store{path};
    Server::FriendsSettings settings;
    std::unique_ptr<FriendsService> service;
    std::int64_t now = 1'700'000'000;
};

TEST_F(FriendsServiceTest, ARequestByCodeThenTheAcceptPushesAMessageEachWay) {
    const auto ann = Player("ann"), bo = Player("bo");
    const auto sent = Call(ann, "FriendsSendFriendRequest", Request(bo));
    ASSERT_EQ(sent.first, 200);
    // The record describes the other player as the caller sees them, so Ann's answer shows Bo's
    // name and the status Sent, while Bo's list shows the same request as Received.
    EXPECT_EQ(Field(*Data(sent).Find("FriendData"), "Status"), "Sent");
    EXPECT_EQ(Field(*Data(sent).Find("FriendData"), "DisplayName"), "Harbour bo");

    // Taking the messages also removes them, so a second call finds nothing.
    JsonArray forBo = Service().TakeMessages(bo.userId);
    ASSERT_EQ(forBo.size(), 1u);
    EXPECT_EQ(Field(forBo[0], "@class"), ".ScriptMessage_FriendRequestReceived");
    EXPECT_EQ(Field(*forBo[0].Get<JsonObject>()->Find("data"), "FriendCode"), ann.friendCode);
    EXPECT_TRUE(Service().TakeMessages(bo.userId).empty()) << "taken once";

    EXPECT_EQ(Field(List(Call(bo, "FriendsGetFriendsList"), "FriendsList")[0], "Status"), "Received");
    // No separate accept call is needed: a request back to someone whose own request is pending
    // makes the two friends.
    const auto accepted = Call(bo, "FriendsSendFriendRequest", Request(ann));
    EXPECT_EQ(Field(*Data(accepted).Find("FriendData"), "Status"), "Accepted");
    JsonArray forAnn = Service().TakeMessages(ann.userId);
    ASSERT_EQ(forAnn.size(), 1u);
    EXPECT_EQ(Field(forAnn[0], "@class"), ".ScriptMessage_FriendRequestAccepted");
    const auto list = Call(ann, "FriendsGetFriendsList");
    ASSERT_EQ(List(list, "FriendsList").size(), 1u);
    EXPECT_EQ(Field(List(list, "FriendsList")[0], "Status"), "Accepted");
    // This is the cap from the settings, 3, and not the number of friends, which is 1 here.
    EXPECT_EQ(*Data(list).Find("FriendsListSize")->Get<std::int64_t>(), 3);
}

TEST_F(FriendsServiceTest, RefusalsNameTheirReason) {
    const auto ann = Player("ann"), bo = Player("bo");
    // Ann's own code is a real one, so it is refused for the player it names and not as an invalid
    // code.
    const std::pair<std::string, std::string> cases[] = {
        {"", "INVALID_FRIENDCODE"},
        {"NOSUCHCODE", "INVALID_FRIENDCODE"},
        {std::string(33, 'A'), "INVALID_FRIENDCODE"},
        // A code is a value, never a part of the statement.
        {bo.friendCode + "' OR '1'='1", "INVALID_FRIENDCODE"},
        {ann.friendCode, "INVALID_PLAYERID"},
    };
    for (const auto& [code, reason] : cases)
        EXPECT_EQ(Refusal(Call(ann, "FriendsSendFriendRequest", With({{"FriendCode", code}})), "FriendData"), reason)
            << code;
    // The same request is refused for a new reason as the pair moves on: first it is pending,
    // then, once Bo has asked back, they are friends.
    Call(ann, "FriendsSendFriendRequest", Request(bo));
    EXPECT_EQ(Refusal(Call(ann, "FriendsSendFriendRequest", Request(bo)), "FriendData"), "ALREADY_PENDING");
    Call(bo, "FriendsSendFriendRequest", Request(ann));
    EXPECT_EQ(Refusal(Call(ann, "FriendsSendFriendRequest", Request(bo)), "FriendData"), "ALREADY_FRIENDS");
    // An unknown key gives no answer at all, which is different from a refusal.
    EXPECT_FALSE(Service().Event("SomethingElse", {}, ann, now).has_value());
}

TEST_F(FriendsServiceTest, TheFriendCapHoldsOnBothSides) {
    const auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy"), di = Player("di"), ed = Player("ed");
    MakeFriends(ann, bo);
    MakeFriends(ann, cy);
    MakeFriends(ann, di);
    // Ann has 3 of 3 friends. The reason is told from the caller's side, so the same full list is
    // MY when Ann asks and THEIR when Ed does.
    EXPECT_EQ(Refusal(Call(ann, "FriendsSendFriendRequest", Request(ed)), "FriendData"), "MY_FRIENDLIST_FULL");
    EXPECT_EQ(Refusal(Call(ed, "FriendsSendFriendRequest", Request(ann)), "FriendData"), "THEIR_FRIENDLIST_FULL");
    // Ending one friendship makes room, and the other side is told.
    Service().TakeMessages(bo.userId);
    // The decline event also ends a friendship that was already accepted. That leaves Ann with 2
    // of 3, so the request to Ed goes through below.
    EXPECT_EQ(Call(ann, "FriendsDeclineFriendRequest", Request(bo)).first, 200);
    JsonArray forBo = Service().TakeMessages(bo.userId);
    ASSERT_EQ(forBo.size(), 1u);
    EXPECT_EQ(Field(forBo[0], "@class"), ".ScriptMessage_FriendRequestDeclined");
    EXPECT_EQ(Call(ann, "FriendsSendFriendRequest", Request(ed)).first, 200);
}

TEST_F(FriendsServiceTest, SuggestionsAreTheNearestLevelsWithoutKnownPlayers) {
    const auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy"), di = Player("di"), ed = Player("ed"),
               fi = Player("fi");
    // The players are held by pointer, so the table refers to the ones registered above and copies
    // none.
    const std::pair<const Server::BackendPlayer*, int> levels[] = {{&bo, 40}, {&cy, 11}, {&di, 9}, {&ed, 13}, {&fi, 12}};
    // Asking for suggestions is also how a player's level becomes known to the service. An amount
    // of 0 is enough for that.
    for (const auto& [player, level] : levels)
        Call(*player, "FriendsGetFriendSuggestions", With({{"Amount", 0}, {"Level", level}}));
    // The open request makes Fi a known player, which must keep her out of the suggestions even
    // though her level is near.
    Call(ann, "FriendsSendFriendRequest", Request(fi));
    const auto answer = Call(ann, "FriendsGetFriendSuggestions", With({{"Amount", 3}, {"Level", 10}}));
    const JsonArray& found = List(answer, "FriendSuggestions");
    ASSERT_EQ(found.size(), 3u);
    std::vector<std::string> codes;
    for (const JsonValue& record : found) {
        codes.push_back(Field(record, "FriendCode"));
        EXPECT_EQ(Field(record, "Status"), "Suggested");
    }
    // Seen from level 10, Cy at 11 and Di at 9 are 1 away, Ed at 13 is 3 away and Bo at 40 is 30
    // away, so the three places go to Cy, Di and Ed. Fi at 12 would have come before Ed. The
    // comparison includes the order, so Cy is expected ahead of Di although they are equally near.
    EXPECT_EQ(codes, (std::vector<std::string>{cy.friendCode, di.friendCode, ed.friendCode}));
}

// A friend's record shows the level and leaderboard score its player's game
// last sent, with a posted score (which the leaderboards answer) or a
// suggestions request: a player who never asked for suggestions is not at
// level 0, nor is anyone's score 0 after a post.
TEST_F(FriendsServiceTest, AFriendsLevelAndScoreAreTheLastItsPlayerSent) {
    const auto ann = Player("ann"), bo = Player("bo");
    MakeFriends(ann, bo);
    // Fetches Bo's list anew each time, so every check sees what the service holds at that moment.
    auto annAsBoSeesHer = [&] {
        const auto answer = Call(bo, "FriendsGetFriendsList");
        const JsonArray& friends = List(answer, "FriendsList");
        EXPECT_EQ(friends.size(), 1u);
        const JsonObject& record = *friends.at(0).Get<JsonObject>();
        return std::pair{*record.Find("PlayerLevel")->Get<std::int64_t>(),
                         *record.Find("LeaderboardScore")->Get<std::int64_t>()};
    };
    const JsonObject post = With({{"Score", 2150}, {"Population", 80}, {"Level", 4}, {"Country", "DE"}});
    // The service notes the figures but gives no answer of its own, so this goes through Event,
    // because Call would count the missing answer as a failure.
    EXPECT_FALSE(Service().Event("PostLeaderboardScore", post, ann, now).has_value());
    EXPECT_EQ(annAsBoSeesHer(), (std::pair<std::int64_t, std::int64_t>{4, 2150}));
    // A later suggestions request carries a newer level; the score stays.
    Call(ann, "FriendsGetFriendSuggestions", With({{"Amount", 3}, {"Level", 5}}));
    EXPECT_EQ(annAsBoSeesHer(), (std::pair<std::int64_t, std::int64_t>{5, 2150}));
    // A post without figures (the leaderboards refuse it) changes nothing.
    EXPECT_FALSE(Service().Event("PostLeaderboardScore", With({{"Score", "many"}}), ann, now).has_value());
    // The score in that post is a word and the level is missing, so both earlier figures must
    // stay.
    EXPECT_EQ(annAsBoSeesHer(), (std::pair<std::int64_t, std::int64_t>{5, 2150}));
}

TEST_F(FriendsServiceTest, GiftsAreTheServicesOwnWithCooldownAndDailyCap) {
    const auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy"), di = Player("di");
    // Friendship is checked first. The refusal stands under UserId, while those for the cooldown
    // and the cap stand under Gift.
    EXPECT_EQ(Refusal(Call(ann, "FriendsGiveGift", With({{"UserId", bo.userId}})), "UserId"), "NOT_FRIENDS");
    MakeFriends(ann, bo);
    MakeFriends(ann, cy);
    MakeFriends(ann, di);
    // Clears the message left from making friends, so that the gift's is the only one counted
    // below.
    Service().TakeMessages(bo.userId);

    JsonObject greedy;
    greedy.Set("Gold", 100000);
    const auto given = Call(ann, "FriendsGiveGift", With({{"UserId", bo.userId}, {"Currencies", greedy}}));
    ASSERT_EQ(given.first, 200);
    // In milliseconds, and stored as a floating point number, so it has to be read as a double.
    EXPECT_EQ(*Data(given).Find("Cooldown")->Get<double>(), 86400000.0);
    JsonArray forBo = Service().TakeMessages(bo.userId);
    ASSERT_EQ(forBo.size(), 1u);
    EXPECT_EQ(Field(forBo[0], "@class"), ".ScriptMessage_FriendGiftReceived");
    EXPECT_TRUE(*forBo[0].Get<JsonObject>()->Find("data")->Get<JsonObject>()->Find("CanReceiveGift")->Get<bool>());

    // The cooldown belongs to one pair, the cap to the giver. With a cap of 2, Bo's gift is the
    // first, the refused repeat does not count, Cy's is the second, and Di's is one too many.
    EXPECT_EQ(Refusal(Call(ann, "FriendsGiveGift", With({{"UserId", bo.userId}})), "Gift"), "COOLDOWN");
    EXPECT_EQ(Call(ann, "FriendsGiveGift", With({{"UserId", cy.userId}})).first, 200);
    EXPECT_EQ(Refusal(Call(ann, "FriendsGiveGift", With({{"UserId", di.userId}})), "Gift"), "DAILY_CAP");

    const auto collected = Call(bo, "FriendsReceiveGift", With({{"UserId", ann.userId}}));
    ASSERT_EQ(collected.first, 200);
    const JsonObject& currencies = *Data(collected).Find("Currencies")->Get<JsonObject>();
    EXPECT_EQ(*currencies.Find("Cash")->Get<std::int64_t>(), 500);
    // The Gold asked for is not in the gift at all, not even as a zero.
    EXPECT_EQ(currencies.Find("Gold"), nullptr);
    // A gift can be collected once; after that there is none waiting.
    EXPECT_EQ(Refusal(Call(bo, "FriendsReceiveGift", With({{"UserId", ann.userId}})), "Gift"), "NONE");

    // The next day: the cap is new, and a day after the gift the cooldown is over.
    now += 86400;
    EXPECT_EQ(Call(ann, "FriendsGiveGift", With({{"UserId", di.userId}})).first, 200);
    // Exactly 86400 seconds have passed since Bo's first gift, so the cooldown must be over on
    // that very second. With Di's gift this is the second of the new day, still within the cap.
    EXPECT_EQ(Call(ann, "FriendsGiveGift", With({{"UserId", bo.userId}})).first, 200);
}

TEST_F(FriendsServiceTest, TenLikesADayAndOnePerOwner) {
    const auto ann = Player("ann");
    std::vector<Server::BackendPlayer> owners;
    // Eleven owners, one more than the likes of a day.
    for (int i = 0; i < 11; ++i) owners.push_back(Player("owner" + std::to_string(i)));
    auto like = [&](const Server::BackendPlayer& owner) {
        return Call(ann, "IslandVisitingAddLike", With({{"UserId", owner.userId}}));
    };
    EXPECT_EQ(like(owners[0]).first, 200);
    EXPECT_EQ(Refusal(like(owners[0]), "Like"), "ALREADY_LIKED");
    // Nobody can like their own islands. This is refused under UserId, like a wrong player, and
    // not under Like.
    EXPECT_EQ(Refusal(Call(ann, "IslandVisitingAddLike", With({{"UserId", ann.userId}})), "UserId"), "INVALID_PLAYERID");
    // Starts at 1 because the first owner already has a like: 1 + 9 = 10. The two refused likes
    // before it must not have used up any of the ten, or the last one here would fail.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(like(owners[i]).first, 200) << i;
    EXPECT_EQ(Refusal(like(owners[10]), "Like"), "DAILY_CAP");
    EXPECT_EQ(Service().Likes(owners[3].userId), 1);
    // The like refused by the cap must not have reached the owner's total.
    EXPECT_EQ(Service().Likes(owners[10].userId), 0);

    // Taken back, the owner's total drops; un-liking someone never liked changes nothing.
    EXPECT_EQ(Call(ann, "IslandVisitingRemoveLike", With({{"UserId", owners[3].userId}})).first, 200);
    EXPECT_EQ(Service().Likes(owners[3].userId), 0);
    // Taking back a like that was never given still answers 200, and the total does not fall below
    // 0, so the next day's like brings it to exactly 1.
    EXPECT_EQ(Call(ann, "IslandVisitingRemoveLike", With({{"UserId", owners[10].userId}})).first, 200);
    now += 86400;
    EXPECT_EQ(like(owners[10]).first, 200);
    EXPECT_EQ(Service().Likes(owners[10].userId), 1);
}

TEST_F(FriendsServiceTest, AFriendWithUploadedIslandsCanBeVisitedAndTheirOwnerIsNamedWithLikes) {
    const auto ann = Player("ann"), bo = Player("bo"), cy = Player("cy");
    MakeFriends(ann, bo);
    MakeFriends(ann, cy);
    // The friends service does not decide by itself who can be visited but asks this function.
    // Here only Bo has islands to visit.
    Service().SetCanVisit([&](const std::string& userId) { return userId == bo.userId; });
    const auto list = Call(ann, "FriendsGetFriendsList");
    ASSERT_EQ(List(list, "FriendsList").size(), 2u);
    for (const JsonValue& record : List(list, "FriendsList")) {
        // Matched by user id, so the test does not depend on the order of the list.
        const bool isBo = Field(record, "UserId") == bo.userId;
        for (const char* key : {"CanVisit", "CanVisitWithUploadables"})
            EXPECT_EQ(*record.Get<JsonObject>()->Find(key)->Get<bool>(), isBo) << Field(record, "DisplayName") << key;
    }
    ASSERT_EQ(Call(ann, "IslandVisitingAddLike", With({{"UserId", bo.userId}})).first, 200);
    // Given straight to the caller and not as an event's answer. It is empty for a user id the
    // service does not know.
    const auto owner = Service().IslandOwner(bo.userId);
    ASSERT_TRUE(owner.has_value());
    EXPECT_EQ(*owner->Find("DisplayName")->Get<std::string>(), "Harbour bo");
    EXPECT_EQ(*owner->Find("Likes")->Get<std::int64_t>(), 1);
    EXPECT_TRUE(owner->Find("AvatarIdentifier")->Get<std::string>() != nullptr);
    // The id is treated as a value, so quotes in it only make it one that matches nobody.
    EXPECT_FALSE(Service().IslandOwner("no-such-user'; DROP TABLE game_users; --").has_value());
}

TEST_F(FriendsServiceTest, MessagesWaitWhileThePlayerIsAwayAndSurviveARestart) {
    const auto ann = Player("ann"), bo = Player("bo");
    Call(ann, "FriendsSendFriendRequest", Request(bo));
    // Ends the service while Bo's message is still waiting. The next Service() call starts a new
    // one on the same file, so the message can come only from the database.
    service.reset();
    EXPECT_EQ(Service().TakeMessages(bo.userId).size(), 1u);
}

TEST_F(FriendsServiceTest, GiftContentAndCapComeFromTheBalancingFile) {
    const std::string file = folder / "balancing.properties";
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before it is read. The currencies are a flat list of names and amounts in turn, and the
    // comment and the unrelated key are passed over.
    std::ofstream(file) << "# friends\nfriends.giftCurrencies = Cash,250,Gold,1\nfriends.maxGifts = 7\nother.x = 1\n";
    const auto read = Server::FriendsSettings::FromBalancingFile(file);
    EXPECT_EQ(read.maxGifts, 7);
    EXPECT_EQ(read.gift, (std::map<std::string, std::int64_t>{{"Cash", 250}, {"Gold", 1}}));
    // Opening the file again empties it first, so only these two lines remain. Cash has no amount
    // after it and the cap is not a number.
    std::ofstream(file) << "friends.giftCurrencies = Cash\nfriends.maxGifts = many\n";
    const auto broken = Server::FriendsSettings::FromBalancingFile(file);
    // Each broken value falls back to the default, 5 gifts and 500 Cash. The fixture's cap of 2
    // plays no part, since the settings are read into an object of their own.
    EXPECT_EQ(broken.maxGifts, 5);
    EXPECT_EQ(broken.gift, (std::map<std::string, std::int64_t>{{"Cash", 500}}));
}

}  // namespace
}  // namespace Korv
