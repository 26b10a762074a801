#include "core/storage/StoredText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/storage/Serialization.h"
#include "core/storage/StoredValue.h"

namespace Korv {
namespace {

// Lengths around the inline limit (22) and well past it, and a text with a
// NUL inside: each must come back whole, NUL-terminated, after every way a
// text is copied, moved or assigned.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (std::size_t n : {0, 1, 7, 8, 15, 16, 21, 22, 23, 24, 36, 200}) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
        texts.push_back(text);
    }
    texts.push_back(std::string("in\0side", 7));
    texts.push_back(std::string(30, '\0'));
    return texts;
}

void ExpectHolds(const StoredText& text, const std::string& expected) {
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.View(), expected);
    EXPECT_EQ(text.empty(), expected.empty());
    EXPECT_EQ(text.c_str()[text.size()], '\0');
}

TEST(StoredText, EveryLengthSurvivesCopiesMovesAndAssignments) {
    const std::vector<std::string> texts = Texts();
    for (const std::string& expected : texts) {
        SCOPED_TRACE(expected.size());
        const StoredText made(expected);
        ExpectHolds(made, expected);

        StoredText copy(made);
        ExpectHolds(copy, expected);
        ExpectHolds(made, expected);

        StoredText moved(std::move(copy));
        ExpectHolds(moved, expected);
        ExpectHolds(copy, "");  // NOLINT(bugprone-use-after-move): a moved-from text is empty

        // Over every other length, short over long and long over short.
        for (const std::string& before : texts) {
            StoredText assigned(before);
            assigned = made;
            ExpectHolds(assigned, expected);
            StoredText moveAssigned(before);
            StoredText source(expected);
            moveAssigned = std::move(source);
            ExpectHolds(moveAssigned, expected);
        }

        StoredText self(expected);
        const StoredText& alias = self;
        self = alias;
        ExpectHolds(self, expected);
        self = std::move(self);  // NOLINT: self-move leaves the text as it was
        ExpectHolds(self, expected);
    }
}

TEST(StoredText, ComparesByItsBytes) {
    const StoredText abc("abc");
    EXPECT_TRUE(abc == StoredText("abc"));
    EXPECT_TRUE(abc == std::string("abc"));
    EXPECT_TRUE(abc == "abc");
    EXPECT_FALSE(abc == "abcd");
    EXPECT_FALSE(abc == std::string("ab\0", 3));
    EXPECT_TRUE(abc < StoredText("abd"));
    const std::string longText(40, 'x');
    EXPECT_TRUE(StoredText(longText) == longText);
    EXPECT_FALSE(StoredText(longText) == std::string(39, 'x'));
}

// A stored value holds its text in 32 bytes, so a map entry (key and value)
// is one cache line; texts of every length go through the save and back.
TEST(StoredText, StoredValuesHoldTextsOfEveryLengthThroughASave) {
    static_assert(sizeof(StoredValue) == 32);
    auto map = MakeMap();
    const std::vector<std::string> texts = Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) map->Set("k" + std::to_string(i), StoredValue(texts[i]));
    const StoredValue back = OBRIX::Storage::Serialization::Decode(OBRIX::Storage::Serialization::Encode(StoredValue(map)));
    ASSERT_TRUE(back.AsMap());
    const StoredMap& read = **back.AsMap();
    ASSERT_EQ(read.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const StoredText* text = read.Find("k" + std::to_string(i))->AsText();
        ASSERT_NE(text, nullptr);
        ExpectHolds(*text, texts[i]);
    }
    EXPECT_TRUE(back.IdenticalTo(StoredValue(map)));
}

}  // namespace
}  // namespace Korv
