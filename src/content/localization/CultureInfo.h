#pragma once
// The formatting data of one locale name ("en-US", "pt_BR"), from the
// locale database: the two-letter language name, the writing direction,
// number and date formatting and case mapping. Numbers always use Western
// digits (the right-to-left shaper converts them where the culture wants
// Arabic-Indic ones).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Korv::Translation {

class CultureInfo {
public:
    // Throws std::invalid_argument when the locale database knows no such
    // language.
    explicit CultureInfo(const std::string& name);

    // The locale name as given.
    const std::string& Name() const;
    const std::string& TwoLetterISOLanguageName() const;
    bool IsRightToLeft() const;

    // Formats an exact decimal number text ("-1234.5", as the invariant
    // culture writes it) with "N" (grouped, the culture's default of two
    // decimals), "N<d>" (grouped, exactly d decimals) or "0." followed by d
    // "#" (not grouped, at most d decimals, no separator when none remain).
    // Ties round away from zero. Other formats throw std::invalid_argument.
    std::string FormatNumber(std::string_view decimalText, std::string_view format) const;
    // Appends a whole number as FormatNumber writes it with "N0", without
    // allocating once `out` has room: counters format a value every frame.
    void AppendInteger(std::int64_t value, std::string& out) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // The first character upper-cased, the rest unchanged.
    std::string FirstCharToUpper(std::string_view text) const;

    // Formats the wall-clock fields of a date-time given in ticks since
    // 1 January of year 1: "d" is the culture's short date; otherwise a custom
    // pattern of "d", "dd", "M".."MMMM", "y".."yyyy", "H", "HH", "m", "mm",
    // "s", "ss" and literal text.
    std::string FormatDateTime(std::int64_t ticks, std::string_view pattern) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace Korv::Translation
