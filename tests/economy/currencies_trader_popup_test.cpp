// The trader's popups on the headless popup host: the greeting of the first
// visit, the deal with its animation and purchase, the missing-currencies
// view, the dock's tap, and a picture of the deal.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "content/FeatureFlagProperties.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "core/services/RoutineRunner.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/CurrenciesTrader.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "island/CountdownOverlay.h"
#include "island/OverlayManager.h"
#include "engine/render/Renderer.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include <cmath>
#include "economy/CurrenciesTraderPopup.h"
#include "economy/CurrenciesTraderProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UIRenderer.h"
#include "game/Game.h"
#include "island/IslandTestSupport.h"
#include "island/IslandViewTemplates.h"
#include "island/IsometricGrid.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/balancing/BalancingTestSupport.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/popups/PopupViewFixture.h"
#include "support/render/RenderTestSupport.h"
#include "support/utilities/RecordingRandom.h"
#include "ui/KorvButton.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "ui/KorvText.h"
#include "ui/UIStyleLibrary.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/types/SpecialBuildingType.h"

namespace Korv {
namespace {

// The trader's balancing of these tests, unlocking at that level.
std::vector<std::string> TraderLines(int unlockLevel) {
    // Each call builds a fresh list, so a test can ask for another unlock level without changing
    // the balancing that other traders use.
    std::vector<std::string> lines = Testing::TraderWorkedExampleLines();
    lines.push_back("featureFlags.currenciesTraderEnabled = true");
    lines.push_back("currenciesTrader.unlockLevel = " + std::to_string(unlockLevel));
    return lines;
}

// Puts a trader next to the popup host, on a balance of 40000 Cash, 900 Gold and 2 GoldKey, from
// which the worked example's offers are computed. A test calls Trader before OpenTrade, because
// the popup request carries a raw pointer to the trader.
class CurrenciesTraderPopupTest : public Testing::PopupViewTest {
protected:
    CurrenciesTraderPopupTest() {
        UIStyleLibrary::AddCollections(*GameObject::Create("Styles"));
        GameObject::Create("Currencies")->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
        // With unlock level 1 the trader can make offers without a test having to raise the
        // player's level first.
        balancing = Testing::CombinedFromText(Testing::PropertiesText(TraderLines(1)));
        flags = std::make_unique<FeatureFlagProperties>(*balancing, "featureFlags");
        traderProperties = std::make_shared<CurrenciesTraderProperties>(*balancing, "currenciesTrader");
        // The worked example's balance, less what the level table gave.
        const CurrenciesPtr held = State().Balance();
        // Each line tops the currency up or takes the surplus away, so the result doesn't depend
        // on the starting balance. If 500 Gold were held, 400 would be earned; if 1000 were held,
        // 100 would be spent.
        Earn("Cash", 40000 - held->GetValue("Cash"));
        Earn("Gold", 900 - held->GetValue("Gold"));
        Earn("GoldKey", 2 - held->GetValue("GoldKey"));
    }
    // An open trade popup lifts its block on the trader as it goes, so the
    // popups go before the trader.
    ~CurrenciesTraderPopupTest() override {
        // This order must stay: closing the trade popup still reaches the trader, which therefore
        // has to be alive until the popups are gone.
        DestroyPopups();
        trader.reset();
    }

    GameState& State() { return model->Game()->GameState(); }
    void Earn(const char* currency, std::int64_t amount) {
        // The sign picks the direction: -800 becomes a spend of 800, and zero makes no call at
        // all.
        if (amount > 0)
            State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        if (amount < 0) State().SpendCurrencies(Currency(currency, -amount), CurrenciesSpentReason::Unknown);
    }
    // The trader with the offer at that index of the worked example's four.
    CurrenciesTrader& Trader(int pick) {
        // The number has to be queued before the trader runs, because the trader draws its offer's
        // index in the frames below. Index 0 is Gold 300 for GoldKey 30; index 1 is Gold 150 and
        // Cash 1500 for GoldKey 20.
        random.QueueInt(pick);
        trader = std::make_unique<CurrenciesTrader>(storage, traderProperties, State(), runner, *flags);
        // The offer is made by a routine on the runner, not promised by the constructor, so tests
        // read CurrentOffer after these frames.
        Frames(2);
        return *trader;
    }
    // Gives null when no trade popup exists or when it isn't open after the wait, so callers
    // assert on the result before using it.
    CurrenciesTraderPopup* OpenTrade() {
        Manager().RequestSinglePopup(std::make_shared<CurrenciesTraderPopupRequest>(trader.get(), &State()));
        // Leaves time for the requested popup to be created and opened.
        Seconds(0.3f);
        auto* popup = view->GetPopup<CurrenciesTraderPopup>();
        return popup && popup->IsOpen() ? popup : nullptr;
    }
    // A null object counts as inactive. An EXPECT_FALSE on this therefore also passes when the
    // view is missing, while an EXPECT_TRUE proves that it exists.
    static bool Active(GameObject* o) { return o && o->ActiveSelf(); }
    std::int64_t Held(const char* c) { return State().Balance()->GetValue(c); }

