// The one-time offer's popup in the popup host, played by mouse: the
// building offer's struck price, counted discount and badge; closing asks
// first, and only "yes" refuses the offer; a building bought with too
// little gold goes through the more-gold popup; the chest offer bought on
// the store's payment sheet.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "buildings/BuildingImage.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopupRequest.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/Model.h"
#include "island/BuildingProperties.h"
#include "platform/LocalStoreBilling.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferPopup.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/OneTimeOfferTreasureChestProperties.h"
#include "shop/OneTimeOfferProperties.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "content/localization/Localization.h"
#include "island/IslandViewTemplates.h"
#include "content/properties/Properties.h"
#include "shop/ProductConsumers.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "support/popups/PopupViewFixture.h"
#include "support/shop/OfferPictureScope.h"
#include "support/storage/TempFolder.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopup.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {
namespace {

// Plays the one-time offer popup in the popup host with real clicks and checks both what it shows
// and what the offer, the stats and the purchases record. The building offer is the game's own;
// the chest offer is built by the fixture on a separate IAPStore, whose local billing lets a test
// script the outcome of the next payment. PurchaseHandler joins that store to the popups, the
// stats and the chests that grant what was bought. Animations, popup changes and payments move on
// only while Frames or Seconds run, so each click is followed by some frames before anything is
// checked.
const char* const OneTimeOfferPricePoints =
    "version = 1\n"
    "c.name = hf.chest_silver\nc.dollar = 2.99\nc.available = true\nc.game_category = chest\n"
    "c.properties = game_product_name:chest_silver\n"
    "o.name = hf.sale_chest_silver\no.dollar = 1.49\no.available = true\no.game_category = chestOTO\n"
    "o.properties = game_product_name:chest_silver\n";

// There are two chest offers here: the one in the game's OneTimeOfferManager and the fixture's
// chest, which is bound to the fixture's store. The payment tests need the latter, since the
// handler is wired to that store and not to the game's.
class OneTimeOfferPopupTest : public Testing::PopupViewTest {
protected:
    OneTimeOfferPopupTest() {
        Frames(1);
        // Billing and catalogue read the same text, so every product the store lists is one the
        // billing can sell at the same price.
        billing = std::make_unique<LocalStoreBilling>(folder.Path(), OneTimeOfferPricePoints,
                                                      [] { return DateTime::UtcNow(); });
        IAPStore::Host host;
        host.billing = billing.get();
        host.catalog.loadPackagedText = [](const std::string&) {
            return std::optional<std::string>(OneTimeOfferPricePoints);
        };
        // The empty dictionary gives a store with no earlier purchases, and its products must be
        // loaded before the chest offer below looks them up.
        store = std::make_unique<IAPStore>(StorageDictionary(), host);
        store->LoadProducts();
        handlerObject = GameObject::Create("Purchases");
        handler = handlerObject->AddComponent<PurchaseHandler>();
        // Saving does nothing unless a test puts its own function here, as the one about the next
        // chest's save does.
        handler->SetSave([] {});
        // The chest manager is the only consumer, so a bought chest is granted in the game's own
        // state while the payment runs through the fixture's store.
        consumers = std::make_unique<ProductConsumers>(std::vector<IProductConsumer*>{&G().TreasureChestManager()});
        handler->Initialize(store.get(), &Manager(), nullptr, &G().GameStats(), nullptr, consumers.get());
        // The popups get the handler, the state and the stats from the view model, so these have
        // to be provided before the first Show.
        viewModel->Provide(handler);
        viewModel->Provide(&G().GameState());
        viewModel->Provide(&G().GameStats());
        const auto& offers = *G().Properties().Fixed<Slots::OneTimeOfferProperties>();
        chest = std::make_unique<OneTimeOfferTreasureChest>(StorageDictionary(), G().TreasureChestManager(), *store,
                                                            *offers.OneTimeOfferTreasureChestProperties(),
                                                            G().GameStats(), G().GameState());
    }
    // The popups go first, as they hold the offer and use the handler. The chest is then released
    // from the store's events before the handler's object is destroyed and the members follow.
    ~OneTimeOfferPopupTest() override {
        DestroyPopups();
        if (chest) chest->Release();
        if (handlerObject) GameObject::Destroy(handlerObject);
    }
    Game& G() { return *model->Game(); }
    // The expectation does not stop the test: with no building to offer it records a failure and
    // still returns the offer.
    OneTimeOfferBuilding& Building() {
        auto& offer = G().OneTimeOfferManager().BuildingOffer();
        EXPECT_TRUE(offer.IsOfferAvailable());
        return offer;
    }
    // The request carries a bare pointer to the offer, so the offer must live longer than the
    // popup. The result is the popup after its count and badge have played, ready for clicks.
    OneTimeOfferPopup* Show(OneTimeOfferBase& offer) {
        Manager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(&offer, false));
        Seconds(3);  // the whole animation
        return Popup<OneTimeOfferPopup>();
    }
    // The store's message on a cancelled payment is a GenericPopup too, so the type is not enough
    // and the screen name tells them apart. Gives null unless the confirmation is on top.
    GenericPopup* Confirmation() {
        auto top = std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest());
        if (!top || top->AnalyticsScreenName() != "one_time_offer_confirm_close") return nullptr;
        return Popup<GenericPopup>();
    }
    std::int64_t Gold() { return G().GameState().Balance()->GetValue("Gold"); }

    Testing::TempFolder folder;
    // The store holds a bare pointer to billing, and the chest offer is built on the store.
    // Members are destroyed from the last to the first, so the order here ends each user before
    // what it uses.
    std::unique_ptr<LocalStoreBilling> billing;
    std::unique_ptr<IAPStore> store;
    // Not owned by a smart pointer: the destructor destroys it, and handler is a component on it
    // that goes with it.
    GameObject* handlerObject = nullptr;
    PurchaseHandler* handler = nullptr;
    std::unique_ptr<ProductConsumers> consumers;
    std::unique_ptr<OneTimeOfferTreasureChest> chest;
};

