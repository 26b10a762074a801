#pragma once
// The game's one translation service: the languages the game ships (read
// once from the culture list), the translation table of the current culture
// and of the English fallback, key and plural look-ups, the right-to-left
// flag, the device-language match, and the factories of every localised
// string kind.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/localization/CultureInfo.h"
#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "engine/render/Color.h"

namespace Korv::Translation {

// Answers the text of a packaged text resource, or nothing when it does not exist.
using TextResourceLoader = std::function<std::optional<std::string>(const std::string& name)>;
using TranslationTable = std::unordered_map<std::string, std::string>;

class Localization {
public:
    class Culture {
    public:
        // Throws std::invalid_argument for an absent native name or a first
        // name the locale database does not know.
        Culture(std::optional<std::string> identifier, std::optional<std::string> nativeName,
                std::vector<std::string> names, std::optional<std::string> textAssetName,
                std::optional<std::string> isoCode);

        // Empty when the culture list gave none.
        const std::string& Identifier() const { return identifier_; }
        const ILocalizedStringPtr& NativeName() const { return nativeName_; }
        const std::vector<std::string>& Names() const { return names_; }
        const CultureInfo& Info() const { return info_; }
        const std::string& TextAssetName() const { return textAssetName_; }
        const std::string& ISOCode() const { return isoCode_; }
        std::string ToString() const;

    private:
        std::string identifier_;
        ILocalizedStringPtr nativeName_;
        std::vector<std::string> names_;
        CultureInfo info_;
        std::string textAssetName_;
        std::string isoCode_;
    };
    using CulturePtr = std::shared_ptr<const Culture>;
    using CultureEventHandler = std::function<void(CulturePtr)>;

    static constexpr std::string_view CulturesFile = "Localization/Cultures";
    static constexpr std::string_view CulturesRootNodeName = "Cultures";
    static constexpr std::string_view CultureNodeName = "Culture";
    static constexpr std::string_view CultureNameNodeName = "Name";
    static constexpr std::string_view CultureIdentifierNodeName = "Identifier";
    static constexpr std::string_view NativeNameNodeName = "NativeName";
    static constexpr std::string_view CultureTextAssetNodeName = "TextAsset";
    static constexpr std::string_view ISOCodeNodeName = "ISOCode";
    static constexpr std::string_view FallbackLanguageIdentifier = "English";
    static constexpr std::string_view FallbackLanguageCulture = "en-US";
    static constexpr std::string_view FallbackLanguageNativeName = "English";
    static constexpr std::string_view FallbackLanguageISOIdentifier = "en";
    static constexpr std::string_view EnglishTwoLetterISOIdentifier = "en";
    static constexpr std::string_view FarsiTwoLetterISOIdentifier = "fa";
    static constexpr std::string_view ArabicTwoLetterISOIdentifier = "ar";
    static constexpr std::string_view ThaiTwoLetterISOIdentifier = "th";
    static constexpr std::string_view LogPrefix = "OBRIX Localization: ";

    // Starts the service afresh from this resource source (an empty loader:
    // the packaged resources, which the service also uses when it starts by
    // itself on first use): the culture list and the fallback table are read
    // again and no culture is current.
    static void Initialize(TextResourceLoader loader = {});

    static const std::vector<CulturePtr>& AvailableCultures();
    static CulturePtr CurrentCulture();
    // The same culture again does nothing. Null throws
    // std::invalid_argument; a culture outside the list throws
    // std::invalid_argument with "OBRIX Localization: The specified Culture
    // is not in the list of available cultures".
    static void SetCurrentCulture(const CulturePtr& culture);
    static bool IsCurrentCultureArabic();
    static bool ContainsCulture(std::string_view identifier);
    static bool ContainsCulture(const CulturePtr& culture);
    static bool ContainsKey(std::string_view key);

    // The culture that best matches the device's preferred languages; never null.
    static CulturePtr GetSystemDefaultCulture();
    static CulturePtr GetSystemDefaultCulture(const std::vector<std::string>& preferredLanguages);

    static Event<CulturePtr>& CurrentCultureChangedEvent();
    static void FireCultureChangedEvent();

    static std::string TranslateInternal(std::string_view key);
    static std::string TranslatePluralInternal(std::string_view key, std::int64_t count);

    // The formatting data texts are produced with: the current culture's, or
    // the first available culture's while none is current.
    static const CultureInfo& FormattingCulture();

    // Language codes name folders of downloaded content: only letters,
    // digits, "_" and "-" are accepted.
    static bool IsValidLanguageCode(std::string_view code);

    // Reads a translation file into the table (cleared first), logging the
    // warnings of malformed lines with the resource name.
    static void ParseTranslations(std::string_view text, const std::string& resourceName, TranslationTable& table);

