// The shop's gold and cash tabs: the value of each pack against the
// cheapest (the ratios of look A and look B, the added value), the strip's
// slots with and without the thirty days of gold, and the tabs as the game
// shows them from the shipped catalogue in both looks, with their sale
// effects and banners. Saves "shop-gold-single-sale.png", "shop-gold-sale.png",
// "shop-gold-bonus-keys.png" and "shop-gold-b-sale.png" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analytics/GameTuneManager.h"
#include "game/Game.h"
#include "backend/GameServer.h"
#include "core/services/AntiCheatDateTime.h"
#include "game/Forever.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/hud/HUDFixture.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/LiveOpsEventsManager.h"
#include "engine/ui/Image.h"
#include "ui/FrameGradient.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "liveops/SaleEvents.h"
#include "shop/CurrencyShopContent.h"
#include "shop/ShopManager.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/PricePoints.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/shop/VIPTestSupport.h"
#include "support/ui/DrawnFluttering.h"
#include "support/ui/UITestSupport.h"
#include "ui/KorvText.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Slot = CurrencyShopContent::Slot;

Korv5StoreProduct Pack(const char* price, const char* field, std::int64_t amount) {
    return Korv5StoreProduct(PricePoints::Parse(std::string("p.name = p\np.dollar = ") + price + "\np." + field +
                                                " = " + std::to_string(amount) + "\n")
                                 .records.at(0));
}

