/*
 * Maps enum values to names and back through tables given next to the enums, once at namespace
 * scope and once inside a class. Name falls back to the number where the table has no entry, while
 * TryName and Parse report nothing.
 */
#include "core/EnumNames.h"

#include <gtest/gtest.h>

namespace Game {

enum class Surface { None = 0, Grass = 1, Beach = 2, Water = 3 };
KORV_ENUM_NAMES(Surface, {Surface::None, "None"}, {Surface::Grass, "Grass"}, {Surface::Beach, "Beach"},
                {Surface::Water, "Water"})

struct Holder {
    // The one-byte underlying type matters: streamed directly, an int8_t holding 5 would come out
    // as a control character instead of the digit.
    enum class Kind : std::int8_t { Negative = -1, Zero = 0 };
    KORV_ENUM_NAMES_FRIEND(Kind, {Kind::Negative, "Negative"}, {Kind::Zero, "Zero"})
};

}  // namespace Game

using Korv::EnumNames;
using Game::Surface;

TEST(EnumNames, NamesParsingAndValues) {
    EXPECT_EQ(EnumNames<Surface>::Name(Surface::Beach), "Beach");
    EXPECT_EQ(EnumNames<Surface>::Name(static_cast<Surface>(7)), "7");  // no name: the number
    EXPECT_FALSE(EnumNames<Surface>::TryName(static_cast<Surface>(7)).has_value());
    EXPECT_TRUE(EnumNames<Surface>::IsDefined(Surface::Water));

    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<Surface> expected;
    };
    // Matching is on the whole name: a prefix, a leading blank and an empty text are refused even
    // with case ignored or exact. "1" is refused although Grass is 1, so the number Name falls
    // back to can't be parsed back.
    const Case cases[] = {
        {"Grass", false, Surface::Grass}, {"grass", false, std::nullopt}, {"grass", true, Surface::Grass},
        {"WATER", true, Surface::Water},  {"Wate", true, std::nullopt},   {" Grass", false, std::nullopt},
        {"", true, std::nullopt},         {"1", false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnumNames<Surface>::Parse(c.text, c.ignoreCase), c.expected) << c.text;
    }
    // The values are expected in the order of the table.
    EXPECT_EQ(EnumNames<Surface>::Values(),
              (std::vector<Surface>{Surface::None, Surface::Grass, Surface::Beach, Surface::Water}));
    EXPECT_EQ(EnumNames<Surface>::Entries().size(), 4u);

    using Kind = Game::Holder::Kind;
    EXPECT_EQ(EnumNames<Kind>::Name(Kind::Negative), "Negative");
    EXPECT_EQ(EnumNames<Kind>::Name(static_cast<Kind>(5)), "5");  // printed as a number, not a character
    EXPECT_EQ(EnumNames<Kind>::Parse("zero", true), Kind::Zero);
}
