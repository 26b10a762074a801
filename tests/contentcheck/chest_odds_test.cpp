// The shipped chests keep what their contents screens promise: a
// guaranteed kind is in every opening of the active generator, a chance
// within 3 points of what 10,000 seeded openings give.
#include <gtest/gtest.h>

#include <cmath>

#include "ChestOddsTable.h"

using namespace Korv;

TEST(ChestOddsTest, TheShippedVisibleOddsMatchWhatTheActiveGeneratorGives) {
    const auto tables = ContentCheck::ChestOddsTables(HF_DATA_DIR, 10000, 1);
    int checked = 0;
    for (const auto& table : tables) {
        if (!table.active) continue;
        for (const ChestOddsRow& row : table.rows) {
            if (row.visibleOdds < 0) continue;
            SCOPED_TRACE(table.chest + " " + row.kind);
            ++checked;
            if (row.visibleOdds >= 1.0f) {
                EXPECT_DOUBLE_EQ(row.share, 1.0) << "a guaranteed kind is in every opening";
            } else {
                EXPECT_LE(std::fabs(row.share - row.visibleOdds), 0.03);
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(ChestOddsTest, TheTableNamesEveryChestForBothGenerators) {
    const auto tables = ContentCheck::ChestOddsTables(HF_DATA_DIR, 50, 1);
    ASSERT_EQ(tables.size(), 8u);
    const std::string text = ContentCheck::FormatChestOdds(tables, 50, 1);
    for (const char* chest : {"Wooden", "Silver", "Gold", "Platinum"}) EXPECT_NE(text.find(chest), std::string::npos);
    EXPECT_NE(text.find("key budget (active)"), std::string::npos);
    EXPECT_NE(text.find("loot table"), std::string::npos);
}