// Packs of 100, 550 and 1,200 gold at 0.99, 4.99 and 9.99 give 100, 110 and
// 120 per (whole) price; against the first: look A's 1, 1.1, 1.2 with an
// added value of 0, 50 and 200 gold, look B's 1 (not above the lowest), 0.1
// and 0.2. Cash steps by 500,000; a price that rounds to 0 gives nothing per
// price, so every ratio is 1.
TEST(CurrencyShopValues, EachPackIsValuedAgainstTheCheapest) {
    struct Case {
        const char* what;
        const char* price;
        const char* field;
        std::int64_t amount;
        const char* lowestPrice;
        std::int64_t lowestAmount;
        const char* perPrice;
        const char* ratioA;
        const char* ratioB;
        std::int64_t extra;
    };
    const Case cases[] = {
        {"the cheapest itself", "0.99", "gold_value", 100, "0.99", 100, "100", "1", "1", 0},
        {"550 gold at 4.99", "4.99", "gold_value", 550, "0.99", 100, "110", "1.1", "0.1", 50},
        {"1,200 gold at 9.99", "9.99", "gold_value", 1200, "0.99", 100, "120", "1.2", "0.2", 200},
        {"2,500 gold at 19.99", "19.99", "gold_value", 2500, "0.99", 100, "125", "1.25", "0.25", 500},
        {"cash steps by 500,000", "19.99", "cash_value", 500000, "0.99", 20000, "25000", "1.25", "0.25", 0},
        {"a huge cash pack", "19.99", "cash_value", 5000000, "0.99", 20000, "250000", "12.5", "11.5", 4500000},
        {"a reference priced at 0.50", "4.99", "gold_value", 550, "0.50", 100, "110", "1", "1", 0},
        {"a pack priced at 0.50", "0.50", "gold_value", 550, "0.99", 100, "0", "1", "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Korv5StoreProduct pack = Pack(c.price, c.field, c.amount);
        const Decimal lowest = CurrencyShopContent::GetAmountPerPrice(Pack(c.lowestPrice, c.field, c.lowestAmount));
        const Decimal perPrice = CurrencyShopContent::GetAmountPerPrice(pack);
        EXPECT_EQ(perPrice, Decimal::Parse(c.perPrice));
        const Decimal ratioA = CurrencyShopContent::RatioA(perPrice, lowest);
        EXPECT_EQ(ratioA, Decimal::Parse(c.ratioA));
        EXPECT_EQ(CurrencyShopContent::RatioB(perPrice, lowest), Decimal::Parse(c.ratioB));
        const CurrencyType currency = std::string(c.field) == "gold_value" ? CurrencyType::Gold : CurrencyType::Cash;
        EXPECT_EQ(CurrencyShopContent::ExtraValueAmount(c.amount, ratioA, currency), c.extra);
    }
}

// With the subscription the two cheapest packs share the first slot and the
// subscription takes the last; without it each pack has its own.
TEST(CurrencyShopValues, TheSubscriptionPutsTheTwoCheapestPacksInOneSlot) {
    const Slot sub{Slot::Kind::Subscription, -1, -1};
    const auto single = [](int i) { return Slot{Slot::Kind::Single, i, -1}; };
    EXPECT_EQ(CurrencyShopContent::StripSlots(4, true),
              (std::vector<Slot>{{Slot::Kind::Double, 0, 1}, single(2), single(3), sub}));
    EXPECT_EQ(CurrencyShopContent::StripSlots(4, false), (std::vector<Slot>{single(0), single(1), single(2), single(3)}));
    EXPECT_EQ(CurrencyShopContent::StripSlots(1, true), (std::vector<Slot>{single(0), sub})) << "no half to pair with";
    EXPECT_EQ(CurrencyShopContent::StripSlots(0, true), (std::vector<Slot>{sub}));
}

class CurrencyShopContentTest : public Testing::GameChainTest {
protected:
    // The first object of that name below the view.
    static GameObject* Descendant(GameObject* view, const std::string& name) {
        for (GameObject* child : view->Children()) {
            if (child->Name() == name) return child;
            if (GameObject* found = Descendant(child, name)) return found;
        }
        return nullptr;
    }
    // A live-ops event made for the game in play, running while the shop opens.
    using EventMaker = std::function<std::shared_ptr<LiveOpsEvent>(Game&)>;
    // A sale begun an hour ago with 2 h 30 min 30 s to go (so it reads
    // "2h 30m" for the next half minute).
    static LiveOpsEventTiming SaleTiming() {
        LiveOpsEventTiming timing;
        timing.startDateTime = AntiCheatDateTime::UtcNow().AddHours(-1);
        timing.endDateTime = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(2 * 3600 + 30 * 60 + 30);
        return timing;
    }
    static std::shared_ptr<LiveOpsEvent> GoldSale(Game&) {
        return std::make_shared<MultiCurrencyIAPSaleEvent>(SaleTiming(), LiveOpsEventServices{},
                                                           MultiCurrencyIAPSaleEvent::IAPType::Gold);
    }
    // A sale of one gold pack alone, the third unless named.
    EventMaker SingleGoldSale(std::string pack = "gold_3") {
        return [this, pack](Game&) {
            IAPStore& store = engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Forever().GameServer().IAPStore();
            return std::make_shared<SingleIAPSaleEvent>(SaleTiming(), LiveOpsEventServices{}, &store, pack);
        };
    }
    // Bonus keys on these gold packs (by bundle index), rewarding whoever
    // `vip` says is a subscriber.
    EventMaker BonusKeysFor(std::vector<int> packs) {
        return [this, packs](Game& g) {
            std::vector<std::string> products;
            const ShopManager::Bundles* bundles = g.ShopManager().GetShopBundles("Gold");
            for (int i : packs) products.push_back((*bundles).at(i)->NormalStoreProduct()->Identifier());
            LiveOpsEventTiming timing;
            timing.id = 7;
            return std::make_shared<KeyToSuccessLiveOpsEvent>(timing, LiveOpsEventServices{}, vip.Manager(),
                                                              g.GameState(), products);
        };
    }
    static std::shared_ptr<LiveOpsEvent> KeyToSuccess(Game& g) {
        LiveOpsEventTiming timing;
        timing.id = 7;  // apart from the sales' (the timeline keeps one event per id)
        return std::make_shared<KeyToSuccessLiveOpsEvent>(timing, LiveOpsEventServices{}, g.VIPGameManager(),
                                                          g.GameState(), std::vector<std::string>{});
    }
    // The shop on a tab of a new city started with these remote configuration lines.
    // With a sale of all gold packs running when the shop opens.
    CurrencyShopContent* OpenTab(ShopMenuTabs tab, const std::string& remoteLines, bool goldSale) {
        return OpenTab(tab, remoteLines, goldSale ? std::vector<EventMaker>{GoldSale} : std::vector<EventMaker>{});
    }
    CurrencyShopContent* OpenTab(ShopMenuTabs tab, const std::string& remoteLines = "",
                                 const std::vector<EventMaker>& running = {}) {
        if (!remoteLines.empty()) {
            Testing::RemoteConfigurationScope remote(remoteLines, HeadlessAnswerWait);
            Relaunch();
            game = StartPastTheGreetings();
        } else {
            game = StartPastTheGreetings();
        }
        if (!game) return nullptr;
        for (const EventMaker& make : running) {
            events.push_back(make(*game));
            Testing::SetActiveEvent(game->LiveOpsEventsManager().QueryManager(), events.back());
        }
        sale = events.empty() ? nullptr : events.front();
        game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(tab));
        Frames(30, Step);
        auto* shop = TopAs<ShopPopup>();
        return shop ? shop->GetShopContent<CurrencyShopContent>(tab) : nullptr;
    }
    // Ends the running events, as before a relaunch.
    void EndEvents() {
        for (const auto& e : events) {
            if (game) Testing::SetActiveEvent(game->LiveOpsEventsManager().QueryManager(), e->LiveOpsEventType(), nullptr);
            e->Release();
        }
        events.clear();
        sale = nullptr;
    }
    void TearDown() override {
        EndEvents();
        Testing::GameChainTest::TearDown();
    }
    static std::string Text(const Kit::Label* label) {
        return label ? label->LocalizedString()->Translate() : "(hidden)";
    }
    // The screen height of a picture's lowest drawn row (screen y runs up):
    // the foot of what the player sees, not of the picture's box.
    static float DrawnFootY(const UI::Image* image) {
        const RectF box = Testing::ScreenRectOf(image);
        const SpritePtr& sprite = image->GetSprite();
        if (!sprite || !sprite->GetTexture()) return box.y;
        const RectF r = sprite->Rect();
        const float scale = image->PreserveAspect() ? std::min(box.width / r.width, box.height / r.height)
                                                    : box.height / r.height;
        const float drawnBottom = box.y + (box.height - r.height * scale) / 2;
        for (int row = static_cast<int>(r.YMax()) - 1; row >= static_cast<int>(r.y); --row)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x)
                if (sprite->GetTexture()->GetPixel(x, row).a > 64)
                    return drawnBottom + (r.YMax() - 1 - row) * scale;
        return box.y;
    }
    // The picture of the badge a percentage stands on.
    static std::string BadgeArt(const Kit::Label* percentage) {
        const auto* image = percentage ? percentage->GetGameObject()->Parent()->GetComponent<UI::Image>() : nullptr;
        return image && image->GetSprite() ? image->GetSprite()->Name() : "(none)";
    }

    // The VIP state the bonus keys of BonusKeysFor read: VIP offered, not
    // subscribed until a test says so. Outlives the events (released in TearDown).
    Testing::VIPState vip;
    std::vector<std::shared_ptr<LiveOpsEvent>> events;
    std::shared_ptr<LiveOpsEvent> sale;
};

