// How progress pays a new player, played in the game scene through the
// engine's input as a player would: a road laid in the roads mode, homes
// and bakeries bought in the shop and placed by it, their XP and profit
// collected with taps until two level-ups open their popups; and, once the
// trader is switched on, the dock at level 20 leading through greeting, deal
// and purchase. Saves pictures of
// the island and the popups over it ("play_profit_ready.png",
// "play_level_up.png", "play_level_up_info.png", "play_level_up_reward.png",
// "play_level_up_3.png", "play_level_3.png", "play_trader_dock.png",
// "play_trader_greeting.png", "play_trader_deal.png",
// "play_trader_missing.png").
#include <gtest/gtest.h>
#include "quests/TutorialManager.h"
#include "quests/Tutorial.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/FirebaseManager.h"
#include "backend/KorvFirebase.h"
#include "buildings/BuildConfirmPopup.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPopup.h"
#include "buildings/BuildingPreview.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingShopList.h"
#include "buildings/CommercialBuilding.h"
#include "content/properties/Properties.h"
#include "economy/CurrenciesTrader.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/CurrenciesTraderPopup.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/city/LevelUpPopup.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/HUDLevelView.h"
#include "island/GridObjectView.h"
#include "island/Island.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "island/IslandsManager.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "island/Road.h"
#include "island/RoadSelectionPopup.h"
#include "platform/RemoteConfigService.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManagerView.h"

namespace Korv {
namespace {

class ProgressPlayTest : public Testing::GameChainTest {
protected:
    // The game scene with Island01 shown, reached through the title's play.
    // `beforePlay` runs on the title, once the session's model is built.
    Game* Start(const std::function<void(Game&)>& beforePlay = nullptr) {
        WelcomeView* title = ReachTitle();
        if (!title) return nullptr;
        if (beforePlay) {
            std::shared_ptr<Model> model = WelcomeSceneRequest::LiveModel();
            if (!model || !model->Game()) return nullptr;
            beforePlay(*model->Game());
        }
        TapAt(Centre(title->PlayButton()));
        game = OpenIsland();
        return game;
    }
    Island& Own() { return *game->IslandsManager().GetIsland(IslandId::Island01); }
    GameState& State() { return game->GameState(); }
    std::int64_t Held(const char* currency) { return State().Balance()->GetValue(currency); }
    Popup* TopPopup() {
        auto* popups = engine->FindActiveComponent<PopupManagerView>();
        return popups ? popups->TopPopup() : nullptr;
    }
    template <typename T>
    T* Top() {
        return dynamic_cast<T*>(TopPopup());
    }

    // The active button of that name, below `root` when one is given.
    KorvButton* Button(const std::string& name, const Component* root = nullptr) {
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            if (button->GetGameObject()->Name() == name && (!root || Under(button->GetGameObject(), root->GetGameObject())))
                return button;
        return nullptr;
    }

    // ---- the player's hand ----
    void Play(const InputScript& script, int frames) {
        Input::Play(std::make_shared<InputScript>(script));
        Frames(frames, Step);
    }
    void TapAt(Vector2 at, int frames = 20) { Play(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2), frames); }
    bool Tap(const std::string& name, const Component* root = nullptr) {
        KorvButton* button = Button(name, root);
        if (!button) return false;
        TapAt(Centre(button));
        return true;
    }
    void Drag(Vector2 from, Vector2 to) { Play(InputScript().Add(0, InputEvent::MouseMove(from)).Drag(1, from, to, 8), 20); }
    // Game time passing while the player watches, in coarse frames.
    void Watch(double seconds) {
        const double step = 0.25;
        Frames(static_cast<int>(seconds / step), step);
    }
    bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
        return engine->AdvanceUntil(done, Step, static_cast<int>(seconds / Step));
    }
};

// ---- two level-ups earned with the shipped balancing ----------------------------------------

