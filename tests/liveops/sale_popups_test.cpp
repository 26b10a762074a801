// The sale announcements as the player meets them: the discount, the two
// amounts and the price of a store sale, the way from a building sale to
// the shop, key to success's VIP part and the pack list.
#include <gtest/gtest.h>

#include "content/assets/AssetManifest.h"
#include "content/assets/LoadedAsset.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "liveops/BuildingPackEventPopup.h"
#include "liveops/BuildingPackEventPopupRequest.h"
#include "liveops/BuildingPackLiveOpsEvent.h"
#include "liveops/ILiveOpsSaleActions.h"
#include "liveops/LiveOpsTestFixture.h"
#include "liveops/SaleAnnouncementPopups.h"
#include "quests/QuestActionUtilities.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/VIPGameManager.h"
#include "support/localization/LocalizationFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv::Testing {
namespace {

// Only what the open-island routine reads: the island opens at once.
class FakeWorld : public IQuestActionWorld {
public:
    // Empty until OpenIsland runs, so a fresh FakeWorld looks like a player with no island open.
    std::optional<IslandId> current;
    // Keeps the order and the repeats, so a test can tell one opening from two.
    std::vector<IslandId> opened;
    std::optional<IslandId> CurrentIslandId() const override { return current; }
    bool CurrentIslandIsOwn() const override { return true; }
    std::vector<IslandId> IslandIds() const override { return {}; }
    bool IsUnlocked(IslandId) const override { return true; }
    bool HasExpansionsLeft(IslandId) const override { return false; }
    // Setting current within the same call means that code which waits for CurrentIslandId to
    // match sees the island without any further frame.
    void OpenIsland(IslandId id) override {
        opened.push_back(id);
        current = id;
    }
    void CloseCurrentIsland() override {}
    bool WorldMapIsVisible() const override { return false; }
    bool CanBeUnlocked(IslandId) const override { return false; }
    void SelectIsland(IslandId) override {}
    std::optional<QuestActionSpot> FindBuilding(IslandId, QuestBuildingSearch) const override { return std::nullopt; }
    std::optional<QuestActionSpot> FindRoadAgent(IslandId, const std::vector<WalkerType>&, bool) const override {
        return std::nullopt;
    }
    void ScrollTo(const QuestActionSpot&, float) override {}
    void ScrollToClosestExpansion(float) override {}
    std::vector<std::string> ShopBuildings(const QuestShopFilter&, std::int32_t) const override { return {}; }
    PopupRequestPtr ShopAtBuilding(const std::string&) const override { return nullptr; }
    PopupRequestPtr ShopOnCommercialTab() const override { return nullptr; }
    PopupRequestPtr RoadSelection(std::optional<WalkerType>) const override { return nullptr; }
    Translation::ILocalizedStringPtr WeeklyChallengesTitle() const override { return nullptr; }
    SpritePtr LevelUpQuestIcon() const override { return nullptr; }
};

// Empty types used only through typeid: they mark which popup a TaggedRequest stands for, so no
// real shop or VIP request has to be built.
struct ShopTag {};
struct VIPTag {};
// The tag goes to the base class as the popup type, so PopupType() answers ShopTag or VIPTag while
// the C++ class stays TaggedRequest. RequestsOf<TaggedRequest>() therefore finds both kinds, and a
// test has to compare PopupType() to tell them apart.
class TaggedRequest : public PopupRequest {
public:
    TaggedRequest(const std::type_info& type, BuildingType t) : PopupRequest(type), buildingType(t) {}
    BuildingType buildingType;
};

// Stands in for the game behind the popups: purchases are recorded, popup requests come back
// tagged, and routines go to the fixture's runner.
class Actions : public ILiveOpsSaleActions {
public:
    explicit Actions(RoutineRunner& runner) : _runner(runner) {}
    IslandId last = IslandId::None;
    FakeWorld world;
    std::vector<std::shared_ptr<Korv5StoreProduct>> bought;
    // The purchase's callback is stored and not called, so a purchase stays pending from the
    // popup's point of view.
    std::function<void()> collected;