// Look A on the Gold tab: packs 1 and 2 at half size in one slot, 3 and 4,
// then the thirty days of gold with its price; the value badges of the
// dearer packs, the best-value and popular-choice labels the balancing
// names. The Cash tab has neither the double slot nor the subscription.
TEST_F(CurrencyShopContentTest, TheGoldTabSharesTheFirstSlotWithTheSubscriptionAndShowsEachPacksValue) {
    CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold);
    ASSERT_NE(gold, nullptr);
    ASSERT_FALSE(gold->IsLookB());
    EXPECT_EQ(gold->Slots(), CurrencyShopContent::StripSlots(4, true));
    const char* amounts[] = {"100", "550", "1,200", "2,500"};
    const char* badges[] = {"(hidden)", "110%", "120%", "125%"};
    const char* labels[] = {"(hidden)", "(hidden)", "Popular choice", "Best value"};
    for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gold->IsHalfSize(i), i < 2);
        EXPECT_EQ(Text(gold->AmountText(i)), amounts[i]);
        EXPECT_EQ(Text(gold->ValueBadgeText(i)), badges[i]);
        EXPECT_EQ(Text(gold->ExtraLabel(i)), labels[i]);
        EXPECT_EQ(gold->ExtraValueText(i), nullptr) << "no added value unless the balancing asks";
        EXPECT_EQ(gold->StrikeThroughText(i), nullptr) << "no sale";
    }
    ASSERT_NE(gold->SubscriptionBuyButton(), nullptr);
    EXPECT_TRUE(gold->SubscriptionBuyButton()->IsInteractable());
    EXPECT_EQ(Text(Kit::ButtonLabel(gold->SubscriptionBuyButton())), "$ 4.99");
    std::vector<std::string> texts;
    for (const Kit::Label* t : gold->SubscriptionTexts()) texts.push_back(Text(t));
    EXPECT_EQ(texts, (std::vector<std::string>{"600", "150 instantly", "+15 daily for 30 days"}));

    auto* cash = TopAs<ShopPopup>()->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Cash);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->Slots(), CurrencyShopContent::StripSlots(4, false));
    EXPECT_EQ(cash->SubscriptionBuyButton(), nullptr);
    for (int i = 0; i < CurrencyShopContent::Packs; ++i) EXPECT_FALSE(cash->IsHalfSize(i));
}

