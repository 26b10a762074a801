/*
 * Produces the display text of the composed, styled, cased, date, time and number strings at the
 * moment it is asked for. A composed string translates its parts recursively, while numbers, dates
 * and casing go through Localization::FormattingCulture, so the same object gives a different text
 * once the culture changes. Formats and whole numbers write straight into the caller's buffer
 * through AppendTranslation, and their Translate merely wraps that; the other kinds here build and
 * return a string. ToString is the form for logs: it describes the structure and does not
 * translate. A null part shows as empty text but is logged as "null".
 */
#include "content/localization/LocalizedStrings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "content/localization/ArabicFixer.h"
#include "content/localization/CompositeFormat.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/Utf.h"

namespace Korv::Translation {

namespace {

std::string TranslateOrEmpty(const ILocalizedStringPtr& str) { return str ? str->Translate() : std::string(); }

// Translate of the kinds whose AppendTranslation is their own.
std::string AppendedText(const ILocalizedString& text) {
    // Starts from an empty buffer, so the result is the kind's own text alone. The kind's
    // AppendTranslation must not call Translate, or the two would call each other without end.
    std::string out;
    text.AppendTranslation(out);
    return out;
}
std::string TextFormOf(const ILocalizedStringPtr& str) { return str ? str->ToString() : std::string("null"); }

// The ";" keeps neighbouring arguments apart in the log: two literals a and b give
// "[Literal=a];[Literal=b]", and no arguments give an empty text.
std::string JoinTextForms(const std::vector<ILocalizedStringPtr>& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ';';
        out += TextFormOf(args[i]);
    }
    return out;
}

// Instantiated per type on purpose: 0.1f gives "0.1" as a float, but widened to double first it
// would give "0.10000000149011612". NaN and the infinities are named by hand before to_chars is
// reached. Very large or small values may come out with an exponent, such as "1e+20", so whoever
// takes this text has to accept that form.
template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The punctuation that closes a sentence or a clause, at its start, in bytes
// (0 when there is none).
std::size_t ClosingPunctuationAt(std::string_view text, std::size_t i) {
    static constexpr std::string_view closers[] = {".", "!", "?", ":", ";", ",",
                                                   "\u060C" /* comma */, "\u061B" /* semicolon */,
                                                   "\u061F" /* question mark */};
    // At i == text.size() substr is still valid and gives an empty view, which matches no closer,
    // so the caller's loop ends there. The returned length is in bytes, two for each of the Arabic
    // marks.
    for (std::string_view closer : closers)
        if (text.substr(i, closer.size()) == closer) return closer.size();
    return 0;
}

// The format goes on, right after a placeholder, with punctuation that ends
// the sentence or a clause: then a line end or a space, not more of a
// number ("{0}/{1}", "{0}.{1}").
bool ClosesAfterPlaceholder(std::string_view following) {
    // Skips a whole run of closers before looking at what follows. "?!" at the end and ", then"
    // both close; ".5" does not, since a digit follows the dot, and neither does "/{1}", where no
    // closer is found and i stays 0.
    std::size_t i = 0;
    while (std::size_t length = ClosingPunctuationAt(following, i)) i += length;
    return i > 0 && (i == following.size() || following[i] == ' ' || following[i] == '\n' || following[i] == '\r');
}

// In Arabic and Persian the shaping reverses a line but keeps digits, Latin
// letters, symbols and punctuation in runs read left to right: a sentence's
// "!" after a price or a name would join the value's run and be drawn
// between the value and the words, not at the sentence's end (its left).
// A right-to-left mark after such a value ends the run before the
// punctuation.
void SeparateFromClosingPunctuation(std::string& out, std::size_t start, std::string_view following) {
    // The size check comes first because an argument that wrote nothing has no last character:
    // size() - 1 would wrap round on an empty buffer, or point at text before the placeholder.
    if (out.size() == start || !ClosesAfterPlaceholder(following) || !Localization::IsCurrentCultureArabic()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the last character,
    // and not past the start of the value. For a value ending in the three-byte euro sign it moves
    // back two bytes.
    std::size_t last = out.size() - 1;
    while (last > start && (static_cast<unsigned char>(out[last]) & 0xC0) == 0x80) --last;
    if (ArabicFixerTool::StaysInLeftToRightRun(Utf::DecodeNext(out, last))) out += ArabicFixerTool::RunBoundary;
}

}  // namespace

// The public overloads keep float and double apart, so each value gets the shortest digits for its
// own precision.
std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }

