// The starter packs old versions sold: their currencies, levels and cranes
// arrive together, and the success text names each of them.
#include <gtest/gtest.h>

#include "core/Log.h"
#include "economy/GameState.h"
#include "shop/LegacyStarterDealProductConsumer.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/PricePoints.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv {
namespace {

// Hands packs with chosen crane and level counts to the consumer and checks what they grant and
// what the success text says. The helper writes a price record, adding the counts only when they
// are not zero, and parses it into a product. Currencies and levels go to the game state, while
// cranes are a plain counter in the fixture that the consumer reads and raises through two
// callbacks.
std::shared_ptr<Korv5StoreProduct> StarterPack(int cranes, int levels, bool withGold = true) {
    std::string text = "p.name = hf.starter\np.dollar = 4.99\np.available = true\np.game_category = starterpack\n";
    if (withGold) text += "p.gold_value = 50\np.cash_value = 3000\n";
    text += "p.properties = game_product_name:starter";
    if (cranes) text += ",crane_count:" + std::to_string(cranes);
    if (levels) text += ",level_count:" + std::to_string(levels);
    text += "\n";
    auto product = std::make_shared<Korv5StoreProduct>(PricePoints::Parse(text).records.at(0));
    product->SetTitle("Starter");
    return product;
}

class LegacyStarterDealTest : public Testing::EconomyTest {
protected:
    LegacyStarterDealTest() { Testing::UseShippedLocalization(); }

    LegacyStarterDealProductConsumer Consumer() {
        // Both callbacks hold the fixture's this, so the consumer must not outlive the test.
        return LegacyStarterDealProductConsumer(
            State(), {[this] { return totalCranes; }, [this](int count) { totalCranes += count; }});
    }

    int totalCranes = 5;
};

TEST_F(LegacyStarterDealTest, GrantsTheCurrenciesLevelsAndCranesOfThePack) {
    auto consumer = Consumer();
    const auto pack = StarterPack(2, 2);
    ASSERT_TRUE(consumer.CanConsumeProduct(*pack));
    const std::int64_t gold = State().Balance()->GetValue("Gold");
    const std::int64_t cash = State().Balance()->GetValue("Cash");
    const int level = State().Level();
    std::vector<CurrenciesEarnedReason> reasons;
    // The token is kept in a variable so the subscription lasts through the purchase below.
    auto token = State().CurrenciesEarnedEvent.Subscribe(
        [&](const CurrenciesPtr&, CurrenciesEarnedReason reason) { reasons.push_back(reason); });

    EXPECT_TRUE(consumer.ConsumeProduct(*pack));
    EXPECT_EQ(State().Balance()->GetValue("Gold"), gold + 50);
    EXPECT_EQ(State().Balance()->GetValue("Cash"), cash + 3000);
    EXPECT_EQ(State().Level(), level + 2);
    EXPECT_EQ(totalCranes, 7);
    // front() on an empty vector is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(reasons.empty());
    EXPECT_EQ(reasons.front(), CurrenciesEarnedReason::IAP) << "the pack's currencies come first, as a purchase";
}

TEST_F(LegacyStarterDealTest, APackWithoutCurrenciesGrantsNothing) {
    auto consumer = Consumer();
    const int level = State().Level();
    LogCapture capture;
    // The pack also holds a crane and a level; both counts staying put shows that a refused pack
    // is not granted in part.
    EXPECT_FALSE(consumer.ConsumeProduct(*StarterPack(1, 1, false)));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't consume product 'Starter' because it has no currencies"));
    EXPECT_EQ(totalCranes, 5) << "no cranes without the currencies";
    EXPECT_EQ(State().Level(), level);
}

TEST_F(LegacyStarterDealTest, TheSuccessTextAddsALineForTheCranesAndOneForTheLevels) {
    auto consumer = Consumer();
    const struct {
        int cranes, levels;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {"Crane bought! Your cranes: 5"}},
        {3, 0, {"3 cranes bought! Your cranes: 8"}},
        {0, 2, {"Levels received: 2"}},
        {2, 1, {"2 cranes bought! Your cranes: 7", "Levels received: 1"}},
    };
    for (const auto& c : cases) {
        // Asking for the text grants nothing, so totalCranes is 5 in each case: three cranes read
        // 5 + 3 = 8, two read 5 + 2 = 7.
        const std::string text = consumer.GetConsumeSuccessPopupBodyText(*StarterPack(c.cranes, c.levels))->Translate();
        std::vector<std::string> lines;
        // start may equal the size, so a text ending in a newline yields a last empty line. With
        // no further newline end becomes the size, and start then passes it and ends the loop.
        for (std::size_t start = 0, end; start <= text.size(); start = end + 1) {
            end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
        }
        // Stops before the indexing below; the extra one is the currency line that opens each
        // text.
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << text;
        EXPECT_EQ(lines[0].rfind("You received ", 0), 0u) << text;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i + 1], c.lines[i]) << text;
    }
}

}  // namespace
}  // namespace Korv
