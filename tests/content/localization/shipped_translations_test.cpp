#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <optional>
#include <set>
#include <sstream>

#include "content/localization/Localization.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "island/types/SurfaceType.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;
using namespace Korv::Translation;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TranslationTable EnglishTable() {
    TranslationTable table;
    Localization::ParseTranslations(ReadFile(std::string(HF_DATA_DIR) + "/Localization/English"), "English", table);
    return table;
}

struct KeyUse {
    std::string key;
    bool plural;
    std::string where;
};

// Every Localization::Key("...") and Localization::PluralKey("...", n) with a
// literal key in the game's sources.
std::vector<KeyUse> KeysUsedInCode() {
    const std::regex use(R"re(Localization::(Key|PluralKey)\(\s*"((?:[^"\\]|\\.)*)"\s*[,)])re");
    std::vector<KeyUse> uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(HF_SOURCE_DIR) + "/src")) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
            uses.push_back({(*it)[2].str(), (*it)[1].str() == "PluralKey", entry.path().filename().string()});
        }
    }
    return uses;
}

TranslationTable TableOf(const Localization::Culture& culture) {
    TranslationTable table;
    Localization::ParseTranslations(ReadFile(std::string(HF_DATA_DIR) + "/" + culture.TextAssetName()),
                                    culture.Identifier(), table);
    return table;
}

// A plural entry is the base key, "$" and an exact count or "n".
std::optional<std::pair<std::string, std::string>> SplitPlural(const std::string& key) {
    const std::size_t dollar = key.rfind('$');
    if (dollar == std::string::npos) return std::nullopt;
    return std::make_pair(key.substr(0, dollar), key.substr(dollar + 1));
}

// The exact counts each language's plural rules single out among small
// counts; every other count takes the general "$n" form. Turkish and
// Persian keep the noun singular after a number. Russian and Polish agree
// the noun with counts no finite list covers (21, 22, ...), so their "$n"
// is worded as a label that fits every count ("Уровней: {0}").
const std::map<std::string, std::set<std::string>>& PluralCountsByLanguage() {
    static const std::map<std::string, std::set<std::string>> counts = {
        {"en", {"1"}}, {"de", {"1"}}, {"nl", {"1"}},      {"it", {"1"}}, {"es", {"1"}}, {"fr", {"0", "1"}},
        {"pt", {"0", "1"}}, {"ru", {"1"}}, {"pl", {"1"}}, {"ar", {"0", "1", "2"}}, {"tr", {}}, {"fa", {}},
    };
    return counts;
}

