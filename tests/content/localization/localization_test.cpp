/*
 * Drives the culture list, the translation parser, the look-ups, the current culture, device
 * language matching and the per-language texts in server data. Localization is used through static
 * functions whose state outlives a test, so tests that need a culture list first call Initialize,
 * or derive from the fixture class that sets it up for them. A loader answers resource names from
 * a map or from the fixture folder; cultures found in the resulting list go to SetCurrentCulture,
 * and the look-ups then answer from that culture or fall back to English. Log messages count as
 * results too, so a LogCapture has to exist before the call whose messages it should collect.
 */
#include <gtest/gtest.h>

#include "content/localization/JSONLocalization.h"
#include "content/localization/Localization.h"
#include "content/localization/SystemLocale.h"
#include "core/Log.h"
#include "support/localization/LocalizationFixture.h"

using namespace Korv;
using namespace Korv::Translation;
using Korv::Testing::FindCulture;
using Korv::Testing::FolderLoader;
using Korv::Testing::MapLoader;

namespace {

// HF_SOURCE_DIR must expand to the root of the source tree, because the fixture files are read
// from there.
const std::string FixtureDir = std::string(HF_SOURCE_DIR) + "/tests/content/localization/fixtures";

// The parts are joined without escaping, so a caller passes text that is already well-formed XML.
std::string CultureXml(const std::string& body) { return "<Cultures>" + body + "</Cultures>"; }

std::string Culture(const std::string& parts) { return "<Culture>" + parts + "</Culture>"; }

// Builds an entry with all five parts. The native name repeats the identifier, the text asset
// defaults to the identifier, and the ISO code is the first two characters of the name: "pt_BR"
// gives "pt" and "qqq-ZZ" gives "qq".
std::string FullCulture(const std::string& name, const std::string& identifier, const std::string& asset = "") {
    return Culture("<Name>" + name + "</Name><Identifier>" + identifier + "</Identifier><NativeName>" + identifier +
                   "</NativeName><TextAsset>" + (asset.empty() ? identifier : asset) + "</TextAsset><ISOCode>" +
                   name.substr(0, 2) + "</ISOCode>");
}

// Keeps the order of the list, so comparing the result checks the order of the cultures as well as
// their presence.
std::vector<std::string> Identifiers() {
    std::vector<std::string> out;
    for (const auto& culture : Localization::AvailableCultures()) out.push_back(culture->Identifier());
    return out;
}

// Sets up the list again before each test, so a culture chosen by one test does not carry over to
// the next. Tests start from English, which is why one of them can expect "Hello" before it has
// set a culture.
class LocalizationFixtureTest : public ::testing::Test {
protected:
    void SetUp() override { Korv::Testing::UseLocalization(FolderLoader(FixtureDir), "English"); }
};

}  // namespace

// ---- Culture list ----

TEST(CultureListTest, ReadsCulturesInOrderWithTheirParts) {
    LogCapture log;
    Localization::Initialize(FolderLoader(FixtureDir));
    EXPECT_EQ(Identifiers(), (std::vector<std::string>{"English", "German", "French", "Arabic", "Thai", "Turkish"}));
    const auto english = FindCulture("English");
    ASSERT_NE(english, nullptr);
    // Two Name elements in one culture are kept as two names in file order. The first is the one
    // that stands for the culture, as the ToString text further down shows "en-US" alone.
    EXPECT_EQ(english->Names(), (std::vector<std::string>{"en-US", "en-GB"}));
    EXPECT_EQ(english->TextAssetName(), "Localization/English");
    EXPECT_EQ(english->ISOCode(), "en");
    // The native name is a literal, so Translate hands back its text whatever the current culture
    // is.
    EXPECT_EQ(english->NativeName()->Translate(), "English");
    EXPECT_EQ(english->Info().TwoLetterISOLanguageName(), "en");
    EXPECT_FALSE(english->Info().IsRightToLeft());
    EXPECT_TRUE(FindCulture("Arabic")->Info().IsRightToLeft());
    EXPECT_EQ(FindCulture("French")->NativeName()->Translate(), "Français");
    // A well-formed list must be read without a single warning or error; the next test relies on
    // messages being the sign of a malformed one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(english->ToString(),
              "[Culture=en-US,TextAssetName=Localization/English,Identifier=English,NativeName=[Literal=English]]");
}

