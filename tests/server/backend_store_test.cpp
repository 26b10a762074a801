// The backend store's friend codes: with a seed every fresh database hands
// out the same codes in the same order (scripts type them); without one
// they are drawn at random.
#include "server/BackendStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

std::vector<std::string> Codes(const std::string& path, std::optional<std::uint64_t> seed) {
    Server::BackendStore store(path);
    if (seed) store.SeedFriendCodes(*seed);
    std::vector<std::string> codes;
    for (const char* name : {"anna", "bert", "cleo"})
        codes.push_back(store.Register(name, "hash", name, 1'600'000'000)->friendCode);
    return codes;
}

TEST(BackendStoreTest, ASeedGivesEveryFreshDatabaseTheSameFriendCodesAndNoSeedRandomOnes) {
    Testing::TempFolder folder;
    const auto first = Codes(folder / "a.db", 7);
    EXPECT_EQ(Codes(folder / "b.db", 7), first);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 3u);
    for (const std::string& code : first) {
        EXPECT_EQ(code.size(), 8u);
        EXPECT_EQ(code.find_first_of("0O1I"), std::string::npos) << code;
    }
    EXPECT_NE(Codes(folder / "c.db", 8), first) << "another seed, other codes";
    EXPECT_NE(Codes(folder / "d.db", std::nullopt), Codes(folder / "e.db", std::nullopt));
    // A database reopened with its seed goes on with new codes, never a taken one.
    Server::BackendStore reopened(folder / "a.db");
    reopened.SeedFriendCodes(7);
    const std::string fourth = reopened.Register("dora", "hash", "dora", 1'600'000'000)->friendCode;
    EXPECT_EQ(std::count(first.begin(), first.end(), fourth), 0);
}

}  // namespace
}  // namespace Korv
