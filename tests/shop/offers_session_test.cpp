// The offers session (docs/offers-session.txt) played in the game as its
// headless run plays it, on its fixture: a player at level 9 one bakery
// collect short of level 10, whose five cranes are all busy on five long
// builds, with 20 gold (too little for the lighthouse even at half price)
// and a cash pack just bought (so the level-up's one-time offer is the
// building, the chest waiting three days after any store purchase),
// the building offer's discount at its -50 % after earlier refusals; VIP
// switched on by the remote configuration of docs/store-vip-remote-config.txt.
// At each picture the game shows what the picture is meant to show; the
// pictures are written into the working folder (docs/offers/ keeps them).
// The second case plays the guided start (docs/tutorial-session.txt), then
// the flying start deal ten seconds after it and, a week and a half on, the
// VIP trial's invitation.
// The skipped cases make and check the saves of the window's sessions
// (docs/offers-window-session.sh, docs/offers-start-window-session.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CraneManager.h"
#include "buildings/ResidentialBuilding.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/WelcomeSceneRequest.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "island/RoadProperties.h"
#include "platform/LocalLiveOpsService.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "shop/CraneHireBuyPopup.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferPopup.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopup.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferPopup.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/PaymentSheetPopup.h"
#include "shop/PurchaseHandler.h"
#include "shop/VIPPopup.h"
#include "shop/VIPSequenceManager.h"
#include "shop/VIPSubscriptionsView.h"
#include "shop/VIPTrialEventPopups.h"
#include "shop/types/IAPStore.h"
#include "shop/types/VIPGameManager.h"
#include "support/game/GameChainFixture.h"
#include "support/game/RemoteConfigurationScope.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {
namespace {

class OffersSessionTest : public Testing::GameChainTest {
protected:
    static constexpr std::uint32_t Seed = 64;
    static constexpr std::int64_t FixtureGold = 12;
    GridIndex bakeryCell{};

    OffersSessionTest() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        PlayAsShipped();
        Random::SetSeed(Seed);
    }
    ~OffersSessionTest() override { ::unsetenv(TutorialManager::GuidedStartVariable); }

    // The folder a window session played in (HF_WINDOW_SAVE) as this
    // game's save, relaunched at the machine's now; false when none is named.
    bool LoadTheWindowSessionsSave() {
        const char* played = std::getenv("HF_WINDOW_SAVE");
        if (!played) return false;
        std::filesystem::copy(played, Paths::PersistentDataDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        deviceClock.SetUtcNow(DeviceClock::System().UtcNow());
        deviceClock.SetUptime(DeviceClock::System().UptimeSinceBoot());
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        Relaunch();
        return true;
    }
    bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
        return engine->AdvanceUntil(done, Step, static_cast<int>(seconds / Step));
    }
    // Places the kind at the open place nearest the island's middle, where
    // the camera starts; null when none is left.
    std::shared_ptr<Building> PlaceNearTheMiddle(const char* kind, bool finished) {
        Island& own = *game->IslandsManager().GetIsland(IslandId::Island01);
        auto properties = game->Properties().GetProperties<BuildingProperties>(kind);
        const int su = own.IsometricGrid().Size().u, sv = own.IsometricGrid().Size().v;
        // Clear of the airship's landing place in the middle.
        for (int ring = 4; ring < std::max(su, sv); ++ring)
            for (int v = sv / 2 - ring; v <= sv / 2 + ring; ++v)
                for (int u = su / 2 - ring; u <= su / 2 + ring; ++u) {
                    if (std::max(std::abs(u - su / 2), std::abs(v - sv / 2)) != ring) continue;
                    if (u < 0 || v < 0 || u >= su || v >= sv) continue;
                    if (!own.IsOpenArea(GridArea(GridIndex{u, v}, properties->Size()), properties->SurfaceType(),
                                        nullptr))
                        continue;
                    if (auto placed = own.PlaceBuilding(properties, GridIndex{u, v}, finished, true, true, false)) {
                        if (finished) placed->FinishConstruction(true);
                        return placed;
                    }
                }
        return nullptr;
    }

