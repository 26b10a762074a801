/*
 * Reads integers and doubles from text without consulting a locale; on failure the result is false
 * and the output value stays untouched. The integer entry points share one template that builds an
 * unsigned magnitude and checks the range before applying the sign. The double path trims, settles
 * the special words, copies the rest without commas while checking its shape, and hands the copy
 * to std::from_chars. An out-of-range result gets a second look, to tell a tiny number from a huge
 * one.
 */
#include "core/InvariantNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace Korv {

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes digits only after the sign: no commas, point or exponent, and no space between sign and
// digits.
template <class I>
bool ParseInteger(std::string_view text, I& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Magnitude as unsigned so the most negative value fits.
    using U = std::make_unsigned_t<I>;
    U magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const U digit = static_cast<U>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. For 32 bits,
        // 429496729 followed by 5 passes, as 4294967290 / 10 is 429496729; followed by 6 it fails.
        if (magnitude > (std::numeric_limits<U>::max() - digit) / 10) return false;
        magnitude = static_cast<U>(magnitude * 10 + digit);
    }
    // The negative side reaches one further: for 32 bits, 2147483648 is accepted with a minus and
    // refused without.
    const U limit = negative ? static_cast<U>(std::numeric_limits<I>::max()) + 1 : static_cast<U>(std::numeric_limits<I>::max());
    if (magnitude > limit) return false;
    value = negative ? static_cast<I>(U{0} - magnitude) : static_cast<I>(magnitude);
    return true;
}

// For a number out of the double range: true when it is too small rather
// than too large, judged by the decimal exponent of its first significant digit.
bool IsUnderflow(std::string_view number) {
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    long long magnitude = 0;
    bool found = false;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        // Gives the power m for which the mantissa is 0.d... times ten to the m: 123 gives 3,
        // 0.001 gives -2.
        magnitude = i < point ? static_cast<long long>(point - i) : -static_cast<long long>(i - point) + 1;
        found = true;
        break;
    }
    if (!found) return true;
    long long exponent = 0;
    if (e != std::string_view::npos) {
        size_t q = e + 1;
        bool negative = false;
        if (q < number.size() && (number[q] == '+' || number[q] == '-')) negative = number[q++] == '-';
        // Stops adding digits at a million, so a very long exponent cannot overflow the counter.
        for (; q < number.size() && exponent < 1000000; ++q) exponent = exponent * 10 + (number[q] - '0');
        if (negative) exponent = -exponent;
    }
    // 1e-400 gives 1 - 400, so underflow; 1e400 gives 401, so overflow.
    return magnitude + exponent <= 0;
}

}  // namespace

bool InvariantNumber::TryParseInt32(std::string_view text, int32_t& value) noexcept { return ParseInteger(text, value); }

bool InvariantNumber::TryParseInt64(std::string_view text, int64_t& value) noexcept { return ParseInteger(text, value); }

bool InvariantNumber::TryParseDouble(std::string_view text, double& value) noexcept {
    text = Trim(text);
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    bool negative = false;
    std::string_view unsigned_ = text;
    // The sign is taken off here because std::from_chars does not accept a leading '+'; it is
    // applied again at the end.
    if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) {
        negative = unsigned_.front() == '-';
        unsigned_.remove_prefix(1);
    }
    if (unsigned_ == "Infinity") {
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // Copy without group separators; they may stand only between digits of
    // the whole part.
    std::string digits;
    digits.reserve(unsigned_.size());
    bool digitSeen = false, pointSeen = false, exponentSeen = false;
    for (size_t i = 0; i < unsigned_.size(); ++i) {
        const char c = unsigned_[i];
        if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else if (c == ',') {
            if (!digitSeen || pointSeen || exponentSeen) return false;
            continue;
        } else if (c == '.') {
            if (pointSeen || exponentSeen) return false;
            pointSeen = true;
        } else if (c == 'e' || c == 'E') {
            if (!digitSeen || exponentSeen) return false;
            exponentSeen = true;
        } else if (c == '+' || c == '-') {
            // A sign inside the number may stand only directly after the exponent letter.
            if (digits.empty() || (digits.back() != 'e' && digits.back() != 'E')) return false;
        } else {
            return false;
        }
        digits.push_back(c);
    }
    if (!digitSeen) return false;
    double parsed = 0.0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, parsed, std::chars_format::general);
    // Anything left over fails the whole text: in 1e the exponent has no digits, so parsing stops
    // before the e.
    if (result.ptr != end) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not parse.
        if (!IsUnderflow(digits)) return false;
        parsed = 0.0;
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

}  // namespace Korv
