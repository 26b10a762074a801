// The conflict check's rules: the game versions and the metadata rules in
// their order, with the minute's edge.
#include "backend/ConflictResolver.h"

#include <gtest/gtest.h>

#include "backend/CloudStorage.h"

namespace Korv {
namespace {

using Solution = ConflictResolver::ConflictSolution;

// Stands for both the last push and the cloud's save time in the baseline, so the gap between them
// is zero until a case changes it.
const DateTime Pushed(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);

// Local and Cloud agree on user, save and state, and this pair resolves to PickLocal. A case
// changes just the fields its rule looks at, so another result can be traced to that change.
LocalGameState Local() {
    LocalGameState local;
    local.GameVersion = GameSparksGameVersion("3.6.0");
    local.SignedUserId = "uA";
    local.LocalSaveGuid = "save";
    local.LocalSaveStateGuid = "state-1";
    local.LastUTCPushTime = Pushed;
    return local;
}

CloudGameState Cloud() {
    CloudGameState cloud;
    cloud.GameVersion = GameSparksGameVersion("3.6.0");
    cloud.UserId = "uA";
    cloud.SaveGuid = "save";
    cloud.SaveStateGuid = "state-1";
    cloud.DeviceLastPushedSaveStateGuid = "state-1";
    cloud.DownloadUrl = "http://x/y";
    cloud.UTCSaveTime = Pushed;
    return cloud;
}

// The major number is compared first: 2.9.0 is older than 3.6.0 despite its higher minor number,
// and 4.0.0 is newer despite its lower one. Versions that pass fall through to the metadata rules,
// which pick the local save for this baseline.
TEST(ConflictResolverTest, ACloudCopyOfANewerMinorOrMajorVersionIsRefusedAndTheRevisionNeverCounts) {
    const struct {
        const char* cloud;
        Solution expected;
    } cases[] = {{"3.7.0", Solution::InvalidGameVersion},
                 {"3.6.9", Solution::PickLocal},
                 {"2.9.0", Solution::PickLocal},
                 {"4.0.0", Solution::InvalidGameVersion},
                 {"3.5.0", Solution::PickLocal}};
    for (const auto& c : cases) {
        CloudGameState cloud = Cloud();
        cloud.GameVersion = GameSparksGameVersion(c.cloud);
        EXPECT_EQ(ConflictResolver::Resolve(Local(), cloud), c.expected) << c.cloud;
    }
    using State = ConflictResolver::CloudGameVersionState;
    // The local version comes first and the cloud's second, and the state describes the cloud:
    // 2.9.0 as the second argument is Older.
    EXPECT_EQ(ConflictResolver::ResolveVersion(GameSparksGameVersion("3.6.0"), GameSparksGameVersion("3.6.9")), State::Equal);
    EXPECT_EQ(ConflictResolver::ResolveVersion(GameSparksGameVersion("3.6.0"), GameSparksGameVersion("2.9.0")), State::Older);
}

TEST(ConflictResolverTest, TheMetadataRulesDecideInTheirOrder) {
    // An empty signed user counts like a missing one. Without cloud data there is nothing to
    // choose, so a different save guid still picks the local save. The minute's edge is exclusive:
    // a cloud save at 12:01:00 after a push at 12:00:00 picks the local one, and one tick later
    // the player is asked.
    const struct {
        const char* name;
        std::function<void(LocalGameState&, CloudGameState&)> change;
        Solution expected;
    } cases[] = {
        {"never signed, no cloud data",
         [](LocalGameState& l, CloudGameState& c) {
             l.SignedUserId.reset();
             c.DownloadUrl.reset();
         },
         Solution::PickLocal},
        {"never signed, a download address only", [](LocalGameState& l, CloudGameState&) { l.SignedUserId = ""; },
         Solution::AskPlayer},
        {"another user", [](LocalGameState&, CloudGameState& c) { c.UserId = "uB"; }, Solution::SwitchedUser},
        {"no cloud user", [](LocalGameState&, CloudGameState& c) { c.UserId.reset(); }, Solution::SwitchedUser},
        {"another save", [](LocalGameState&, CloudGameState& c) { c.SaveGuid = "other"; }, Solution::AskPlayer},
        {"same save, no local state", [](LocalGameState& l, CloudGameState&) { l.LocalSaveStateGuid.reset(); },
         Solution::AskPlayer},
        {"another save without cloud data",
         [](LocalGameState&, CloudGameState& c) {
             c.SaveGuid = "other";
             c.DownloadUrl.reset();
         },
         Solution::PickLocal},
        {"cloud saved exactly a minute after the push",
         [](LocalGameState&, CloudGameState& c) { c.UTCSaveTime = Pushed.AddTicks(TimeSpan::TicksPerMinute); },
         Solution::PickLocal},
        {"one tick later",
         [](LocalGameState&, CloudGameState& c) { c.UTCSaveTime = Pushed.AddTicks(TimeSpan::TicksPerMinute + 1); },
         Solution::AskPlayer},
        {"no cloud save time", [](LocalGameState&, CloudGameState& c) { c.UTCSaveTime.reset(); }, Solution::PickLocal},
        {"another device pushed last", [](LocalGameState&, CloudGameState& c) { c.DeviceLastPushedSaveStateGuid = "s2"; },
         Solution::Unknown},
        {"this device never pushed", [](LocalGameState&, CloudGameState& c) { c.DeviceLastPushedSaveStateGuid.reset(); },
         Solution::Unknown},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case, so a change made by one case does not reach the next.
        LocalGameState local = Local();
        CloudGameState cloud = Cloud();
        c.change(local, cloud);
        // Calls the metadata rules directly, so the version check plays no part in these results.
        EXPECT_EQ(ConflictResolver::ResolveMetaData(local, cloud), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Korv