// A culture without a name or a native name, with an unknown first name or with an empty
// Identifier element is left out. One that merely lacks the text asset, the identifier or the ISO
// code stays in the list and causes warnings, which is why "missing parts warn in order" expects a
// single culture whose identifier is the empty string.
TEST(CultureListTest, MalformedListsLogAndSkip) {
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> identifiers;
        // Each text is a fragment to be found inside a message of that level. The order matters,
        // but other messages may stand between the expected ones.
        std::vector<std::pair<LogLevel, std::string>> logs;
    };
    // Placed after a broken entry, this sound one has to turn up in the result, so that one bad
    // culture does not end the reading of the list.
    const std::string english = FullCulture("en-US", "English");
    const std::vector<Case> cases = {
        {"wrong document element", "<Languages>" + english + "</Languages>", {"English"},
         {{LogLevel::Error, "OBRIX Localization: Unexpected document element: Languages"}}},
        {"unexpected element", CultureXml("<Language/>" + english), {"English"},
         {{LogLevel::Warning, "OBRIX Localization: Encountered an unexpected element in Cultures: Language"}}},
        {"second identifier replaces the first",
         CultureXml(Culture("<Name>de-DE</Name><Identifier>Deutsch</Identifier><Identifier>German</Identifier>"
                            "<NativeName>Deutsch</NativeName><TextAsset>German</TextAsset><ISOCode>de</ISOCode>")),
         {"German"},
         {{LogLevel::Warning,
           "OBRIX Localization: Encountered a second Identifier node for a Culture (existing Identifier 'Deutsch')"}}},
        {"second text asset",
         CultureXml(Culture("<Name>de-DE</Name><Identifier>German</Identifier><NativeName>Deutsch</NativeName>"
                            "<TextAsset>A</TextAsset><TextAsset>B</TextAsset><ISOCode>de</ISOCode>")),
         {"German"},
         {{LogLevel::Warning,
           "OBRIX Localization: Encountered a second TextAssetName node for a Culture (existing TextAssetName 'A')"}}},
        {"no names", CultureXml(Culture("<Identifier>German</Identifier><NativeName>Deutsch</NativeName>") + english),
         {"English"},
         {{LogLevel::Warning, "OBRIX Localization: No Names encountered for a Culture (skipping)"}}},
        {"no native name",
         CultureXml(Culture("<Name>de-DE</Name><Identifier>German</Identifier><TextAsset>German</TextAsset>"
                            "<ISOCode>de</ISOCode>") +
                    english),
         {"English"},
         {{LogLevel::Warning, "OBRIX Localization: No NativeName encountered for a Culture"},
          {LogLevel::Error, "OBRIX Localization: s"}}},
        {"unknown first name", CultureXml(FullCulture("qqq-ZZ", "Nowhere") + english), {"English"},
         {{LogLevel::Error, "qqq-ZZ"}}},
        {"identifier without content",
         CultureXml(Culture("<Name>de-DE</Name><Identifier></Identifier><NativeName>Deutsch</NativeName>"
                            "<TextAsset>German</TextAsset><ISOCode>de</ISOCode>") +
                    english),
         {"English"},
         {{LogLevel::Error, "Identifier"}}},
        {"missing parts warn in order",
         CultureXml(Culture("<Name>de-DE</Name><NativeName>Deutsch</NativeName>")), {""},
         {{LogLevel::Warning, "OBRIX Localization: No TextAssetName encountered for a Culture"},
          {LogLevel::Warning, "OBRIX Localization: No Identifier encountered for a Culture"},
          {LogLevel::Warning, "OBRIX Localization: No ISOCode encountered for a Culture"}}},
        {"language code that is no folder name",
         CultureXml(Culture("<Name>en-US</Name><Identifier>English</Identifier><NativeName>English</NativeName>"
                            "<TextAsset>English</TextAsset><ISOCode>../en</ISOCode>")),
         {"English"},
         {{LogLevel::Warning, "OBRIX Localization: Ignoring the ISOCode '../en' of a Culture"}}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The second resource bears the name that FullCulture gives to the English text asset, so
        // that entry finds its translations. Each Initialize replaces the list left by the case
        // before.
        Localization::Initialize(MapLoader({{"Localization/Cultures", c.xml}, {"English", "a = b"}}));
        EXPECT_EQ(Identifiers(), c.identifiers) << c.what;
        const auto entries = log.Entries();
        // One forward scan serves all fragments of a case: the index never moves back, so a
        // fragment logged earlier than its predecessor is not found. If a fragment is missing, the
        // index stops at the end and the fragments after it fail as well.
        size_t at = 0;
        for (const auto& [level, fragment] : c.logs) {
            while (at < entries.size() &&
                   !(entries[at].level == level && entries[at].message.find(fragment) != std::string::npos)) {
                ++at;
            }
            EXPECT_LT(at, entries.size()) << c.what << ": expected, in order, " << fragment;
        }
    }
}