// The English entry a translated key answers for: itself, or for an exact
// plural count the English general form.
const std::string* EnglishCounterpart(const TranslationTable& english, const std::string& key) {
    if (auto it = english.find(key); it != english.end()) return &it->second;
    if (auto plural = SplitPlural(key)) {
        if (auto it = english.find(plural->first + "$n"); it != english.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace

TEST(ShippedTranslationsTest, EveryShippedLanguageHasEveryKeyEnglishHas) {
    const TranslationTable english = EnglishTable();
    Localization::Initialize();
    ASSERT_EQ(Localization::AvailableCultures().size(), 12u);
    for (const auto& culture : Localization::AvailableCultures()) {
        const auto rules = PluralCountsByLanguage().find(culture->ISOCode());
        ASSERT_NE(rules, PluralCountsByLanguage().end()) << "no plural rules listed for " << culture->ISOCode();
        const TranslationTable table = TableOf(*culture);
        const std::string file = "data/" + culture->TextAssetName();
        for (const auto& [key, value] : english) {
            // Every key English has, its plural forms included, and then the
            // forms this language's own plural rules need.
            EXPECT_TRUE(table.contains(key)) << file << " lacks '" << key << "'";
            const auto plural = SplitPlural(key);
            if (!plural || plural->second != "n") continue;  // each base key's rules are checked once
            for (const auto& count : rules->second)
                EXPECT_TRUE(table.contains(plural->first + "$" + count))
                    << file << " lacks '" << plural->first << "$" << count << "', which its plural rules need";
        }
    }
}

TEST(ShippedTranslationsTest, RightToLeftLinesAreTypedInReadingOrder) {
    // A right-to-left line is typed in the order it is read; one that starts
    // with a sentence's closing punctuation ("!{0}") was typed as it looks
    // and would draw the mark before the words. ("." is left out: a line may
    // open with an ellipsis.)
    const std::string closing[] = {"!", "?", ":", ";", ",", "\u061F", "\u060C", "\u061B"};
    Localization::Initialize();
    for (const auto& culture : Localization::AvailableCultures()) {
        if (culture->ISOCode() != "ar" && culture->ISOCode() != "fa") continue;
        const std::string file = "data/" + culture->TextAssetName();
        for (const auto& [key, value] : TableOf(*culture)) {
            const std::string text = value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
            for (const std::string& mark : closing)
                EXPECT_FALSE(text.starts_with(mark)) << file << " '" << key << "' starts with \"" << mark << "\"";
        }
    }
}

TEST(ShippedTranslationsTest, CountersWriteWholeNumbersAsTheLocaleDoesInEveryShippedLanguage) {
    // Counters format whole numbers themselves, from what they learnt of the
    // locale; the locale's own number formatting is the reference.
    Localization::Initialize();
    const std::int64_t values[] = {0, 5, -5, 42, 999, 1000, -1000, 1234, 99999, 100000, 1234567, -7654321,
                                   std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()};
    for (const auto& culture : Localization::AvailableCultures()) {
        for (std::int64_t value : values) {
            std::string counted = "=";
            culture->Info().AppendInteger(value, counted);
            EXPECT_EQ(counted, "=" + culture->Info().FormatNumber(std::to_string(value), "N0"))
                << culture->Identifier() << " " << value;
        }
    }
}

TEST(ShippedTranslationsTest, EveryCultureLoadsWithoutWarnings) {
    LogCapture log;
    Localization::Initialize();
    ASSERT_GE(Localization::AvailableCultures().size(), 2u);
    EXPECT_EQ(Localization::AvailableCultures().front()->Identifier(), "English");
    std::set<std::string> isoCodes;
    for (const auto& culture : Localization::AvailableCultures()) {
        Localization::SetCurrentCulture(culture);
        EXPECT_FALSE(culture->TextAssetName().empty()) << culture->Identifier();
        EXPECT_EQ(culture->ISOCode(), culture->Info().TwoLetterISOLanguageName()) << culture->Identifier();
        EXPECT_TRUE(isoCodes.insert(culture->ISOCode()).second) << culture->ISOCode();
        EXPECT_FALSE(culture->NativeName()->Translate().empty());
    }
    for (const auto& entry : log.Entries()) {
        EXPECT_NE(entry.level, LogLevel::Warning) << entry.message;
        EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
    }
}

TEST(ShippedTranslationsTest, OtherCulturesHoldNoKeyThatEnglishLacks) {
    const TranslationTable english = EnglishTable();
    Localization::Initialize();
    for (const auto& culture : Localization::AvailableCultures()) {
        for (const auto& [key, value] : TableOf(*culture)) {
            const std::string* original = EnglishCounterpart(english, key);
            EXPECT_NE(original, nullptr) << culture->Identifier() << " has '" << key << "' that English lacks";
            if (!original) continue;
            // A placeholder the English text does not have would find no argument.
            for (int index = 0; index < 10; ++index) {
                const std::string placeholder = "{" + std::to_string(index) + "}";
                if (value.find(placeholder) != std::string::npos) {
                    EXPECT_NE(original->find(placeholder), std::string::npos) << culture->Identifier() << " " << key; }
            }
        }
    }
}

TEST(ShippedTranslationsTest, EveryKeyUsedInCodeIsInEnglish) {
    const TranslationTable english = EnglishTable();
    const auto uses = KeysUsedInCode();
    EXPECT_FALSE(uses.empty());
    for (const auto& use : uses) {
        const bool found = english.contains(use.key) || (use.plural && english.contains(use.key + "$n"));
        EXPECT_TRUE(found) << "'" << use.key << "' used in " << use.where << " is missing from data/Localization/English";
    }
    // Keys built from enumeration names.
    for (SurfaceType type : EnumNames<SurfaceType>::Values()) {
        std::string name = EnumNames<SurfaceType>::Name(type);
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(english.contains("surfacetype_" + name)) << name;
    }
}