// With the added value on, a pack reads as its base and what it adds over
// the cheapest pack's value, and carries no value badge.
TEST_F(CurrencyShopContentTest, AddedValueShowsTheBaseAndTheBonusInsteadOfABadge) {
    CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold, "property_currencyIaps_showAddedValue = true\n");
    ASSERT_NE(gold, nullptr);
    const char* amounts[] = {"100", "500", "1,000", "2,000"};
    const char* extras[] = {"(hidden)", "+50", "+200", "+500"};
    for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(gold->AmountText(i)), amounts[i]);
        EXPECT_EQ(Text(gold->ExtraValueText(i)), extras[i]);
        EXPECT_EQ(gold->ValueBadgeText(i), nullptr);
    }
}

// Look B, turned on remotely: titled cards, "x" amounts, the percentage
// beyond the cheapest pack on every pack but the first, the labels only on
// full-size cards, and the subscription's own two texts.
TEST_F(CurrencyShopContentTest, LookBTitlesEachPackAndBadgesWhatItGivesBeyondTheCheapest) {
    CurrencyShopContent* gold =
        OpenTab(ShopMenuTabs::Gold, "property_featureFlags_useAlternativeShopPopup2Items = true\n");
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->IsLookB());
    const char* titles[] = {"Handful of gold", "Pouch of gold", "Sack of gold", "Chest of gold"};
    const char* amounts[] = {"x100", "x550", "x1,200", "x2,500"};
    const char* badges[] = {"(hidden)", "10%", "20%", "25%"};
    const char* labels[] = {"(hidden)", "(hidden)", "Popular choice", "Best value"};
    for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(gold->TitleText(i)), titles[i]);
        EXPECT_EQ(Text(gold->AmountText(i)), amounts[i]);
        EXPECT_EQ(Text(gold->ValueBadgeText(i)), badges[i]);
        EXPECT_EQ(Text(gold->ExtraLabel(i)), labels[i]);
        if (i > 0) {
            EXPECT_EQ(BadgeArt(gold->ValueBadgeText(i)), Kit::PackagedArt("Shop/SaleBadgeRound")->Name());
        }
        const UI::Image* ribbon = gold->TitleRibbon(i);
        ASSERT_TRUE(ribbon && ribbon->GetSprite()) << "the title stands on its ribbon";
        EXPECT_EQ(ribbon->GetSprite()->Name(), Kit::PackagedArt(CurrencyShopContent::TitleRibbonArt)->Name());
        const RectF band = Testing::ScreenRectOf(ribbon), ink = Testing::InkRect(*gold->TitleText(i));
        EXPECT_TRUE(ink.x >= band.x && ink.XMax() <= band.XMax() && ink.y >= band.y && ink.YMax() <= band.YMax())
            << "\"" << Text(gold->TitleText(i)) << "\" within its ribbon";
        if (const Kit::Label* label = gold->ExtraLabel(i)) {
            EXPECT_GT(Testing::InkRect(*label).y, band.YMax() + 5) << "\"" << Text(label) << "\" touching the ribbon";
        }
    }
    std::vector<std::string> texts;
    for (const Kit::Label* t : gold->SubscriptionTexts()) texts.push_back(Text(t));
    EXPECT_EQ(texts, (std::vector<std::string>{"+150 instantly", "15 gold daily for 30 days"}));
}