// For the ISO code the later element wins, so "xx" followed by "en" gives "en". An invalid code
// such as "de/.." is emptied, while the culture itself stays in the list.
TEST(CultureListTest, RepeatedIsoCodeReplacesAndInvalidCodeIsDropped) {
    Localization::Initialize(MapLoader({{"Localization/Cultures",
                                         CultureXml(Culture("<Name>en-US</Name><Identifier>English</Identifier>"
                                                            "<NativeName>English</NativeName><ISOCode>xx</ISOCode>"
                                                            "<ISOCode>en</ISOCode>") +
                                                    Culture("<Name>de-DE</Name><Identifier>German</Identifier>"
                                                            "<NativeName>Deutsch</NativeName>"
                                                            "<ISOCode>de/..</ISOCode>"))}}));
    EXPECT_EQ(FindCulture("English")->ISOCode(), "en");
    EXPECT_EQ(FindCulture("German")->ISOCode(), "");
    // The code has to be usable as a folder name. Letters, digits, '-' and '_' pass; an empty
    // code, dots, slashes of both kinds, spaces and non-ASCII letters are refused, so a code
    // cannot lead out of its folder.
    for (const char* good : {"en", "pt-BR", "zh_Hans", "x1"}) EXPECT_TRUE(Localization::IsValidLanguageCode(good)) << good;
    for (const char* bad : {"", "..", "en/../x", "en\\x", "a b", "é"}) {
        EXPECT_FALSE(Localization::IsValidLanguageCode(bad)) << bad;
    }
}