class LevelUpPlayTest : public ProgressPlayTest {
protected:
    // A straight road of `length` cells along u, laid in the roads mode,
    // with a free row of grass on its far side for the homes and shops,
    // near where the camera looks.
    bool LayRoad(int length) {
        const GridIndex centre = View()->GetIsometricGridView()->WorldPositionToGridIndex(
            IslandCamera()->GetGameObject()->WorldPosition());
        auto open = [&](GridIndex c) {
            return Own().IsOpenArea(GridArea(c, {1, 1}), SurfaceType::Grass, nullptr) && Visible(c);
        };
        for (int radius = 0; radius < 8; ++radius)
            for (int dv = -radius; dv <= radius; ++dv)
                for (int du = -radius; du <= radius; ++du) {
                    const GridIndex start{centre.u + du - length / 2, centre.v + dv};
                    bool fits = true;
                    for (int i = 0; i < length && fits; ++i)
                        fits = open({start.u + i, start.v}) && open({start.u + i, start.v + 1});
                    if (!fits) continue;
                    roadStart = start;
                    return TapRoad(length);
                }
        return false;
    }
    // Roads mode: the road kind, a tap on each cell, OK.
    bool TapRoad(int length) {
        if (!Tap("RoadsButton")) return false;
        auto* roads = Top<RoadSelectionPopup>();
        if (!roads || !Tap("RoadButton", roads)) return false;
        for (int i = 0; i < length; ++i) TapAt(ScreenOf({roadStart.u + i, roadStart.v}), 6);
        if (!Tap("ConfirmButton", roads)) return false;
        Frames(10, Step);
        for (int i = 0; i < length; ++i)
            if (!dynamic_cast<Road*>(Own().IsometricGrid().FindGridObject(GridIndex(roadStart.u + i, roadStart.v)))) return false;
        return true;
    }
    bool Visible(GridIndex cell) {
        const Vector2 s = ScreenOf(cell);
        return s.x > 120 && s.x < 1160 && s.y > 220 && s.y < 560;  // clear of the HUD
    }
    // The lot by the road the next building goes to.
    GridIndex Lot(int i) const { return {roadStart.u + i, roadStart.v + 1}; }

    // Buys the kind in the shop's tab for cash and places it on the lot,
    // dragging its preview there; answers the building standing on it.
    Building* Buy(const char* tabButton, const std::string& kind, GridIndex lot) {
        if (!Tap("ShopButton")) return Fail("no shop button");
        Frames(20, Step);
        if (tabButton && !Tap(tabButton)) return Fail("no tab");
        Frames(20, Step);
        BuildingShopItemView* item = nullptr;
        for (auto* view : engine->FindActiveComponents<BuildingShopItemView>())
            if (!item && view->BuildingProperties() && view->BuildingProperties()->BaseKey() == kind &&
                view->GetParts().buyButton && view->GetParts().buyButton->GetGameObject()->ActiveInHierarchy())
                item = view;
        if (!item || !item->GetParts().buyButton) return Fail("not in the shop: " + kind);
        const Vector2 buyAt = Centre(item->GetParts().buyButton);
        TapAt(buyAt);
        if (!Top<BuildingPopup>()) return Fail("no building popup: " + std::to_string(buyAt.x) + "," + std::to_string(buyAt.y));
        if (!Tap("CashButton", Top<BuildingPopup>())) return Fail("no cash button");
        Frames(30, Step);  // the camera glides to the preview
        BuildingBuilder& builder = Own().BuildingBuilder();
        if (builder.Mode() != BuildingBuilder::BuilderMode::Building || !builder.Preview()) return Fail("no preview");
        const GridIndex at = builder.Preview()->Area().Index;
        if (at != lot) {
            const Vector2 from = ScreenOf(at), to = ScreenOf(lot);
            Play(InputScript()
                     .Add(0, InputEvent::MouseMove(from))
                     .Add(0, InputEvent::MouseDown(from))
                     .Add(3, InputEvent::MouseMove(from + (to - from) * 0.5f))
                     .Add(6, InputEvent::MouseMove(to))
                     .Add(9, InputEvent::MouseUp(to)),
                 14);
        }
        if (!Tap("ConfirmButton", Top<BuildConfirmPopup>())) return Fail("no confirm button");
        Frames(10, Step);
        auto* placed = dynamic_cast<Building*>(Own().IsometricGrid().FindGridObject(lot));
        return placed ? placed : Fail("nothing placed on the lot");
    }
    static Building* Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return nullptr;
    }
    // A tap on the building where it stands.
    void TapBuilding(const Building& building) { TapAt(ScreenOf(building.Area().Index), 6); }

    GridIndex roadStart{-1, -1};
};

