/*
 * Turns bytes into padded Base64 text and back. Both directions rest on one alphabet: encoding
 * indexes it directly, while decoding goes through a 256-entry reverse table derived from it at
 * compile time. The text overload of Encode only reinterprets its characters as bytes, and the
 * Decode that returns an optional wraps the one that fills a vector.
 */
#include "core/Base64.h"

#include <array>

namespace Korv::Base64 {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The three markers lie above 63, so none can be mistaken for a digit value.
constexpr std::uint8_t Invalid = 0xFF;
constexpr std::uint8_t Pad = 0xFE;
constexpr std::uint8_t Space = 0xFD;

constexpr std::array<std::uint8_t, 256> MakeTable() {
    std::array<std::uint8_t, 256> t{};
    for (auto& v : t) v = Invalid;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    t['='] = Pad;
    t[' '] = t['\t'] = t['\r'] = t['\n'] = Space;
    return t;
}
constexpr auto Table = MakeTable();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Sized once and written through a pointer: a save is encoded whole.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    // The buffer starts as all '=', so a short tail writes just its letters: 4 bytes give 8
    // characters, the last two left as padding.
    char* o = out.data();
    const std::uint8_t* b = bytes.data();
    std::size_t i = 0;
    // "Man" (77, 97, 110) gives v = 0x4D616E, whose 6-bit parts 19, 22, 5 and 46 spell "TWFu".
    for (; i + 3 <= bytes.size(); i += 3, o += 4) {
        std::uint32_t v = (std::uint32_t{b[i]} << 16) | (std::uint32_t{b[i + 1]} << 8) | b[i + 2];
        o[0] = Alphabet[(v >> 18) & 63];
        o[1] = Alphabet[(v >> 12) & 63];
        o[2] = Alphabet[(v >> 6) & 63];
        o[3] = Alphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        std::uint32_t v = std::uint32_t{b[i]} << 16;
        o[0] = Alphabet[(v >> 18) & 63];
        o[1] = Alphabet[(v >> 12) & 63];
    } else if (rest == 2) {
        std::uint32_t v = (std::uint32_t{b[i]} << 16) | (std::uint32_t{b[i + 1]} << 8);
        o[0] = Alphabet[(v >> 18) & 63];
        o[1] = Alphabet[(v >> 12) & 63];
        o[2] = Alphabet[(v >> 6) & 63];
    }
    return out;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// On failure, out may hold the groups decoded so far. Empty text succeeds with no bytes.
bool Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t quad[4];
    int filled = 0;
    // Counts the '=' of the current group, then turns to -1 once a padded group is complete.
    int padding = 0;
    for (char ch : text) {
        std::uint8_t v = Table[static_cast<unsigned char>(ch)];
        if (v == Space) continue;
        if (v == Invalid) return false;
        if (v == Pad) {
            // Padding may only fill the last one or two places of a group.
            if (filled < 2) return false;
            ++padding;
            quad[filled++] = 0;
        } else {
            if (padding > 0) return false;  // data after padding
            quad[filled++] = v;
        }
        if (filled == 4) {
            if (padding > 2) return false;
            std::uint32_t n = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
            out.push_back(static_cast<std::uint8_t>(n >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(n));
            filled = 0;
            if (padding > 0) padding = -1;  // marks the end: nothing may follow
        } else if (padding < 0) {
            // Reached by the first data character after a padded group, as in "TQ==TQ==".
            return false;
        }
    }
    if (filled != 0) return false;
    return true;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (!Decode(text, out)) return std::nullopt;
    return out;
}

}  // namespace Korv::Base64
