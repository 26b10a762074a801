#pragma once
// The kinds of localised string. Build them through the factories of
// Localization; each kind translates only when asked.
#include <cstdint>
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "engine/render/Color.h"

namespace Korv::Translation {

class RawLiteralString final : public ILocalizedString {
public:
    explicit RawLiteralString(std::string text) : string_(std::move(text)) {}
    std::string Translate() const override { return string_; }
    std::string ToString() const override { return "[Literal=" + string_ + "]"; }

private:
    std::string string_;
};

// Fills the translated format's placeholders with the translated arguments.
// A malformed format or a placeholder beyond the arguments is a content
// mistake: it is logged and the format's text is shown unformatted.
class FormatString final : public ILocalizedString {
public:
    FormatString(ILocalizedStringPtr format, std::vector<ILocalizedStringPtr> args)
        : format_(std::move(format)), args_(std::move(args)) {}
    std::string Translate() const override;
    void AppendTranslation(std::string& out) const override;
    std::string ToString() const override;

private:
    ILocalizedStringPtr format_;
    std::vector<ILocalizedStringPtr> args_;
};

class LocalizedConcat final : public ILocalizedString {
public:
    explicit LocalizedConcat(std::vector<ILocalizedStringPtr> args) : args_(std::move(args)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    std::vector<ILocalizedStringPtr> args_;
};

class LocalizedJoin final : public ILocalizedString {
public:
    LocalizedJoin(ILocalizedStringPtr seperator, std::vector<ILocalizedStringPtr> args)
        : seperator_(std::move(seperator)), args_(std::move(args)) {}
    std::string Translate() const override;
    // A join has no text form of its own.
    std::string ToString() const override { return "LocalizedJoin"; }

private:
    ILocalizedStringPtr seperator_;
    std::vector<ILocalizedStringPtr> args_;
};

// A rich-text tag around a text. In Arabic and Persian the tag is written
// mirrored, so that the right-to-left shaping turns it back into reading order.
class StylizedString final : public ILocalizedString {
public:
    static constexpr const char* BoldTag = "b";
    static constexpr const char* ItalicTag = "i";
    static constexpr const char* ColorTag = "color";
    static constexpr const char* FontSizeTag = "size";

    StylizedString(ILocalizedStringPtr original, std::string openTag, std::string closeTag)
        : originalString_(std::move(original)), openTag_(std::move(openTag)), closeTag_(std::move(closeTag)) {}

    static ILocalizedStringPtr Bold(ILocalizedStringPtr original);
    static ILocalizedStringPtr Italic(ILocalizedStringPtr original);
    static ILocalizedStringPtr Color(ILocalizedStringPtr original, const Korv::Color& color);
    static ILocalizedStringPtr FontSize(ILocalizedStringPtr original, int fontSize);

    std::string Translate() const override;
    std::string ToString() const override;

private:
    ILocalizedStringPtr originalString_;
    std::string openTag_;
    std::string closeTag_;
};

class RawCapitalizedString final : public ILocalizedString {
public:
    explicit RawCapitalizedString(ILocalizedStringPtr original) : original_(std::move(original)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    ILocalizedStringPtr original_;
};

class RawLowercasedString final : public ILocalizedString {
public:
    explicit RawLowercasedString(ILocalizedStringPtr original) : original_(std::move(original)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    ILocalizedStringPtr original_;
};

class RawFirstCharCapitalizedString final : public ILocalizedString {
public:
    explicit RawFirstCharCapitalizedString(ILocalizedStringPtr original) : original_(std::move(original)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    ILocalizedStringPtr original_;
};

class RawDateTimeString final : public ILocalizedString {
public:
    RawDateTimeString(Korv::DateTime dateTime, std::string format)
        : dateTime_(dateTime), format_(std::move(format)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    Korv::DateTime dateTime_;
    std::string format_;
};

class RawTimeSpanString final : public ILocalizedString {
public:
    RawTimeSpanString(Korv::TimeSpan timeSpan, bool hidePartWhenZero, std::int32_t showParts)
        : dateTime_(timeSpan), hidePartWhenZero_(hidePartWhenZero), showParts_(showParts) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    Korv::TimeSpan dateTime_;
    bool hidePartWhenZero_;
    std::int32_t showParts_;
};

class RawIntegerString final : public ILocalizedString {
public:
    explicit RawIntegerString(std::int32_t value) : int_(value) {}
    std::string Translate() const override;
    void AppendTranslation(std::string& out) const override;
    std::string ToString() const override { return "[IntegerString=" + std::to_string(int_) + "]"; }

private:
    std::int32_t int_;
};

class RawLongString final : public ILocalizedString {
public:
    explicit RawLongString(std::int64_t value) : long_(value) {}
    std::string Translate() const override;
    void AppendTranslation(std::string& out) const override;
    std::string ToString() const override { return "[LongString=" + std::to_string(long_) + "]"; }

private:
    std::int64_t long_;
};

// A whole number, shown as Integer shows it, that its owner changes in place:
// a counter showing a new value every frame keeps one text for its life
// instead of making one per value. Unlike the other kinds it is not
// immutable: the owner sets it on its text again after each change.
class CountedIntegerString final : public ILocalizedString {
public:
    explicit CountedIntegerString(std::int64_t value = 0) : value_(value) {}
    std::int64_t Value() const { return value_; }
    void SetValue(std::int64_t value) { value_ = value; }
    std::string Translate() const override;
    void AppendTranslation(std::string& out) const override;
    std::string ToString() const override { return "[CountedIntegerString=" + std::to_string(value_) + "]"; }

private:
    std::int64_t value_;
};

class RawFloatString final : public ILocalizedString {
public:
    RawFloatString(float value, std::string format) : float_(value), format_(std::move(format)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    float float_;
    std::string format_;
};

class RawDoubleString final : public ILocalizedString {
public:
    RawDoubleString(double value, std::string format) : double_(value), format_(std::move(format)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    double double_;
    std::string format_;
};

class RawDecimalString final : public ILocalizedString {
public:
    RawDecimalString(Korv::Decimal value, std::string format) : decimal_(value), format_(std::move(format)) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    Korv::Decimal decimal_;
    std::string format_;
};

class RawPercentageString final : public ILocalizedString {
public:
    RawPercentageString(float percentage, std::int32_t decimals) : percentage_(percentage), decimals_(decimals) {}
    std::string Translate() const override;
    std::string ToString() const override;

private:
    float percentage_;
    std::int32_t decimals_;
};

// Shortest round-trip texts of floating-point values, as the number
// formatting and the log forms take them.
std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace Korv::Translation