TEST_F(LevelUpPlayTest, ANewPlayerBuildsAndCollectsAcrossTwoLevelsAndClosesBothPopups) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(State().Level(), 1);
    Play(InputScript().Wheel(0, {640, 360}, 3), 30);  // a closer look
    ASSERT_TRUE(LayRoad(8)) << "a free stretch of grass by the camera";
    const std::int64_t startCash = Held("Cash");
    ASSERT_EQ(startCash, 2500) << "the starting gift";

    // Two homes and two bakeries by the road use up the starting cash.
    std::vector<Building*> homes, bakeries;
    for (int i = 0; i < 2; ++i) {
        auto home = Buy("Tabresidential", "residentialCottage", Lot(2 * i));
        ASSERT_NE(home, nullptr) << "home " << i;
        homes.push_back(home);
        auto bakery = Buy("Tabshop_commercial", "commercialBakery", Lot(2 * i + 1));
        ASSERT_NE(bakery, nullptr) << "bakery " << i;
        bakeries.push_back(bakery);
    }
    EXPECT_EQ(Held("Cash"), 0);

    // Built, each waits for the tap that opens it and pays its XP.
    Watch(21);
    for (Building* b : homes) TapBuilding(*b);
    for (Building* b : bakeries) TapBuilding(*b);
    Watch(3);
    for (Building* b : homes) EXPECT_EQ(b->State(), BuildingState::Normal);
    for (Building* b : bakeries) EXPECT_EQ(b->State(), BuildingState::Normal);
    EXPECT_EQ(Held("XP"), 70) << "15 for each home, 20 for each bakery";
    EXPECT_EQ(State().Level(), 1);

    // A home, tapped again, opens its popup: never upgraded, it is at level
    // 0, and its popup names the level the first upgrade reaches.
    TapBuilding(*homes.front());
    Frames(20, Step);
    auto* homePopup = Top<BuildingPopup>();
    ASSERT_NE(homePopup, nullptr);
    EXPECT_EQ(homes.front()->CurrentLevel(), 0);
    EXPECT_EQ(homePopup->GetParts().subtitle->LocalizedString()->Translate(), "Upgrade to level 1");
    ASSERT_TRUE(Tap("CloseButton", homePopup));
    Frames(20, Step);
    ASSERT_EQ(TopPopup(), nullptr);

    // A minute later the bakeries' first profit: 10 XP each lifts the
    // player to level 2, and the bar, once full, opens the level's popup.
    Watch(61);
    Picture("play_profit_ready.png");
    for (Building* b : bakeries) TapBuilding(*b);
    EXPECT_EQ(State().Level(), 2);
    ASSERT_TRUE(WaitFor([&] { return Top<LevelUpPopup>() != nullptr; })) << "the level-up popup opens";
    auto* first = Top<LevelUpPopup>();
    ASSERT_TRUE(WaitFor([&] { return Button("ContinueButton", first) != nullptr; })) << "continue once the strip has shown";
    ASSERT_TRUE(Picture("play_level_up.png"));

    // Its strip lists what level 2 unlocks; one card's button opens that
    // building's popup on top, and closing it returns to the level-up popup.
    std::vector<std::string> unlocked;
    for (auto* item : engine->FindActiveComponents<LevelUpPopupScrollRectItem>())
        if (item->Building() && Under(item->GetGameObject(), first->GetGameObject()))
            unlocked.push_back(item->Building()->BaseKey());
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "decorationFountain"), unlocked.end());
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), "commercialBakery"), unlocked.end());
    LevelUpPopupScrollRectItem* card = nullptr;
    for (auto* item : engine->FindActiveComponents<LevelUpPopupScrollRectItem>())
        if (item->Building() && item->Building()->BaseKey() == "decorationFountain") card = item;
    ASSERT_NE(card, nullptr);
    TapAt(Centre(card->ShopButton()), 30);
    auto* info = Top<BuildingPopup>();
    ASSERT_NE(info, nullptr) << "the fountain's popup shows on top";
    EXPECT_EQ(info->GetParts().title->LocalizedString()->Translate(), "Fountain");
    EXPECT_TRUE(first->IsOpen()) << "the level-up popup waits underneath";
    ASSERT_TRUE(Picture("play_level_up_info.png"));
    ASSERT_TRUE(Tap("CloseButton", info));
    Frames(20, Step);
    ASSERT_EQ(Top<LevelUpPopup>(), first) << "back to the level-up popup";
    EXPECT_EQ(Held("Cash"), 900) << "nothing paid while the popup is open";

    // Continue pays the reward, which flies to the currency bars.
    ASSERT_TRUE(Tap("ContinueButton", first));
    EXPECT_EQ(Held("Cash"), 900 + 1000);
    EXPECT_EQ(Held("Gold"), 25 + 2);
    std::vector<std::string> flying;
    for (auto* f : engine->FindActiveComponents<FlyingCurrency>())
        if (f->GetCurrency().Name) flying.push_back(*f->GetCurrency().Name);
    EXPECT_NE(std::find(flying.begin(), flying.end(), "Cash"), flying.end());
    EXPECT_NE(std::find(flying.begin(), flying.end(), "Gold"), flying.end());
    ASSERT_TRUE(Picture("play_level_up_reward.png"));
    Watch(3);
    EXPECT_EQ(TopPopup(), nullptr);
    auto* bar = engine->FindActiveComponent<HUDLevelView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CurrentlyShowingLevel(), 2);

    // Level 2 allows a third home and bakery; then the bakeries' profit,
    // collected every minute, carries the player on to level 3 (260 XP).
    homes.push_back(Buy("Tabresidential", "residentialCottage", Lot(4)));
    bakeries.push_back(Buy("Tabshop_commercial", "commercialBakery", Lot(5)));
    ASSERT_NE(homes.back(), nullptr);
    ASSERT_NE(bakeries.back(), nullptr);
    Watch(21);
    TapBuilding(*homes.back());
    TapBuilding(*bakeries.back());
    Watch(3);
    EXPECT_EQ(Held("XP"), 125);
    int minutes = 0;
    while (State().Level() < 3 && minutes < 10) {
        Watch(61);
        ++minutes;
        for (Building* b : bakeries) TapBuilding(*b);
    }
    EXPECT_EQ(State().Level(), 3);
    ASSERT_TRUE(WaitFor([&] { return Top<LevelUpPopup>() != nullptr; }));
    auto* second = Top<LevelUpPopup>();
    EXPECT_NE(second, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Button("ContinueButton", second) != nullptr; }));
    ASSERT_TRUE(Picture("play_level_up_3.png"));
    const std::int64_t cash = Held("Cash");
    ASSERT_TRUE(Tap("ContinueButton", second));
    EXPECT_EQ(Held("Cash"), cash + 1500);
    Watch(3);
    EXPECT_EQ(TopPopup(), nullptr);
    EXPECT_EQ(bar->CurrentlyShowingLevel(), 3);
    ASSERT_TRUE(Picture("play_level_3.png"));
}

