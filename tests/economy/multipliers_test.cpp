/*
 * Checks two parts of pricing: server multipliers with the saturating price arithmetic, and a
 * currency whose price effectors can change. Multipliers go in through HandlePullResponse as text
 * and come back out as exact decimals, by type or in serialized form. For a modifiable currency
 * the price is worked out on demand from its base and its effectors, unless a requester has locked
 * the current one. The effectors are small fakes shared with the test, so their state can change
 * while the price object is alive.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <memory>

#include "core/Log.h"
#include "economy/ModifiableCurrency.h"
#include "economy/Multipliers.h"

using namespace Korv;

namespace {

// Expected values are parsed from text, so a figure such as 0.1 is compared as a decimal and not
// through a binary double.
Decimal D(const char* text) { return Decimal::Parse(text); }

}  // namespace

TEST(MultipliersTest, StartAtOneAndFollowTheServerWithAFloor) {
    Multipliers m;
    for (MultiplierType t : EnumNames<MultiplierType>::Values()) EXPECT_EQ(m.GetMultiplier(t), Decimal::One);

    // One Multipliers object runs through all the steps, so their order matters. "abc" expects 0.1
    // because "-3" was raised to 0.1 just before it, and "1,5x" expects the 1.25 of the step
    // before.
    struct Step {
        const char* xpText;  // nullptr: key absent from the answer
        const char* expected;
    };
    // A missing key keeps the earlier value, a value below 0.1 is raised to
    // it, a text that is no number keeps the previous value.
    for (Step s : {Step{"2.5", "2.5"}, Step{nullptr, "2.5"}, Step{"0", "0.1"}, Step{"-3", "0.1"},
                   Step{"abc", "0.1"}, Step{"1.25", "1.25"}, Step{"1,5x", "1.25"}}) {
        // The second key is sent in each step, so the step without "xpMultiplier" still delivers
        // an answer that is not empty.
        std::unordered_map<std::string, std::string> answer{{"decorationGoldCostMultiplier", "3"}};
        if (s.xpText) answer["xpMultiplier"] = s.xpText;
        m.HandlePullResponse(answer);
        EXPECT_EQ(m.GetMultiplier(MultiplierType::XP), D(s.expected)) << (s.xpText ? s.xpText : "absent");
    }
    // The name and the key differ in form: value 6 reads "decorationGoldCostMultiplier".
    EXPECT_EQ(m.GetMultiplier(MultiplierType::DecorationsGoldCost), D("3"));
    // No answer above carried a key for this type, so it still has its starting value.
    EXPECT_EQ(m.GetMultiplier(MultiplierType::ResidentialCashCost), Decimal::One);
}

TEST(MultipliersTest, ServerNumbersAreReadInvariantUnderACommaDecimalLocale) {
    // A device whose numbers use a decimal comma.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
    };
    // The locale object takes ownership of the facet created with new, so no delete is needed. The
    // global locale is process-wide, which is why the previous one is put back before the checks.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Multipliers m;
    m.HandlePullResponse({{"xpMultiplier", "1.5"}, {"levelUpCashRewardMultiplier", "2,5"}});
    std::locale::global(previous);
    EXPECT_EQ(m.GetMultiplier(MultiplierType::XP), D("1.5"));
    // "2,5" is a grouped 25 in the invariant rules, never two and a half.
    EXPECT_NE(m.GetMultiplier(MultiplierType::LevelUpCashReward), D("2.5"));
}

// A lookup that finds no entry still returns a usable factor: multiplying by one leaves a price as
// it was.
TEST(MultipliersTest, UnknownTypeLogsAndGivesOne) {
    LogCapture log;
    Multipliers m;
    EXPECT_EQ(m.GetMultiplier(static_cast<MultiplierType>(28)), Decimal::One);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Multiplier of type '28' could not be found"));
}

TEST(MultipliersTest, SerializeWritesOneDecimalPerTypeName) {
    Multipliers m;
    m.HandlePullResponse({{"xpMultiplier", "2"}});
    StorageDictionary s = m.Serialize();
    EXPECT_EQ(s.Get<Decimal>("XP", Decimal::Zero), D("2"));
    EXPECT_EQ(s.Get<Decimal>("ExpansionCashCost", Decimal::Zero), Decimal::One);
    // The one pulled value does not limit what is stored: types still at one are written too.
    EXPECT_EQ(s.InternalDictionary()->size(), 28u);
}

TEST(MultipliersTest, PricingSaturatesInsteadOfThrowing) {
    LogCapture log;
    const auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(MultiplyPrice(1000, D("1.5"), RoundingMethod::Nearest), 1500);
    // Half the int64 maximum times 1000 does not fit in 64 bits, so the result is held at the
    // maximum. The negative case below ends at the minimum.
    EXPECT_EQ(MultiplyPrice(max / 2, D("1000"), RoundingMethod::Nearest), max);
    EXPECT_EQ(MultiplyPrice(-(max / 2), D("1000"), RoundingMethod::Floor), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(MultiplyPrice(Currency::GoldCurrency(max), D("3"), RoundingMethod::Nearest).Value, max);
    // Three of the four calls above saturate, yet they leave a single error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "logged once, not per frame";
}

namespace {

// A price effector with a fixed result: it keeps the currency's name and replaces the amount,
// whatever the amount was.
class Sale : public CurrencyModificationEffector {
public:
    Sale(bool active, float priority, std::int64_t price) : active(active), priority(priority), price(price) {}
    bool HasEffect() const override { return active; }
    float Priority() const override { return priority; }
    Currency GetModifiedCurrency(const Currency& c) const override { return {c.Name.value_or(""), price}; }
    // Public so that a test can end the sale after the price object has been built.
    bool active;
    float priority;
    std::int64_t price;
};

}  // namespace

TEST(ModifiableCurrencyTest, HighestPriorityAboveMinusOneWinsFirstOnATie) {
    struct Case {
        float p1, p2;
        std::int64_t expected;
    };
    // The base price is 100. With 5/5 the first effector wins and gives 80; with 5/7 the second
    // gives 70. At -1/-1 neither lies above -1, so 100 stays, and at -2/0 just the second
    // qualifies.
    for (Case c : {Case{5, 5, 80}, Case{5, 7, 70}, Case{-1, -1, 100}, Case{-2, 0, 70}}) {
        auto a = std::make_shared<Sale>(true, c.p1, 80);
        auto b = std::make_shared<Sale>(true, c.p2, 70);
        ModifiableCurrency price(Currency::GoldCurrency(100), {a, b});
        EXPECT_EQ(price.CurrentCurrency().Value, c.expected) << c.p1 << "/" << c.p2;
    }
    // Priority 9 does not help an effector that reports no effect.
    auto inactive = std::make_shared<Sale>(false, 9, 10);
    ModifiableCurrency price(Currency::GoldCurrency(100), {inactive});
    EXPECT_FALSE(price.IsModified());
    EXPECT_EQ(price.HighestPriorityModificationEffector(), nullptr);
}

TEST(ModifiableCurrencyTest, LockHoldsTheSalePriceUntilTheLastRequesterUnlocks) {
    auto sale = std::make_shared<Sale>(true, 1, 80);
    ModifiableCurrency price(Currency::GoldCurrency(100), {sale});
    // The bonus is the current price minus the base: 80 - 100 = -20.
    EXPECT_EQ(price.BonusValue(), -20);

    // Requesters are told apart by address, so two plain ints are enough to stand for two popups.
    int popupA = 0, popupB = 0;
    price.RequestLockCurrentCurrency(&popupA);
    price.RequestLockCurrentCurrency(&popupA);  // counted once
    price.RequestLockCurrentCurrency(&popupB);
    sale->active = false;  // the sale ends while the popups show the price
    EXPECT_EQ(price.CurrentCurrency().Value, 80);
    // One unlock releases popupA although it asked twice; popupB still holds the price at 80.
    price.RequestUnlockCurrentCurrency(&popupA);
    EXPECT_EQ(price.CurrentCurrency().Value, 80);
    price.RequestUnlockCurrentCurrency(&popupB);
    // With no lock left the price is worked out anew, and the ended sale no longer lowers it.
    EXPECT_EQ(price.CurrentCurrency().Value, 100);
}

TEST(ModifiableCurrencyTest, StoresOnlyTheBaseCurrency) {
    ModifiableCurrency price(Currency::CashCurrency(250), {});
    StorageDictionary s = price.Serialize();
    ModifiableCurrency back(s, {});
    EXPECT_EQ(back.BaseCurrency(), Currency::CashCurrency(250));
    // Without a stored currency the base has no name and the amount zero.
    ModifiableCurrency absent(StorageDictionary(), {});
    EXPECT_FALSE(absent.BaseCurrency().Name.has_value());
    EXPECT_EQ(absent.BaseCurrency().Value, 0);
}
