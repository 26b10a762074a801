#pragma once
// Number text in the invariant format, independent of any locale: '.' is the
// decimal point and ',' groups digits. Server texts and JSON numbers are
// read through here.
#include <cstdint>
#include <string_view>

namespace Korv {

class InvariantNumber {
public:
    // Optional '+'/'-', digits, ASCII white space around; out of range fails.
    static bool TryParseInt32(std::string_view text, int32_t& value) noexcept;
    static bool TryParseInt64(std::string_view text, int64_t& value) noexcept;
    // Optional sign, digits with ',' groups (only between digits of the whole
    // part), optional '.' fraction and exponent, white space around; also
    // "Infinity", "-Infinity" and "NaN". Beyond the double range fails; too
    // small for a double reads as 0.
    static bool TryParseDouble(std::string_view text, double& value) noexcept;
};

}  // namespace Korv