TEST_F(OneTimeOfferPopupTest, TheBuildingOfferShowsTheStruckPriceTheCountedDiscountAndTheBadge) {
    auto& offer = Building();
    OneTimeOfferPopup* popup = Show(offer);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->AnalyticsScreenName(), "one_time_offer_building");
    auto* content = popup->BuildingContent();
    EXPECT_EQ(popup->ActiveContent(), content);
    EXPECT_TRUE(content->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->ChestContent()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->Animating()) << "three seconds play it all";
    EXPECT_EQ(content->NameText()->GetText(), offer.BuildingProperties()->LocalizedName()->Translate());
    const std::int64_t normal = offer.NormalPrice();
    ASSERT_GT(normal, 0);
    // The expected texts are made by the same number formatting the game uses, so the check does
    // not depend on how the language groups digits.
    EXPECT_EQ(content->OriginalPriceText()->GetText(), Translation::Localization::Integer(normal)->Translate());
    EXPECT_EQ(content->DiscountedPriceText()->GetText(),
              Translation::Localization::Integer(offer.GetDiscountedPrice(normal))->Translate())
        << "counted down to the discounted price";
    EXPECT_TRUE(content->DiscountBadge()->ActiveSelf()) << "the badge comes after the count";
    EXPECT_EQ(content->BadgeText()->GetText(), "-35%");
    EXPECT_TRUE(popup->Interactable());

    // Closed without an answer (here by force), nothing is recorded.
    popup->ForceClose();
    Frames(30);
    EXPECT_FALSE(content->DiscountBadge()->ActiveSelf()) << "closing stops and resets the animation";
    // A refusal would have raised the discount to 0.40 and entered the building in ShownOffers;
    // neither has happened.
    EXPECT_NEAR(offer.CurrentDiscountPercentage(), 0.35f, 1e-6);
    EXPECT_TRUE(offer.ShownOffers().empty());
}

