/*
 * Loads the culture list and the key=value translation tables, and creates string objects that
 * look their text up when Translate is called. One process-wide State holds the tables; Started
 * fills it on first use, and Initialize resets and reloads it. SetCurrentCulture then loads the
 * chosen culture's table and fires the change event. A look-up goes through the current table,
 * then the fallback table, and ends with the key itself, so a missing text is logged rather than
 * thrown. The factories at the end mostly wrap their arguments in string classes.
 */
#include "content/localization/Localization.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <exception>
#include <stdexcept>

#include "content/localization/LocalizedStrings.h"
#include "content/localization/SystemLocale.h"
#include "content/xml/XMLParser.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Resources.h"

namespace Korv::Translation {

namespace {

using CulturePtr = Localization::CulturePtr;

const std::string Prefix(Localization::LogPrefix);

// Marks a RawKeyString that has no count, so INT64_MIN cannot serve as a plural count.
constexpr std::int64_t NoCount = INT64_MIN;

std::optional<std::string> LoadPackagedText(const std::string& name) {
    auto asset = Resources::LoadText(name);
    if (!asset) return std::nullopt;
    return std::move(asset->text);
}

// The two tables are kept apart so that a change of culture replaces only `translations`, while
// the fallback texts stay loaded until Initialize.
struct State {
    bool started = false;
    TextResourceLoader loader = LoadPackagedText;
    // Holds at least one culture once LoadCultures has run; the callers of front() depend on that.
    std::vector<CulturePtr> availableCultures;
    // Null until SetCurrentCulture succeeds, and null again after Initialize. When set, it is one
    // of the pointers in availableCultures.
    CulturePtr currentCulture;
    bool isCurrentCultureArabic = false;
    TranslationTable translations;
    TranslationTable fallbackTranslations;
};

// Hands out the state without starting a load, which Initialize needs in order to reset it first.
State& GetState() {
    static State state;
    return state;
}

// White space as the Unicode White_Space property defines it.
std::string_view TrimWhiteSpace(std::string_view text) {
    // Steps by whole code points from both ends, since some Unicode spaces take several bytes. The
    // result is a view into the caller's text and lives no longer than that text.
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t begin = 0;
    while (begin < length) {
        int32_t next = begin;
        UChar32 c;
        U8_NEXT(s, next, length, c);
        // Ill-formed UTF-8 gives a negative c; trimming stops there and keeps the bytes.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        begin = next;
    }
    int32_t end = length;
    // The backward walk stops at `begin`, so a text of nothing but white space gives an empty
    // view.
    while (end > begin) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(s, begin, previous, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = previous;
    }
    return text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
}

// Replaces the two-character escapes for backslash, newline and tab. The result is never longer
// than the input, so the reserve above the loop is enough.
std::string Unescape(std::string_view value, const std::string& resourceName, int lineNumber) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A backslash at the very end has no partner and is kept as it is.
        if (c != '\\' || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const char next = value[i + 1];
        if (next == '\\') {
            out += '\\';
        } else if (next == 'n') {
            out += '\n';
        } else if (next == 't') {
            out += '\t';
        } else {
            // Keep both characters (a whole UTF-8 sequence after the backslash).
            size_t length = 1;
            // The lead byte tells how long the UTF-8 character is: 0xC3 starts two bytes, 0xE2
            // three and 0xF0 four. Taking only one byte would put a broken character into the log
            // message.
            const auto lead = static_cast<unsigned char>(next);
            if (lead >= 0xF0) length = 4;
            else if (lead >= 0xE0) length = 3;
            else if (lead >= 0xC0) length = 2;
            const std::string sequence(value.substr(i + 1, length));
            Log::Warning(Prefix + "Found unknown escape sequence \\" + sequence + " (" + resourceName + " at line " +
                         std::to_string(lineNumber) + ")");
            out += '\\';
            out += sequence;
            // Uses the real size, because substr cuts a sequence short at the end of the text. For
            // a backslash and a two-byte character, i grows by 2 here and by 1 in the loop header,
            // passing 3 bytes.
            i += sequence.size();
            continue;
        }
        // Skips the second character of the pair. Thus two backslashes followed by n give one
        // backslash and an n, not a newline.
        ++i;
    }
    return out;
}

// Load and parse failures that derive from std::exception are logged, not passed on. The table is
// cleared first, so a failed load leaves no texts of the previous culture behind.
void ReadTranslationFile(const std::string& resourceName, TranslationTable& table) {
    table.clear();
    // A culture without a text asset has an empty name here. It gets an empty table with no
    // warning, and its look-ups go to the fallback.
    if (resourceName.empty()) return;
    State& state = GetState();
    std::optional<std::string> text;
    try {
        text = state.loader ? state.loader(resourceName) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Error(Prefix + error.what());
        return;
    }
    if (!text) {
        Log::Warning(Prefix + "Could not find translations at \"" + resourceName + "\"");
        return;
    }
    try {
        Localization::ParseTranslations(*text, resourceName, table);
    } catch (const std::exception& error) {
        Log::Error(Prefix + error.what());
    }
}

// The text of the first child of a culture part: "Name" takes the first text
// child, the others the first child of any kind. A part without one is a
// malformed culture.
std::string FirstText(const std::shared_ptr<XMLElement>& element, bool textOnly) {
    for (const auto& child : element->ChildList()) {
        if (!textOnly || child->type() == XMLNodeType::Text) return child->value();
    }
    // LoadCultures catches this for each culture separately, so a malformed entry is logged and
    // dropped while the rest still load.
    throw std::invalid_argument(Prefix + "The " + element->value() + " node of a Culture has no content");
}

// The last value wins; the warning quotes the one being replaced.
void SetPart(std::optional<std::string>& part, std::string value, std::string_view label) {
    if (part) {
        Log::Warning(Prefix + "Encountered a second " + std::string(label) + " node for a Culture (existing " +
                     std::string(label) + " '" + *part + "')");
    }
    part = std::move(value);
}

// Collects the parts first and appends the culture only at the end, so an exception on the way
// adds nothing to the list. Child elements with other names are ignored without a warning.
void ReadCulture(const std::shared_ptr<XMLElement>& element, std::vector<CulturePtr>& cultures) {
    std::vector<std::string> names;
    std::optional<std::string> identifier, nativeName, textAsset, isoCode;
    for (const auto& node : element->ChildList()) {
        auto child = std::dynamic_pointer_cast<XMLElement>(node);
        if (!child) continue;
        const std::string& name = child->value();
        if (name == Localization::CultureNameNodeName) {
            names.push_back(FirstText(child, true));
        } else if (name == Localization::CultureIdentifierNodeName) {
            SetPart(identifier, FirstText(child, false), "Identifier");
        } else if (name == Localization::NativeNameNodeName) {
            SetPart(nativeName, FirstText(child, false), "NativeName");
        } else if (name == Localization::CultureTextAssetNodeName) {
            SetPart(textAsset, FirstText(child, false), "TextAssetName");
        } else if (name == Localization::ISOCodeNodeName) {
            SetPart(isoCode, FirstText(child, false), "ISOCode");
        }
    }
    // Names are the one mandatory part, because the Culture constructor takes its formatting rules
    // from the first. The other missing parts only cause warnings and become empty strings, except
    // that the native name then makes the constructor throw.
    if (names.empty()) {
        Log::Warning(Prefix + "No Names encountered for a Culture (skipping)");
        return;
    }
    if (!textAsset) Log::Warning(Prefix + "No TextAssetName encountered for a Culture");
    if (!identifier) Log::Warning(Prefix + "No Identifier encountered for a Culture");
    if (!nativeName) Log::Warning(Prefix + "No NativeName encountered for a Culture");
    if (!isoCode) Log::Warning(Prefix + "No ISOCode encountered for a Culture");
    if (isoCode && !Localization::IsValidLanguageCode(*isoCode)) {
        // The code names folders of downloaded content.
        Log::Warning(Prefix + "Ignoring the ISOCode '" + *isoCode +
                     "' of a Culture: only letters, digits, '_' and '-' are allowed");
        // The culture itself is kept; its ISO code simply becomes empty.
        isoCode.reset();
    }
    // The constructor also throws when the locale database does not know the first name, and the
    // culture is then left out. The order of the Name nodes therefore matters.
    cultures.push_back(std::make_shared<const Localization::Culture>(
        std::move(identifier), std::move(nativeName), std::move(names), std::move(textAsset), std::move(isoCode)));
}

// Has two levels of error handling: the inner one loses a single culture, the outer one ends the
// reading but keeps the cultures read before the error.
void LoadCultures(State& state) {
    std::vector<CulturePtr> cultures;
    try {
        const std::string name(Localization::CulturesFile);
        std::optional<std::string> text = state.loader ? state.loader(name) : std::nullopt;
        if (!text) throw std::runtime_error(Prefix + "Could not find the culture list at \"" + name + "\"");
        XMLParser parser;
        std::shared_ptr<XMLElement> root = parser.Parse(*text);
        if (!root) throw std::runtime_error(Prefix + "Unexpected document element: ");
        if (root->value() != Localization::CulturesRootNodeName) {
            throw std::runtime_error(Prefix + "Unexpected document element: " + root->value());
        }
        for (const auto& node : root->ChildList()) {
            auto element = std::dynamic_pointer_cast<XMLElement>(node);
            if (!element) continue;
            if (element->value() != Localization::CultureNodeName) {
                Log::Warning(Prefix + "Encountered an unexpected element in Cultures: " + element->value());
                continue;
            }
            try {
                ReadCulture(element, cultures);
            } catch (const std::exception& error) {
                Log::Error(error.what());
            }
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // Guarantees a non-empty list even when the file is absent or unusable. This stand-alone
    // culture has no text asset, so the fallback table stays empty and look-ups return their keys.
    if (cultures.empty()) {
        cultures.push_back(std::make_shared<const Localization::Culture>(
            std::string(Localization::FallbackLanguageIdentifier), std::string(Localization::FallbackLanguageNativeName),
            std::vector<std::string>{std::string(Localization::FallbackLanguageCulture)}, std::nullopt,
            std::string(Localization::FallbackLanguageISOIdentifier)));
    }
    state.availableCultures = std::move(cultures);
}

// The first culture with the fallback identifier supplies the table. When the list has none, the
// table stays empty and a text absent from the current table shows as its key.
void LoadFallbackTable(State& state) {
    state.fallbackTranslations.clear();
    for (const auto& culture : state.availableCultures) {
        if (culture->Identifier() == Localization::FallbackLanguageIdentifier) {
            ReadTranslationFile(culture->TextAssetName(), state.fallbackTranslations);
            return;
        }
    }
}

// The entry point for code that needs loaded data. The cultures must be loaded before the fallback
// table, which is found through them.
State& Started() {
    State& state = GetState();
    if (!state.started) {
        // Set before the loading, so that a loader calling back into this service gets the partly
        // filled state instead of starting the load again without end.
        state.started = true;
        Localization::EmptyLocalizedString();  // the shared literals exist before any look-up
        LoadCultures(state);
        LoadFallbackTable(state);
    }
    return state;
}

// The pointer leads into the table and is valid only until that entry is replaced or the table is
// cleared, so the look-ups copy the text at once.
const std::string* Find(const TranslationTable& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// Splits at the first '-', or at the first '_' when there is no '-'. "pt-BR" and "pt_BR" both give
// "pt" and "BR", "zh-Hant-TW" gives "zh" and "Hant-TW", and "en" gives an empty second part.
std::pair<std::string, std::string> SplitLocale(std::string_view locale) {
    size_t at = locale.find('-');
    if (at == std::string_view::npos) at = locale.find('_');
    if (at == std::string_view::npos) return {std::string(locale), std::string()};
    return {std::string(locale.substr(0, at)), std::string(locale.substr(at + 1))};
}

std::string JoinWithComma(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        out += items[i];
    }
    return out;
}

// Stores the key, not the text, so each Translate call uses the culture current at that moment and
// the same object follows a change of language.
class RawKeyString final : public ILocalizedString {
public:
    RawKeyString(std::string key, std::int64_t count) : key_(std::move(key)), count_(count) {}
    std::string Translate() const override {
        return count_ == NoCount ? Localization::TranslateInternal(key_)
                                 : Localization::TranslatePluralInternal(key_, count_);
    }
    std::string ToString() const override {
        if (count_ == NoCount) return "[KeyString=" + key_ + "]";
        return "[KeyString=" + key_ + ",Count=" + std::to_string(count_) + "]";
    }

private:
    std::string key_;
    std::int64_t count_;
};

ILocalizedStringPtr MakeLiteral(const char* text) { return std::make_shared<RawLiteralString>(text); }

}  // namespace

// ---- Culture ----

Localization::Culture::Culture(std::optional<std::string> identifier, std::optional<std::string> nativeName,
                               std::vector<std::string> names, std::optional<std::string> textAssetName,
                               std::optional<std::string> isoCode)
    : identifier_(identifier.value_or(std::string())),
      nativeName_(nativeName ? Localization::Literal(std::move(*nativeName)) : Localization::Literal(static_cast<const char*>(nullptr))),
      names_(std::move(names)),
      info_(names_.empty() ? throw std::invalid_argument(Prefix + "A Culture needs at least one name")
                           : CultureInfo(names_.front())),
      textAssetName_(textAssetName.value_or(std::string())),
      isoCode_(isoCode.value_or(std::string())) {}

std::string Localization::Culture::ToString() const {
    return "[Culture=" + info_.Name() + ",TextAssetName=" + textAssetName_ + ",Identifier=" + identifier_ +
           ",NativeName=" + nativeName_->ToString() + "]";
}

// ---- Service ----

void Localization::Initialize(TextResourceLoader loader) {
    // Works on GetState, because Started could first run a complete load with the old loader.
    // Afterwards no culture is current, and pointers from the former list are no longer accepted
    // by SetCurrentCulture.
    State& state = GetState();
    // An empty loader selects the packaged resources again.
    state.loader = loader ? std::move(loader) : TextResourceLoader(LoadPackagedText);
    state.availableCultures.clear();
    state.currentCulture.reset();
    state.isCurrentCultureArabic = false;
    state.translations.clear();
    state.fallbackTranslations.clear();
    // Must be false before the call below, which otherwise would load nothing.
    state.started = false;
    Started();
}

const std::vector<CulturePtr>& Localization::AvailableCultures() { return Started().availableCultures; }

CulturePtr Localization::CurrentCulture() { return Started().currentCulture; }

// Switches in a fixed order: culture and script flag, then the table, then the event. Listeners
// that translate inside their handler thus already get the new texts.
void Localization::SetCurrentCulture(const CulturePtr& culture) {
    State& state = Started();
    // Choosing the current culture again neither reloads its table nor fires the event.
    if (culture && culture == state.currentCulture) return;
    if (!culture) throw std::invalid_argument(Prefix + "value");
    if (!ContainsCulture(culture)) {
        throw std::invalid_argument(Prefix + "The specified Culture is not in the list of available cultures");
    }
    state.currentCulture = culture;
    const std::string& language = culture->Info().TwoLetterISOLanguageName();
    // Farsi sets the flag too, so it does not mean that the language itself is Arabic.
    state.isCurrentCultureArabic = language == ArabicTwoLetterISOIdentifier || language == FarsiTwoLetterISOIdentifier;
    // If the asset cannot be read, the culture stays selected with an empty table and its texts
    // come from the fallback.
    ReadTranslationFile(culture->TextAssetName(), state.translations);
    FireCultureChangedEvent();
}

bool Localization::IsCurrentCultureArabic() { return Started().isCurrentCultureArabic; }

bool Localization::ContainsCulture(std::string_view identifier) {
    for (const auto& culture : Started().availableCultures) {
        if (culture->Identifier() == identifier) return true;
    }
    return false;
}

// Compares pointers, not contents: a separately built Culture with the same identifier is not
// contained. Callers have to pass a pointer obtained from AvailableCultures.
bool Localization::ContainsCulture(const CulturePtr& culture) {
    if (!culture) return false;
    for (const auto& available : Started().availableCultures) {
        if (available == culture) return true;
    }
    return false;
}

// True also when only the fallback has the key. The key is taken literally, so if only "Coins$n"
// exists, asking for "Coins" gives false.
bool Localization::ContainsKey(std::string_view key) {
    State& state = Started();
    const std::string k(key);
    return state.translations.contains(k) || state.fallbackTranslations.contains(k);
}

CulturePtr Localization::GetSystemDefaultCulture() {
    return GetSystemDefaultCulture(Native::SystemLocale::DefaultLanguages());
}

// Only proposes a culture and does not select it. An exact match for a later language beats a
// partial match for an earlier one: with the cultures pt-BR and en-US, the preferences pt-PT,
// en-US give en-US.
CulturePtr Localization::GetSystemDefaultCulture(const std::vector<std::string>& preferredLanguages) {
    State& state = Started();
    CulturePtr partialMatch;
    for (const auto& preferred : preferredLanguages) {
        if (preferred.empty()) continue;
        const auto [language, country] = SplitLocale(preferred);
        for (const auto& culture : state.availableCultures) {
            for (const auto& name : culture->Names()) {
                const auto [cultureLanguage, cultureCountry] = SplitLocale(name);
                if (cultureLanguage != language) continue;
                // A preference without a country, such as "pt", accepts the first culture of that
                // language. The comparisons are case-sensitive.
                if (country.empty() || country == cultureCountry) {
                    Log::Info(Fmt(Prefix + "Found perfect lang-locale match: {0}", preferred));
                    return culture;
                }
                // Keeps only the first partial match, which belongs to the most preferred language
                // that has one.
                if (!partialMatch) partialMatch = culture;
            }
        }
    }
    const std::string joined = JoinWithComma(preferredLanguages);
    if (partialMatch) {
        Log::Info(Fmt(Prefix + "Found partial lang-locale match: {0} (user's preferred languages: {1})",
                      partialMatch->Identifier(), joined));
        return partialMatch;
    }
    const CulturePtr& first = state.availableCultures.front();
    Log::Info(Fmt(Prefix + "No lang-locale match; falling back to {0}. (user's preferred languages: {1})",
                  first->Identifier(), joined));
    return first;
}

// Lives outside State, so handlers stay registered when Initialize resets the service.
Event<CulturePtr>& Localization::CurrentCultureChangedEvent() {
    static Event<CulturePtr> event;
    return event;
}

void Localization::FireCultureChangedEvent() {
    auto& event = CurrentCultureChangedEvent();
    if (!event.Empty()) event.Fire(Started().currentCulture);
}

// Returns a copy, so the caller's text survives a later change of the tables. An entry with an
// empty value counts as found and does not lead to the fallback.
std::string Localization::TranslateInternal(std::string_view key) {
    State& state = Started();
    const std::string k(key);
    if (const std::string* value = Find(state.translations, k)) return *value;
    if (const std::string* value = Find(state.fallbackTranslations, k)) {
        Log::Warning(Fmt(Prefix + "No translation found for '{0}'; falling back to {1}", k, FallbackLanguageIdentifier));
        return *value;
    }
    Log::Error(Fmt(Prefix + "Not even {0} has a translation for {1}", FallbackLanguageIdentifier, k));
    return k;
}

std::string Localization::TranslatePluralInternal(std::string_view key, std::int64_t count) {
    State& state = Started();
    const std::string k(key);
    // Goes from the most specific to the most general. For "Coins" with count 1 the order is
    // "Coins$1", "Coins$n", "Coins".
    const std::string candidates[] = {k + "$" + std::to_string(count), k + "$n", k};
    // Tries the three forms in the current language before looking at the fallback, so a general
    // form in the player's language wins over an exact one in the fallback language.
    for (const auto& candidate : candidates) {
        if (const std::string* value = Find(state.translations, candidate)) return *value;
    }
    for (const auto& candidate : candidates) {
        if (const std::string* value = Find(state.fallbackTranslations, candidate)) {
            Log::Warning(Fmt(Prefix + "No plural translation found for '{0}'; falling back to {1}", k,
                             FallbackLanguageIdentifier));
            return *value;
        }
    }
    Log::Error(Fmt(Prefix + "Not even {0} has a plural translation for {1}", FallbackLanguageIdentifier, k));
    return k;
}

// The reference leads into a culture held by State and must not be kept across Initialize.
const CultureInfo& Localization::FormattingCulture() {
    State& state = Started();
    // Until the settings choose a culture (they do before any text shows),
    // texts take the first culture's rules rather than failing.
    return state.currentCulture ? state.currentCulture->Info() : state.availableCultures.front()->Info();
}

// Accepts ASCII characters only, whatever the C locale. Dots and slashes are refused, so a code
// stays a single folder name.
bool Localization::IsValidLanguageCode(std::string_view code) {
    if (code.empty()) return false;
    for (char c : code) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

// Reads one key=value pair per line and replaces the table's former contents. Faulty lines are
// logged and skipped, so the rest of the text still loads.
void Localization::ParseTranslations(std::string_view text, const std::string& resourceName, TranslationTable& table) {
    table.clear();
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark is no part of the first key
    int lineNumber = 0;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(position, end - position);
        position = end;
        if (position < text.size()) {
            // Takes "\r\n" as one line end; counting it as two would make the line numbers in the
            // warnings wrong. A lone '\r' or '\n' also ends a line.
            if (text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n') ++position;
            ++position;
        }
        // Counted before the empty-line test, so blank lines are included in the reported numbers.
        ++lineNumber;
        if (line.empty()) continue;
        // Only the first '=' separates: "a=b=c" gives the key "a" and the value "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Log::Warning(Prefix + "No equals character found in translation (" + resourceName + " at line " +
                         std::to_string(lineNumber) + ")");
            continue;
        }
        std::string key(TrimWhiteSpace(line.substr(0, equals)));
        // Trims before unescaping, so an escaped newline or tab at either end of the value
        // survives. Keys are trimmed but not unescaped.
        std::string value = Unescape(TrimWhiteSpace(line.substr(equals + 1)), resourceName, lineNumber);
        if (table.contains(key)) {
            Log::Warning(Prefix + "Duplicate translation found for '" + key + "' (" + resourceName + " at line " +
                         std::to_string(lineNumber) + ")");
        }
        // The last entry for a key wins.
        table[std::move(key)] = std::move(value);
    }
}

// ---- Shared literals ----

const ILocalizedStringPtr& Localization::EmptyLocalizedString() {
    static const ILocalizedStringPtr literal = MakeLiteral("");
    return literal;
}
const ILocalizedStringPtr& Localization::LiteralWhiteSpace() {
    static const ILocalizedStringPtr literal = MakeLiteral(" ");
    return literal;
}
const ILocalizedStringPtr& Localization::LiteralNewLineString() {
    static const ILocalizedStringPtr literal = MakeLiteral("\n");
    return literal;
}
const ILocalizedStringPtr& Localization::LiteralDoubleNewLineString() {
    static const ILocalizedStringPtr literal = MakeLiteral("\n\n");
    return literal;
}
const ILocalizedStringPtr& Localization::LiteralSemiColonSpaceString() {
    // The text is a colon and a space.
    static const ILocalizedStringPtr literal = MakeLiteral(": ");
    return literal;
}

// Tests identity, not text: a new Literal("") or a key translated to an empty text is not counted
// as empty.
bool Localization::IsNullOrEmpty(const ILocalizedStringPtr& str) { return !str || str == EmptyLocalizedString(); }

// ---- Factories ----

ILocalizedStringPtr Localization::Key(const char* key) {
    // Needed before the conversion, since building a std::string from a null pointer is undefined.
    // An unknown key is noticed only when the string is translated.
    if (!key) throw std::invalid_argument(Prefix + "key");
    return Key(std::string(key));
}
ILocalizedStringPtr Localization::Key(std::string key) { return std::make_shared<RawKeyString>(std::move(key), NoCount); }

ILocalizedStringPtr Localization::PluralKey(const char* key, std::int64_t count) {
    if (!key) throw std::invalid_argument(Prefix + "key");
    return PluralKey(std::string(key), count);
}
// The count only selects the text; it is not inserted into it.
ILocalizedStringPtr Localization::PluralKey(std::string key, std::int64_t count) {
    return std::make_shared<RawKeyString>(std::move(key), count);
}

ILocalizedStringPtr Localization::Literal(const char* literal) {
    if (!literal) throw std::invalid_argument(Prefix + "s");
    return Literal(std::string(literal));
}
ILocalizedStringPtr Localization::Literal(std::string literal) {
    return std::make_shared<RawLiteralString>(std::move(literal));
}

ILocalizedStringPtr Localization::Format(std::string literal, std::vector<ILocalizedStringPtr> args) {
    return Format(Literal(std::move(literal)), std::move(args));
}
ILocalizedStringPtr Localization::Format(const char* literal, std::vector<ILocalizedStringPtr> args) {
    if (!literal) throw std::invalid_argument(Prefix + "format");
    return Format(std::string(literal), std::move(args));
}
// The pattern is itself a localized string, so it can be a Key with a different word order in each
// language. The other overloads wrap fixed text in a Literal.
ILocalizedStringPtr Localization::Format(ILocalizedStringPtr format, std::vector<ILocalizedStringPtr> args) {
    if (!format) throw std::invalid_argument(Prefix + "format");
    return std::make_shared<FormatString>(std::move(format), std::move(args));
}

ILocalizedStringPtr Localization::Concat(std::vector<ILocalizedStringPtr> args) {
    return std::make_shared<LocalizedConcat>(std::move(args));
}

ILocalizedStringPtr Localization::Join(ILocalizedStringPtr seperator, std::vector<ILocalizedStringPtr> args) {
    // Allows a null separator, which then joins the parts with nothing between them.
    if (!seperator) seperator = EmptyLocalizedString();
    return std::make_shared<LocalizedJoin>(std::move(seperator), std::move(args));
}

ILocalizedStringPtr Localization::Bold(ILocalizedStringPtr original) { return StylizedString::Bold(std::move(original)); }
ILocalizedStringPtr Localization::Italic(ILocalizedStringPtr original) {
    return StylizedString::Italic(std::move(original));
}
ILocalizedStringPtr Localization::Colored(ILocalizedStringPtr original, const Korv::Color& color) {
    return StylizedString::Color(std::move(original), color);
}
ILocalizedStringPtr Localization::FontSize(ILocalizedStringPtr original, int fontSize) {
    return StylizedString::FontSize(std::move(original), fontSize);
}

ILocalizedStringPtr Localization::ToUpper(ILocalizedStringPtr original) {
    return std::make_shared<RawCapitalizedString>(std::move(original));
}
ILocalizedStringPtr Localization::ToLower(ILocalizedStringPtr original) {
    return std::make_shared<RawLowercasedString>(std::move(original));
}
ILocalizedStringPtr Localization::FirstCharToUpper(ILocalizedStringPtr original) {
    return std::make_shared<RawFirstCharCapitalizedString>(std::move(original));
}

ILocalizedStringPtr Localization::Date(const Korv::DateTime& time) {
    return std::make_shared<RawDateTimeString>(time, "d");
}
ILocalizedStringPtr Localization::LongDateTime(const Korv::DateTime& time) {
    // In FormatDateTime's patterns "H" has no leading zero and "mm" has two digits, so five past
    // nine is 9:05.
    return std::make_shared<RawDateTimeString>(time, "dd MMM yyyy H:mm");
}
ILocalizedStringPtr Localization::MonthYearDate(const Korv::DateTime& time) {
    // The pattern is fixed here, when the string is made, and a later change of culture does not
    // alter it. With no current culture the long month name is used.
    const CulturePtr current = CurrentCulture();
    const bool thai = current && current->Info().TwoLetterISOLanguageName() == ThaiTwoLetterISOIdentifier;
    return std::make_shared<RawDateTimeString>(time, thai ? "MMM yyyy" : "MMMM yyyy");
}

ILocalizedStringPtr Localization::ShortTimeSpan(const Korv::TimeSpan& timeSpan) {
    return std::make_shared<RawTimeSpanString>(timeSpan, false, 1);
}
ILocalizedStringPtr Localization::TimeSpan(const Korv::TimeSpan& timeSpan, bool hideSecondPartWhenZero) {
    return std::make_shared<RawTimeSpanString>(timeSpan, hideSecondPartWhenZero, 2);
}
ILocalizedStringPtr Localization::FullTimeSpan(const Korv::TimeSpan& timeSpan, bool hidePartWhenZero) {
    return std::make_shared<RawTimeSpanString>(timeSpan, hidePartWhenZero, 4);
}

ILocalizedStringPtr Localization::Integer(std::int32_t i) { return std::make_shared<RawIntegerString>(i); }
ILocalizedStringPtr Localization::Integer(std::int64_t l) { return std::make_shared<RawLongString>(l); }
// Uses the format "N0", with which FormatNumber groups the digits and rounds ties away from zero:
// 2.5 becomes 3.
ILocalizedStringPtr Localization::Integer(const Korv::Decimal& m) { return Float(m, 0, true); }

// Builds the format text for CultureInfo::FormatNumber. Two decimals give "N2" with trailing
// zeroes and "0.##" without, so 1234.5 is 1,234.50 or 1234.5 in en-US. A negative count with
// trailing zeroes gives "N", the culture's default.
std::string Localization::FloatFormat(int decimals, bool showTrailingZeroes) {
    if (showTrailingZeroes) return decimals >= 0 ? "N" + std::to_string(decimals) : std::string("N");
    // A negative count has no "0.#" form, and the cast below would turn it into a huge length.
    if (decimals < 0) throw std::out_of_range(Prefix + "decimals");
    return "0." + std::string(static_cast<size_t>(decimals), '#');
}

ILocalizedStringPtr Localization::Float(float f, int decimals, bool showTrailingZeroes) {
    return std::make_shared<RawFloatString>(f, FloatFormat(decimals, showTrailingZeroes));
}
ILocalizedStringPtr Localization::Float(double d, int decimals, bool showTrailingZeroes) {
    return std::make_shared<RawDoubleString>(d, FloatFormat(decimals, showTrailingZeroes));
}
ILocalizedStringPtr Localization::Float(const Korv::Decimal& m, int decimals, bool showTrailingZeroes) {
    return std::make_shared<RawDecimalString>(m, FloatFormat(decimals, showTrailingZeroes));
}

ILocalizedStringPtr Localization::Percentage(std::int32_t p) {
    return std::make_shared<RawPercentageString>(static_cast<float>(p), 0);
}
ILocalizedStringPtr Localization::Percentage(float p, int decimals) {
    FloatFormat(decimals, false);  // rejects negative decimals now rather than when shown
    return std::make_shared<RawPercentageString>(p * 100.0f, decimals);
}

}  // namespace Korv::Translation