    // The headless session's five builds, a few minutes each on its stepped clock.
    static std::vector<const char*> ShortBuilds() {
        return {"decorationStatue", "communityFireStation", "communityFireStation", "commercialMarket",
                "commercialMarket"};
    }
    // The fixture's first session, saved; the session plays from the next
    // start with VIP switched on remotely. With `bakeryProfitIn`, the
    // bakery is staffed in full (its workers otherwise come a few seconds
    // apart, and a cycle ending before they came gives nothing and starts
    // the next) and its running profit cycle is laid back (its length kept)
    // so that its profit is due that many seconds after the save.
    void MakeFixture(const std::vector<const char*>& builds = ShortBuilds(),
                     std::optional<double> bakeryProfitIn = std::nullopt) {
        WelcomeView* title = ReachTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(LevelTheTitlesModelTo(9));
        TapAt(Centre(title->PlayButton()));
        ASSERT_NE(OpenIslandPastTheGreetingsAndLessons(), nullptr);
        ASSERT_EQ(game->GameState().Level(), 9);

        // A cash pack bought on the payment sheet.
        auto* purchases = engine->FindActiveComponent<PurchaseHandler>();
        ASSERT_TRUE(purchases && purchases->Store());
        auto pack = purchases->Store()->FindProduct("com.harborfell.cash_1");
        ASSERT_NE(pack, nullptr);
        purchases->InitiatePurchase(pack, [] {}, [] {});
        ASSERT_TRUE(WaitFor([&] { return TopAs<PaymentSheetPopup>() != nullptr; }));
        TapAt(Centre(TopAs<PaymentSheetPopup>()->BuyButton()));
        ASSERT_TRUE(WaitFor([&] { return ButtonNamed("GreenButton") != nullptr; })) << "the thanks";
        ASSERT_TRUE(TapButton("GreenButton"));
        Frames(30, Step);
        ASSERT_TRUE(game->OneTimeOfferManager().ChestOffer().LastIAPMade().has_value());

        // The bakery whose collect brings level 10, and five long builds.
        std::shared_ptr<Building> placedBakery;
        {
            // A road of five with the bakery and two cottages (its workers)
            // beside it, above the airship's landing place.
            Island& own = *game->IslandsManager().GetIsland(IslandId::Island01);
            auto road = game->Properties().GetProperties<RoadProperties>("Road");
            auto bakery = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
            auto cottage = game->Properties().GetProperties<BuildingProperties>("residentialCottage");
            ASSERT_TRUE(road && bakery && cottage);
            const int su = own.IsometricGrid().Size().u, sv = own.IsometricGrid().Size().v;
            auto open = [&](int u, int v) { return own.IsOpenArea(GridArea(GridIndex{u, v}, {1, 1}), road->SurfaceType(), nullptr); };
            bool placed = false;
            for (int d = 3; d < sv / 2 && !placed; ++d)
                for (int u0 = su / 2 - 8; u0 <= su / 2 + 4 && !placed; ++u0) {
                    const int v = sv / 2 + d;
                    bool free = true;
                    for (int k = 0; k < 5; ++k) free = free && open(u0 + k, v) && (k > 2 || open(u0 + k, v - 1));
                    if (!free) continue;
                    for (int k = 0; k < 5; ++k) ASSERT_NE(own.PlaceRoad(road, GridIndex{u0 + k, v}), nullptr);
                    bakeryCell = GridIndex{u0 + 1, v - 1};
                    for (auto [kind, cell] : {std::make_pair(bakery, bakeryCell), std::make_pair(cottage, GridIndex{u0, v - 1}),
                                              std::make_pair(cottage, GridIndex{u0 + 2, v - 1})}) {
                        auto building = own.PlaceBuilding(kind, cell, true, true, true, false);
                        ASSERT_NE(building, nullptr);
                        building->FinishConstruction(true);
                        if (kind == bakery) placedBakery = building;
                    }
                    placed = true;
                }
            ASSERT_TRUE(placed);
        }
        for (const char* kind : builds)
            ASSERT_NE(PlaceNearTheMiddle(kind, false), nullptr) << kind;
        ASSERT_EQ(game->CraneManager().AvailableCraneCount(), 0);

        GameState& state = game->GameState();
        const std::int64_t gold = state.Balance()->GetValue("Gold");
        if (gold > FixtureGold)
            ASSERT_TRUE(state.SpendCurrencies(Currency("Gold", gold - FixtureGold), CurrenciesSpentReason::Unknown));
        else if (gold < FixtureGold)
            state.EarnCurrencies(Currency("Gold", FixtureGold - gold), CurrenciesEarnedReason::Unknown,
                                 FlyingCurrenciesData());
        // The bakery's collect (10 XP) brings level 10.
        state.EarnCurrencies(Currency::XPCurrency(state.GetRemainingXpForLevel() - 5), CurrenciesEarnedReason::Unknown,
                             FlyingCurrenciesData());
        ASSERT_EQ(state.Level(), 9);
        // Three refusals of earlier offers raised the building's discount.
        game->OneTimeOfferManager().BuildingOffer().SetCurrentDiscountPercentage(0.5f);
        constexpr int SaveFrames = 30;
        if (bakeryProfitIn) {
            auto* bakery = dynamic_cast<CommercialBuilding*>(placedBakery.get());
            ASSERT_NE(bakery, nullptr);
            // The people move in and take the jobs a step at a time, as
            // their own routines would over the next minute.
            const auto homes = game->IslandsManager().GetIsland(IslandId::Island01)->FindBuildingsOfType<ResidentialBuilding>();
            for (bool moved = true; moved;) {
                moved = false;
                for (ResidentialBuilding* home : homes) moved = home->UpdatePeople() || moved;
                moved = bakery->UpdateEmployees() || moved;
            }
            ASSERT_GT(bakery->MaxEmployees(), 0);
            ASSERT_EQ(bakery->Employees(), bakery->MaxEmployees()) << "the cottages' people work there";
            ASSERT_NE(bakery->ProfitProcess(), nullptr) << "the bakery's profit cycle runs";
            UpspeedableProcessBase& profit = *bakery->ProfitProcess();
            const double earlier = profit.TimeLeft() - (*bakeryProfitIn + SaveFrames * Step);
            profit.StartTime -= earlier;
            profit.EndTime -= earlier;
        }
        Frames(SaveFrames, Step);
        SaveInTheBackground();
        engine->Quit();
        Frames(2, Step);
    }
};