TEST_F(OneTimeOfferPopupTest, ClosingAsksFirstNoKeepsTheOfferAndYesRefusesIt) {
    auto& offer = Building();
    // Copied before the refusal, so the check at the end names the building that was turned down,
    // whatever the offer holds by then.
    const std::string building = offer.BuildingProperties()->BaseKey();
    OneTimeOfferPopup* popup = Show(offer);
    ASSERT_NE(popup, nullptr);

    // The back key asks rather than closing.
    popup->OnBackButtonPressed();
    Frames(30);
    GenericPopup* confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->Interactable());
    EXPECT_EQ(confirm->TitleLabel()->GetText(), "Are you sure?");
    // Red is "no" and green is "yes": red returns to the offer, green refuses it.
    Click(confirm->RedClickTarget());
    Frames(30);
    EXPECT_EQ(Confirmation(), nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->Interactable()) << "no: back to the offer";
    EXPECT_NEAR(offer.CurrentDiscountPercentage(), 0.35f, 1e-6);

    // The second round goes through the close button, which must ask just as the back key does.
    Click(popup->CloseButton());
    Frames(30);
    confirm = Confirmation();
    ASSERT_NE(confirm, nullptr);
    Click(confirm->GreenClickTarget());
    Frames(30);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(Manager().IsShowingPopup());
    // One refusal adds five points: 0.35 becomes 0.40.
    EXPECT_NEAR(offer.CurrentDiscountPercentage(), 0.40f, 1e-6) << "yes: refused, a bigger discount next time";
    EXPECT_TRUE(offer.ShownOffers().contains(building));
    // Level 99 rules out the level as the reason, so only the cooldown can make this false.
    EXPECT_FALSE(offer.CanDealBeOffered(99)) << "and the cooldown runs";
}

TEST_F(OneTimeOfferPopupTest, ShortOfGoldTheMoreGoldPopupComesOverTheOfferWhichClosesOnlyOnceBought) {
    auto& offer = Building();
    const std::int64_t price = offer.DiscountedPrice();
    // Needed for the case: with enough gold, the click would have no reason to bring up the
    // more-gold popup.
    ASSERT_GT(price, Gold());
    OneTimeOfferPopup* popup = Show(offer);
    ASSERT_NE(popup, nullptr);
    Click(popup->BuildingContent()->BuyButton());
    Frames(30);
    auto more = std::dynamic_pointer_cast<MoreCashGoldPopupRequest>(Manager().TopPopupRequest());
    ASSERT_NE(more, nullptr) << "the more-gold popup opens over the offer";
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->Interactable());

    // The more-gold popup answers once the gold is bought and paid.
    more->GetPurchaseCallback()(true, nullptr, nullptr);
    Frames(30);
    EXPECT_FALSE(popup->IsOpen()) << "bought: the offer closes";
    EXPECT_EQ(G().GameStats().OneTimeOfferBuildingsPurchased(), 1);
    // A purchase takes five points off the discount, from 0.35 to 0.30, where a refusal adds them.
    EXPECT_NEAR(offer.CurrentDiscountPercentage(), 0.30f, 1e-6);
}

TEST_F(OneTimeOfferPopupTest, TheChestOfferShowsMinusFiftyAndIsBoughtOnThePaymentSheet) {
    // The script covers just the next payment, so the second try further down sets its own
    // outcome.
    billing->ScriptNext(LocalStoreBilling::Outcome::Cancel);
    OneTimeOfferPopup* popup = Show(*chest);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->AnalyticsScreenName(), "one_time_offer_treasure_chest");
    auto* content = popup->ChestContent();
    EXPECT_EQ(popup->ActiveContent(), content);
    EXPECT_FALSE(popup->BuildingContent()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(content->BadgeText()->GetText(), "-50%");
    EXPECT_TRUE(content->DiscountBadge()->ActiveSelf());
    EXPECT_EQ(content->OriginalPriceText()->GetText(), "$ 2.99");
    EXPECT_EQ(content->NewPriceText()->GetText(), "$ 1.49");
    EXPECT_NE(content->ChestPicture()->GetSprite(), nullptr);
    EXPECT_EQ(content->NameText()->GetText(), chest->OfferedChest()->Name()->Translate());

    // A cancelled payment leaves the offer open and unlocked.
    Click(content->BuyButton());
    Frames(60);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(popup->Interactable());
    // Only a completed purchase moves the offer on; after a cancel it is still the silver chest.
    EXPECT_EQ(chest->ChestType(), TreasureChestType::Silver);
    // The store's word on the cancel, answered.
    ASSERT_NE(std::dynamic_pointer_cast<GenericPopupRequest>(Manager().TopPopupRequest()), nullptr);
    Click(Popup<GenericPopup>()->GreenClickTarget());
    Frames(30);
    // With the message gone, the offer's own request is on top again, so the next click lands on
    // its buy button.
    ASSERT_EQ(Manager().TopPopupRequest(), popup->Request());

    billing->ScriptNext(LocalStoreBilling::Outcome::Buy);
    Click(content->BuyButton());
    Frames(60);
    EXPECT_NE(std::dynamic_pointer_cast<TreasureChestPopupRequest>(Manager().TopPopupRequest()), nullptr)
        << "the chests grant the bought chest and open it";
    EXPECT_FALSE(popup->IsOpen()) << "bought: the offer closes";
    EXPECT_EQ(G().GameStats().OneTimeOfferTreasureChestsPurchased(), 1);
    EXPECT_EQ(chest->ChestType(), TreasureChestType::Gold) << "the next offer is the gold chest";
}

