/*
 * Pins how a game version is parsed, stored and ordered. The same three numbers pass through text,
 * a StorageDictionary and comparisons, and input that can't be read becomes 0.0.0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameVersion.h"

using namespace Korv;

TEST(KorvGameVersion, CurrentVersionAndTextForms) {
    KorvGameVersion current = KorvGameVersion::GetCurrentVersion();
    EXPECT_EQ(current, KorvGameVersion(3, 6, 0));
    EXPECT_EQ(current.ToString(), "3.6.0");
    // Malformed text gives 0.0.0 instead of throwing: too few or too many parts, a non-digit part,
    // no text, or an empty middle part.
    for (const char* bad : {"3.6", "3.6.0.1", "3.x.0", "", "3..0"})
        EXPECT_EQ(KorvGameVersion::Parse(bad), KorvGameVersion(0, 0, 0)) << bad;
}

TEST(KorvGameVersion, StoredFormHasThreeIntKeys) {
    StorageDictionary stored = KorvGameVersion(3, 10, 2).Serialize();
    EXPECT_EQ(stored.Find("Major")->Kind(), StoredKind::Int);
    EXPECT_EQ(KorvGameVersion(stored), KorvGameVersion(3, 10, 2));
    EXPECT_EQ(KorvGameVersion(StorageDictionary()), KorvGameVersion(0, 0, 0));
    StorageDictionary owner;
    owner.Set("FirstVersion", KorvGameVersion(1, 2, 3));
    EXPECT_EQ(owner.GetModel<KorvGameVersion>("FirstVersion"), KorvGameVersion(1, 2, 3));
}

TEST(KorvGameVersion, OrderingComparesNumbersAndSortsNewestFirst) {
    KorvGameVersion a(3, 10, 0), b(3, 9, 5), same(3, 6, 0);
    // Parts compare as numbers, so 3.10.0 beats 3.9.5, although as text "10" sorts before "9".
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(same > KorvGameVersion(3, 6, 0));
    EXPECT_TRUE(same >= KorvGameVersion(3, 6, 0));
    EXPECT_TRUE(same <= KorvGameVersion(3, 6, 0));
    EXPECT_EQ(same.CompareTo(nullptr), 0);
    // CompareTo runs opposite to the operators: the newer version returns -1, which is why sorting
    // by a negative result puts 3.6.0 ahead of 3.5.0.
    EXPECT_EQ(a.CompareTo(b), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_EQ(std::hash<KorvGameVersion>{}(same), std::hash<KorvGameVersion>{}(KorvGameVersion(3, 6, 0)));

    std::vector<KorvGameVersion> versions = {{3, 5, 0}, {3, 6, 0}, {2, 9, 9}};
    std::sort(versions.begin(), versions.end(), [](const auto& x, const auto& y) { return x.CompareTo(y) < 0; });
    EXPECT_EQ(versions, (std::vector<KorvGameVersion>{{3, 6, 0}, {3, 5, 0}, {2, 9, 9}}));
}