TEST_F(OffersSessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    std::stringstream remoteLines;
    remoteLines << std::ifstream(std::string(HF_SOURCE_DIR) + "/docs/store-vip-remote-config.txt").rdbuf();
    Testing::RemoteConfigurationScope remoteConfiguration(remoteLines.str(), HeadlessAnswerWait);
    Relaunch();
    Random::SetSeed(Seed);
    std::shared_ptr<const BuildingProperties> offered;
    const int pictures = PlayScript("offers-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        CraneOfferManager& cranes = game->CraneOfferManager();
        OneTimeOfferBuilding& building = game->OneTimeOfferManager().BuildingOffer();
        VIPGameManager& vip = game->VIPGameManager();
        if (file == "offers-crane-hire.png") {
            EXPECT_NE(Open<CraneHireBuyPopup>(), nullptr) << "the sixth build found no free crane";
            EXPECT_EQ(game->CraneManager().AvailableCraneCount(), 0);
            EXPECT_EQ(game->CraneManager().TotalCraneCount(), 5);
            EXPECT_EQ(cranes.HireCraneCloseCount(), 0);
        } else if (file == "offers-crane-countdown.png") {
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(cranes.HasCraneOffer()) << "three closes started the offer";
            EXPECT_TRUE(cranes.CraneOffer()->IsActive()) << "its half minute's delay is over";
            GameObject* timer = nullptr;
            for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
                if (button->GetGameObject()->Name() == "CraneOfferTimer") timer = button->GetGameObject();
            ASSERT_NE(timer, nullptr) << "the crane bar shows the countdown";
            EXPECT_TRUE(timer->ActiveInHierarchy());
        } else if (file == "offers-crane-offer.png") {
            EXPECT_NE(Open<CraneOfferPopup>(), nullptr);
            ASSERT_TRUE(cranes.HasCraneOffer());
            EXPECT_EQ(cranes.CraneOffer()->Cranes(), 1) << "the first offer: one crane for 60 gold";
        } else if (file == "offers-one-time.png") {
            EXPECT_EQ(game->GameState().Level(), 10) << "the bakery's collect";
            auto* popup = Open<OneTimeOfferPopup>();
            ASSERT_NE(popup, nullptr) << "the offer follows the level-up";
            auto* content = popup->BuildingContent();
            ASSERT_EQ(popup->ActiveContent(), content) << "a store purchase holds the chest back";
            offered = building.BuildingProperties();
            ASSERT_NE(offered, nullptr);
            EXPECT_EQ(offered->BaseKey(), "landmarkLighthouse") << "the one unlocked gold building above the player's gold";
            EXPECT_LT(game->GameState().Balance()->GetValue("Gold"), building.DiscountedPrice());
            EXPECT_EQ(content->OriginalPriceText()->GetText(), "60");
            EXPECT_EQ(content->DiscountedPriceText()->GetText(), "30");
            EXPECT_EQ(content->BadgeText()->GetText(), "-50%");
            EXPECT_TRUE(content->DiscountBadge()->ActiveInHierarchy());
        } else if (file == "offers-one-time-confirm.png") {
            auto* popup = Open<OneTimeOfferPopup>();
            ASSERT_NE(popup, nullptr) << "asked over the offer";
            EXPECT_FALSE(popup->Interactable());
            EXPECT_TRUE(ButtonNamed("GreenButton") && ButtonNamed("RedButton")) << "yes and no";
            EXPECT_FLOAT_EQ(building.CurrentDiscountPercentage(), 0.5f) << "nothing refused yet";
        } else if (file == "offers-vip.png") {
            EXPECT_EQ(Open<OneTimeOfferPopup>(), nullptr);
            EXPECT_NEAR(building.CurrentDiscountPercentage(), 0.55f, 1e-5) << "the refusal raised the discount";
            ASSERT_NE(offered, nullptr);
            EXPECT_EQ(building.ShownOffers().count(offered->BaseKey()), 1u) << "the lighthouse is kept out for a while";
            ASSERT_NE(Open<VIPPopup>(), nullptr) << "the HUD's VIP button opened it";
            EXPECT_FALSE(vip.IsVIP());
        } else if (file == "offers-vip-chests.png") {
            EXPECT_TRUE(vip.IsSubscribed()) << "bought on the sheet";
            EXPECT_NE(Open<TreasureChestPopup>(), nullptr) << "the first silver chest";
            auto* sequence = engine->FindActiveComponent<VIPSequenceManager>();
            ASSERT_NE(sequence, nullptr);
            EXPECT_TRUE(sequence->IsShowingSequence()) << "the celebration behind it";
        } else if (file == "offers-vip-active.png") {
            EXPECT_EQ(Open<TreasureChestPopup>(), nullptr) << "both chests collected";
            ASSERT_NE(Open<VIPPopup>(), nullptr);
            EXPECT_TRUE(vip.IsVIP() && vip.IsSubscribed());
        } else {
            ADD_FAILURE() << "unexpected picture " << file;
        }
    });
    EXPECT_EQ(pictures, 8);
}


