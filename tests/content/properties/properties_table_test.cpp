// The balancing table keeps its own copies of the texts it is given, and the
// views it hands out stay whole while it grows, is copied or is moved.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/properties/PropertiesParser.h"
#include "content/properties/PropertiesTable.h"

namespace Korv {
namespace {

// Texts of many lengths, up to several times the size of a grown block, so
// that filling a table key by key needs many blocks.
std::vector<std::pair<std::string, std::string>> Texts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < 400; ++i) {
        const std::size_t length = i % 50 == 49 ? 3000u * static_cast<std::size_t>(i) : static_cast<std::size_t>(i % 40);
        texts.emplace_back("object" + std::to_string(i) + ".key" + std::string(static_cast<std::size_t>(i % 7), 'k'),
                           std::string(length, static_cast<char>('a' + i % 26)));
    }
    return texts;
}

void ExpectHolds(const PropertiesTable& table, const std::vector<std::pair<std::string, std::string>>& texts) {
    ASSERT_EQ(table.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(table.EntryAt(i).first, texts[i].first);
        EXPECT_EQ(table.EntryAt(i).second, texts[i].second) << texts[i].first;
        EXPECT_EQ(table.IndexOf(texts[i].first), i);
    }
}

TEST(PropertiesTable, KeepsCopiesOfItsTextsWhileItGrowsIsCopiedAndIsMoved) {
    const auto texts = Texts();
    PropertiesTable table;
    std::vector<std::string_view> firstViews;
    for (const auto& [key, value] : texts) {
        // The caller's text is gone after the call: the table must hold its own copy.
        std::string keyCopy = key;
        std::string valueCopy = value;
        EXPECT_TRUE(table.Set(keyCopy, valueCopy));
        keyCopy.assign(keyCopy.size(), '#');
        valueCopy.assign(valueCopy.size(), '#');
        firstViews.push_back(table.EntryAt(table.size() - 1).second);
    }
    ExpectHolds(table, texts);
    // Views handed out before later blocks were added still read their texts.
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(firstViews[i], texts[i].second);

    PropertiesTable copy(table);
    PropertiesTable assigned{{"old.key", "old value"}};
    assigned = table;
    table.clear();
    EXPECT_TRUE(table.empty());
    ExpectHolds(copy, texts);
    ExpectHolds(assigned, texts);

    const std::string_view viewBeforeMove = copy.EntryAt(3).second;
    PropertiesTable moved(std::move(copy));
    ExpectHolds(moved, texts);
    EXPECT_EQ(viewBeforeMove.data(), moved.EntryAt(3).second.data());
    // A moved-from table starts again, without writing into the blocks it gave away.
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): moved-from state is the point
    copy.Set("fresh.key", std::string(5000, 'z'));
    EXPECT_EQ(copy.At("fresh.key"), std::string(5000, 'z'));
    ExpectHolds(moved, texts);

    assigned = std::move(moved);
    ExpectHolds(assigned, texts);
    EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
}

TEST(PropertiesTable, SetReplacesInPlaceAndAcceptsItsOwnTexts) {
    PropertiesTable table{{"a.x", "1"}, {"b.y", "two"}, {"c.z", ""}};
    EXPECT_FALSE(table.Set("b.y", "changed"));
    EXPECT_EQ(table.IndexOf("b.y"), 1u);
    EXPECT_EQ(table.At("b.y"), "changed");
    EXPECT_EQ(table.At("c.z"), "");
    ASSERT_NE(table.Find("c.z"), nullptr);
    EXPECT_EQ(table.Find("d.w"), nullptr);
    EXPECT_THROW(table.At("d.w"), std::out_of_range);

    // A rename hands the table a view of its own text, as the dictionary does.
    EXPECT_TRUE(table.Set("a.renamed", table.At("a.x")));
    EXPECT_TRUE(table.Remove("a.x"));
    EXPECT_FALSE(table.Remove("a.x"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"b.y", "changed"}, {"c.z", ""}, {"a.renamed", "1"}};
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Entries(table.begin(), table.end()), expected);

    const PropertiesTable reordered{{"a.renamed", "1"}, {"c.z", ""}, {"b.y", "changed"}};
    const PropertiesTable otherValue{{"a.renamed", "1"}, {"c.z", ""}, {"b.y", "other"}};
    EXPECT_TRUE(table == reordered);
    EXPECT_FALSE(table == otherValue);
}

TEST(PropertiesTable, AParsedTableOutlivesItsText) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "object" + std::to_string(i / 20) + ".key" + std::to_string(i % 20) + " = value " + std::to_string(i) + "\n";
    PropertiesTable table = PropertiesParser::ParsePropertyFileFormat(text);
    text.assign(text.size(), '#');
    ASSERT_EQ(table.size(), 2000u);
    EXPECT_EQ(table.At("object0.key0"), "value 0");
    EXPECT_EQ(table.At("object99.key19"), "value 1999");
    EXPECT_EQ(table.EntryAt(1234).first, "object61.key14");
}

}  // namespace
}  // namespace Korv
