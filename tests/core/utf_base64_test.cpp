/*
 * Checks text conversion between UTF-8 and UTF-16, and Base64 in both directions, with tables of
 * exact inputs and results. The UTF tests hold several functions to one answer: conversion,
 * length, validity and sanitizing must agree on the same row. Malformed UTF never fails a
 * conversion here but turns into U+FFFD, while malformed Base64 is refused as a whole.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Base64.h"
#include "core/Utf.h"

namespace Utf = Korv::Utf;
namespace Base64 = Korv::Base64;

TEST(Utf, ConvertsBetweenUtf8AndUtf16) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"hello", u"hello"},
        {"h\xC3\xA9llo", u"h\u00E9llo"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},  // outside the BMP: a surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"\xEF\xBF\xBD", u"\uFFFD"},  // a real replacement character stays one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf::ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf::ToUtf8(c.utf16), c.utf8);
        // The length counts UTF-16 code units, not characters or bytes: U+1D11E takes four bytes
        // in UTF-8 and gives 2.
        EXPECT_EQ(Utf::Utf16Length(c.utf8), c.utf16.size());
        EXPECT_TRUE(Utf::IsValidUtf8(c.utf8));
    }
}

// E2 82 is the start of a valid sequence, so it is replaced as one unit. C0 can start none, and A0
// may not follow ED, so in those rows each byte gets its own U+FFFD.
TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    // One U+FFFD per maximal ill-formed subsequence.
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\x80", u"\uFFFD"},
        {"a\xFF" "b", u"a\uFFFDb"},
        {"\xC3", u"\uFFFD"},                      // truncated two-byte sequence
        {"\xE2\x82", u"\uFFFD"},                  // truncated three-byte sequence
        {"\xE2\x82" "a", u"\uFFFDa"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
        {"\xF0\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xF0\x9D\x84", u"\uFFFD"},
        // after and inside long ASCII runs, which are checked by the word
        {"abcdefgh\xFF", u"abcdefgh\uFFFD"},
        {"abcdefghijklmnop\xE2\x82", u"abcdefghijklmnop\uFFFD"},
        {"abcdefg\xC0\xAFhijklmnopqrstuvw", u"abcdefg\uFFFD\uFFFDhijklmnopqrstuvw"},
    };
    for (const auto& c : cases) {
        // Prints unprintable bytes as escapes, which keeps the trace readable for input that is
        // not valid text.
        SCOPED_TRACE(::testing::PrintToString(c.utf8));
        EXPECT_EQ(Utf::ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(Utf::Utf16Length(c.utf8), c.utf16.size());
        EXPECT_FALSE(Utf::IsValidUtf8(c.utf8));
        // Sanitizing must match a round trip through UTF-16, so both paths have to split bad input
        // at the same places.
        EXPECT_EQ(Utf::Sanitize(c.utf8), Utf::ToUtf8(c.utf16));
        EXPECT_TRUE(Utf::IsValidUtf8(Utf::Sanitize(c.utf8)));
    }

    // Unpaired surrogates in UTF-16 become U+FFFD in UTF-8.
    struct Case16 {
        std::u16string utf16;
        std::string utf8;
    };
    // Two surrogates in the wrong order do not pair up and give two replacements. The last row is
    // the counterexample: D83D DE00 is a proper pair and becomes the single code point U+1F600.
    const Case16 lone[] = {
        {std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD"},
        {std::u16string(1, char16_t(0xDC00)), "\xEF\xBF\xBD"},
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::u16string{u'a', char16_t(0xD83D), u'b'}, "a\xEF\xBF\xBD" "b"},
        {std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : lone) EXPECT_EQ(Utf::ToUtf8(c.utf16), c.utf8);
}

TEST(Utf, CodePointIteration) {
    std::string text = "a\xE2\x82\xAC\xF0\x9D\x84\x9E\x80z";
    std::vector<char32_t> points;
    std::vector<std::size_t> offsets;
    Utf::CodePoints range(text);
    for (auto it = range.begin(); it != range.end(); ++it) {
        points.push_back(*it);
        // Offset() is the byte position where the current code point starts. Lengths of 1, 3, 4
        // and 1 bytes give 0, 1, 4, 8 and 9; the stray 80 advances by one byte, so z is still
        // found.
        offsets.push_back(it.Offset());
    }
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', 0x20AC, 0x1D11E, 0xFFFD, U'z'}));
    EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 4, 8, 9}));
    int count = 0;
    for (char32_t c : Utf::CodePoints("")) count += static_cast<int>(c);
    EXPECT_EQ(count, 0);

    std::string out;
    // U+10FFFF is the highest valid code point and is written as it is; a surrogate and a value
    // beyond the range each come out as EF BF BD.
    for (char32_t c : {char32_t(0x41), char32_t(0x10FFFF), char32_t(0xD800), char32_t(0x110000)}) Utf::AppendUtf8(out, c);
    EXPECT_EQ(out, "A\xF4\x8F\xBF\xBF\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Base64, EncodesAndDecodesStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = Base64::Decode(c.encoded);
        ASSERT_TRUE(decoded.has_value()) << c.encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
    std::vector<std::uint8_t> all;
    // Counting down puts FF FE FD first, which encodes to "//79". 256 is 85 x 3 + 1, so the text
    // also ends in a padded group.
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
    std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
    // Line breaks and blanks between groups are skipped.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), Base64::Decode("Zm9vYmFy"));
    // Blanks inside a group are skipped too, not only those between groups.
    EXPECT_EQ(Base64::Decode(" Zm 8= "), Base64::Decode("Zm8="));
}

TEST(Base64, RejectsMalformedText) {
    // Padding is required and may only end the text: "Zg" lacks it, "Zm=v" has data after it, and
    // "Zg==Zg==" joins two finished texts. The URL alphabet's - and _ are refused as well.
    const char* bad[] = {"Zg=", "Zg", "Z", "Z===", "====", "=Zg=", "Zm=v", "Zm9v!", "Zg==Zg==", "Zm9-", "Zm9_", "Zm9v\x80"};
    for (const char* text : bad) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
        // The overload with an output argument must refuse the same texts; only its return value
        // is checked, not what it leaves in out.
        std::vector<std::uint8_t> out{1, 2, 3};
        EXPECT_FALSE(Base64::Decode(text, out)) << text;
    }
}