// The same fixture for the window's session (docs/offers-window-session.sh),
// made on the machine's own clock: the windowed game runs on it, and builds
// laid on the test clock's 2021 were long done by then. The uptime is the
// machine's too: the save's trusted clock was confirmed on this boot (its
// boot id is in the saved preferences), so the window's game adds the
// uptime that passed since, and the test clock's one hour made that the
// machine's whole uptime. Copied where HF_WINDOW_FIXTURE names; the
// window's game reads the remote configuration itself (VIP from its next
// start).
TEST_F(OffersSessionTest, TheWindowSessionsFixtureOnTheWallClock) {
    const char* out = std::getenv("HF_WINDOW_FIXTURE");
    if (!out) GTEST_SKIP() << "HF_WINDOW_FIXTURE names no folder (docs/offers-window-session.sh sets it)";
    deviceClock.SetUtcNow(DeviceClock::System().UtcNow());
    deviceClock.SetUptime(DeviceClock::System().UptimeSinceBoot());
    Relaunch();
    // Ten minutes' builds: the window's start and its announcements take a
    // minute of the real clock before the sixth build looks for a crane.
    // The bakery's profit is due ten seconds after the save, so it waits
    // on the island by the time the session comes to collect it.
    MakeFixture({"residentialApartments", "residentialApartments", "residentialApartments", "residentialApartments",
                 "residentialApartments"},
                10.0);
    ASSERT_FALSE(HasFatalFailure());
    std::filesystem::copy(Paths::PersistentDataDir(), out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// What the window session played by mouse is in its save, loaded at the
// machine's now: the three closes' crane offer running, level 10, the
// lighthouse refused (the building's discount raised and the lighthouse kept
// out for a while), the monthly subscription bought, and both its silver
// chests opened and what they held collected.
TEST_F(OffersSessionTest, TheWindowSessionsSaveHoldsWhatWasPlayed) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/offers-window-session.sh sets it)";
    ASSERT_NE(Start(), nullptr) << "the session's save loads";
    EXPECT_EQ(game->GameState().Level(), 10) << "the bakery's collect";
    ASSERT_TRUE(game->CraneOfferManager().HasCraneOffer()) << "three closes of the hire popup";
    EXPECT_EQ(game->CraneOfferManager().CraneOffer()->Cranes(), 1);
    OneTimeOfferBuilding& building = game->OneTimeOfferManager().BuildingOffer();
    EXPECT_NEAR(building.CurrentDiscountPercentage(), 0.55f, 1e-5) << "the lighthouse refused";
    EXPECT_EQ(building.ShownOffers().count("landmarkLighthouse"), 1u);
    EXPECT_TRUE(game->VIPGameManager().IsSubscribed()) << "the monthly subscription bought on the sheet";
    EXPECT_EQ(game->GameState().Balance()->GetValue(VIPGameManager::SilverChestCurrency), 0)
        << "both of its silver chests opened";
    EXPECT_TRUE(game->TreasureChestManager().UnconsumedRewards().empty()) << "and what they held collected";
}

