#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/localization/Localization.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "island/SurfaceType.h"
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

}  // namespace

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
        TranslationTable table;
        Localization::ParseTranslations(ReadFile(std::string(HF_DATA_DIR) + "/" + culture->TextAssetName()),
                                        culture->Identifier(), table);
        for (const auto& [key, value] : table) {
            EXPECT_TRUE(english.contains(key)) << culture->Identifier() << " has '" << key << "' that English lacks";
            // A placeholder the English text does not have would find no argument.
            for (int index = 0; index < 10; ++index) {
                const std::string placeholder = "{" + std::to_string(index) + "}";
                if (value.find(placeholder) != std::string::npos && english.contains(key)) {
                    EXPECT_NE(english.at(key).find(placeholder), std::string::npos) << culture->Identifier() << " " << key;
                }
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