    // Shared literal strings, created once. IsNullOrEmpty recognises only
    // this very EmptyLocalizedString instance.
    static const ILocalizedStringPtr& EmptyLocalizedString();
    static const ILocalizedStringPtr& LiteralWhiteSpace();
    static const ILocalizedStringPtr& LiteralNewLineString();
    static const ILocalizedStringPtr& LiteralDoubleNewLineString();
    static const ILocalizedStringPtr& LiteralSemiColonSpaceString();
    static bool IsNullOrEmpty(const ILocalizedStringPtr& str);

    // Factories. A null key, literal or format throws std::invalid_argument
    // naming "OBRIX Localization: key", "... s" or "... format".
    static ILocalizedStringPtr Key(const char* key);
    static ILocalizedStringPtr Key(std::string key);
    static ILocalizedStringPtr PluralKey(const char* key, std::int64_t count);
    static ILocalizedStringPtr PluralKey(std::string key, std::int64_t count);
    static ILocalizedStringPtr Literal(const char* literal);
    static ILocalizedStringPtr Literal(std::string literal);
    static ILocalizedStringPtr Format(std::string literal, std::vector<ILocalizedStringPtr> args = {});
    static ILocalizedStringPtr Format(const char* literal, std::vector<ILocalizedStringPtr> args = {});
    static ILocalizedStringPtr Format(ILocalizedStringPtr format, std::vector<ILocalizedStringPtr> args = {});
    static ILocalizedStringPtr Concat(std::vector<ILocalizedStringPtr> args);
    static ILocalizedStringPtr Join(ILocalizedStringPtr seperator, std::vector<ILocalizedStringPtr> args);
    static ILocalizedStringPtr Bold(ILocalizedStringPtr original);
    static ILocalizedStringPtr Italic(ILocalizedStringPtr original);
    static ILocalizedStringPtr Colored(ILocalizedStringPtr original, const Korv::Color& color);
    static ILocalizedStringPtr FontSize(ILocalizedStringPtr original, int fontSize);
    static ILocalizedStringPtr ToUpper(ILocalizedStringPtr original);
    static ILocalizedStringPtr ToLower(ILocalizedStringPtr original);
    static ILocalizedStringPtr FirstCharToUpper(ILocalizedStringPtr original);
    static ILocalizedStringPtr Date(const Korv::DateTime& time);
    static ILocalizedStringPtr LongDateTime(const Korv::DateTime& time);
    static ILocalizedStringPtr MonthYearDate(const Korv::DateTime& time);
    static ILocalizedStringPtr ShortTimeSpan(const Korv::TimeSpan& timeSpan);
    static ILocalizedStringPtr TimeSpan(const Korv::TimeSpan& timeSpan, bool hideSecondPartWhenZero);
    static ILocalizedStringPtr FullTimeSpan(const Korv::TimeSpan& timeSpan, bool hidePartWhenZero);
    static ILocalizedStringPtr Integer(std::int32_t i);
    static ILocalizedStringPtr Integer(std::int64_t l);
    static ILocalizedStringPtr Integer(const Korv::Decimal& m);
    // Negative decimals without trailing zeroes throw std::out_of_range.
    static ILocalizedStringPtr Float(float f, int decimals, bool showTrailingZeroes);
    static ILocalizedStringPtr Float(double d, int decimals, bool showTrailingZeroes);
    static ILocalizedStringPtr Float(const Korv::Decimal& m, int decimals, bool showTrailingZeroes);
    // p is already in percent.
    static ILocalizedStringPtr Percentage(std::int32_t p);
    // p is a fraction (0.125 shows as 12.5).
    static ILocalizedStringPtr Percentage(float p, int decimals);

    // Variadic conveniences over the vector forms.
    template <typename... A>
    static ILocalizedStringPtr Format(std::string literal, ILocalizedStringPtr first, A... rest) {
        return Format(std::move(literal), std::vector<ILocalizedStringPtr>{std::move(first), std::move(rest)...});
    }
    template <typename... A>
    static ILocalizedStringPtr Format(const char* literal, ILocalizedStringPtr first, A... rest) {
        return Format(literal, std::vector<ILocalizedStringPtr>{std::move(first), std::move(rest)...});
    }
    template <typename... A>
    static ILocalizedStringPtr Format(ILocalizedStringPtr format, ILocalizedStringPtr first, A... rest) {
        return Format(std::move(format), std::vector<ILocalizedStringPtr>{std::move(first), std::move(rest)...});
    }
    template <typename... A>
    static ILocalizedStringPtr Concat(ILocalizedStringPtr first, A... rest) {
        return Concat(std::vector<ILocalizedStringPtr>{std::move(first), std::move(rest)...});
    }

    // The number format of Float: "N<d>", "N" or "0." followed by d "#".
    static std::string FloatFormat(int decimals, bool showTrailingZeroes);
};

}  // namespace Korv::Translation