// ---- the start's offers in the window (docs/offers-start-window-session.sh) ----

// A save for the window made a moment after the guided start's last lesson
// ended, on the machine's clock and uptime: the flying start deal is still
// waiting its few seconds, which the save holds as "active" with no end
// yet, so the window's game waits them again and starts the hour's deal.
// The guided start itself is played headless (the last case); here its
// last two lessons are left for a second start: the starting currencies'
// lesson is ended there, and the last one follows and ends at once,
// reporting the initial tutorial finished.
TEST_F(OffersSessionTest, TheFlyingStartWindowFixtureJustAfterTheInitialTutorial) {
    const char* out = std::getenv("HF_WINDOW_FIXTURE");
    if (!out) GTEST_SKIP() << "HF_WINDOW_FIXTURE names no folder (docs/offers-start-window-session.sh sets it)";
    deviceClock.SetUtcNow(DeviceClock::System().UtcNow());
    deviceClock.SetUptime(DeviceClock::System().UptimeSinceBoot());
    Relaunch();
    ASSERT_NE(StartPastTheGreetings(), nullptr);
    SaveInTheBackground();
    Relaunch();
    for (TutorialType type : {TutorialType::StartingCurrencies, TutorialManager::FinalInitialTutorial})
        StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(type)))
            .Set(Tutorial::IsCompletedKey, false);
    StorageController::Save();
    Relaunch();
    WelcomeView* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    TapAt(Centre(title->PlayButton()));
    ASSERT_NE(OpenIslandPastTheGreetingsAndLessons(), nullptr);
    EXPECT_TRUE(game->TutorialManager().InitialTutorialFinished());
    ASSERT_TRUE(game->FlyingStartDealManager().IsStartPending()) << "the deal waits its seconds";
    EXPECT_FALSE(game->FlyingStartDealManager().IsActive());
    SaveInTheBackground();
    ASSERT_TRUE(game->FlyingStartDealManager().IsStartPending()) << "saved before the deal began";
    engine->Quit();
    Frames(2, Step);
    StorageDictionary deal = StorageController::GameRoot().GetStorageDict(Game::FlyingStartDealStorageKey);
    EXPECT_TRUE(deal.Get<bool>(FlyingStartDealManager::IsActiveKey, false));
    EXPECT_FALSE(deal.Get<bool>(FlyingStartDealManager::HasActivatedKey, true));
    std::filesystem::copy(Paths::PersistentDataDir(), out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// A player who left between the starting currencies' lesson and the last
// one starts again: that last one ends while the game is built, before the
// tutorials are relayed, and the deal must still come, once, and only to a
// city that never had it. A save past the whole guided start in an earlier
// session still waits, as before, for a tutorial's end.
TEST_F(OffersSessionTest, TheInitialTutorialEndedWhileTheGameLoadsStillBringsTheDealOnce) {
    struct Case {
        const char* name;
        bool lastLessonLeft;
        bool hadTheDeal;
        bool offered;
    };
    ASSERT_NE(StartPastTheGreetings(), nullptr);
    SaveInTheBackground();
    for (const Case& c : {Case{"the last lesson ends as the game loads", true, false, true},
                          Case{"the same on a city that had the deal", true, true, false},
                          Case{"the guided start ended in an earlier session", false, false, false}}) {
        SCOPED_TRACE(c.name);
        Relaunch();
        StorageDictionary root = StorageController::GameRoot();
        root.GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(TutorialManager::FinalInitialTutorial)))
            .Set(Tutorial::IsCompletedKey, !c.lastLessonLeft);
        StorageDictionary stored = root.GetStorageDict(Game::FlyingStartDealStorageKey);
        stored.Set(FlyingStartDealManager::HasActivatedKey, c.hadTheDeal);
        stored.Set(FlyingStartDealManager::IsActiveKey, false);
        StorageController::Save();
        Relaunch();
        ASSERT_NE(Start(), nullptr);
        ASSERT_TRUE(game->TutorialManager().InitialTutorialFinished());
        FlyingStartDealManager& deal = game->FlyingStartDealManager();
        int raised = 0;
        Subscription changes = deal.ActiveChangedEvent.Subscribe([&](bool active) { raised += active ? 1 : 0; });
        EXPECT_EQ(deal.IsStartPending(), c.offered) << "the deal waits its seconds from the load";
        EXPECT_EQ(WaitFor([&] { return deal.IsActive(); }, 15), c.offered);
        Frames(60, Step);
        EXPECT_EQ(raised, c.offered ? 1 : 0);
        if (!c.offered) continue;
        EXPECT_NEAR(deal.TimeLeft().TotalMinutes(), 60.0, 1.0);

        // The next start restores the running deal and offers no second one.
        changes.Reset();
        SaveInTheBackground();
        Relaunch();
        ASSERT_NE(Start(), nullptr);
        EXPECT_FALSE(game->FlyingStartDealManager().IsStartPending());
        EXPECT_TRUE(game->FlyingStartDealManager().IsActive());
        EXPECT_TRUE(game->FlyingStartDealManager().HasActivated());
    }
}