// With no list resource at all, Initialize reports the missing name and puts in one built-in
// English culture. Its text asset name is empty, so it has no translations and a look-up ends with
// the key itself.
TEST(CultureListTest, NoUsableCultureGivesEnglishWithoutTranslations) {
    LogCapture log;
    Localization::Initialize(MapLoader({}));
    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(Localization::AvailableCultures().size(), 1u);
    const auto culture = Localization::AvailableCultures()[0];
    EXPECT_EQ(culture->Identifier(), "English");
    EXPECT_EQ(culture->NativeName()->Translate(), "English");
    EXPECT_EQ(culture->Names(), std::vector<std::string>{"en-US"});
    EXPECT_EQ(culture->ISOCode(), "en");
    EXPECT_EQ(culture->TextAssetName(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Localization/Cultures"));

    // Drops what Initialize logged, so the check below can be met only by the look-up.
    log.Clear();
    EXPECT_EQ(Localization::TranslateInternal("anything"), "anything");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OBRIX Localization: Not even English has a translation for anything"));
}

// The list itself is sound, but its culture names the resource "Gone", which the map does not
// hold. The answer is a warning and an empty set of keys, not an exception.
TEST(CultureListTest, MissingTranslationResourceWarns) {
    LogCapture log;
    Localization::Initialize(MapLoader({{"Localization/Cultures", CultureXml(FullCulture("en-US", "English", "Gone"))}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OBRIX Localization: Could not find translations at \"Gone\""));
    EXPECT_FALSE(Localization::ContainsKey("a"));
}

// ---- Translation file ----

TEST(TranslationFileTest, LineGrammar) {
    // The entries are the whole table the text must give, and the warnings are complete messages,
    // including the resource name "Res" and the line number.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"trimming and inner equals", "   key  =  a = b   ", {{"key", "a = b"}}, {}},
        {"escapes", "n = x\\ny\nbs = a\\\\nb\nt = a\\tb\nend = ends\\", 
         {{"n", "x\ny"}, {"bs", "a\\nb"}, {"t", "a\tb"}, {"end", "ends\\"}}, {}},
        {"unknown escape keeps both", "k = a\\xb", {{"k", "a\\xb"}},
         {"OBRIX Localization: Found unknown escape sequence \\x (Res at line 1)"}},
        {"keys are not unescaped", "a\\n = v", {{"a\\n", "v"}}, {}},
        {"no equals warns, empty lines are silent", "\n# comment\nk = v", {{"k", "v"}},
         {"OBRIX Localization: No equals character found in translation (Res at line 2)"}},
        {"empty key", "=value", {{"", "value"}}, {}},
        {"duplicate keeps the later line", "a = 1\nb = 2\na = 3\n\n\n\n\n\na = 9", {{"a", "9"}, {"b", "2"}},
         {"OBRIX Localization: Duplicate translation found for 'a' (Res at line 3)",
          "OBRIX Localization: Duplicate translation found for 'a' (Res at line 9)"}},
        {"carriage returns end lines", "a = 1\r\nb = 2\rc = 3\r\n\r\nbad", {{"a", "1"}, {"b", "2"}, {"c", "3"}},
         {"OBRIX Localization: No equals character found in translation (Res at line 5)"}},
        {"byte-order mark", "\xEF\xBB\xBFkey = v", {{"key", "v"}}, {}},
        {"unicode white space is trimmed", "\xC2\xA0k\t= \xE3\x80\x80v\xC2\xA0", {{"k", "v"}}, {}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The table starts with a leftover entry that parsing must remove. If it stayed, the size
        // check below would fail: a text with one key would give 2 entries.
        TranslationTable table{{"stale", "x"}};
        Localization::ParseTranslations(c.text, "Res", table);
        EXPECT_EQ(table.size(), c.entries.size()) << c.what;
        for (const auto& [key, value] : c.entries) {
            auto it = table.find(key);
            // Stops the test when the key is missing, since the next line dereferences the
            // iterator.
            ASSERT_NE(it, table.end()) << c.what << ": " << key;
            EXPECT_EQ(it->second, value) << c.what << ": " << key;
        }
        // Compares the full list of warnings, so an extra, repeated or reordered one fails, and a
        // case with no expected warnings must cause none.
        EXPECT_EQ(log.Messages(LogLevel::Warning), c.warnings) << c.what;
    }
}

// ---- Look-ups ----

TEST_F(LocalizationFixtureTest, KeyLookUpsFallBackWithWarnings) {
    // A culture other than English is needed here, because the fallback to English shows only when
    // the current table lacks the key.
    Localization::SetCurrentCulture(FindCulture("German"));
    struct Case {
        const char* key;
        const char* answer;
        LogLevel level;
        const char* log;  // null: nothing logged
    };
    // The three outcomes in turn: the text of the current culture, silently; the English text,
    // with a warning; and the key itself, with an error, when English lacks it too.
    const Case cases[] = {
        {"greeting", "Hallo", LogLevel::Info, nullptr},
        {"english_only", "Only in English", LogLevel::Warning,
         "OBRIX Localization: No translation found for 'english_only'; falling back to English"},
        {"nowhere", "nowhere", LogLevel::Error, "OBRIX Localization: Not even English has a translation for nowhere"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Localization::TranslateInternal(c.key), c.answer) << c.key;
        // A key object must give the same answer as the direct look-up, fallback included.
        EXPECT_EQ(Localization::Key(c.key)->Translate(), c.answer) << c.key;
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.level, c.log)) << c.key;
        } else {
            EXPECT_TRUE(log.Entries().empty()) << c.key;
        }
    }
    // The presence check also takes English into account: "english_only" counts as present
    // although the current culture is German.
    EXPECT_TRUE(Localization::ContainsKey("greeting"));
    EXPECT_TRUE(Localization::ContainsKey("english_only"));
    EXPECT_FALSE(Localization::ContainsKey("nowhere"));
}