// ---- the trader at the dock, switched on by the operators ------------------------------------

// The operators' remote configuration, answered at once: the service's own
// fetch runs on a worker thread against the device clock, which a test's
// frames outrun.
class OperatorsConfiguration final : public IRemoteConfigService {
public:
    explicit OperatorsConfiguration(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    void StartFetch() override {}
    bool IsFetchCompleted() override { return true; }
    bool LastFetchSucceeded() const override { return true; }
    void Activate() override {}
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _values) keys.push_back(key);
        return keys;
    }
    RemoteConfigValue GetValue(std::string_view key) const override {
        auto it = _values.find(std::string(key));
        if (it == _values.end()) return {};
        return {it->second, RemoteConfigValueSource::Remote};
    }

private:
    std::map<std::string, std::string> _values;
};

class TraderPlayTest : public ProgressPlayTest {
protected:
    // The operators switch the trader on in the remote configuration, which
    // the title fetches before it builds the session's balancing.
    TraderPlayTest() {
        FirebaseManager::Install(std::make_unique<KorvFirebase>(analytics, operators));
    }
    ~TraderPlayTest() override { FirebaseManager::Install(nullptr); }

    // The remote configuration comes with the analytics service; the test
    // settings switch the real one off.
    Testing::RecordingAnalyticsService analytics;
    OperatorsConfiguration operators{{{"property_featureFlags_currenciesTraderEnabled", "true"}}};
    CurrenciesTraderBuildingView* Dock() { return engine->FindActiveComponent<CurrenciesTraderBuildingView>(); }
    // The middle of the dock's first cell.
    Vector2 DockOnScreen() { return ScreenOf(Dock()->Tile()->Area().Index); }
};