// The purchase's save keeps the bought chest and the offer moved on to the
// next, together: a game killed right after it offers the gold chest next,
// not the silver again.
TEST_F(OneTimeOfferPopupTest, TheNextChestIsInTheSaveThatKeepsTheBoughtOne) {
    std::vector<TreasureChestType> atEachSave;
    // Notes which chest the offer stands at in the moment of each save. It replaces the empty
    // function the fixture set.
    handler->SetSave([&] { atEachSave.push_back(chest->ChestType()); });
    billing->ScriptNext(LocalStoreBilling::Outcome::Buy);
    OneTimeOfferPopup* popup = Show(*chest);
    ASSERT_NE(popup, nullptr);
    Click(popup->ChestContent()->BuyButton());
    Frames(60);
    ASSERT_FALSE(popup->IsOpen()) << "bought";
    ASSERT_EQ(G().GameStats().OneTimeOfferTreasureChestsPurchased(), 1);
    // Comparing the whole list checks number and order at once: a save before the offer moved on
    // would give Silver, and a second save would make the list longer than one.
    EXPECT_EQ(atEachSave, std::vector<TreasureChestType>{TreasureChestType::Gold})
        << "one save, with the next chest in it";
}

TEST_F(OneTimeOfferPopupTest, AnOfferOfAnotherKindIsAnErrorAndClosesAtOnce) {
    // The capture has to stand before the request, since the popup logs the error while it opens.
    LogCapture capture;
    // A null offer is neither a building nor a chest offer, so the popup has no content to choose.
    Manager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(nullptr, false));
    Frames(30);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Invalid OneTimeOffer type in OneTimeOfferPopup."));
    EXPECT_FALSE(Manager().IsShowingPopup());
}

}  // namespace
}  // namespace Korv

namespace Korv {
namespace {

// The pictures in docs/offers/, made on request (HF_OFFER_PICTURES names the
// folder): both offers and the confirmation, in English, German and Arabic.
class OneTimeOfferPicturesTest : public OneTimeOfferPopupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OneTimeOfferPicturesTest, BothOffersAndTheConfirmation) {
    // This name hides the fixture's temporary folder for the rest of the test; it is null when no
    // pictures were asked for, and the test then skips before building anything.
    const char* folder = Testing::OfferPictureScope::Folder();
    if (!folder) GTEST_SKIP() << "pictures only on request";
    Testing::OfferPictureScope pictures(folder, GetParam());
    // The buildings' pictures, as the island's view brings them to a game.
    ArtLibrary art(ArtLibrary::DefaultDir());
    // The collection has to exist before Show, so that the building offer's popup finds its
    // picture.
    GameObject* buildings = GameObject::Create("BuildingsArt");
    buildings->AddComponent<BuildingsAssetCollection>(IslandViewTemplates::TileViewTemplates(G().Properties(), art));
    OneTimeOfferPopup* popup = Show(Building());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(SavePicture(pictures.Name("offers-one-time")), nullptr);
    popup->OnCloseClicked();
    Frames(40);
    EXPECT_NE(SavePicture(pictures.Name("offers-one-time-confirm")), nullptr);
    // Answering "no" and then closing by force takes the popup away without refusing the building,
    // and clears the host for the chest offer.
    Click(Confirmation()->RedClickTarget());
    Frames(20);
    popup->ForceClose();
    Frames(40);
    popup = Show(*chest);
    EXPECT_NE(SavePicture(pictures.Name("offers-one-time-chest")), nullptr);
    popup->ForceClose();
    Frames(40);
    GameObject::Destroy(buildings);
}

// Each language is a run of its own with a new fixture and saves three pictures, nine in all.
INSTANTIATE_TEST_SUITE_P(Languages, OneTimeOfferPicturesTest, ::testing::Values("English", "German", "Arabic"));

}  // namespace
}  // namespace Korv