TEST_F(LocalizationFixtureTest, PluralLookUps) {
    struct Case {
        const char* culture;
        const char* key;
        std::int64_t count;
        const char* answer;
        const char* warning;
    };
    // A count of 1 picks the singular form and the other counts, -1 among them, the plural one.
    // "pears" has no singular, so even a count of 1 gives "{0} pears", without a warning. The {0}
    // stays in the answer because this look-up does not insert the count.
    const Case cases[] = {
        {"English", "apples", 1, "one apple", nullptr},
        {"English", "apples", 5, "{0} apples", nullptr},
        {"English", "apples", -1, "{0} apples", nullptr},
        {"English", "pears", 1, "{0} pears", nullptr},
        {"German", "apples", 1, "ein Apfel", nullptr},
        {"German", "apples", 7, "{0} Äpfel", nullptr},
        {"German", "pears", 2, "{0} pears",
         "OBRIX Localization: No plural translation found for 'pears'; falling back to English"},
    };
    for (const auto& c : cases) {
        // The culture is switched before the capture starts, so messages from reading its file do
        // not count against the look-up.
        Localization::SetCurrentCulture(FindCulture(c.culture));
        LogCapture log;
        EXPECT_EQ(Localization::TranslatePluralInternal(c.key, c.count), c.answer) << c.culture << " " << c.count;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        } else {
            EXPECT_TRUE(log.Entries().empty()) << c.culture << " " << c.key << " " << c.count;
        }
    }
    // German is still current from the last case, and "plums" is in neither language, so the key
    // comes back after both tables have been tried.
    LogCapture log;
    EXPECT_EQ(Localization::TranslatePluralInternal("plums", 3), "plums");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OBRIX Localization: Not even English has a plural translation for plums"));
}

