/*
 * Formats numbers, dates and letter case for one culture through ICU. The constructor resolves the
 * name to a locale and rejects unknown languages; the other methods read that locale. FormatNumber
 * builds a formatter per format text and keeps it under a mutex. AppendInteger is a shortcut for
 * whole numbers: on first use it learns the culture's grouping and sign from FormatNumber, then
 * writes digits itself if its samples match. FormatDateTime builds its formatter anew on each
 * call.
 */
#include "content/localization/CultureInfo.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Korv::Translation {

namespace {

// The culture's default number of decimals for "N" (the number-decimal-digits
// of every culture the game ships).
constexpr int DefaultNumberDecimals = 2;

// Ticks are 100 nanoseconds counted from the start of year 1, while ICU counts milliseconds from
// 1970; this is the distance between the two starts.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;
constexpr double TicksPerMillisecond = 10000.0;

// Needed because icu::Locale accepts a well-formed name even if it has no data for that language.
// The set is built on the first call and shared from then on.
const std::set<std::string>& KnownLanguages() {
    static const std::set<std::string> languages = [] {
        std::set<std::string> out;
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            char language[ULOC_LANG_CAPACITY] = {};
            UErrorCode status = U_ZERO_ERROR;
            uloc_getLanguage(uloc_getAvailable(i), language, ULOC_LANG_CAPACITY, &status);
            if (U_SUCCESS(status) && language[0] != '\0') out.insert(language);
        }
        return out;
    }();
    return languages;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// The short date patterns of the locale database write two-digit years; the
// game shows the full year, as players of every culture read it.
icu::UnicodeString WidenTwoDigitYears(const icu::UnicodeString& pattern) {
    // Turns "d/M/yy" into "d/M/yyyy" and leaves a single y alone, which already means the full
    // year. Letters between apostrophes are literal text and must not be widened; a doubled
    // apostrophe toggles the flag twice and so leaves it as it was.
    icu::UnicodeString out;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length();) {
        const char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            quoted = !quoted;
            out.append(c);
            ++i;
            continue;
        }
        if (!quoted && c == u'y') {
            int32_t run = 0;
            while (i + run < pattern.length() && pattern.charAt(i + run) == u'y') ++run;
            if (run == 2) {
                out.append(u"yyyy");
            } else {
                for (int32_t k = 0; k < run; ++k) out.append(u'y');
            }
            i += run;
            continue;
        }
        out.append(c);
        ++i;
    }
    return out;
}

// A custom pattern names its letters as the locale database does; month names
// take their stand-alone (nominative) form when the pattern has no day.
icu::UnicodeString ToIcuPattern(std::string_view pattern) {
    // "MMMM yyyy" becomes "LLLL yyyy", while "d MMMM" keeps its M, the form used beside a day.
    // Runs of one or two stay M because they print as digits.
    const bool hasDay = pattern.find('d') != std::string_view::npos;
    icu::UnicodeString out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == 'M' && !hasDay) {
            size_t run = 0;
            while (i + run < pattern.size() && pattern[i + run] == 'M') ++run;
            for (size_t k = 0; k < run; ++k) out.append(run >= 3 ? u'L' : u'M');
            i += run;
            continue;
        }
        // ICU quotes literal text with apostrophes, not double quotes.
        if (c == '"') {
            out.append(u'\'');
            ++i;
            continue;
        }
        out.append(static_cast<char16_t>(static_cast<unsigned char>(c)));
        ++i;
    }
    return out;
}

}  // namespace

struct CultureInfo::Impl {
    std::string name;
    std::string twoLetter;
    bool rightToLeft = false;
    icu::Locale locale;

    std::mutex mutex;
    // Guarded by the mutex. The transparent comparison lets a string_view be looked up without
    // building a string.
    std::map<std::string, icu::number::LocalizedNumberFormatter, std::less<>> numberFormatters;

    // How "N0" writes whole numbers, read once from the locale's own output:
    // Western digits in groups of three, one separator, a sign around them.
    struct IntegerForm {
        bool simple = false;  // false: the locale does something else; ask it each time
        std::string separator, negativePrefix, negativeSuffix;
    };
    std::once_flag integerFormOnce;
    IntegerForm integerForm;
};

CultureInfo::CultureInfo(const std::string& name) : impl_(std::make_shared<Impl>()) {
    std::string id = name;
    for (auto& c : id) {
        if (c == '-') c = '_';
    }
    icu::Locale locale(id.c_str());
    // A malformed name is bogus and an empty one has no language, so both are refused here along
    // with languages ICU has no data for.
    if (locale.isBogus() || locale.getLanguage()[0] == '\0' || !KnownLanguages().contains(locale.getLanguage())) {
        throw std::invalid_argument("OBRIX Localization: Culture is not supported: '" + name + "'");
    }
    impl_->name = name;
    // This can be three letters long for a language without a two-letter code, such as "fil".
    impl_->twoLetter = locale.getLanguage();
    impl_->rightToLeft = locale.isRightToLeft();
    UErrorCode status = U_ZERO_ERROR;
    // Asks for Western digits even where the locale prefers its own. AppendInteger depends on
    // this, as it writes '0' to '9' itself and compares the result with the locale's text.
    locale.setKeywordValue("numbers", "latn", status);
    impl_->locale = locale;
}