// Once the offer-decision service answers, it decides: no subscription (so
// no double slot) and the added-value style, which the tab reports as used.
// An answer while the tab is hidden changes nothing until it shows again.
TEST_F(CurrencyShopContentTest, TheOfferDecisionServiceDecidesTheSubscriptionAndTheStyleOnceItAnswers) {
    ASSERT_NE(game = StartPastTheGreetings(), nullptr);
    GameTuneManager& decisions = game->GameTuneManager();
    decisions.SetAvailable(true);
    decisions.TemporaryGoldSubscriptionQuestion().SetEnabled(true);
    decisions.TemporaryGoldSubscriptionQuestion().SetAnswer(TemporaryGoldSubscriptionOptions::Off);
    decisions.Shop2IAPStyleQuestion().SetEnabled(true);
    decisions.Shop2IAPStyleQuestion().SetAnswer(Shop2IAPStyleOptions::AddedValueCurrencyIcon);
    game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
    Frames(30, Step);
    auto* shop = TopAs<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    auto* gold = shop->GetShopContent<CurrencyShopContent>(ShopMenuTabs::Gold);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Slots(), CurrencyShopContent::StripSlots(4, false));
    EXPECT_EQ(Text(gold->AmountText(1)), "500");
    EXPECT_EQ(Text(gold->ExtraValueText(1)), "+50");
    EXPECT_EQ(decisions.Shop2IAPStyleQuestion().UsedOption(), Shop2IAPStyleOptions::AddedValueCurrencyIcon);

    shop->Tabs()->SelectTab(ShopMenuTabs::Cash);
    decisions.TemporaryGoldSubscriptionQuestion().SetAnswer(TemporaryGoldSubscriptionOptions::On);
    EXPECT_EQ(gold->Slots(), CurrencyShopContent::StripSlots(4, false)) << "hidden: unchanged";
    shop->Tabs()->SelectTab(ShopMenuTabs::Gold);
    EXPECT_EQ(gold->Slots(), CurrencyShopContent::StripSlots(4, true)) << "shown again: rebuilt";
    EXPECT_NE(gold->SubscriptionBuyButton(), nullptr);
}