    void InitiatePurchase(const std::shared_ptr<Korv5StoreProduct>& product, std::function<void()> c) override {
        bought.push_back(product);
        collected = std::move(c);
    }
    IslandId LastOpenedIsland() const override { return last; }
    // Hands out the member itself, so assigning a new FakeWorld to it resets what the popups see
    // through this reference.
    IQuestActionWorld& World() override { return world; }
    PopupRequestPtr ShopOnTabOf(BuildingType type) const override {
        return std::make_shared<TaggedRequest>(typeid(ShopTag), type);
    }
    // The VIP popup has no building; Residential only fills the constructor's parameter and is not
    // checked.
    PopupRequestPtr VIPPopup() const override { return std::make_shared<TaggedRequest>(typeid(VIPTag), BuildingType::Residential); }
    void StartRoutine(Routine routine) override { _runner.StartRoutine(std::move(routine)); }

private:
    RoutineRunner& _runner;
};

// Builds the manifest text and the image map from the same names, so the two agree. {"pack_a",
// "Header"} gives an Images object with the keys pack_a and Header, whose paths are pack_a.png and
// Header.png. An empty list gives an empty Images object, which is enough for popups whose
// pictures are not under test.
std::shared_ptr<LoadedAsset> Asset(const std::vector<std::string>& images) {
    std::string described;
    LoadedAsset::ImageMap map;
    for (const std::string& name : images) {
        // The comma goes before every entry but the first, which keeps the JSON valid. The
        // right-hand parentheses make a std::string first; without them the two sides could not be
        // joined in this order.
        described += (described.empty() ? "" : ",") + ("\"" + name + "\":{\"ImagePath\":\"" + name + ".png\"}");
        map.Set(name, std::vector<SpritePtr>{Sprite::Create(Texture::Create(40, 20, Color::White(), name),
                                                            RectF{0, 0, 40, 20})});
    }
    AssetManifest manifest = AssetManifest::ParseFromJson("{\"Texts\":{},\"Images\":{" + described + "}}");
    return std::make_shared<LoadedAsset>(std::move(manifest), std::move(map));
}

// The numeric price is the same for all products; only the display string differs, so a test
// recognises a product's price by that text.
std::shared_ptr<Korv5StoreProduct> Product(const std::string& id, std::int64_t cash, const std::string& price) {
    auto p = std::make_shared<Korv5StoreProduct>(id, Decimal::One, price);
    p->SetCategory(StoreProductCategory::Shop);
    p->SetCurrencies({{CurrencyType::Cash, cash}});
    return p;
}

class SalePopupsTest : public LiveOpsTest {
protected:
    // The actions are provided under their interface, as the explicit type argument says; left to
    // deduction the type would be the concrete Actions, which popups do not know. The shipped
    // texts are loaded first because the tests read translated strings.
    SalePopupsTest() {
        UseShippedLocalization();
        root = GameObject::Create("Popups");
        viewModel.Provide<ILiveOpsSaleActions>(&actions);
        viewModel.Provide(&vip);
        viewModel.Provide(&Popups());
    }
    // Runs before the members are destroyed, so popups under root go while the view model, the
    // actions and the VIP manager they were given still exist.
    ~SalePopupsTest() override { GameObject::Destroy(root); }
    // Initialize has to come before Open, as it gives the popup its view model. The same pointer
    // is returned so that creation and set-up fit in one expression.
    template <typename P>
    P* Make(P* popup) {
        popup->Initialize(nullptr, &viewModel);
        return popup;
    }
    DateTime End() { return Now() + TimeSpan::FromHours(5); }