const std::string& CultureInfo::Name() const { return impl_->name; }
const std::string& CultureInfo::TwoLetterISOLanguageName() const { return impl_->twoLetter; }
bool CultureInfo::IsRightToLeft() const { return impl_->rightToLeft; }

std::string CultureInfo::FormatNumber(std::string_view decimalText, std::string_view format) const {
    using namespace icu::number;
    // Held until the method returns, and std::mutex is not recursive, so a caller must not already
    // hold it.
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->numberFormatters.find(format);
    if (it == impl_->numberFormatters.end()) {
        auto digitsOnly = [](std::string_view s) {
            return !s.empty() && s.size() <= 2 && s.find_first_not_of("0123456789") == std::string_view::npos;
        };
        LocalizedNumberFormatter formatter =
            NumberFormatter::withLocale(impl_->locale).roundingMode(UNUM_ROUND_HALFUP);
        if (format == "N") {
            // This grouping separates thousands from 1000 upwards, even in cultures that would
            // normally leave four-digit numbers unbroken.
            formatter = formatter.precision(Precision::fixedFraction(DefaultNumberDecimals))
                            .grouping(UNUM_GROUPING_ON_ALIGNED);
        } else if (format.size() > 1 && format[0] == 'N' && digitsOnly(format.substr(1))) {
            // digitsOnly has limited the text to one or two digits, so stoi can neither throw nor
            // overflow.
            const int decimals = std::stoi(std::string(format.substr(1)));
            formatter = formatter.precision(Precision::fixedFraction(decimals)).grouping(UNUM_GROUPING_ON_ALIGNED);
        } else if (format.starts_with("0.") &&
                   format.find_first_not_of('#', 2) == std::string_view::npos && format.size() - 2 <= 99) {
            // The number of '#' is the largest number of decimals: "0.##" writes 1.5 as it is and
            // 2 without a fraction. "0." alone is accepted and rounds to a whole number.
            const int decimals = static_cast<int>(format.size() - 2);
            formatter = formatter.precision(Precision::maxFraction(decimals)).grouping(UNUM_GROUPING_OFF);
        } else {
            throw std::invalid_argument("OBRIX Localization: Unsupported number format '" + std::string(format) + "'");
        }
        // Reached just for a supported format, as the others have thrown, so the map holds no
        // failed entries.
        it = impl_->numberFormatters.emplace(std::string(format), formatter).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Not-a-number and the infinities have no decimal text of their own.
    if (decimalText == "NaN" || decimalText == "Infinity" || decimalText == "-Infinity") {
        const double special = decimalText == "NaN"        ? std::numeric_limits<double>::quiet_NaN()
                               : decimalText == "Infinity" ? std::numeric_limits<double>::infinity()
                                                           : -std::numeric_limits<double>::infinity();
        icu::UnicodeString text = it->second.formatDouble(special, status).toString(status);
        return ToUtf8(text);
    }
    // Passing the decimal text keeps all its digits, where a detour through double would round
    // long numbers.
    FormattedNumber formatted =
        it->second.formatDecimal(icu::StringPiece(decimalText.data(), static_cast<int32_t>(decimalText.size())), status);
    icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument("OBRIX Localization: Cannot format number '" + std::string(decimalText) + "'");
    }
    return ToUtf8(text);
}

namespace {

// Writes a magnitude in groups of three digits, the separator between groups.
void AppendGrouped(std::uint64_t magnitude, const std::string& separator, std::string& out) {
    // Twenty digits are enough for the largest 64-bit value, 18446744073709551615.
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        // i is the number of digits still to come, so 12345 gets its separator after the 2, with
        // three left.
        if (i > 0 && i % 3 == 0) out += separator;
    }
}

}  // namespace