// A save for the window whose player first started ten and a half days
// ago on the machine's clock (the live-ops stand-in counts its schedule's
// days from that first ask), so the schedule's VIP trial runs when the
// window's game starts. A player back after days has restarted the
// machine since: the saved uptime lies beyond this boot's, so the game
// takes the machine's clock as it comes back.
TEST_F(OffersSessionTest, TheVIPTrialWindowFixtureTenAndAHalfDaysOn) {
    const char* out = std::getenv("HF_WINDOW_FIXTURE");
    if (!out) GTEST_SKIP() << "HF_WINDOW_FIXTURE names no folder (docs/offers-start-window-session.sh sets it)";
    deviceClock.SetUtcNow(DeviceClock::System().UtcNow().AddHours(-10.5 * 24));
    deviceClock.SetUptime(DeviceClock::System().UptimeSinceBoot() + TimeSpan::FromDays(11));
    Relaunch();
    ASSERT_NE(StartPastTheGreetings(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(Paths::PersistentDataDir()) /
                                        Platform::LocalLiveOpsService::FirstRequestsFileName))
        << "the stand-in was asked";
    EXPECT_FALSE(game->VIPGameManager().IsVIP());
    SaveInTheBackground();
    engine->Quit();
    Frames(2, Step);
    std::filesystem::copy(Paths::PersistentDataDir(), out,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// What the window played on the flying start's save: the deal began in the
// window and runs, its hour counted from then, and its popup was opened
// (its "present_offer" is in the session's analytics).
TEST_F(OffersSessionTest, TheFlyingStartWindowSessionsSaveHoldsTheDealSeen) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/offers-start-window-session.sh sets it)";
    std::ifstream analytics(std::filesystem::path(std::getenv("HF_WINDOW_SAVE")) / "Analytics" / "analytics.jsonl");
    bool presented = false;
    for (std::string line; std::getline(analytics, line);)
        presented |= line.find("\"present_offer\"") != std::string::npos &&
                     line.find("\"flying_start_deal\"") != std::string::npos;
    EXPECT_TRUE(presented) << "the deal's popup was opened";
    ASSERT_NE(Start(), nullptr) << "the session's save loads";
    FlyingStartDealManager& deal = game->FlyingStartDealManager();
    EXPECT_TRUE(deal.HasActivated());
    EXPECT_TRUE(deal.IsActive()) << "not bought, not over";
    EXPECT_GT(deal.TimeLeft(), TimeSpan::FromMinutes(50)) << "its hour began in the window";
    EXPECT_LE(deal.TimeLeft(), TimeSpan::FromHours(1));
}

