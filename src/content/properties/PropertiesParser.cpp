/*
 * Turns balancing text into a PropertiesTable, and single value texts into numbers, dates, lists
 * and currencies. Table reading cuts the text into lines, splits each at its first '=', trims both
 * halves and adds them in batches that keep line order; a repeated key ends the whole read with
 * DuplicatePropertyKeyError. The value parsers are what PropertiesDictionary::Read reaches later,
 * one value per call, and they report text they can't read by throwing PropertyParseError. Lists
 * and lines are cut as views, so the source text must outlive the pieces.
 */
#include "content/properties/PropertiesParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>

#include "content/properties/NumberText.h"
#include "core/StringFormat.h"

namespace Korv {

// The key is kept in key_ as well as in the message, so it need not be dug out of the text.
DuplicatePropertyKeyError::DuplicatePropertyKeyError(const std::string& key)
    : std::runtime_error(Fmt("An item with the same key has already been added. Key: {0}", key)), key_(key) {}

namespace {

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
// Counting '\r' is what cleans up values from files with "\r\n" line ends.
bool IsAsciiWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Length of the UTF-8 white-space character starting at text[i], 0 if none.
std::size_t WhiteAt(std::string_view text, std::size_t i) {
    // Past the end this gives 0, which matches none of the bytes tested below, so a character cut
    // off at the end of the text counts as no white space and is never read beyond the view.
    auto byte = [&](std::size_t k) -> unsigned char {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
    };
    unsigned char c = byte(i);
    if (IsAsciiWhite(c)) return 1;
    if (c < 0x80) return 0;
    if (c == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) return 2;  // U+0085, U+00A0
    if (c == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80) return 3;    // U+1680
    if (c == 0xE2 && byte(i + 1) == 0x80) {
        unsigned char d = byte(i + 2);
        // U+200B (E2 80 8B) lies just past the first range, so a zero-width space stays part of
        // the key or value.
        if ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF)
            return 3;  // U+2000..200A, 2028, 2029, 202F
    }
    if (c == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) return 3;  // U+3000
    return 0;
}

// Length of the UTF-8 white-space character ending just before text[end], 0 if none.
std::size_t WhiteBefore(std::string_view text, std::size_t end) {
    if (end == 0) return 0;
    const unsigned char last = static_cast<unsigned char>(text[end - 1]);
    // Every longer white-space character ends in a continuation byte.
    if (last < 0x80) return IsAsciiWhite(last) ? 1 : 0;
    // Tries each possible start. For a text ending in E3 80 80, length 2 starts on a continuation
    // byte and fails, then length 3 matches. The length must be equal, not merely non-zero, or a
    // match could run past end or stop short of it.
    for (std::size_t len = 2; len <= 3 && len <= end; ++len) {
        if (WhiteAt(text, end - len) == len) return len;
    }
    return 0;
}

// textBytes: at least the lines' length together, room for every key and
// value (they are parts of their lines).
template <typename Line>
PropertiesTable ParseLines(const std::vector<Line>& lines, std::size_t textBytes, bool& hasComments) {
    PropertiesTable table;
    // An upper bound: comment lines and lines without '=' are counted here but add no entry.
    table.Reserve(lines.size(), textBytes);
    hasComments = false;
    // Keys are hashed, and their index slots asked for, a batch at a time
    // before any is looked up: in a file of hundreds of thousands of lines
    // the index outgrows the cache, and one lookup after another would each
    // wait for its own miss. Looked up and added in line order, so the
    // first repeat is still the one reported.
    struct Pending {
        // Key and value are views into the caller's lines, which stay alive until the table is
        // returned.
        std::string_view key;
        std::string_view value;
        std::uint32_t hash;
    };
    constexpr std::size_t Batch = 16;
    std::array<Pending, Batch> pending;
    std::size_t count = 0;
    auto addPending = [&] {
        for (std::size_t i = 0; i < count; ++i) {
            const Pending& p = pending[i];
            // Each earlier pair of the batch is already appended when the next is looked up, so a
            // repeat inside one batch is found just like one from an earlier batch.
            if (table.IndexOf(p.key, p.hash) != PropertiesTable::npos) throw DuplicatePropertyKeyError(std::string(p.key));
            table.AppendNew(p.key, p.value, p.hash);
        }
        count = 0;
    };
    for (const auto& lineText : lines) {
        std::string_view line(lineText);
        // The line isn't trimmed first, so only a '#' in the very first column makes a comment. "
        // #a=b" is an entry with the key "#a", and a '#' further along belongs to the key or
        // value.
        if (!line.empty() && line.front() == '#') {
            hasComments = true;
            continue;
        }
        // Only the first '=' separates: "a=b=c" gives key "a" and value "b=c". Lines without one,
        // blank lines included, are passed over without an error.
        std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // There is always a free slot here, because a batch that reaches 16 is emptied before the
        // next line is read.
        Pending& p = pending[count++];
        p.key = PropertiesParser::Trim(line.substr(0, eq));
        p.value = PropertiesParser::Trim(line.substr(eq + 1));
        p.hash = table.KeyHash(p.key);
        table.PrefetchSlot(p.hash);
        if (count == Batch) addPending();
    }
    // Adds the remainder: with 40 entries, 16 and 16 go in during the loop and the last 8 here.
    // Without this call they would be lost.
    addPending();
    return table;
}

// A "\r" stays on the end of its line, to be trimmed off with the value. Text ending in '\n'
// yields one more, empty line, and empty text yields a single empty line; ParseLines skips both.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

[[noreturn]] void FailNumber(std::string_view text) {
    throw PropertyParseError(Fmt("Input string '{0}' was not in a correct format.", text));
}
[[noreturn]] void FailRange(std::string_view text, std::string_view type) {
    throw PropertyParseError(Fmt("Value '{0}' was either too large or too small for {1}.", text, type));
}

NumberText::Parts ScanOrFail(std::string_view text) {
    auto parts = NumberText::Scan(text);
    if (!parts) FailNumber(text);
    return *parts;
}

// Both bounds are inclusive. Only bare digits take the short path; an empty text, a sign or a
// point goes to the general scan, which also decides what counts as malformed.
std::int64_t ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::string_view type) {
    // Most numbers of a balancing file (the per-level lists) are plain
    // digits: read those without the general scan, which copies them.
    // Eighteen digits cannot overflow.
    if (!text.empty() && text.size() <= 18 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        // Eighteen digits fit the 64-bit value but not every target: "3000000000" is read
        // correctly and then refused for an Int32.
        if (value < min || value > max) FailRange(text, type);
        return value;
    }
    NumberText::Parts parts = ScanOrFail(text);
    // A fraction of zeros is accepted, so "5.00" reads as 5, while "5.5" is a format failure
    // rather than being rounded.
    for (char c : parts.fractionDigits) {
        if (c != '0') FailNumber(text);
    }
    auto value = NumberText::ToInt64(parts, min, max);
    if (!value) FailRange(text, type);
    return *value;
}