void CultureInfo::AppendInteger(std::int64_t value, std::string& out) const {
    Impl& impl = *impl_;
    // If FormatNumber throws in here, the flag stays unset and the next call tries again. Once
    // set, the form no longer changes and is read without a lock.
    std::call_once(impl.integerFormOnce, [&] {
        Impl::IntegerForm form;
        // The separator between "1" and "234", then every sample checked
        // against the locale's own text.
        const std::string big = FormatNumber("1234567890", "N0");
        const std::size_t afterOne = big.find_first_not_of('1');
        const std::size_t nextDigits = big.find("234");
        // English writes "1,234,567,890", so "234" is found at 2 and the separator is ",". Hindi
        // writes "1,23,45,67,890", where "234" does not occur, so the form stays not simple.
        // Requiring a position above 1 rejects text without a separator.
        if (big.starts_with('1') && afterOne == 1 && nextDigits != std::string::npos && nextDigits > 1) {
            form.separator = big.substr(1, nextDigits - 1);
            const std::string negative = FormatNumber("-1234567890", "N0");
            const std::size_t at = negative.find(big);
            if (at != std::string::npos) {
                form.negativePrefix = negative.substr(0, at);
                form.negativeSuffix = negative.substr(at + big.size());
                form.simple = true;
                for (std::int64_t sample : {0LL, 7LL, 999LL, 1000LL, 12345LL, -5LL, -1000LL, 9223372036854775807LL}) {
                    std::string mine;
                    if (sample < 0) mine += form.negativePrefix;
                    AppendGrouped(sample < 0 ? 0 - static_cast<std::uint64_t>(sample) : static_cast<std::uint64_t>(sample),
                                  form.separator, mine);
                    if (sample < 0) mine += form.negativeSuffix;
                    // A single mismatch sends later calls to the slower path, so the shortcut
                    // cannot differ from FormatNumber on these samples.
                    if (mine != FormatNumber(std::to_string(sample), "N0")) form.simple = false;
                }
            }
        }
        impl.integerForm = std::move(form);
    });
    const Impl::IntegerForm& form = impl.integerForm;
    if (!form.simple) {
        out += FormatNumber(std::to_string(value), "N0");
        return;
    }
    if (value < 0) out += form.negativePrefix;
    // Negating as unsigned is defined even for the smallest int64, whose magnitude,
    // 9223372036854775808, does not fit in the signed type.
    AppendGrouped(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), form.separator,
                  out);
    if (value < 0) out += form.negativeSuffix;
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    icu::UnicodeString u = FromUtf8(text);
    // The locale matters: in Turkish "i" becomes a dotted capital.
    u.toUpper(impl_->locale);
    return ToUtf8(u);
}

std::string CultureInfo::ToLower(std::string_view text) const {
    icu::UnicodeString u = FromUtf8(text);
    u.toLower(impl_->locale);
    return ToUtf8(u);
}

std::string CultureInfo::FirstCharToUpper(std::string_view text) const {
    if (text.empty()) return {};
    icu::UnicodeString u = FromUtf8(text);
    // A first character beyond the 16-bit range takes two units, and splitting it would break it.
    // Its capital may be longer, as "ß" becomes "SS", so the rest is appended instead of
    // overwritten in place.
    const int32_t firstLength = U16_LENGTH(u.char32At(0));
    icu::UnicodeString head = u.tempSubString(0, firstLength);
    head.toUpper(impl_->locale);
    head.append(u.tempSubString(firstLength));
    return ToUtf8(head);
}

std::string CultureInfo::FormatDateTime(std::int64_t ticks, std::string_view pattern) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString icuPattern;
    // "d" alone means the culture's short date, not the day of the month.
    if (pattern == "d") {
        std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort,
                                                                                     impl_->locale));
        auto* simple = dynamic_cast<icu::SimpleDateFormat*>(shortDate.get());
        if (!simple) throw std::runtime_error("OBRIX Localization: No short date pattern for " + impl_->name);
        simple->toPattern(icuPattern);
        icuPattern = WidenTwoDigitYears(icuPattern);
    } else {
        icuPattern = ToIcuPattern(pattern);
    }
    icu::SimpleDateFormat format(icuPattern, impl_->locale, status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument("OBRIX Localization: Unsupported date pattern '" + std::string(pattern) + "'");
    }
    // The stored value is a wall-clock time: format it as it is, without any
    // zone shift, on the proleptic calendar.
    format.setTimeZone(*icu::TimeZone::getGMT());
    // By default ICU switches to the Julian calendar before October 1582, and tick 0 would print
    // as 3 January of year 1 instead of 1 January. A calendar that is not derived from the
    // Gregorian one is left as it is.
    if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(const_cast<icu::Calendar*>(format.getCalendar()))) {
        UErrorCode changeStatus = U_ZERO_ERROR;
        gregorian->setGregorianChange(-1.0e300, changeStatus);
    }
    // One day after the epoch is 864000000000 ticks, which gives 86400000 milliseconds; earlier
    // dates come out negative.
    const double millis = static_cast<double>(ticks - UnixEpochTicks) / TicksPerMillisecond;
    icu::UnicodeString out;
    format.format(millis, out);
    return ToUtf8(out);
}

}  // namespace Korv::Translation