// The count decides which forms are searched: with a count the plural forms, without one the plain
// keys. A key known in one kind is therefore unknown in the other.
TEST_F(LocalizationFixtureTest, KeyAndPluralKeyTakeDifferentLookUps) {
    Localization::SetCurrentCulture(FindCulture("English"));
    LogCapture log;
    // "apples" alone exists only in its plural forms.
    EXPECT_EQ(Localization::PluralKey("apples", 1)->Translate(), "one apple");
    EXPECT_EQ(Localization::Key("apples")->Translate(), "apples");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has a translation for apples"));
    // The smallest count means no count at all.
    EXPECT_EQ(Localization::PluralKey("apples", INT64_MIN)->Translate(), "apples");
    // ToString describes the key and the count and does not translate, so it works for the unknown
    // key "k" as well.
    EXPECT_EQ(Localization::Key("k")->ToString(), "[KeyString=k]");
    EXPECT_EQ(Localization::PluralKey("k", 3)->ToString(), "[KeyString=k,Count=3]");
    // A null text is refused when the object is made, not later in Translate. The cast makes the
    // argument a null C string; Format also takes a localized string pointer, and that one must
    // not be null either.
    EXPECT_THROW(Localization::Key(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Localization::Literal(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Localization::Format(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Localization::Format(ILocalizedStringPtr()), std::invalid_argument);
}

TEST_F(LocalizationFixtureTest, TranslatedTextFollowsTheCurrentCulture) {
    // The object holds the key and not a finished text. Translate looks it up again on each call,
    // so the same object answers in German after the switch.
    const auto text = Localization::Key("greeting");
    EXPECT_EQ(text->Translate(), "Hello");
    Localization::SetCurrentCulture(FindCulture("German"));
    EXPECT_EQ(text->Translate(), "Hallo");
}

// ---- Current culture ----

TEST(CurrentCultureTest, SettingTheCultureReadsItsFileAndRaisesTheEvent) {
    // The wrapper counts reads of the German file and passes every request on. SetCurrentCulture
    // calls it long after Initialize has returned, so the counter and the folder loader it refers
    // to must still be alive then.
    int reads = 0;
    auto folder = FolderLoader(FixtureDir);
    Localization::Initialize([&](const std::string& name) {
        if (name == "Localization/German") ++reads;
        return folder(name);
    });
    // Initialize makes a list but chooses no culture; the current one is null until it is set.
    EXPECT_EQ(Localization::CurrentCulture(), nullptr);
    // Without a culture the look-ups answer from English, with a warning.
    {
        LogCapture log;
        EXPECT_EQ(Localization::TranslateInternal("greeting"), "Hello");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "No translation found for 'greeting'"));
    }

    std::vector<std::string> raised;
    // The handler writes to a local vector, so the token is kept to remove it again before the
    // test ends.
    auto token = Localization::CurrentCultureChangedEvent().Add(
        [&](Localization::CulturePtr culture) { raised.push_back(culture->Identifier()); });
    const auto german = FindCulture("German");
    Localization::SetCurrentCulture(german);
    // Setting the culture that is already current does nothing: the file is not read a second time
    // and the event is not raised again.
    Localization::SetCurrentCulture(german);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(raised, std::vector<std::string>{"German"});
    EXPECT_EQ(Localization::CurrentCulture(), german);
    EXPECT_FALSE(Localization::IsCurrentCultureArabic());

    Localization::SetCurrentCulture(FindCulture("Arabic"));
    EXPECT_TRUE(Localization::IsCurrentCultureArabic());
    EXPECT_EQ(Localization::TranslateInternal("greeting"), "مرحبا");
    // The event outlives this function while the vector does not, so the handler has to go first.
    Localization::CurrentCultureChangedEvent().Remove(token);

    EXPECT_THROW(Localization::SetCurrentCulture(nullptr), std::invalid_argument);
    // Uses the identifier and name of the listed German culture but is a separate object.
    // Membership goes by the object, not by equal fields, so it is refused.
    auto stranger = std::make_shared<const Localization::Culture>("German", "Deutsch", std::vector<std::string>{"de-DE"},
                                                                  "Localization/German", "de");
    // Caught by hand because the message is checked along with the exception type. FAIL leaves the
    // test if nothing is thrown.
    try {
        Localization::SetCurrentCulture(stranger);
        FAIL() << "a culture outside the list was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "OBRIX Localization: The specified Culture is not in the list of available cultures");
    }
    // By name, the identifier must match in case too; by pointer, the object must be the one in
    // the list, which is why the stranger fails although "German" is contained.
    EXPECT_TRUE(Localization::ContainsCulture("German"));
    EXPECT_FALSE(Localization::ContainsCulture("german"));
    EXPECT_TRUE(Localization::ContainsCulture(german));
    EXPECT_FALSE(Localization::ContainsCulture(stranger));
}

// ---- Device language ----

TEST(DeviceCultureTest, MatchesPreferredLanguages) {
    // The order matters: Brasil stands before Portugal, so it is the answer whenever only the
    // language "pt" decides. One name is written with an underscore and one with a hyphen, since
    // both spellings must work.
    Localization::Initialize(MapLoader(
        {{"Localization/Cultures", CultureXml(FullCulture("en-US", "English") + FullCulture("pt_BR", "Brasil") +
                                              FullCulture("pt-PT", "Portugal") + FullCulture("de-DE", "German"))}}));
    struct Case {
        std::vector<std::string> preferred;
        const char* identifier;
        const char* log;
    };
    // A perfect match further down the preferences beats a partial one higher up: for "pt-AO",
    // "en" the answer is English, while "pt-AO" alone gives Brasil, the first culture with that
    // language. An empty preference matches nothing but is still printed, hence the message that
    // begins its list with a comma. Without any match, even for an empty list, English is the
    // answer.
    const Case cases[] = {
        {{"pt"}, "Brasil", "OBRIX Localization: Found perfect lang-locale match: pt"},
        {{"pt-PT"}, "Portugal", "OBRIX Localization: Found perfect lang-locale match: pt-PT"},
        {{"pt_PT"}, "Portugal", "Found perfect lang-locale match: pt_PT"},
        {{"pt-AO", "en"}, "English", "Found perfect lang-locale match: en"},
        {{"pt-AO"}, "Brasil", "OBRIX Localization: Found partial lang-locale match: Brasil (user's preferred languages: pt-AO)"},
        {{"", "de-AT", "fr"}, "German",
         "OBRIX Localization: Found partial lang-locale match: German (user's preferred languages: , de-AT, fr)"},
        {{"ja", "ko"}, "English",
         "OBRIX Localization: No lang-locale match; falling back to English. (user's preferred languages: ja, ko)"},
        {{}, "English", "No lang-locale match; falling back to English"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto culture = Localization::GetSystemDefaultCulture(c.preferred);
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(culture->Identifier(), c.identifier);
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.log)) << c.log;
    }
}

