/*
 * Pins down the arithmetic, text forms and storage forms of a single Currency and of the ordered
 * set Currencies. Most set tests build their input with Set() and compare through Entries(), which
 * makes the order of entries part of the expectation. Sets are held by shared pointer, and a null
 * pointer stands for an absent set, which differs from an empty one. The single and the set form
 * differ in how strictly they parse and in what they return for unknown names, so a change to one
 * should not be copied to the other unchecked.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

using namespace Korv;

namespace {

// Entries keep the order in which they are listed. SetValue overwrites, so a name listed twice
// would keep its last amount.
CurrenciesPtr Set(std::initializer_list<std::pair<const char*, std::int64_t>> entries) {
    auto c = std::make_shared<Currencies>();
    for (const auto& [name, value] : entries) c->SetValue(name, value);
    return c;
}

// Names and amounts in entry order.
std::vector<std::pair<std::string, std::int64_t>> Entries(const CurrenciesPtr& c) {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& name : c->Keys()) out.emplace_back(name, c->GetValue(name));
    return out;
}

using EntryList = std::vector<std::pair<std::string, std::int64_t>>;

// Takes text rather than a double, so that factors such as 0.333 are exact decimals and the
// rounding cases don't depend on binary fractions.
Decimal Dec(const char* text) { return Decimal::Parse(text); }

// Catches FormatError only; another exception type leaves the helper and fails the test. The "no
// error" text makes a missing throw show up as a plain mismatch of messages.
std::string FormatErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FormatError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(Currencies, SetTextFormParsesTheBalancingValues) {
    struct Case {
        const char* text;
        EntryList entries;
    };
    // Brackets are optional and may be doubled. A repeated name takes the last amount but keeps
    // its first place, so Gold,1,Cash,2,Gold,3 gives Gold 3 and then Cash 2. Amounts may carry a
    // sign in front or a minus behind, and 1.0 passes because its fraction is zero.
    std::vector<Case> cases = {
        {"[Cash,100,Gold,5]", {{"Cash", 100}, {"Gold", 5}}},
        {"Cash,100,Gold,5", {{"Cash", 100}, {"Gold", 5}}},
        {"[[Cash,100,Gold,5]]", {{"Cash", 100}, {"Gold", 5}}},
        {"[]", {}},
        {"", {}},
        {"empty", {}},
        {"[empty]", {}},
        {"[Cash,1,Cash,2]", {{"Cash", 2}}},
        {"[Gold,1,Cash,2,Gold,3]", {{"Gold", 3}, {"Cash", 2}}},
        {"[ Cash , 100 ]", {{"Cash", 100}}},
        {"[Cash,1.0]", {{"Cash", 1}}},
        {"[Cash,-5]", {{"Cash", -5}}},
        {"[Cash,5-]", {{"Cash", -5}}},
        {"[Cash,+7]", {{"Cash", 7}}},
        {"[Cash,-9223372036854775808]", {{"Cash", INT64_MIN}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Entries(Currencies::Parse(c.text)), c.entries) << c.text;
}

TEST(Currencies, SetTextFormErrors) {
    struct Case {
        const char* text;
        std::string message;
    };
    // The messages quote the text after brackets are stripped. 1.5 fails for its fraction, -5- for
    // its two signs, and 9223372036854775808 because it is one more than the largest 64-bit value.
    std::vector<Case> cases = {
        {"[Cash,100,Gold]", "trimmedString 'Cash,100,Gold' does not contains an even amount of entries."},
        {"[Cash,1.5]", "The second value of an entry could not be parsed to long: 1.5."},
        {"[Cash,12a]", "The second value of an entry could not be parsed to long: 12a."},
        {"[Cash,]", "The second value of an entry could not be parsed to long: ."},
        {"[Cash,9223372036854775808]", "The second value of an entry could not be parsed to long: 9223372036854775808."},
        {"[Cash,-5-]", "The second value of an entry could not be parsed to long: -5-."},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatErrorOf([&] { Currencies::Parse(c.text); }), c.message) << c.text;
    try {
        // The name is trimmed to nothing here, which raises ArgumentError instead of FormatError,
        // so FormatErrorOf can't be used.
        Currencies::Parse("[ ,5]");
        FAIL() << "empty name accepted";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Currency can't be null or empty.");
        EXPECT_EQ(e.ParamName(), "currency");
    }
}

TEST(Currency, SingleTextForm) {
    EXPECT_EQ(Currency::Parse("Gold,5"), Currency::GoldCurrency(5));
    // Spaces around the amount are accepted, unlike spaces in the name.
    EXPECT_EQ(Currency::Parse("Gold, -5 "), Currency::GoldCurrency(-5));
    // Empty text yields the Invalid currency instead of an exception.
    EXPECT_EQ(Currency::Parse(""), Currency::Invalid);
    EXPECT_EQ(Currency::Parse("empty"), Currency::Invalid);
    Currency blank = Currency::Parse(" Cash,1");
    EXPECT_EQ(*blank.Name, " Cash");  // the name is not trimmed
    EXPECT_NE(blank, Currency::CashCurrency(1));
    EXPECT_EQ(FormatErrorOf([] { Currency::Parse("Cash"); }), "currencyString does not contain two entries.");
    EXPECT_EQ(FormatErrorOf([] { Currency::Parse("Cash,1,2"); }), "currencyString does not contain two entries.");
    // Stricter than the set form, which accepts both 1.0 and the trailing minus of 5-.
    EXPECT_EQ(FormatErrorOf([] { Currency::Parse("Cash,1.0"); }), "1.0 could not be parsed to long.");
    EXPECT_EQ(FormatErrorOf([] { Currency::Parse("Cash,5-"); }), "5- could not be parsed to long.");
}

TEST(Currency, RoundingModesOfMultiplyAndDivide) {
    struct Case {
        std::int64_t value;
        const char* multiplier;
        RoundingMethod method;
        std::int64_t expected;
    };
    // Nearest sends halves to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and 12.5 becomes
    // 12. Floor and Ceiling differ from None by sign: -2.5 gives -3 with Floor, and -2 with both
    // Ceiling and None, which cuts towards zero.
    std::vector<Case> cases = {
        {5, "0.5", RoundingMethod::Nearest, 2},   {7, "0.5", RoundingMethod::Nearest, 4},
        {-5, "0.5", RoundingMethod::Nearest, -2}, {3, "0.5", RoundingMethod::Nearest, 2},
        {-5, "0.5", RoundingMethod::Floor, -3},   {5, "0.5", RoundingMethod::Floor, 2},
        {5, "0.5", RoundingMethod::Ceiling, 3},   {-5, "0.5", RoundingMethod::Ceiling, -2},
        {5, "0.5", RoundingMethod::None, 2},      {-5, "0.5", RoundingMethod::None, -2},
        {10, "1.25", RoundingMethod::Nearest, 12}, {100, "0.333", RoundingMethod::Ceiling, 34},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::Multiply(c.value, Dec(c.multiplier), c.method), c.expected)
            << c.value << " x " << c.multiplier << " " << static_cast<int>(c.method);
    // Division rounds down rather than to the nearest: 3.5 becomes 3, and -3.5 in the next line
    // becomes -4.
    EXPECT_EQ(Currency::Divide(7, Dec("2")), 3);
    EXPECT_EQ(Currency::Divide(-7, Dec("2")), -4);
    EXPECT_EQ(Currency::Divide(9, Dec("0.5")), 18);
    // A product beyond 64 bits throws, whereas adding to a Currency wraps around.
    EXPECT_THROW(Currency::Multiply(INT64_MAX, Dec("2"), RoundingMethod::Nearest), OverflowError);
    EXPECT_THROW(Currency::Divide(1, Dec("0")), DivideByZeroError);
}

TEST(Currency, ValueOperations) {
    Currency cash = Currency::CashCurrency(100);
    EXPECT_EQ(cash.ToString(), "Cash:100");
    EXPECT_EQ(Currency::GoldCurrency(-5).ToString(), "Gold:-5");
    EXPECT_EQ(cash + 5, Currency::CashCurrency(105));
    EXPECT_EQ(cash - 105, Currency::CashCurrency(-5));
    EXPECT_EQ(-cash, Currency::CashCurrency(-100));
    EXPECT_EQ(Currency::CashCurrency(INT64_MAX) + 1, Currency::CashCurrency(INT64_MIN));  // wraps
    // 1.5 goes to 2, so the operator rounds to the nearest value, while the division below takes
    // -3.5 down to -4.
    EXPECT_EQ(Currency::CashCurrency(3) * Dec("0.5"), Currency::CashCurrency(2));
    EXPECT_EQ(Currency::CashCurrency(-7) / Dec("2"), Currency::CashCurrency(-4));
    // MaxValue returns the larger of the two amounts and MinValue the smaller; neither changes
    // cash, which still holds 100.
    EXPECT_EQ(cash.MaxValue(200).Value, 200);
    EXPECT_EQ(cash.MinValue(50).Value, 50);
    EXPECT_TRUE(cash.IsValid());
    EXPECT_FALSE(Currency::Invalid.IsValid());
    EXPECT_FALSE(Currency().IsValid());
    EXPECT_FALSE(Currency("", 1).IsValid());
    EXPECT_TRUE(cash.IsMatchingName("Cash"));
    EXPECT_EQ(cash.GetHashCode(), Currency::CashCurrency(100).GetHashCode());
    // The currency's text name need not equal the enum name, so the mapping can't be replaced by
    // comparing the two.
    EXPECT_EQ(Currency("VIPSilverTreasureChest", 1).ToCurrencyType(), CurrencyType::SilverTreasureChest);
    // Names are case-sensitive: "cash" is not Cash.
    EXPECT_EQ(Currency("cash", 1).ToCurrencyType(), CurrencyType::Unknown);
    EXPECT_EQ(Currency::DiamondKeyCurrency(1).ToCurrencyType(), CurrencyType::DiamondKey);
    EXPECT_EQ(ToCurrencyString(CurrencyType::WeeklyChallengeEventScore), "WeeklyChallengeEventScore");
    EXPECT_EQ(ToCurrencyString(CurrencyType::Unknown), "Invalid");
    // A number without a mapped name falls back to the same text as Unknown.
    EXPECT_EQ(ToCurrencyString(static_cast<CurrencyType>(19)), "Invalid");
}

TEST(Currencies, QueriesAndFilters) {
    CurrenciesPtr c = Set({{"Cash", 5}, {"Gold", 0}, {"XP", -3}});
    // With three entries the index 3 is one past the end. Both it and -1 give Invalid instead of
    // throwing.
    EXPECT_EQ(c->GetCurrency(c->KeyCount()), Currency::Invalid);
    EXPECT_EQ(c->GetCurrency(-1), Currency::Invalid);
    EXPECT_EQ(c->GetCurrency(2), Currency("XP", -3));
    // A lookup by name differs from one by index: a missing name comes back as a currency of that
    // name with amount 0.
    EXPECT_EQ(c->GetCurrency("Token"), Currency("Token", 0));
    EXPECT_EQ(c->GetValue("Token"), 0);
    EXPECT_EQ(c->GetValue(""), 0);
    EXPECT_EQ(c->GetValue(CurrencyType::Cash), 5);
    // Contains asks whether the entry exists, even at zero, while ContainsPositive needs an amount
    // above zero.
    EXPECT_TRUE(c->Contains("Gold"));
    EXPECT_TRUE(c->Contains(CurrencyType::XP));
    EXPECT_FALSE(c->ContainsPositive("Gold"));
    EXPECT_TRUE(c->ContainsNegative());
    EXPECT_FALSE(c->ContainsInvalid());
    // IsEmpty goes by amounts, not by the number of entries, so a lone zero entry counts as empty.
    EXPECT_TRUE(Set({{"Gold", 0}})->IsEmpty());
    EXPECT_EQ(c->SumValues(), 2);
    // A name listed twice is counted twice and a missing one adds 0: 5 + 5 + 0 = 10.
    EXPECT_EQ(c->SumValuesOfTypes({"Cash", "Cash", "Token"}), 10);
    // Drops the zero entry Gold as well as the negative XP.
    EXPECT_EQ(Entries(c->WithoutNegative()), (EntryList{{"Cash", 5}}));
    EXPECT_EQ(Entries(c->WithoutEmpty()), (EntryList{{"Cash", 5}, {"XP", -3}}));
    EXPECT_EQ(Entries(c->Filter({"Gold"})), (EntryList{{"Cash", 5}, {"XP", -3}}));
    // Keeps the named entries in the order of the argument, not of the set, and skips the absent
    // Token.
    EXPECT_EQ(Entries(c->InverseFilter({"XP", "Token", "Cash"})), (EntryList{{"XP", -3}, {"Cash", 5}}));

    CurrenciesPtr balance = Set({{"Cash", 50}});
    // Cash lacks 80 - 50 = 30, and Gold, absent from the balance, lacks its full 2.
    EXPECT_EQ(Entries(balance->MissingCurrencies(*Set({{"Cash", 80}, {"Gold", 2}}))), (EntryList{{"Cash", 30}, {"Gold", 2}}));
    EXPECT_TRUE(balance->MissingCurrencies(*Set({{"Cash", 20}}))->KeyCount() == 0);
    // The single form keeps the sign, so a surplus shows as 20 - 50 = -30, where the set form
    // leaves the entry out.
    EXPECT_EQ(balance->MissingCurrency(Currency::CashCurrency(20)), Currency::CashCurrency(-30));

    // Cash is cut from 30 to 10, and XP, which has no cap entry, falls to 0. The flag decides
    // about the cap of -1: with false Gold keeps its 7, with true it drops to 0. The negative
    // Token amount passes through in both cases.
    CurrenciesPtr caps = Set({{"Cash", 10}, {"Gold", -1}});
    CurrenciesPtr input = Set({{"Cash", 30}, {"Gold", 7}, {"XP", 4}, {"Token", -2}});
    EXPECT_EQ(Entries(caps->Cap(*input, false)), (EntryList{{"Cash", 10}, {"Gold", 7}, {"XP", 0}, {"Token", -2}}));
    EXPECT_EQ(Entries(caps->Cap(*input, true)), (EntryList{{"Cash", 10}, {"Gold", 0}, {"XP", 0}, {"Token", -2}}));

    c->Remove("Cash");
    c->SetValue("Cash", 1);  // goes to the end after removal
    EXPECT_EQ(Entries(c), (EntryList{{"Gold", 0}, {"XP", -3}, {"Cash", 1}}));
    EXPECT_THROW(c->SetValue("", 1), ArgumentError);
}

TEST(Currencies, EqualityIgnoresZeroEntriesAndOrder) {
    // A null pointer equals another null pointer but not an empty set.
    CurrenciesPtr none;
    EXPECT_TRUE(Set({{"Cash", 5}, {"Gold", 0}}) == Set({{"Cash", 5}}));
    EXPECT_TRUE(Set({{"Cash", 5}, {"Gold", 0}}) == Set({{"Gold", 0}, {"Cash", 5}}));
    EXPECT_FALSE(Set({{"Cash", 5}}) == Set({{"Cash", 6}}));
    EXPECT_FALSE(Set({{"Cash", 5}}) == Set({{"Cash", 5}, {"XP", 1}}));
    EXPECT_TRUE(none == CurrenciesPtr());
    EXPECT_TRUE(none != std::make_shared<Currencies>());
    EXPECT_FALSE(std::make_shared<Currencies>()->Equals(none));
}

TEST(Currencies, ArithmeticWithAbsentSets) {
    CurrenciesPtr none;
    CurrenciesPtr cash = Set({{"Cash", 5}});
    CurrenciesPtr gold = Set({{"Gold", 3}});
    // A name missing on the left counts as 0, so Gold becomes 0 - 3 = -3.
    EXPECT_EQ(Entries(cash - gold), (EntryList{{"Cash", 5}, {"Gold", -3}}));
    EXPECT_EQ(Entries(none - gold), (EntryList{{"Gold", -3}}));
    EXPECT_EQ(cash + none, cash);  // the operand itself
    // With one side absent the other pointer is returned without a copy. Changing such a result in
    // place would change the operand too.
    EXPECT_EQ((cash + none).get(), cash.get());
    EXPECT_EQ((none + gold).get(), gold.get());
    EXPECT_EQ((cash - none).get(), cash.get());
    EXPECT_EQ(Entries(cash + gold), (EntryList{{"Cash", 5}, {"Gold", 3}}));
    EXPECT_EQ(Entries(cash + Currency::CashCurrency(2)), (EntryList{{"Cash", 7}}));
    EXPECT_EQ(Entries(none + Currency::GoldCurrency(2)), (EntryList{{"Gold", 2}}));
    EXPECT_EQ(Entries(none - Currency::GoldCurrency(2)), (EntryList{{"Gold", -2}}));
    EXPECT_EQ(Entries(cash - Currency::XPCurrency(1)), (EntryList{{"Cash", 5}, {"XP", -1}}));
    EXPECT_EQ(-none, nullptr);
    EXPECT_EQ(Entries(-cash), (EntryList{{"Cash", -5}}));
    EXPECT_EQ(none * Dec("2"), nullptr);
    EXPECT_EQ(Entries(Set({{"Cash", 3}}) * Dec("0.5")), (EntryList{{"Cash", 2}}));
    EXPECT_EQ(Entries(Dec("2") * cash), (EntryList{{"Cash", 10}}));
    EXPECT_EQ(Entries(Set({{"Cash", -7}}) / Dec("2")), (EntryList{{"Cash", -4}}));
    EXPECT_EQ(Entries(cash), (EntryList{{"Cash", 5}}));  // operands unchanged

    CurrenciesPtr xp = Set({{"XP", 3}});
    // A set without the named entry returns itself, while a match produces a new set and leaves
    // the source at 3.
    EXPECT_EQ(cash->Multiply("XP", Dec("2")).get(), cash.get());
    CurrenciesPtr doubled = xp->Multiply("XP", Dec("2"));
    EXPECT_EQ(Entries(doubled), (EntryList{{"XP", 6}}));
    EXPECT_EQ(xp->GetValue("XP"), 3);
}

TEST(Currencies, TextStorageAndBackendForms) {
    CurrenciesPtr c = Set({{"Cash", 100}, {"Gold", -5}});
    EXPECT_EQ(c->ToString(), "{[Cash, 100],[Gold, -5]}");
    EXPECT_EQ(Currencies().ToString(), "{}");

    StorageDictionary owner;
    owner.Set("Price", c);
    StorageDictionary stored = owner.GetStorageDict("Price");
    EXPECT_EQ(stored.Find("Cash")->Kind(), StoredKind::Long);
    EXPECT_EQ(Entries(owner.GetCurrencies("Price")), Entries(c));
    // Reading is strict about the stored kind: an int is not widened to long but raises
    // InvalidCastError.
    stored.Set("Gold", 5);  // an int where a long belongs
    EXPECT_THROW(owner.GetCurrencies("Price"), InvalidCastError);

    owner.Set("One", Currency::GoldCurrency(4));
    EXPECT_EQ(owner.GetCurrency("One"), Currency::GoldCurrency(4));
    EXPECT_EQ(owner.GetStorageDict("One").Find("Value")->Kind(), StoredKind::Long);
    EXPECT_EQ(Currency(StorageDictionary()), Currency::Invalid);

    GSData data = c->ToGSData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(*data.Find("Gold")->Get<std::int64_t>(), -5);

    // Covers four kinds of backend value. The double 12.9 is cut to 12, the integer 4 is taken as
    // it is, and the XP entry and the text value are each skipped with an error, so one bad entry
    // doesn't lose the rest.
    GSData incoming;
    incoming.Set("Cash", JsonValue(12.9));
    incoming.Set("XP", JsonValue(3.0));
    incoming.Set("Gold", JsonValue("lots"));
    incoming.Set("Token", JsonValue(std::int64_t{4}));
    LogCapture log;
    CurrenciesPtr parsed = Currencies::Parse(incoming);
    EXPECT_EQ(Entries(parsed), (EntryList{{"Cash", 12}, {"Token", 4}}));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Unknown currency type in GS Currency: XP",
                                        "GS Currency value can not be converted to double: String"}));
}

TEST(Currencies, ConstructorsAddUpAndCopy) {
    // The constructor adds repeated names, 1 + 3 = 4, whereas parsing a text keeps the last
    // amount.
    Currencies summed({Currency::CashCurrency(1), Currency::GoldCurrency(2), Currency::CashCurrency(3)});
    EXPECT_EQ(summed.GetValue("Cash"), 4);
    EXPECT_EQ(summed.Keys(), (std::vector<std::string>{"Cash", "Gold"}));
    Currencies copy(summed);
    copy.SetValue("Cash", 0);
    EXPECT_EQ(summed.GetValue("Cash"), 4);
    // Entry order follows the given map, so XP stays ahead of Cash.
    Currencies wrapped(OrderedMap<std::string, std::int64_t>{{"XP", 1}, {"Cash", 2}});
    EXPECT_EQ(wrapped.Keys(), (std::vector<std::string>{"XP", "Cash"}));
    EXPECT_THROW(Currencies("", 1), ArgumentError);
}