// A sale of every gold pack: look A strikes the normal amount through and
// shows the sale pack's, without labels or value badges; look B shows the
// sale amount with the normal one struck through, and badges every pack,
// the first too, with what its sale pack gives beyond the cheapest normal
// pack (150 for 1 against 100: 50 %; 187.5 per price: 88 %).
TEST_F(CurrencyShopContentTest, AGoldSaleStrikesTheNormalAmountThroughInBothLooks) {
    struct Look {
        const char* remote;
        std::vector<std::string> amounts, struck, sale, badges;
    };
    const Look looks[] = {
        {"",
         {"(hidden)", "(hidden)", "(hidden)", "(hidden)"},
         {"100", "550", "1,200", "2,500"},
         {"150", "825", "1,800", "3,750"},
         {"(hidden)", "(hidden)", "(hidden)", "(hidden)"}},
        {"property_featureFlags_useAlternativeShopPopup2Items = true\n",
         {"x150", "x825", "x1,800", "x3,750"},
         {"x100", "x550", "x1,200", "x2,500"},
         {"(hidden)", "(hidden)", "(hidden)", "(hidden)"},
         {"50%", "65%", "80%", "88%"}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(*look.remote ? "look B" : "look A");
        CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold, look.remote, true);
        ASSERT_NE(gold, nullptr);
        for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Text(gold->AmountText(i)), look.amounts[i]);
            EXPECT_EQ(Text(gold->StrikeThroughText(i)), look.struck[i]);
            EXPECT_EQ(Text(gold->SaleAmountText(i)), look.sale[i]);
            EXPECT_EQ(Text(gold->ValueBadgeText(i)), look.badges[i]);
            EXPECT_EQ(gold->ExtraLabel(i), nullptr) << "no labels during a sale";
            if (gold->IsLookB()) {
                EXPECT_EQ(BadgeArt(gold->ValueBadgeText(i)), Kit::PackagedArt("Shop/SaleBadgePointy")->Name())
                    << "the pointy badge on a sale";
                // The struck-through amount between the title and the sale
                // amount, clear of the title, on the half cards too.
                const RectF title = Testing::InkRect(*gold->TitleText(i)),
                            struck = Testing::InkRect(*gold->StrikeThroughText(i)),
                            amount = Testing::InkRect(*gold->AmountText(i));
                EXPECT_FALSE(Testing::Overlap(title, struck)) << "the struck-through amount over the title";
                // Screen y runs up: the struck-through line stands above the
                // sale amount's letters.
                EXPECT_GT(struck.y + struck.height / 2, amount.YMax())
                    << "the struck-through amount over the sale amount";
                // ... and under the pack's picture, not touching its foot.
                const auto* picture = gold->TitleText(i)->GetGameObject()->Parent()->FindChild("Icon");
                ASSERT_NE(picture, nullptr);
                const RectF box = Testing::ScreenRectOf(picture->GetComponent<UI::Image>());
                // (on a full card the picture stands over the amounts; a half
                // card's stands beside them)
                if (struck.x < box.XMax() && box.x < struck.XMax() && struck.YMax() > box.y - 10) {
                    EXPECT_LT(struck.YMax() + 2, DrawnFootY(picture->GetComponent<UI::Image>()))
                        << "the struck-through amount touching the pack's picture";
                }
            }
        }
        EndEvents();
        Relaunch();
    }
}

// Look A's sale effects, pack by pack: none without a sale; on a sale of
// the third pack alone that pack's rays turn, its gold drifts, its frame
// turns to the personal sale's and a purple countdown runs to the sale's
// end while the other packs stay as they were; on a sale of every gold pack
// each pack's rays turn and a red countdown runs, with the sale badge and
// the currency icons where the balancing asks for them.
TEST_F(CurrencyShopContentTest, LookAsSaleEffectsFollowTheKindOfSale) {
    struct Pack {
        bool rays;
        const char* drifting;
        FrameGradientType gradient;
        bool timer;
        TextStyleType timerStyle;
        bool saleBadge;
    };
    const Pack plain{false, "", FrameGradientType::GoldInner, false, TextStyleType::None, false};
    struct Case {
        const char* what;
        std::string remote;
        std::vector<EventMaker> running;
        Pack third, fourth;
        bool icons;
        const char* picture = nullptr;
    };
    const std::string badgeAndIcons =
        "property_currencyIaps_showSaleBadge = true\nproperty_currencyIaps_showBannerCurrencyIcon = true\n";
    const Case cases[] = {
        {"no sale", "", {}, plain, plain, false},
        {"a sale of the third pack alone",
         "",
         {SingleGoldSale()},
         {true, "Gold", FrameGradientType::PersonalSaleInner, true, TextStyleType::PurpleShSt, false},
         plain,
         false,
         "shop-gold-single-sale.png"},
        {"a sale of every gold pack",
         "",
         {GoldSale},
         {true, "", FrameGradientType::GoldInner, true, TextStyleType::RedShSt, false},
         {true, "", FrameGradientType::GoldInner, true, TextStyleType::RedShSt, false},
         false},
        {"a sale of every gold pack, with the sale badge and the icons asked for",
         badgeAndIcons,
         {GoldSale},
         {true, "", FrameGradientType::GoldInner, true, TextStyleType::RedShSt, true},
         {true, "", FrameGradientType::GoldInner, true, TextStyleType::RedShSt, true},
         true,
         "shop-gold-sale.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold, c.remote, c.running);
        ASSERT_NE(gold, nullptr);
        ASSERT_FALSE(gold->IsLookB());
        for (int i : {2, 3}) {
            SCOPED_TRACE(i);
            const Pack& want = i == 2 ? c.third : c.fourth;
            EXPECT_EQ(gold->RaysPlaying(i), want.rays);
            EXPECT_EQ(gold->FlutteringCurrency(i), want.drifting);
            if (*want.drifting) {
                // Only inside the pack: never on the HUD's bars above the shop.
                GameObject* pack = Descendant(gold->GetGameObject(), "Pack" + std::to_string(i + 1));
                ASSERT_NE(pack, nullptr);
                EXPECT_TRUE(Testing::DriftsOnlyWithin(pack, UI::RectTransform::Of(pack)->WorldRect()));
            }
            EXPECT_EQ(gold->InnerGradient(i), want.gradient);
            EXPECT_EQ(gold->SaleBadgeShown(i), want.saleBadge);
            EXPECT_EQ(gold->CurrencyIconsShown(i), c.icons);
            DateTimeTimerView* timer = gold->SaleTimer(i);
            ASSERT_EQ(timer != nullptr, want.timer);
            if (!timer) continue;
            EXPECT_EQ(timer->EndDateTime(), sale->EndDateTime()) << "counts down to the sale's end";
            EXPECT_TRUE(timer->IsCountingDown());
            EXPECT_EQ(timer->TimerLabel()->GetTextStyleType(), want.timerStyle);
            EXPECT_EQ(timer->TimerLabel()->GetText(), "2h 30m") << "what the sale has left, on the trusted clock";
        }
        if (c.picture) {
            EXPECT_TRUE(Picture(c.picture));
        }
        // Hidden and shown again, the effects start afresh, not twice.
        TopAs<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Cash);
        TopAs<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Gold);
        EXPECT_EQ(gold->RaysPlaying(2), c.third.rays);
        EXPECT_EQ(gold->FlutteringCurrency(2), c.third.drifting);
        EndEvents();
        Relaunch();
    }
}