    GameObject* root = nullptr;
    PopupViewModel viewModel{nullptr, nullptr, nullptr, nullptr, nullptr};
    // The runner belongs to the base fixture, which is built before this member and outlives it,
    // so the reference kept inside stays valid.
    Actions actions{Runner()};
    VIPGameManager vip{StorageDictionary()};
};

TEST_F(SalePopupsTest, RegularSalesShowTheirPercentageAndTheirOwnScreenNames) {
    auto* popup = Make(RegularSaleEventAnnouncementPopup::Create(root));
    for (auto [multiplier, name, shown] : {std::tuple{0.5f, "expansion_sale_event_announcement", "50"},
                                           std::tuple{0.8f, "upgrade_sale_event_announcement", "20"}}) {
        popup->Open(std::make_shared<RegularSaleEventAnnouncementPopupRequest>(Asset({}), nullptr, End(), multiplier, name));
        EXPECT_EQ(popup->AnalyticsScreenName(), name);
        const std::string text = popup->DiscountText()->LocalizedString()->Translate();
        EXPECT_NE(text.find(shown), std::string::npos) << text;
        EXPECT_NE(text.find('-'), std::string::npos) << text;
        // The same popup object serves both rounds, so it is closed before it opens with the next
        // request.
        popup->Closed();
    }
}

TEST_F(SalePopupsTest, AStoreSaleShowsBothAmountsAndTheSalePriceAndBuysTheSaleProduct) {
    auto* popup = Make(IAPSaleEventAnnouncementPopup::Create(root));
    auto regular = Product("cash_2", 5000, "$1.99");
    auto sale = Product("sale_cash_2", 8000, "$1.49");
    popup->Open(std::make_shared<IAPSaleEventAnnouncementPopupRequest>(Asset({}), nullptr, End(), regular, sale));
    EXPECT_EQ(popup->AnalyticsScreenName(), "iap_sale_event_announcement");
    auto amount = [](CurrencyView* view) { return view->AmountText()->LocalizedString()->Translate(); };
    // Only the leading digit is looked for, because the translated amount may carry separators or
    // be shortened. The inequality below then rules out both views showing the same text.
    EXPECT_NE(amount(popup->OldValueCurrencyView()).find("5"), std::string::npos);
    EXPECT_NE(amount(popup->NewValueCurrencyView()).find("8"), std::string::npos);
    EXPECT_NE(amount(popup->OldValueCurrencyView()), amount(popup->NewValueCurrencyView()));
    EXPECT_EQ(popup->OldValueCurrencyView()->GetCurrencyType(), CurrencyType::Cash);
    // The price is compared whole: it is the product's own display string and must reach the
    // button unchanged.
    EXPECT_EQ(popup->BuyButtonText()->LocalizedString()->Translate(), "$1.49");
    popup->OnBuyButtonPressed();
    ASSERT_EQ(actions.bought.size(), 1u);
    // Compares pointers, so the very sale product must be handed over, not the regular one or an
    // equal copy.
    EXPECT_EQ(actions.bought[0], sale);
    popup->Closed();
    // These two are never opened: their screen names must be there without a request.
    EXPECT_EQ(Make(GoldProfitBuildingSaleEventAnnouncementPopup::Create(root))->AnalyticsScreenName(),
              "gold_profit_building_sale_event_announcement");
    EXPECT_EQ(Make(IslandSaleEventAnnouncementPopup::Create(root))->AnalyticsScreenName(), "island_sale_event_announcement");
}

// Two cases: with no island opened before (None) the way leads to Island01, otherwise to the last
// one, here Island04.
TEST_F(SalePopupsTest, ABuildingSaleLeadsToTheLastIslandsShopOnItsTab) {
    for (auto [last, expected] : {std::pair{IslandId::None, IslandId::Island01}, {IslandId::Island04, IslandId::Island04}}) {
        SCOPED_TRACE(static_cast<int>(last));
        actions.last = last;
        // A new world clears the opened list and the current island, so the second round does not
        // start on the first round's island.
        actions.world = FakeWorld();
        auto* popup = Make(BuildingSaleEventAnnouncementPopup::Create(root));
        auto request = std::make_shared<BuildingSaleEventAnnouncementPopupRequest>(Asset({}), nullptr, End(),
                                                                                  BuildingType::Landmark);
        Popups().RequestSinglePopup(request);
        popup->Open(request);
        EXPECT_EQ(popup->AnalyticsScreenName(), "building_sale_event_announcement");
        popup->OnGoToStoreClicked();
        // The routine holds no part of the popup: it runs on after the popup is gone.
        GameObject::Destroy(popup->GetGameObject());
        // The click only starts the routine; the runner needs frames to open the island and then
        // ask for the shop.
        Frames(3);
        // Comparing the whole list also proves that the island was opened just once.
        EXPECT_EQ(actions.world.opened, std::vector<IslandId>{expected});
        auto shops = RequestsOf<TaggedRequest>();
        ASSERT_FALSE(shops.empty());
        EXPECT_EQ(shops.back()->PopupType(), std::type_index(typeid(ShopTag)));
        EXPECT_EQ(shops.back()->buildingType, BuildingType::Landmark);
        // Closes this round's requests so that the next round does not find an old shop among its
        // own.
        for (const auto& r : shops) Popups().ClosePopup(r, true);
    }
}

TEST_F(SalePopupsTest, KeyToSuccessExplainsVIPOnlyToPlayersWhoAreNotVIP) {
    auto* popup = Make(KeyToSuccessEventAnnouncementPopup::Create(root));
    // Each call opens with a new request and reads the container afterwards, so the VIP state is
    // judged anew at every opening.
    auto open = [&] {
        popup->Open(std::make_shared<KeyToSuccessEventAnnouncementPopupRequest>(Asset({}), End(), nullptr));
        return popup->WhatIsVIPContainer()->ActiveSelf();
    };
    EXPECT_TRUE(open());
    popup->Closed();
    vip.StartTrial(1);  // a trial counts here
    EXPECT_FALSE(open());
    popup->Closed();
    EXPECT_EQ(popup->AnalyticsScreenName(), "key_to_success_event_announcement");
}

TEST_F(SalePopupsTest, KeyToSuccessVIPButtonAsksTheVIPPopupAndClosesTheAnnouncement) {
    auto* popup = Make(KeyToSuccessEventAnnouncementPopup::Create(root));
    auto request = std::make_shared<KeyToSuccessEventAnnouncementPopupRequest>(Asset({}), End(), nullptr);
    // The announcement must be known to the popup manager first, since that gives it the parent
    // sequence read below.
    Popups().RequestSinglePopup(request);
    popup->Open(request);
    ASSERT_TRUE(popup->WhatIsVIPContainer()->ActiveSelf());
    auto* button = popup->WhatIsVIPContainer()->FindChild("WhatIsVIPButton")->GetComponent<KorvButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(RequestsOf<KeyToSuccessEventAnnouncementPopupRequest>().empty());
    // Taken before the press, because the press closes the announcement; the copied pointer keeps
    // the sequence alive for the comparison.
    const PopupSequencePtr sequence = request->ParentPopupSequence();
    ASSERT_NE(sequence, nullptr);
    button->Press();  // the real button, as a tap reaches it
    auto asked = RequestsOf<TaggedRequest>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->PopupType(), std::type_index(typeid(VIPTag)));
    EXPECT_EQ(asked[0]->ParentPopupSequence(), sequence) << "it follows in the announcement's sequence";
    EXPECT_TRUE(RequestsOf<KeyToSuccessEventAnnouncementPopupRequest>().empty()) << "the announcement gives way";
    for (const auto& r : RequestsOf<TaggedRequest>()) Popups().ClosePopup(r, true);
}

