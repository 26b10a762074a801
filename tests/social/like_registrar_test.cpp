// The player's likes on the in-process backend: the daily budget and its
// refill at the next start after midnight, likes in flight, un-likes, and
// the bounded cache of other players' totals.
#include "social/LikeRegistrar.h"

#include <gtest/gtest.h>

#include "support/social/LikeRegistrarFixture.h"

namespace Korv {
namespace {

using Testing::FriendRecord;

using Testing::LikeRegistrarTest;

// Crosses midnight in two ways: first with the registrar still running, where the budget stays at
// 0, then with a rebuilt one, where it is 10 again. The likes themselves must outlive both.
TEST_F(LikeRegistrarTest, TenLikesADayRefilledAtTheNextStartAfterMidnight) {
    EXPECT_EQ(Registrar().AvailableLikes(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Like("owner" + std::to_string(i)));
    EXPECT_EQ(Registrar().AvailableLikes(), 0);
    EXPECT_TRUE(Registrar().HasLikedUser("owner3"));
    EXPECT_EQ(Registrar().GetLikesForUser("owner3"), 1);
    EXPECT_EQ(Stats().IslandLikedCount(), 10);

    // An eleventh is not sent at all.
    bool failed = false;
    // Counted just before the call, so the check is that the log did not grow, whatever the ten
    // accepted likes left in it.
    const std::size_t sentBefore = Sent("IslandVisitingAddLike").size();
    // The refusal comes back inside the call: no Pump stands between it and the check of the flag.
    Registrar().UserAddedLike("owner10", [] { ADD_FAILURE(); }, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(Sent("IslandVisitingAddLike").size(), sentBefore);

    // Saved before the clock moves, so the registrar built after the reset finds the ten likes and
    // the spent budget.
    Registrar().Serialize();
    const double toMidnight = (AntiCheatDateTime::Today().AddDays(1) - AntiCheatDateTime::Now()).TotalSeconds();
    Frames(1, toMidnight + 60);
    EXPECT_EQ(Registrar().AvailableLikes(), 0) << "a running session keeps its budget";
    registrar.reset();
    EXPECT_EQ(Registrar().AvailableLikes(), 10);
    EXPECT_TRUE(Registrar().HasLikedUser("owner3")) << "likes stay across days";
    // Taking back yesterday's like gives it back: 11.
    Registrar().UserRemovedLike("owner3", {}, [] { ADD_FAILURE(); });
    // 10 after the refill plus 1 given back makes 11, so the daily ten is a refill and not an
    // upper limit.
    Pump();
    EXPECT_EQ(Registrar().AvailableLikes(), 11);
    EXPECT_EQ(Registrar().GetLikesForUser("owner3"), 0);
}

TEST_F(LikeRegistrarTest, LikesInFlightCountAgainstTheBudget) {
    Registrar().SetAvailableLikes(1);
    Hold("IslandVisitingAddLike");
    int successes = 0, errors = 0;
    Registrar().UserAddedLike("a", [&] { ++successes; }, [&] { ++errors; });
    // The only like left is held by "a", still unanswered, so "b" fails at once and a single
    // request has gone out.
    Registrar().UserAddedLike("b", [&] { ++successes; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Sent("IslandVisitingAddLike").size(), 1u);
    Answer("IslandVisitingAddLike", R"({"scriptData":{}})");
    Pump();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Registrar().AvailableLikes(), 0);
    EXPECT_TRUE(Registrar().HasLikedUser("a"));
    EXPECT_FALSE(Registrar().HasLikedUser("b"));
}

TEST_F(LikeRegistrarTest, RefusalsAndUnknownUnlikesChangeNothing) {
    Answer("IslandVisitingAddLike", R"({"error":{"authentication":"NOTAUTHORIZED"}})", 403);
    bool failed = false;
    Registrar().UserAddedLike("a", [] { ADD_FAILURE(); }, [&] { failed = true; });
    Pump();
    EXPECT_TRUE(failed);
    EXPECT_EQ(Registrar().AvailableLikes(), 10);
    EXPECT_FALSE(Registrar().HasLikedUser("a"));

    bool done = false;
    Registrar().UserRemovedLike("never-liked", [&] { done = true; }, [] { ADD_FAILURE(); });
    Pump();
    EXPECT_TRUE(done);
    // The un-like goes to the backend although "never-liked" was not liked, and it succeeds, yet
    // the budget stays at 10.
    EXPECT_EQ(Sent("IslandVisitingRemoveLike").size(), 1u);
    EXPECT_EQ(Registrar().AvailableLikes(), 10);
    EXPECT_EQ(Registrar().GetLikesForUser("never-liked"), 0);
    // The total read just above must not have left an entry behind for an unknown user.
    EXPECT_TRUE(Registrar().Cache().empty());
}

TEST_F(LikeRegistrarTest, TheCacheHoldsFriendsPlusFourHundred) {
    ASSERT_EQ(friendsManager->FriendsCount(), 3);
    EXPECT_EQ(Registrar().MaxUserLikeCache(), 403);
    for (int i = 0; i < 403; ++i) Registrar().SetLikesForUser("u" + std::to_string(i), i);
    EXPECT_EQ(Registrar().GetLikesForUser("u0"), 0);
    Registrar().SetLikesForUser("u5", 50);  // an update keeps its place
    // "u0" to "u402" fill the 403 places exactly. "new" would be the 404th, so the oldest entry,
    // "u0", goes and "u1" becomes the front.
    Registrar().SetLikesForUser("new", 7);
    EXPECT_EQ(Registrar().Cache().size(), 403u);
    EXPECT_EQ(Registrar().Cache().front().UserId, "u1");
    EXPECT_EQ(Registrar().GetLikesForUser("u5"), 50);
    EXPECT_EQ(Registrar().GetLikesForUser("new"), 7);
    EXPECT_EQ(Registrar().GetLikesForUser("nobody"), 0);

    Registrar().Serialize();
    registrar.reset();
    EXPECT_EQ(Registrar().Cache().size(), 403u);
    EXPECT_EQ(Registrar().GetLikesForUser("u5"), 50);
}

}  // namespace
}  // namespace Korv