    ArtLibrary art{std::string(HF_DATA_DIR) + "/Art"};
    // The properties and flags below are built from this dictionary. Members are destroyed in
    // reverse order, so it outlasts them.
    std::unique_ptr<CombinedPropertiesDictionary> balancing;
    std::unique_ptr<FeatureFlagProperties> flags;
    std::shared_ptr<CurrenciesTraderProperties> traderProperties;
    RoutineRunner runner{"TraderRunner"};
    StorageDictionary storage;
    // The trader is never handed this object, yet the numbers queued here decide its draws, so it
    // has to exist before a trader is made.
    Testing::RecordingRandom random;
    std::unique_ptr<CurrenciesTrader> trader;
};

TEST_F(CurrenciesTraderPopupTest, TheGreetingComesOnTheFirstOpeningOnlyAndEveryOpeningIsReported) {
    Testing::AnalyticsTestScope analytics;
    Trader(1);
    ASSERT_NE(trader->CurrentOffer(), nullptr);
    int viewed = 0;
    Subscription s = trader->CurrentOfferViewedEvent.Subscribe([&] { ++viewed; });
    // Drops whatever was reported while the trader was set up, so the count at the end covers the
    // two openings alone.
    analytics.service.lines.clear();

    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Active(popup->GreetingsView()));
    EXPECT_FALSE(Active(popup->DealView()));
    // While the popup is open the offer can't expire under the player, even during the greeting.
    EXPECT_TRUE(trader->IsOfferEndingBlocked());
    popup->OnContinueToDealClicked();
    EXPECT_TRUE(Active(popup->DealView()));
    // Offer 1 costs two currencies, Gold and Cash, and gives one, GoldKey; hence two cost views
    // and one offered view.
    EXPECT_EQ(popup->CostViews().size(), 2u);
    EXPECT_EQ(popup->OfferedViews().size(), 1u);
    popup->OnRefuseClicked();
    // The block is lifted as the popup closes, so the check waits for the closing to finish.
    Seconds(0.5f);
    EXPECT_FALSE(trader->IsOfferEndingBlocked());

    // The same trader is used again: it remembers the visit, so this opening goes straight to the
    // deal.
    popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(popup->GreetingsView()));
    EXPECT_TRUE(Active(popup->DealView()));
    // The event marks the first viewing of an offer and fires once, while the analytics report
    // below is sent for both openings.
    EXPECT_EQ(viewed, 1);
    EXPECT_EQ(std::count_if(analytics.service.lines.begin(), analytics.service.lines.end(),
                            [](const std::string& l) { return l.find("trader_offer_viewed") != std::string::npos; }),
              2);
}

TEST_F(CurrenciesTraderPopupTest, BuyingPlaysTheDealThenPaysGrantsAndCloses) {
    Trader(0);  // Gold 300 for GoldKey 30
    // Marks the greeting as already seen, so the popup opens on the deal with its purchase button.
    trader->SetHasVisitedTrader();
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    // Goes through the input path to the button, where other tests call the handler directly.
    Click(popup->PurchaseButton());
    ASSERT_TRUE(popup->IsDealRunning());
    // With the buttons dead during the animation, a second tap can't start a second purchase.
    for (const auto& b : popup->Buttons()) EXPECT_FALSE(b.Get()->IsInteractable());
    popup->OnCloseClicked();  // ignored while the deal plays
    EXPECT_TRUE(popup->IsOpen());
    // Nothing is paid when the deal starts; payment waits for the end of the animation.
    EXPECT_EQ(Held("Gold"), 900);
    // Long enough for the animation, the payment and the closing. Then 900 - 300 leaves 600 Gold,
    // and 2 + 30 makes 32 GoldKey.
    Seconds(1.5f);
    EXPECT_EQ(Held("Gold"), 600);
    EXPECT_EQ(Held("GoldKey"), 32);
    EXPECT_EQ(trader->CurrentOffer(), nullptr);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(trader->IsOfferEndingBlocked());
}