TEST_F(SalePopupsTest, ThePackListLeavesOutPacksWithoutTheirPicture) {
    // Finds a type for every building name, so an unknown building cannot be the reason why a pack
    // is left out.
    class Warehouse : public ILiveOpsWarehouse {
    public:
        std::optional<BuildingType> FindBuildingType(const std::string&) const override { return BuildingType::Decoration; }
        bool SaveNewBuilding(const std::string&, WarehouseSource) override { return true; }
    } warehouse;
    IAPStore store;
    // Both packs are complete in the configuration. They differ in what the asset offers: pack_a
    // is among its images, pack_missing is not.
    BuildingPackLiveOpsEvent event(TimingOf(1, -TimeSpan::FromHours(1), TimeSpan::FromDays(1)), Services(), warehouse,
                                   &store,
                                   {"buildingPackEvent.packs = [a,b]", "a.type = buildingPackCurrency", "a.imageId = pack_a",
                                    "a.price = Gold,40", "a.buildings = [x,y,z]", "b.type = buildingPackCurrency",
                                    "b.imageId = pack_missing", "b.price = Gold,60", "b.buildings = [x]"});
    // The event accepts pack b as well, so leaving it out is the popup's decision, made when it
    // has the asset.
    ASSERT_TRUE(event.IsValid());
    BuildingPackProductConsumer consumer(State(), warehouse);
    viewModel.Provide(&consumer);
    viewModel.Provide(&State());
    auto* popup = Make(BuildingPackEventPopup::Create(root));
    // Has to exist before Open, which is when the missing picture is logged.
    LogCapture capture;
    popup->Open(std::make_shared<BuildingPackEventPopupRequest>(Asset({"pack_a", "Header"}), nullptr, End(),
                                                               event.EventData()->BuildingPacks()));
    // An assertion that stops the test, as the checks below read element 0.
    ASSERT_EQ(popup->BuildingPackViews().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "BuildingPackData 'b' will not be shown as its sprite can not be found:  pack_missing"));
    EXPECT_TRUE(popup->HeaderImage()->GetGameObject()->ActiveSelf());
    // Short of gold, but gold can be topped up: the button stays enabled.
    EXPECT_TRUE(popup->BuildingPackViews()[0]->_button->Interactable());
    EXPECT_FLOAT_EQ(popup->BuildingPackViews()[0]->Height(), 230.0f);
    EXPECT_EQ(popup->AnalyticsScreenName(), "building_pack_event");
    popup->Closed();
    // Closing drops the views, so pointers taken from the list must not be used after this.
    EXPECT_TRUE(popup->BuildingPackViews().empty());
}

}  // namespace
}  // namespace Korv::Testing
