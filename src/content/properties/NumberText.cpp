/*
 * Reads numbers in two steps: Scan checks the style and splits the text into a sign and digit
 * strings, then Canonical or ToInt64 turns those parts into text or an integer. Scan sets no limit
 * on the number of digits.
 */
#include "content/properties/NumberText.h"

namespace Korv::NumberText {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Parts> Scan(std::string_view text) {
    Parts parts;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsWhite(text[i])) ++i;

    bool haveSign = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        haveSign = true;
        ++i;
    }

    bool anyDigit = false;
    // Integer digits; a thousands comma counts only once a digit has been seen.
    while (i < n) {
        char c = text[i];
        if (IsDigit(c)) {
            parts.integerDigits.push_back(c);
            anyDigit = true;
            ++i;
        } else if (c == ',' && anyDigit) {
            // Group sizes are not checked: "1,2,3" reads as 123.
            ++i;
        } else {
            break;
        }
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            parts.fractionDigits.push_back(text[i]);
            anyDigit = true;
            ++i;
        }
    }
    // Refuses empty text, a lone sign and a lone point; "5." and ".5" both pass.
    if (!anyDigit) return std::nullopt;

    // Trailing white space and, when none came first, one trailing sign.
    while (i < n) {
        char c = text[i];
        if (IsWhite(c)) {
            ++i;
        } else if ((c == '+' || c == '-') && !haveSign) {
            // "5 -" gives -5, while "-5-" fails because the sign is already taken.
            parts.negative = c == '-';
            haveSign = true;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return parts;
}

std::string Canonical(const Parts& parts) {
    std::string out;
    out.reserve(parts.integerDigits.size() + parts.fractionDigits.size() + 3);
    if (parts.negative) out.push_back('-');
    // ".5" becomes "0.5".
    if (parts.integerDigits.empty())
        out.push_back('0');
    else
        out += parts.integerDigits;
    if (!parts.fractionDigits.empty()) {
        out.push_back('.');
        out += parts.fractionDigits;
    }
    return out;
}

std::optional<std::int64_t> ToInt64(const Parts& parts, std::int64_t min, std::int64_t max) {
    for (char c : parts.fractionDigits) {
        // "3.00" passes as 3, "3.5" is refused.
        if (c != '0') return std::nullopt;
    }
    // Accumulate the magnitude as unsigned so the most negative value fits.
    const std::uint64_t limit =
        parts.negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
    // For min -128 the negative limit is -(-127) + 1 = 128; adding 1 before negating avoids
    // overflow at the lowest int64 value.
    std::uint64_t value = 0;
    for (char c : parts.integerDigits) {
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // With max 127 and "128", value is 12 at the last digit, and 12 > (127 - 8) / 10 = 11
        // refuses it.
        if (value > (limit - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    if (parts.negative) {
        if (value == 0) return 0;
        // Goes through value - 1 because a magnitude of 2^63 has no positive int64 form; 5 gives
        // -4 - 1 = -5.
        return static_cast<std::int64_t>(-(value - 1)) - 1;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace Korv::NumberText