std::string FormatString::Translate() const { return AppendedText(*this); }

void FormatString::AppendTranslation(std::string& out) const {
    // Kept outside the try block because the error branch shows this text as it is.
    const std::string format = TranslateOrEmpty(format_);
    // The caller may already have text in the buffer; this marks where ours begins.
    const std::size_t start = out.size();
    try {
        AppendComposite(
            out, format, args_.size(),
            [](const void* context, std::size_t index, std::string_view following, std::string& to) {
                // The lambda captures nothing and gets the arguments back through the context
                // pointer, so the type in this cast must match the &args_ handed over below. The
                // index is not checked here and relies on the argument count given to
                // AppendComposite.
                const auto& arg = (*static_cast<const std::vector<ILocalizedStringPtr>*>(context))[index];
                const std::size_t placed = to.size();
                // An argument that is itself a FormatString handles its own format errors, so a
                // bad inner format shows its raw text while the outer one is still filled in.
                if (arg) arg->AppendTranslation(to);
                SeparateFromClosingPunctuation(to, placed, following);
            },
            &args_);
    } catch (const FormatError& error) {
        // A translation with a placeholder too many must not take the view
        // down: show the text as it is.
        Log::Error(std::string(Localization::LogPrefix) + "Could not format " + ToString() + ": " + error.what());
        // Removes whatever was written before the error but keeps the caller's earlier text, so
        // the raw format does not follow a half-filled one.
        out.resize(start);
        out += format;
    }
}

std::string FormatString::ToString() const {
    return "[FormatString=" + TextFormOf(format_) + ",Args=[" + JoinTextForms(args_) + "]]";
}

std::string LocalizedConcat::Translate() const {
    std::string out;
    for (const auto& arg : args_) out += TranslateOrEmpty(arg);
    return out;
}

std::string LocalizedConcat::ToString() const { return "[Concat=" + JoinTextForms(args_) + "]"; }

std::string LocalizedJoin::Translate() const {
    const std::string separator = TranslateOrEmpty(seperator_);
    std::string out;
    for (size_t i = 0; i < args_.size(); ++i) {
        // Separators go by position, not by content: a null or empty argument still gets its own,
        // so a, null, b with ", " gives "a, , b".
        if (i > 0) out += separator;
        out += TranslateOrEmpty(args_[i]);
    }
    return out;
}

ILocalizedStringPtr StylizedString::Bold(ILocalizedStringPtr original) {
    return std::make_shared<StylizedString>(std::move(original), BoldTag, BoldTag);
}

ILocalizedStringPtr StylizedString::Italic(ILocalizedStringPtr original) {
    return std::make_shared<StylizedString>(std::move(original), ItalicTag, ItalicTag);
}

ILocalizedStringPtr StylizedString::Color(ILocalizedStringPtr original, const Korv::Color& color) {
    // Only red, green and blue are written; alpha is left out. Components 255, 128, 0 give the
    // opening tag "color=FF8000", while the closing tag stays plain "color" because it carries no
    // value.
    const Color32 c = color.ToColor32();
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return std::make_shared<StylizedString>(std::move(original), std::string(ColorTag) + "=" + hex, ColorTag);
}

ILocalizedStringPtr StylizedString::FontSize(ILocalizedStringPtr original, int fontSize) {
    return std::make_shared<StylizedString>(std::move(original), std::string(FontSizeTag) + "=" + std::to_string(fontSize),
                                            FontSizeTag);
}

std::string StylizedString::Translate() const {
    std::string text = TranslateOrEmpty(originalString_);
    if (!Localization::IsCurrentCultureArabic()) {
        return "<" + openTag_ + ">" + text + "</" + closeTag_ + ">";
    }
    // The mirrored form puts one space of its own on each side of the text, so outer spaces are
    // trimmed to avoid doubling them. Bold " abc " becomes ">/b< abc >b<". For a text that is
    // empty or all spaces begin is npos, and substr would throw without the check below.
    const size_t begin = text.find_first_not_of(' ');
    const size_t end = text.find_last_not_of(' ');
    const std::string trimmed = begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
    return ">/" + closeTag_ + "< " + trimmed + " >" + openTag_ + "<";
}