// What the window played on the VIP trial's save: the invitation's claim
// started the three days' trial, which the event now counts down.
TEST_F(OffersSessionTest, TheVIPTrialWindowSessionsSaveHoldsTheTrialClaimed) {
    std::stringstream remoteLines;
    remoteLines << std::ifstream(std::string(HF_SOURCE_DIR) + "/docs/store-vip-remote-config.txt").rdbuf();
    Testing::RemoteConfigurationScope remoteConfiguration(remoteLines.str(), HeadlessAnswerWait);
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/offers-start-window-session.sh sets it)";
    ASSERT_NE(Start(), nullptr) << "the session's save loads";
    VIPGameManager& vip = game->VIPGameManager();
    EXPECT_TRUE(vip.IsTrialActive()) << "claimed";
    EXPECT_FALSE(vip.IsSubscribed());
    const TimeSpan left = vip.TrialExpirationDate() - DeviceClock::System().UtcNow();
    EXPECT_GT(left, TimeSpan::FromDays(2.9)) << "the schedule's three days, from the claim";
    EXPECT_LE(left, TimeSpan::FromDays(3));
}

// The guided start played by taps as docs/tutorial-session.txt plays it
// (its pictures left out), then the HUD's flying start button (the deal runs
// from ten seconds after the initial tutorial, for an hour) and, ten days
// later, the VIP trial's invitation at the next start, with both
// subscriptions' prices (the invitation comes before the store is set: it
// showed none).
TEST_F(OffersSessionTest, TheGuidedStartLeadsToTheFlyingStartAndLaterTheTrial) {
    ::setenv(TutorialManager::GuidedStartVariable, "on", 1);
    std::stringstream remoteLines;
    remoteLines << std::ifstream(std::string(HF_SOURCE_DIR) + "/docs/store-vip-remote-config.txt").rdbuf();
    Testing::RemoteConfigurationScope remoteConfiguration(remoteLines.str(), HeadlessAnswerWait);
    Relaunch();
    Random::SetSeed(11);  // as the guided start's script runs
    std::ifstream in(std::string(HF_SOURCE_DIR) + "/docs/tutorial-session.txt");
    std::stringstream script;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("screenshot", 0) != 0 && line.rfind("quit", 0) != 0) script << line << '\n';
    script << "wait 2s\n"
              "tap 1005 300\n"  // the HUD's flying start button
              "wait 3s\n"
              "screenshot offers-flying-start.png\n"
              "tap 925 143\n"  // close
              "wait 2s\n"
              "pause 10d\n"  // the next start, behind the splash
              "wait 26s\n"
              "tap 640 450\n"  // play
              "wait 20s\n"
              "screenshot offers-vip-trial.png\n"
              "quit\n";
    const int pictures = PlayScriptText(script.str(), "offers-session-start", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        if (file == "offers-flying-start.png") {
            EXPECT_TRUE(game->TutorialManager().InitialTutorialFinished());
            EXPECT_TRUE(game->FlyingStartDealManager().IsActive());
            EXPECT_NE(Open<FlyingStartDealPopup>(), nullptr) << "the HUD's button opened it";
        } else if (file == "offers-vip-trial.png") {
            auto* invitation = Open<VIPTrialEventStartAnnouncementPopup>();
            ASSERT_NE(invitation, nullptr) << "the trial's days came";
            EXPECT_FALSE(game->VIPGameManager().IsVIP());
            EXPECT_TRUE(invitation->ClaimButton()->IsInteractable());
            for (KorvText* price : {invitation->SubscriptionsView()->YearlyPriceText(),
                                    invitation->SubscriptionsView()->MonthlyPriceText()}) {
                ASSERT_TRUE(price->GetGameObject()->ActiveSelf()) << "each subscription's price";
                EXPECT_NE(price->GetText().find("$ "), std::string::npos) << price->GetText();
            }
        } else {
            ADD_FAILURE() << "unexpected picture " << file;
        }
    });
    EXPECT_EQ(pictures, 2);
}

}  // namespace
}  // namespace Korv