TEST_F(CurrenciesTraderPopupTest, ClosingDuringTheDealBuysNothing) {
    Trader(0);
    trader->SetHasVisitedTrader();
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    popup->OnPurchaseClicked();
    Seconds(0.3f);
    // Closes from outside the popup. Unlike the popup's own close handler, which is ignored during
    // a deal, this goes through.
    Manager().CloseAllOpenPopups(true);
    // Waits longer than the 1.5 seconds in which a whole purchase completes, so a payment still
    // pending after the close would show in the balance.
    Seconds(2.0f);
    EXPECT_EQ(Held("Gold"), 900);
    EXPECT_NE(trader->CurrentOffer(), nullptr);
}

TEST_F(CurrenciesTraderPopupTest, TheMissingViewListsOnlyWhatFallsShort) {
    Trader(1);  // Gold 150 and Cash 1500
    trader->SetHasVisitedTrader();
    // The gold has to go after the offer is made, because offers are computed from the balance.
    // The offer still asks for 150 Gold against 100 held, while 1500 Cash is covered by 40000.
    Earn("Gold", -800);  // 100 gold left, cash plenty
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    popup->OnPurchaseClicked();
    // What is short is found at the click, before any animation starts.
    EXPECT_FALSE(popup->IsDealRunning());
    EXPECT_TRUE(Active(popup->MissingCurrencyView()));
    ASSERT_EQ(popup->MissingViews().size(), 1u);
    EXPECT_EQ(popup->MissingViews()[0].Get()->Name(), "Missing:Gold");
    // The handler that leaves the greeting also leads from the missing view back to the deal.
    popup->OnContinueToDealClicked();
    EXPECT_TRUE(Active(popup->DealView()));
}

TEST_F(CurrenciesTraderPopupTest, APaymentThatFailsAtTheEndGivesTheButtonsBackAndShowsWhatIsShort) {
    Trader(0);
    trader->SetHasVisitedTrader();
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    popup->OnPurchaseClicked();
    Seconds(0.3f);
    // The click saw 900 Gold and let the deal start. Now 200 are left against a price of 300, so
    // the payment at the end is refused.
    Earn("Gold", -700);  // spent elsewhere while the deal plays
    Seconds(1.5f);
    // The 200 are untouched: a refused payment takes nothing, not even a part.
    EXPECT_EQ(Held("Gold"), 200);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(Active(popup->MissingCurrencyView()));
    for (const auto& b : popup->Buttons()) EXPECT_TRUE(b.Get()->IsInteractable());
    EXPECT_NE(trader->CurrentOffer(), nullptr);
}