template <typename F>
F ParseFloating(std::string_view text, std::string_view type) {
    NumberText::Parts parts = ScanOrFail(text);
    // std::from_chars takes no leading '+' or blanks and ignores the locale, so it is given the
    // canonical spelling instead of the raw text.
    std::string canonical = NumberText::Canonical(parts);
    F value{};
    auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // from_chars reports too large and too small with this same code and leaves value unchanged,
    // so the digits before the point have to tell the two apart.
    if (ec == std::errc::result_out_of_range) {
        // Too many leading zeros after the point underflow to zero; anything
        // else is too large.
        bool wholeIsZero = parts.integerDigits.find_first_not_of('0') == std::string::npos;
        if (!wholeIsZero) FailRange(text, type);
        // Keeps the sign, so a tiny negative number becomes negative zero.
        return parts.negative ? -F(0) : F(0);
    }
    // The pointer test demands that the whole text was used; from_chars alone would accept a
    // number followed by other characters.
    if (ec != std::errc() || ptr != canonical.data() + canonical.size()) FailNumber(text);
    return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1..maxDigits digits at text[i]; false when there are none.
bool ReadNumber(std::string_view text, std::size_t& i, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    // Stops at maxDigits and leaves i on the next character. For "123/" with a limit of 2 it reads
    // 12 and stops on '3', so the caller's test for '/' fails.
    while (i < text.size() && IsDigit(text[i]) && count < maxDigits) {
        value = value * 10 + (text[i] - '0');
        ++i;
        ++count;
    }
    return count > 0;
}

// "M/d/yyyy" with an optional "H:mm[:ss[.fffffff]]", the invariant culture's
// short date and long time.
std::optional<DateTime> ParseSlashDate(std::string_view text) {
    std::size_t i = 0;
    int month = 0, day = 0, year = 0;
    if (!ReadNumber(text, i, 2, month) || i >= text.size() || text[i] != '/') return std::nullopt;
    ++i;
    if (!ReadNumber(text, i, 2, day) || i >= text.size() || text[i] != '/') return std::nullopt;
    ++i;
    std::size_t yearStart = i;
    // Exactly four digits are needed: "1/2/24" is refused.
    if (!ReadNumber(text, i, 4, year) || i - yearStart != 4) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    if (i < text.size()) {
        std::size_t spaces = i;
        while (i < text.size() && text[i] == ' ') ++i;
        // At least one space must follow the date, which also catches a fifth year digit.
        if (i == spaces) return std::nullopt;
        if (!ReadNumber(text, i, 2, hour) || i >= text.size() || text[i] != ':') return std::nullopt;
        ++i;
        std::size_t minuteStart = i;
        if (!ReadNumber(text, i, 2, minute) || i - minuteStart != 2) return std::nullopt;
        if (i < text.size() && text[i] == ':') {
            ++i;
            std::size_t secondStart = i;
            if (!ReadNumber(text, i, 2, second) || i - secondStart != 2) return std::nullopt;
            if (i < text.size() && text[i] == '.') {
                ++i;
                std::int64_t scale = TimeSpan::TicksPerSecond;
                std::size_t digits = 0;
                while (i < text.size() && IsDigit(text[i])) {
                    // Each digit is worth a tenth of the one before: ".25" adds two tenths and
                    // five hundredths of TicksPerSecond. Once scale is down to one tick, further
                    // digits are still consumed but add nothing.
                    if (scale > 1) {
                        scale /= 10;
                        fractionTicks += (text[i] - '0') * scale;
                    }
                    ++i;
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        // Anything left over fails the text, so "1/2/2024 3:04 PM" is not read as 3:04.
        if (i != text.size()) return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    try {
        // An exception raised while building the date becomes "no result", which ParseDateTime
        // turns into its own error.
        return DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// Gives a view into the same text, empty when it is all white space. The front is settled first,
// and the end never moves back past it.
std::string_view PropertiesParser::Trim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t w = WhiteAt(text, start);
        if (w == 0) break;
        start += w;
    }
    std::size_t end = text.size();
    while (end > start) {
        std::size_t w = WhiteBefore(text, end);
        if (w == 0 || end - w < start) break;
        end -= w;
    }
    return text.substr(start, end - start);
}

PropertiesTable PropertiesParser::ParsePropertyFileFormat(std::string_view text) {
    bool hasComments = false;
    return ParsePropertyFileFormat(text, hasComments);
}

PropertiesTable PropertiesParser::ParsePropertyFileFormat(std::string_view text, bool& hasComments) {
    // The lines are cuts of text, so its size is enough room for all keys and values.
    return ParseLines(SplitLines(text), text.size(), hasComments);
}

PropertiesTable PropertiesParser::ParsePropertyFileFormat(const std::vector<std::string>& lines) {
    bool hasComments = false;
    return ParsePropertyFileFormat(lines, hasComments);
}

PropertiesTable PropertiesParser::ParsePropertyFileFormat(const std::vector<std::string>& lines, bool& hasComments) {
    std::size_t textBytes = 0;
    for (const std::string& line : lines) textBytes += line.size();
    return ParseLines(lines, textBytes, hasComments);
}

// Takes what lies between the first '[' and the first ']' and ignores text outside them. "[]"
// gives an empty view, and "[a[b]c]" gives "a[b", since brackets aren't matched in pairs.
std::string_view PropertiesParser::ListInner(std::string_view valueString) {
    std::size_t open = valueString.find('[');
    std::size_t close = valueString.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close == 0 || open >= close) {
        throw PropertyParseError("Unable to parse array");
    }
    return valueString.substr(open + 1, close - open - 1);
}

std::vector<std::string_view> PropertiesParser::ParseStringList(std::string_view valueString, char separator) {
    return Cut(ListInner(valueString), separator);
}

// Same bracket rule as ListInner, but with its own message and always cut at ObjectSeparator.
std::vector<std::string_view> PropertiesParser::CutNested(std::string_view valueString) {
    std::size_t open = valueString.find('[');
    std::size_t close = valueString.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close == 0 || open >= close) {
        throw PropertyParseError("Unable to parse nested array");
    }
    return Cut(valueString.substr(open + 1, close - open - 1), ObjectSeparator);
}

std::vector<std::string_view> PropertiesParser::Cut(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    ForEachPiece(text, separator, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

// Yields one piece more than there are separators: "a,,b" cut at ',' gives "a", "" and "b", and an
// empty text gives one empty piece. Positions therefore stay meaningful to the caller.
std::vector<std::string_view> PropertiesParser::CutKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Case and surrounding white space don't matter, but only the two words count: "1" or "yes"
// throws.
bool PropertiesParser::ParseBool(std::string_view text) {
    std::string lowered(Trim(text));
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lowered == "true") return true;
    if (lowered == "false") return false;
    throw PropertyParseError(Fmt("String '{0}' was not recognized as a valid Boolean.", text));
}

std::int32_t PropertiesParser::ParseInt(std::string_view text) {
    // The cast loses nothing, because ParseInteger has already refused values outside these
    // bounds.
    return static_cast<std::int32_t>(ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), "an Int32"));
}

std::int64_t PropertiesParser::ParseLong(std::string_view text) {
    return ParseInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                        "an Int64");
}

double PropertiesParser::ParseDouble(std::string_view text) { return ParseFloating<double>(text, "a Double"); }

float PropertiesParser::ParseFloat(std::string_view text) { return ParseFloating<float>(text, "a Single"); }

Decimal PropertiesParser::ParseDecimal(std::string_view text) {
    NumberText::Parts parts = ScanOrFail(text);
    // Both handlers end in functions that never return, so no path leaves this method without a
    // value or an exception.
    try {
        return Decimal::Parse(NumberText::Canonical(parts));
    } catch (const OverflowError&) {
        FailRange(text, "a Decimal");
    } catch (const std::invalid_argument&) {
        FailNumber(text);
    }
}

DateTime PropertiesParser::ParseDateTime(std::string_view text) {
    std::string_view trimmed = Trim(text);
    // A '/' commits the text to the slash form: if that fails, the ISO form isn't tried and the
    // error below is thrown.
    if (trimmed.find('/') != std::string_view::npos) {
        if (auto slash = ParseSlashDate(trimmed)) return *slash;
    } else if (auto fields = DateTime::ParseIsoFields(trimmed)) {
        // A zoned text names an instant and is read as device local time;
        // an unzoned one keeps its fields as written.
        if (fields->offset) return fields->ToLocal();
        return fields->wallClock;
    }
    throw PropertyParseError(Fmt("String '{0}' was not recognized as a valid DateTime.", text));
}

CurrenciesPtr PropertiesParser::ParseCurrencies(std::string_view text) {
    try {
        return Currencies::Parse(text);
    } catch (const PropertyParseError&) {
        // Must come before the general handler, which would otherwise wrap this error again. Other
        // standard exceptions are changed to PropertyParseError with their message kept.
        throw;
    } catch (const std::exception& e) {
        throw PropertyParseError(e.what());
    }
}

Currency PropertiesParser::ParseCurrency(std::string_view text) {
    try {
        return Currency::Parse(text);
    } catch (const PropertyParseError&) {
        throw;
    } catch (const std::exception& e) {
        throw PropertyParseError(e.what());
    }
}

// The text must not be empty, since its first character is read before any length test. On false,
// number is left as it was, so the caller can't rely on it.
bool PropertiesParser::ParseEnumNumber(std::string_view text, std::int64_t& number) {
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    // A sign with nothing after it is not a number.
    if (i >= text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (magnitude > (std::uint64_t{1} << 62)) return false;
    }
    number = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

void PropertiesParser::FailEnum(std::string_view text, const std::string& typeName) {
    throw PropertyParseError(Fmt("Requested value '{0}' was not found in {1}.", text, typeName));
}

void PropertiesParser::FailUnsupported(const std::string& typeName) {
    throw PropertyParseError(Fmt("Type {0} is not a supported property type", typeName));
}

}  // namespace Korv