TEST_F(TraderPlayTest, AtLevelTwentyTheDockShowsTheTraderAndATapLeadsThroughGreetingDealAndPurchase) {
    // No new player reaches level 20 in a test's minutes: the fixture gives
    // the XP on the title, before the island and its HUD are shown, level by
    // level with the reward each level's popup would have paid on closing.
    ASSERT_NE(Start([](Game& g) {
                  GameState& state = g.GameState();
                  while (state.Level() < 20) {
                      state.EarnCurrencies(Currency::XPCurrency(state.GetRemainingXpForLevel()),
                                           CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
                      state.GiveLevelUpReward(state.PendingLevelUpReward());
                  }
              }),
              nullptr);
    ASSERT_EQ(State().Level(), 20);
    // A save begun at level one meets the wheel's tutorial past level three;
    // its hand would hold the drag below, and this test is about the trader.
    if (Tutorial* spinner = game->TutorialManager().ActiveTutorial())
        if (spinner->Type() == TutorialType::FortuneSpinner) spinner->Finish();
    CurrenciesTrader& trader = game->CurrenciesTrader();
    ASSERT_TRUE(trader.IsCurrenciesTraderEnabled()) << "switched on by the remote configuration";
    ASSERT_TRUE(trader.IsUnlocked());
    ASSERT_NE(trader.CurrentOffer(), nullptr) << "the trader calls as soon as he unlocks";
    EXPECT_EQ(TopPopup(), nullptr) << "no level-up popups for levels the HUD never showed";

    // The dock stands on the island with the trader on it and his boat.
    CurrenciesTraderBuildingView* dock = Dock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->_characterObject.Get() && dock->_characterObject.Get()->ActiveInHierarchy());
    EXPECT_FALSE(dock->_lockedBalloon.Get() && dock->_lockedBalloon.Get()->ActiveInHierarchy());
    ASSERT_NE(dock->_boatBaseView.Get(), nullptr);
    EXPECT_TRUE(dock->_boatBaseView.Get()->_boatObject.Get() &&
                dock->_boatBaseView.Get()->_boatObject.Get()->ActiveInHierarchy());

    // The player drags the island until the dock is in the middle and taps
    // it; the drag starts on open island mid-screen, since the dock may
    // start under a HUD button.
    const Vector2 dockAt = DockOnScreen();
    const Vector2 grab{640, 420};
    Drag(grab, {grab.x + 640 - dockAt.x, grab.y + 330 - dockAt.y});
    Frames(30, Step);
    const Vector2 at = DockOnScreen();
    ASSERT_GT(at.x, 200);
    ASSERT_LT(at.x, 1080);
    ASSERT_TRUE(Picture("play_trader_dock.png"));
    TapAt(at, 30);
    auto* popup = Top<CurrenciesTraderPopup>();
    ASSERT_NE(popup, nullptr) << "the dock's tap opens the trade popup";
    EXPECT_TRUE(popup->GreetingsView()->ActiveInHierarchy()) << "a first visit starts with his greeting";
    EXPECT_FALSE(popup->DealView()->ActiveInHierarchy());
    ASSERT_TRUE(Picture("play_trader_greeting.png"));

    ASSERT_TRUE(Tap("ContinueButton", popup));
    ASSERT_TRUE(popup->DealView()->ActiveInHierarchy());
    EXPECT_TRUE(trader.HasVisitedTrader());
    ASSERT_TRUE(Picture("play_trader_deal.png"));

    // The price may be above what the player holds (a price part may reach
    // 1.25 times the amount held): Trade then lists only what is short, the
    // player gets it (from the store, which a fixture stands in for) and
    // goes back to the deal.
    const CurrenciesTraderOfferPtr offer = trader.CurrentOffer();
    const CurrenciesPtr shortfall = State().Balance()->MissingCurrencies(*offer->FromCurrencies);
    if (!shortfall->IsEmpty()) {
        ASSERT_TRUE(Tap("TradeButton", popup));
        ASSERT_TRUE(popup->MissingCurrencyView()->ActiveInHierarchy());
        for (int i = 0; i < offer->FromCurrencies->KeyCount(); ++i) {
            const std::string name = *offer->FromCurrencies->GetCurrency(i).Name;
            bool listed = false;
            for (auto* o : engine->FindActiveComponents<UI::RectTransform>())
                listed = listed || o->GetGameObject()->Name() == "Missing:" + name;
            EXPECT_EQ(listed, shortfall->ContainsPositive(name)) << name;
        }
        ASSERT_TRUE(Picture("play_trader_missing.png"));
        State().EarnCurrencies(shortfall, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        ASSERT_TRUE(Tap("BackButton", popup));
        ASSERT_TRUE(popup->DealView()->ActiveInHierarchy());
    }

    // Trade: the deal plays, the price is paid and the bundle granted.
    ASSERT_TRUE(State().CanAfford(offer->FromCurrencies));
    const CurrenciesPtr before = std::make_shared<Currencies>(*State().Balance());
    ASSERT_TRUE(Tap("TradeButton", popup));
    EXPECT_TRUE(popup->IsDealRunning());
    Watch(2);
    EXPECT_FALSE(popup->IsOpen()) << "the popup closes after the deal";
    EXPECT_EQ(trader.CurrentOffer(), nullptr) << "the trader leaves after a purchase";
    EXPECT_TRUE(State().Balance() == before - offer->FromCurrencies + offer->ToCurrencies);
    EXPECT_FALSE(dock->_characterObject.Get()->ActiveInHierarchy()) << "the dock is empty until he returns";

    // A tap on the empty dock says he will be back.
    TapAt(DockOnScreen(), 30);
    auto* away = Top<CurrenciesTraderUnavailablePopup>();
    ASSERT_NE(away, nullptr);
    EXPECT_EQ(away->TitleText()->GetText(), "Be right back!");
}

}  // namespace
}  // namespace Korv