// The dock as the island builds it: its view comes from the island
// templates, and a tap on it goes through the dock tile to the popup the
// trader's state calls for.
TEST_F(CurrenciesTraderPopupTest, ATapOnTheDockOpensThePopupTheTraderStandsFor) {
    struct Case {
        const char* name;
        int unlockLevel;
        bool offer;
        const char* titleKey;  // the unavailable popup's, or none: the trade popup
        // A text the shown body must differ from: the raw localization key, or the bare level
        // number. It stays empty for the trade popup, where it isn't read.
        std::string body;
    };
    const std::vector<Case> cases{
        {"an open offer", 1, true, nullptr, ""},
        {"away between offers", 1, false, "be_right_back", "currenciesTrader.noOfferBody"},
        {"locked below its level", 20, false, "almost_there_dots", "20"},
    };
    Properties& properties = model->Game()->Properties();
    GridTileViewBuilder build;
    // Finds the dock's builder by its balancing key among the templates; the assertion after the
    // loop catches a key that no template has.
    for (const auto& t : IslandViewTemplates::TileViewTemplates(properties, IslandViewTemplates::SharedArt()))
        if (t && t->BaseKey() == BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey) build = t->Build();
    ASSERT_TRUE(build);
    IsometricGrid grid{*Testing::GrassSetup(8)};
    // Collects the titles of the unavailable popups, to prove at the end that the two states don't
    // share one.
    std::set<std::string> titles;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto balancingOfCase = Testing::CombinedFromText(
            Testing::PropertiesText(TraderLines(c.unlockLevel)));
        auto locked = std::make_shared<CurrenciesTraderProperties>(*balancingOfCase, "currenciesTrader");
        random.QueueInt(1);
        // Starts each case from an empty entry, so an offer or pause of the case before can't be
        // loaded into this trader.
        storage = StorageDictionary();
        trader = std::make_unique<CurrenciesTrader>(storage, c.unlockLevel == 1 ? traderProperties : locked, State(),
                                                    runner, *flags);
        Frames(2);
        // Buying the offer ends it and starts a pause, which leaves an unlocked trader with
        // nothing to sell. The locked case has no offer to begin with.
        if (!c.offer && trader->CurrentOffer()) trader->PurchaseOffer(trader->CurrentOffer(), nullptr);
        ASSERT_EQ(trader->CurrentOffer() != nullptr, c.offer);

        CurrenciesTraderBuilding dock(StorageDictionary(), properties.Fixed<Slots::CurrenciesTraderBuildingProperties>(), grid,
                                      GridIndex(2, 2), trader.get(), &Manager());
        GameObject* host = GameObject::Create("Island");
        // This local hides the fixture's popup view, which is why the popups are looked up through
        // this->view further down.
        auto* view = dynamic_cast<CurrenciesTraderBuildingView*>(build(host));
        ASSERT_NE(view, nullptr);
        view->Initialize(&dock, nullptr, nullptr, nullptr);
        ASSERT_TRUE(view->GetGameObject()->ActiveSelf());
        // The character stands at the dock only with an offer, and the lock balloon shows only
        // below the unlock level. In the pause between offers both are hidden.
        EXPECT_EQ(view->_characterObject.Get()->ActiveSelf(), c.offer);
        EXPECT_EQ(view->_lockedBalloon.Get()->ActiveSelf(), c.unlockLevel > 1);
        ASSERT_NE(view->_boatBaseView.Get(), nullptr);

        UI::PointerEventData tap;
        view->OnPointerClick(tap);
        Seconds(0.3f);
        if (!c.titleKey) {
            auto* popup = this->view->GetPopup<CurrenciesTraderPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->IsOpen());
        } else {
            auto* popup = this->view->GetPopup<CurrenciesTraderUnavailablePopup>();
            ASSERT_NE(popup, nullptr);
            ASSERT_TRUE(popup->IsOpen());
            // Shown in the player's language, the locked body with the level.
            const std::string title = popup->TitleText()->GetText(), body = popup->BodyText()->GetText();
            EXPECT_FALSE(title.empty());
            // A title equal to its key would mean that the translation was not found.
            EXPECT_NE(title, c.titleKey);
            EXPECT_FALSE(body.empty());
            EXPECT_NE(body, c.body);
            // The level has to be filled into the locked body, and must not turn up in the one for
            // the pause.
            EXPECT_EQ(body.find("20") != std::string::npos, c.unlockLevel > 1) << body;
            titles.insert(title);
        }
        // Popups go first, then the view, then the trader, so that neither of the first two is
        // left pointing at a destroyed trader.
        Manager().CloseAllPopups(true);
        Seconds(0.3f);
        GameObject::Destroy(host);
        Frames(1);
        trader.reset();
    }
    EXPECT_EQ(titles.size(), 2u);
}

TEST_F(CurrenciesTraderPopupTest, TheDealCountsDownToTheOffersEndWhileItShows) {
    Trader(1);
    trader->SetHasVisitedTrader();
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    DateTimeTimerView* timer = popup->TimerView();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(trader->CurrentOffer(), nullptr);
    EXPECT_EQ(timer->EndDateTime(), trader->CurrentOffer()->EndTime);
    EXPECT_TRUE(timer->IsCountingDown());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(timer->TimerLabel()->GetText().rfind("Leaves in ", 0), 0u) << timer->TimerLabel()->GetText();
    popup->OnRefuseClicked();
    Seconds(0.5f);
    EXPECT_FALSE(timer->IsCountingDown()) << "closed, it stops";
}