TEST(DeviceCultureTest, DesktopLanguagesFromTheEnvironment) {
    using Native::DesktopLocale;
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string> languages;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; whatever follows '.' or '@' is cut
    // off. The colon-separated LANGUAGE list is put in front, but a locale of C or POSIX gives
    // English alone, even with LANGUAGE set to fr. "en" is added at the end unless it is already
    // there: "pt_PT:pt:en" with de_DE keeps it in third place, whereas en_US does not count as
    // "en".
    const Case cases[] = {
        {{}, {"en"}},
        {{{"LANG", "pt_BR.UTF-8"}}, {"pt_BR", "en"}},
        {{{"LANG", "en_US.UTF-8"}}, {"en_US", "en"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR", "en"}},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "nl_NL@euro"}}, {"nl_NL", "en"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_PT:pt:en"}}, {"pt_PT", "pt", "en", "de_DE"}},
        {{{"LANGUAGE", "es"}}, {"es", "en"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, {"en"}},
        {{{"LC_ALL", "POSIX"}}, {"en"}},
        {{{"LANG", "en"}}, {"en"}},
    };
    for (const auto& c : cases) {
        // The variables come from the case's map through this function, so the real environment
        // has no influence. An unset variable reads as an empty string.
        const auto languages = DesktopLocale::GetLanguages([&](const char* name) {
            auto it = c.env.find(name);
            return it == c.env.end() ? std::string() : it->second;
        });
        EXPECT_EQ(languages, c.languages);
    }
    // The given language comes first and "en" follows; for "en" itself or an empty string, "en"
    // stands alone and is not repeated.
    EXPECT_EQ(Native::AndroidLocale::GetLanguages("de"), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(Native::AndroidLocale::GetLanguages("en"), std::vector<std::string>{"en"});
    EXPECT_EQ(Native::AndroidLocale::GetLanguages(""), std::vector<std::string>{"en"});
    EXPECT_EQ(Native::WSALocale::GetLanguages(), (std::vector<std::string>{"en", "nl"}));
    // The result depends on the machine running the test, so nothing more than a non-empty list
    // can be expected.
    EXPECT_FALSE(Native::SystemLocale::DefaultLanguages().empty());
}

// ---- Per-language texts in server data ----

TEST_F(LocalizationFixtureTest, JSONLocalizationPicksTheCurrentCultureOrEnglish) {
    // The arrays run in parallel: the text at an index belongs to the culture identifier at the
    // same index.
    const std::vector<std::string> locales{"English", "German"};
    const std::vector<std::string> texts{"Sale", "Angebot"};
    JSONLocalization::Table table;
    Localization::SetCurrentCulture(FindCulture("German"));
    // The first call fills the table from the arrays, and the later calls read from it.
    EXPECT_EQ(JSONLocalization::GetLocalization(&locales, &texts, table, true), "Angebot");
    Localization::SetCurrentCulture(FindCulture("French"));
    // French has no text here. With the last argument true the English text stands in; with false
    // the result is empty.
    EXPECT_EQ(JSONLocalization::GetLocalization(&locales, &texts, table, true), "Sale");
    EXPECT_EQ(JSONLocalization::GetLocalization(&locales, &texts, table, false), std::nullopt);

    // A filled table is not filled again; absent or uneven arrays fill what both have.
    const std::vector<std::string> other{"English"};
    const std::vector<std::string> otherTexts{"Other"};
    JSONLocalization::LoadLocalization(&other, &otherTexts, table);
    EXPECT_EQ(table.at("English"), "Sale");
    JSONLocalization::Table partial;
    // Two locales against one text give one pair, English with "Other"; German is left out.
    JSONLocalization::LoadLocalization(&locales, &otherTexts, partial);
    EXPECT_EQ(partial.size(), 1u);
    JSONLocalization::Table none;
    JSONLocalization::LoadLocalization(nullptr, &texts, none);
    EXPECT_TRUE(none.empty());
    // An empty table has no English text to fall back to, so the result is empty even with the
    // fallback allowed.
    EXPECT_EQ(JSONLocalization::GetLocalization(nullptr, nullptr, none, true), std::nullopt);
}