// A half-size pack has no room for the sale's countdown beside its bonus
// keys: while a VIP subscriber gets bonus keys on it, its countdown hides;
// it shows for a player who is not a subscriber, on a pack without bonus
// keys, while diamond keys are off, and always on the full-size packs.
TEST_F(CurrencyShopContentTest, AHalfSizePacksCountdownHidesWhileASubscriberGetsItsBonusKeys) {
    const std::string diamondKeys = "property_featureFlags_useDiamondKeys = true\n";
    const std::vector<int> every{0, 1, 2, 3};
    const struct {
        const char* what;
        std::string remote;
        bool subscriber;
        std::vector<EventMaker> running;
        std::vector<bool> timers;  // packs 1 to 4; the first two at half size
    } cases[] = {
        // First: the city keeps diamond keys once they are on.
        {"a subscriber while diamond keys are off", "", true, {GoldSale, BonusKeysFor(every)}, {true, true, true, true}},
        {"a subscriber, bonus keys on every pack during a sale of every pack", diamondKeys, true,
         {GoldSale, BonusKeysFor(every)}, {false, false, true, true}},
        {"not a subscriber, the same", diamondKeys, false, {GoldSale, BonusKeysFor(every)}, {true, true, true, true}},
        {"a subscriber, bonus keys on the first pack only", diamondKeys, true, {GoldSale, BonusKeysFor({0})},
         {false, true, true, true}},
        {"a subscriber, bonus keys on every pack during a sale of the first alone", diamondKeys, true,
         {SingleGoldSale("gold_1"), BonusKeysFor(every)}, {false, false, false, false}},
        {"not a subscriber, the same", diamondKeys, false, {SingleGoldSale("gold_1"), BonusKeysFor(every)},
         {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vip.SetFeatureSwitch(true);
        vip.SetSubscribed(c.subscriber);
        ASSERT_EQ(vip.Manager().IsSubscribed(), c.subscriber);
        CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold, c.remote, c.running);
        ASSERT_NE(gold, nullptr);
        ASSERT_FALSE(gold->IsLookB());
        ASSERT_EQ(game->GameState().DiamondKeysEnabled(), !c.remote.empty());
        const ShopManager::Bundles& bundles = *game->ShopManager().GetShopBundles("Gold");
        for (int i = 0; i < CurrencyShopContent::Packs; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gold->IsHalfSize(i), i < 2);
            EXPECT_TRUE(bundles.at(i)->IsOnSale() || !c.timers[i]);
            DateTimeTimerView* timer = gold->SaleTimer(i);
            EXPECT_EQ(timer != nullptr, c.timers[i]);
            if (timer) {
                EXPECT_EQ(timer->EndDateTime(), sale->EndDateTime());
                EXPECT_TRUE(timer->IsCountingDown());
            }
        }
        EndEvents();
        Relaunch();
    }
}