std::string StylizedString::ToString() const {
    return Fmt("[StylizedString={0}, OpenTag={1}, CloseTag={2}]", TextFormOf(originalString_), openTag_, closeTag_);
}

std::string RawCapitalizedString::Translate() const {
    // Casing is applied to the translated text, not to the key or format, and by the culture's own
    // rules, as these differ between languages.
    return Localization::FormattingCulture().ToUpper(TranslateOrEmpty(original_));
}
std::string RawCapitalizedString::ToString() const { return "[CapitalizedString=" + TextFormOf(original_) + "]"; }

std::string RawLowercasedString::Translate() const {
    return Localization::FormattingCulture().ToLower(TranslateOrEmpty(original_));
}
std::string RawLowercasedString::ToString() const { return "[LowercasedString=" + TextFormOf(original_) + "]"; }

std::string RawFirstCharCapitalizedString::Translate() const {
    const std::string text = TranslateOrEmpty(original_);
    // FirstCharToUpper is thus called only with at least one byte of text.
    if (text.empty()) return {};
    return Localization::FormattingCulture().FirstCharToUpper(text);
}
std::string RawFirstCharCapitalizedString::ToString() const {
    return "[FirstCharCapitalizedString=" + TextFormOf(original_) + "]";
}

std::string RawDateTimeString::Translate() const {
    return Localization::FormattingCulture().FormatDateTime(dateTime_.Ticks(), format_);
}
std::string RawDateTimeString::ToString() const {
    return "[Date=" + dateTime_.ToString() + ",Format=" + format_ + "]";
}

// The largest unit that is at least 1 leads, and showParts_ caps how many units follow it: 1 day,
// 2 hours, 3 minutes and 4 seconds with three parts gives days, hours and minutes. Values are cut,
// not rounded, at the last unit shown.
std::string RawTimeSpanString::Translate() const {
    const int days = dateTime_.Days();
    const int hours = dateTime_.Hours();
    const int minutes = dateTime_.Minutes();
    const int seconds = dateTime_.Seconds();
    const int parts = showParts_;
    const bool hide = hidePartWhenZero_;
    // Each unit's translation carries "{0}" where the number goes.
    auto part = [](ILocalizedStringPtr unit, int value) {
        // The number goes in as a plain literal, so the culture's digit grouping does not touch
        // it.
        return Localization::Format(std::move(unit), Localization::Literal(std::to_string(value)));
    };
    // These are lambdas so that only the units really shown are looked up and built.
    auto dayPart = [&] { return part(Localization::Key("day_symbol"), days); };
    auto hourPart = [&] { return part(Localization::Key("hour_symbol"), hours); };
    auto minutePart = [&] { return part(Localization::Key("minute_symbol"), minutes); };
    auto secondPart = [&] { return part(Localization::Key("second_symbol"), seconds); };

    ILocalizedStringPtr p1, p2, p3, p4;
    if (days >= 1) {
        p1 = dayPart();
        if (parts >= 2 && (hours >= 1 || !hide)) p2 = hourPart();
        if (parts >= 3 && (minutes >= 1 || !hide)) p3 = minutePart();
        if (parts >= 4 && (seconds >= 1 || !hide)) p4 = secondPart();
    } else if (hours >= 1) {
        p1 = hourPart();
        if (parts >= 2 && (minutes >= 1 || !hide)) p2 = minutePart();
        if (parts >= 3 && (seconds >= 1 || !hide)) p3 = secondPart();
    } else {
        if (minutes >= 1) {
            p1 = minutePart();
        } else {
            // With a single part and less than a minute, seconds take the lead even at zero, so
            // such a counter ends on "0" in the second unit and not on an empty text.
            p1 = parts <= 1 ? secondPart() : Localization::EmptyLocalizedString();
        }
        if (parts < 2 || (seconds < 1 && hide)) return p1->Translate();
        p2 = secondPart();
    }

    if (!p2) return p1->Translate();
    const auto& space = Localization::LiteralWhiteSpace();
    if (!p3) return Localization::Concat(p1, space, p2)->Translate();
    if (p4) return Localization::Concat(p1, space, p2, space, p3, space, p4)->Translate();
    return Localization::Concat(p1, space, p2, space, p3)->Translate();
}

