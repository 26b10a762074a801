#pragma once
// Numbers in balancing texts are read in the invariant culture with the
// "Number" style: white space around, one sign before or after the digits,
// a decimal point, and thousands commas among the integer digits. No
// exponent, currency symbol, parentheses or hexadecimal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korv::NumberText {

struct Parts {
    bool negative = false;
    std::string integerDigits;   // without thousands separators; may be empty when fraction is not
    std::string fractionDigits;  // digits after the point
};

// The pieces of a number, or nullopt when the text does not follow the style.
std::optional<Parts> Scan(std::string_view text);

// "-123.45" style text of the parts, for handing to a strict converter.
std::string Canonical(const Parts& parts);

// Each fails (nullopt) on a style error; the *Error variants say why.
std::optional<std::int64_t> ToInt64(const Parts& parts, std::int64_t min, std::int64_t max);

}  // namespace Korv::NumberText