// The banners at the strip's foot: look A shows the bonus keys' banner with
// the event's title and end while the bonus keys run; look B shows the
// sale's countdown during a sale without bonus keys, and its own bonus keys'
// banner while they run. A hidden tab shows none.
TEST_F(CurrencyShopContentTest, TheBannersTellOfTheBonusKeysAndLookBsSale) {
    const std::string lookB = "property_featureFlags_useAlternativeShopPopup2Items = true\n";
    // The bonus keys run only where the VIP feature is offered.
    const std::string vip = "property_featureFlags_vipEnabled = true\n";
    const struct {
        const char* what;
        std::string remote;
        std::vector<EventMaker> running;
        bool bonusA, saleB, bonusB;
        const char* picture = nullptr;
    } cases[] = {
        {"look A, nothing running", "", {}, false, false, false},
        {"look A, bonus keys", vip, {KeyToSuccess}, true, false, false, "shop-gold-bonus-keys.png"},
        {"look A, a sale", "", {GoldSale}, false, false, false},
        {"look B, a sale", lookB, {GoldSale}, false, true, false, "shop-gold-b-sale.png"},
        {"look B, a sale and bonus keys", lookB + vip, {GoldSale, KeyToSuccess}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurrencyShopContent* gold = OpenTab(ShopMenuTabs::Gold, c.remote, c.running);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->KeyToSuccessBannerA() != nullptr, c.bonusA);
        EXPECT_EQ(gold->SaleBannerTimerB() != nullptr, c.saleB);
        EXPECT_EQ(gold->KeyToSuccessBannerB() != nullptr, c.bonusB);
        const std::shared_ptr<LiveOpsEvent> bonus = events.empty() ? nullptr : events.back();
        for (AnimatedBannerWithTimerAndVIPIcon* banner : {gold->KeyToSuccessBannerA(), gold->KeyToSuccessBannerB()})
            if (banner) {
                EXPECT_EQ(banner->Text()->GetText(), bonus->Title()->Translate());
                EXPECT_EQ(banner->TimerView()->EndDateTime(), bonus->EndDateTime());
            }
        if (DateTimeTimerView* timer = gold->SaleBannerTimerB()) {
            EXPECT_EQ(timer->EndDateTime(), sale->EndDateTime());
            EXPECT_TRUE(timer->IsCountingDown());
            // Its white writing reads on the banner from top to foot: a
            // contrast of 3 to 1 at least.
            GameObject* banner = timer->GetGameObject()->Parent();
            const auto* face = banner->GetComponent<FrameGradient>();
            ASSERT_NE(face, nullptr);
            for (GameObject* text : {banner->FindChild("Title"), timer->GetGameObject()}) {
                ASSERT_NE(text, nullptr);
                const Color ink = text->GetComponent<KorvText>()->GetColor();
                for (const Color& behind : {face->TopColor(), face->BottomColor()})
                    EXPECT_GE(Testing::Contrast(ink, behind), 3.0) << text->Name() << " on the banner";
            }
        }
        if (c.picture) {
            EXPECT_TRUE(Picture(c.picture));
        }
        TopAs<ShopPopup>()->Tabs()->SelectTab(ShopMenuTabs::Cash);
        EXPECT_EQ(gold->KeyToSuccessBannerA(), nullptr);
        EXPECT_EQ(gold->SaleBannerTimerB(), nullptr);
        EXPECT_EQ(gold->KeyToSuccessBannerB(), nullptr);
        EndEvents();
        Relaunch();
    }
}

}  // namespace
}  // namespace Korv
