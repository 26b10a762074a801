/*
 * Converts between UTF-8 and UTF-16 one code point at a time: DecodeNext reads from UTF-8, and
 * AppendUtf8 and AppendUtf16 write. Malformed input does not stop a conversion; each bad piece
 * becomes Replacement and reading goes on behind it. Utf16Length and IsValidUtf8 run the same
 * decoder without writing, so their answers agree with the conversions.
 */
#include "core/Utf.h"

#include <cstdint>
#include <cstring>

namespace Korv::Utf {

// The caller must make sure position is inside the text. Each call moves it on by at least one
// byte, which is what ends the callers' loops. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
char32_t DecodeNext(std::string_view text, std::size_t& position) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(position);
    if (b0 < 0x80) {
        ++position;
        return b0;
    }
    int need;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        cp = b0 & 0x0F;
        // A lower second byte would spell a code point below U+0800, which has a shorter form; the
        // F0 limit does the same for those below U+10000.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
    } else {
        // A stray continuation byte, or a byte that can start no sequence, costs one byte and
        // gives one Replacement.
        ++position;
        return Replacement;
    }
    std::size_t i = position + 1;
    for (int k = 0; k < need; ++k, ++i) {
        if (i >= text.size()) {
            // A sequence cut off by the end of the text gives a single Replacement for all its
            // bytes.
            position = i;
            return Replacement;
        }
        unsigned char b = byte(i);
        unsigned char min = k == 0 ? lo : 0x80;
        unsigned char max = k == 0 ? hi : 0xBF;
        if (b < min || b > max) {
            // E2 82 41 therefore gives one Replacement and then 'A', so the letter is not
            // swallowed.
            position = i;  // the offending byte starts the next sequence
            return Replacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    position = i;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF have no UTF-8 form.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // U+1F600 leaves 0xF600, whose upper ten bits 0x3D and lower ten bits 0x200 give the pair
        // D83D DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    AppendAsUtf16(out, utf8);
    return out;
}

void AppendAsUtf16(std::u16string& out, std::string_view utf8) {
    // Enough for the whole result: no UTF-8 sequence or bad piece yields more UTF-16 units than it
    // has bytes.
    out.reserve(out.size() + utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {  // the common case, without the decoder
            out.push_back(b);
            ++i;
        } else {
            AppendUtf16(out, DecodeNext(utf8, i));
        }
    }
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    AppendAsUtf8(out, utf16);
    return out;
}

void AppendAsUtf8(std::string& out, std::u16string_view utf16) {
    // Exact only for ASCII; other units can take up to three bytes, and the string then grows as
    // needed.
    out.reserve(out.size() + utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Reverses the split in AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra step skips the low half, which would otherwise count as unpaired.
            u = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = Replacement;  // unpaired surrogate
        }
        AppendUtf8(out, u);
    }
}

// Equals the size of ToUtf16's result without building it; a malformed piece counts as one unit.
std::size_t Utf16Length(std::string_view utf8) noexcept {
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            ++count;
        } else {
            count += DecodeNext(utf8, i) >= 0x10000 ? 2 : 1;
        }
    }
    return count;
}

bool IsValidUtf8(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        // Keys and most values are plain ASCII: eight bytes at a time.
        std::uint64_t word;
        // The mask tests the top bit of all eight bytes, so byte order does not matter, and memcpy
        // allows any alignment.
        while (i + 8 <= text.size() && (std::memcpy(&word, text.data() + i, 8), (word & 0x8080808080808080ull) == 0))
            i += 8;
        // The word loop can land exactly on the end, as with 16 ASCII bytes, and text[i] would
        // then lie outside.
        if (i >= text.size()) break;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t start = i;
        if (DecodeNext(text, i) == Replacement) {
            // Only a U+FFFD written as such (EF BF BD) is well-formed.
            bool written = i - start == 3 && static_cast<unsigned char>(text[start]) == 0xEF &&
                           static_cast<unsigned char>(text[start + 1]) == 0xBF &&
                           static_cast<unsigned char>(text[start + 2]) == 0xBD;
            if (!written) return false;
        }
    }
    return true;
}

// Valid text is copied as it is. Otherwise decoding and encoding again turns each bad piece into
// U+FFFD: 61 FF 62 becomes 61 EF BF BD 62.
std::string Sanitize(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t i = 0;
    while (i < text.size()) AppendUtf8(out, DecodeNext(text, i));
    return out;
}

}  // namespace Korv::Utf