TEST_F(CurrenciesTraderPopupTest, ThePictureOfTheDeal) {
    Trader(1);
    trader->SetHasVisitedTrader();
    CurrenciesTraderPopup* popup = OpenTrade();
    ASSERT_NE(popup, nullptr);
    Seconds(0.3f);
    auto device = SavePicture("trader_popup.png");
    ASSERT_NE(device, nullptr);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(device->ReadPixels(), SDL_FreeSurface);
    // The sample lies 80 to the left of the button's centre, so a change to the button's size or
    // place can move it off the button.
    const Vector2 at = Center(popup->PurchaseButton()->GetRectTransform()) + Vector2{-80, 0};
    Color32 c = Testing::PixelAt(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y));
    // Asks for a clearly green pixel instead of an exact colour: with red at 90, green must be at
    // least 131.
    EXPECT_GT(c.g, c.r + 40);
}

// The world map's marker shows the running offer's time left under its
// countdown balloon, counting down on the trusted clock; the countdown goes
// with the offer and a new offer brings one with its own end.
TEST_F(CurrenciesTraderPopupTest, TheMapMarkerCountsDownTheOffersTimeLeft) {
    CurrenciesTraderBuildingView::RegisterWithIslandTemplates();
    OverlayManager* overlays = OverlayManager::CreateCanvas(GameObject::Create("Map"));
    GameObject* markerObject = GameObject::Create("Marker");
    auto* marker = markerObject->AddComponent<CurrenciesTraderWorldMapView>();
    GameObject* balloon = GameObject::Create("Countdown", markerObject);
    balloon->AddComponent<SpriteRenderer>()->SetSprite(art.Get("Icons/CurrenciesTraderCountdownBalloon"));
    // Starts hidden, so finding it active later proves that the marker switched it on.
    balloon->SetActive(false);
    marker->_countdown = balloon;
    Event<> visitStart, visitStop;
    Trader(1);
    ASSERT_NE(trader->CurrentOffer(), nullptr);
    // The offer already exists here, so the countdown has to come from the state found at
    // initialization, not from a change event.
    marker->Initialize(trader.get(), &visitStart, &visitStop, overlays);

    CountdownOverlay* countdown = marker->Countdown();
    ASSERT_NE(countdown, nullptr);
    bool onCanvas = false;
    // Walks up the parents, since the countdown may sit at any depth below the canvas.
    for (GameObject* o = countdown->GetGameObject(); o; o = o->Parent()) onCanvas |= o == overlays->GetGameObject();
    EXPECT_TRUE(onCanvas) << "on the map's overlay canvas";
    EXPECT_EQ(countdown->EndTime(), trader->CurrentOffer()->EndTime);
    Frames(2);
    // Builds the expected text from the time left, rounded to whole milliseconds, so a fraction
    // such as 1000.4 can't make the two texts differ.
    const auto shown = [&](TimeSpan left) {
        return Translation::Localization::TimeSpan(TimeSpan::FromMilliseconds(std::round(left.TotalMilliseconds())),
                                                   false)
            ->Translate();
    };
    ASSERT_NE(countdown->TimerText(), nullptr);
    const std::string first = countdown->TimerText()->GetText();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, shown(trader->CurrentOffer()->EndTime - AntiCheatDateTime::UtcNow()));

    trader->ClearCurrentOffer();
    // Gives the marker frames to notice that the offer is gone and to remove the countdown.
    Frames(30);
    EXPECT_EQ(marker->Countdown(), nullptr) << "gone with the offer";
    EXPECT_FALSE(balloon->ActiveSelf());

    random.QueueInt(2);
    // Makes a new offer at once, without waiting for the pause to run out; the queued 2 picks Gold
    // 220 for GoldKey 20.
    trader->RefreshCurrentOffer();
    Frames(2);
    ASSERT_NE(trader->CurrentOffer(), nullptr);
    ASSERT_NE(marker->Countdown(), nullptr);
    EXPECT_EQ(marker->Countdown()->EndTime(), trader->CurrentOffer()->EndTime);
    EXPECT_TRUE(balloon->ActiveSelf());
}

}  // namespace
}  // namespace Korv
