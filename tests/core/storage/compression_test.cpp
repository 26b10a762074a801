/*
 * Covers gzip packing of text, SHA-1 hashing of strings, and conversion between text, bytes and
 * Base64. Compression is checked by a round trip and by its failures, while hashing and encoding
 * are compared with fixed results. Non-ASCII input appears throughout because each conversion
 * treats it differently: packing preserves it, hashing replaces it with '?', and decoding replaces
 * malformed bytes.
 */
#include <gtest/gtest.h>

#include "core/Compression.h"

using namespace Korv;

TEST(StringCompression, GzipRoundTripsTextIncludingEmptyAndNonAscii) {
    for (std::string text : {std::string(), std::string("hello"), std::string("Grüße, 東京 😀"),
                             std::string(100000, 'a')}) {
        Bytes packed = StringCompression::Compress(text);
        // A gzip member has a 10-byte header and an 8-byte trailer, so even empty text packs to at
        // least 18 bytes.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1F);  // gzip magic
        EXPECT_EQ(packed[1], 0x8B);
        EXPECT_EQ(StringCompression::Decompress(packed), text);
    }
}

TEST(StringCompression, DecompressRejectsDataThatIsNotGzip) {
    EXPECT_THROW(StringCompression::Decompress(Bytes{'n', 'o', 't', ' ', 'g', 'z'}), InvalidDataError);
    Bytes truncated = StringCompression::Compress(std::string(5000, 'x') + "tail");
    // The header survives the cut, so the error must come from the missing end of the stream.
    truncated.resize(truncated.size() / 2);
    EXPECT_THROW(StringCompression::Decompress(truncated), InvalidDataError);
}

TEST(SecurityUtils, HashedStringIsUpperCaseSha1OfTheAsciiForm) {
    struct Case {
        std::string text;
        std::string hash;
    };
    std::vector<Case> cases = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
        // Non-ASCII characters hash as '?': "a?c".
        {"a\xC3\xA9" "c", SecurityUtils::ToHashedString("a?c")},
    };
    // A failure prints the length, since one of the texts is a million characters long.
    for (const auto& c : cases) EXPECT_EQ(SecurityUtils::ToHashedString(c.text), c.hash) << c.text.size();
    // Which non-ASCII character stands at a place does not matter; a
    // character outside the basic plane is one '?' as well.
    EXPECT_EQ(SecurityUtils::ToHashedString("p\xC3\xA4ss\xE2\x82\xAC"), SecurityUtils::ToHashedString("p\xC3\xB6ss\xF0\x9F\x98\x80"));
    EXPECT_NE(SecurityUtils::ToHashedString("p?ss"), SecurityUtils::ToHashedString("p??ss"));
}

TEST(StringCompression, BytesAndBase64Forms) {
    EXPECT_EQ(StringCompression::ToBytes("h\xC3\xA9"), (Bytes{'h', 0xC3, 0xA9}));
    // The byte 0xFF never occurs in UTF-8; it becomes one replacement character and the 'x' after
    // it is kept.
    EXPECT_EQ(StringCompression::FromBytes(Bytes{'o', 'k', 0xFF, 'x'}), "ok\xEF\xBF\xBDx");  // U+FFFD
    EXPECT_EQ(StringCompression::ToBase64("h\xC3\xA9llo"), "aMOpbGxv");
    EXPECT_EQ(StringCompression::ToBase64(""), "");
}