std::string RawTimeSpanString::ToString() const {
    return "[TimeSpan=" + dateTime_.ToString() + ",HideZero=" + (hidePartWhenZero_ ? "True" : "False") +
           ",#Parts=" + std::to_string(showParts_) + "]";
}

std::string RawIntegerString::Translate() const { return AppendedText(*this); }
void RawIntegerString::AppendTranslation(std::string& out) const {
    Localization::FormattingCulture().AppendInteger(int_, out);
}

std::string RawLongString::Translate() const { return AppendedText(*this); }
void RawLongString::AppendTranslation(std::string& out) const {
    Localization::FormattingCulture().AppendInteger(long_, out);
}

std::string CountedIntegerString::Translate() const { return AppendedText(*this); }
// Reads the value at the time of the call, so a SetValue shows up in the next translation without
// a new object.
void CountedIntegerString::AppendTranslation(std::string& out) const {
    Localization::FormattingCulture().AppendInteger(value_, out);
}

std::string RawFloatString::Translate() const {
    // The culture formats the shortest decimal text, not the binary value, so digits that exist
    // only through float precision do not reach the screen.
    return Localization::FormattingCulture().FormatNumber(ShortestText(float_), format_);
}
std::string RawFloatString::ToString() const {
    return "[FloatString=" + ShortestText(float_) + ",Format=" + format_ + "]";
}

std::string RawDoubleString::Translate() const {
    return Localization::FormattingCulture().FormatNumber(ShortestText(double_), format_);
}
std::string RawDoubleString::ToString() const {
    return "[DoubleString=" + ShortestText(double_) + ",Format=" + format_ + "]";
}

std::string RawDecimalString::Translate() const {
    // Uses the decimal's own text, without a detour through a floating-point type that could lose
    // digits.
    return Localization::FormattingCulture().FormatNumber(decimal_.ToString(), format_);
}
std::string RawDecimalString::ToString() const {
    return "[DecimalString=" + decimal_.ToString() + ",Format=" + format_ + "]";
}

// percentage_ is used as it stands, with no scaling by 100 here: 12.5 means 12.5 percent. The
// number is formatted on each call, so a negative decimals_ throws from Float here and not from
// the constructor.
std::string RawPercentageString::Translate() const {
    const auto percentage = [](ILocalizedStringPtr number) {
        return Localization::Format(Localization::Key("percentage"), std::move(number))->Translate();
    };
    if (percentage_ < 0) {
        // The sign stands before the whole percentage, as the culture signs
        // its numbers: a language that writes the percent sign first reads
        // "-%20", not "%-20" (Turkish), and "{0}%" languages read as before.
        const std::string magnitude = Localization::Float(-percentage_, decimals_, false)->Translate();
        const std::string negative = Localization::Float(percentage_, decimals_, false)->Translate();
        // Finding the unsigned number inside the signed one shows what the culture puts around it.
        // For -20, "20" is found at 1 in "-20": the "-" goes in front, the pattern turns "20" into
        // "%20", and nothing is left to append. A culture that signs at the end gets its sign from
        // the last piece instead.
        const std::size_t at = negative.find(magnitude);
        if (at != std::string::npos)
            return negative.substr(0, at) + percentage(Localization::Literal(magnitude)) +
                   negative.substr(at + magnitude.size());
    }
    // Zero and positive values come here, and so does a negative one whose signed text does not
    // contain the unsigned digits; its sign then stays inside the pattern.
    return percentage(Localization::Float(percentage_, decimals_, false));
}
std::string RawPercentageString::ToString() const {
    return "[PercantageString=" + ShortestText(percentage_) + ",Decimals=" + std::to_string(decimals_) + "]";
}

}  // namespace Korv::Translation
