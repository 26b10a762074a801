// Balloons put on agents: the routine on the trusted clock, its limits, the
// present waves of the shared controller and their saved state.
#include <gtest/gtest.h>

#include "AmbientLifeTestSupport.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingWalkerBalloons.h"
#include "buildings/ResidentialBuilding.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "island/WalkerBalloonKinds.h"
#include "support/render/RenderTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"
#include "island/Island.h"
#include "support/economy/EconomyTestSupport.h"
#include "island/PresentWalkerBalloonWaveController.h"
#include "island/WalkerBalloonSpawner.h"
#include "minigames/PresentsEventManager.h"
#include "content/assets/RequestableAsset.h"
#include "support/minigames/PresentsTestSupport.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "support/quests/TutorialTestSupport.h"

namespace Korv {
namespace {

// Stands in for the live event manager. With no event it reports None, so a test that never calls
// Start runs without presents.
struct Presents : PresentsEventManager {
    PresentsEvent::State CurrentState() const override {
        return event ? event->CurrentState() : PresentsEvent::State::None;
    }
    std::shared_ptr<PresentsEvent> CurrentPresentsEvent() const override { return event; }
    // Enabled, started `secondsAgo` on the trusted clock, dressed by the
    // content when it is loaded.
    void Start(double secondsAgo, RequestableAsset* content) {
        // The start lies in the past, so a test can begin at a chosen point of the wave cycle
        // without running the engine up to it. The clock must be the trusted one, because the
        // waves are measured against it.
        const DateTime start = AntiCheatDateTime::UtcNow() - TimeSpan::FromSeconds(secondsAgo);
        event = std::make_shared<PresentsEvent>(PresentsEventProperties::ParseProperties(Testing::PresentsLines({10})),
                                                nullptr, nullptr, content, start, start + TimeSpan::FromDays(7));
        // The event passes through its pre-start state before it is enabled, in the order a live
        // event would.
        event->PreStart();
        event->Enable();
    }
    std::shared_ptr<PresentsEvent> event;
};

class WalkerBalloonSpawnerTest : public Testing::AmbientLifeFixture {
protected:
    void Build(int roadLines) {
        // The island gets plain pointers to the tutorial, the presents and the waves, all members
        // of this fixture that outlive it.
        island = MakeLivingIsland(Testing::GrassSetup(48), StorageDictionary(), &tutorial, &presents, &waves);
        // The lines start two cells apart, at (1, 1), (1, 3) and so on, each 40 long, so they fit
        // the 48 wide grass. Zero lines leave the island without road agents, and so without
        // anyone to carry a balloon.
        for (int i = 0; i < roadLines; ++i) PlaceLine(*island, "Road", GridIndex(1, 1 + 2 * i), 40);
        island->RoadAgentManager().SpawnRoadAgents(false);
    }
    // A player past the initial tutorial.
    void FinishTutorial() { tutorial.SetTutorialManager(tutorialManager); }
    // Counts the balloons now out on agents. A collected one leaves this list at once.
    std::size_t Active() { return island->WalkerBalloonSpawner().ActiveBalloons().size(); }
    // The content is pumped with zero-length steps until it is loaded, and only then does the
    // event start, so waiting for the download uses up none of `secondsAgo`.
    void StartPresents(double secondsAgo) {
        content = std::make_unique<Testing::PresentsContent>(Runner());
        content->Download();
        ASSERT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        presents.Start(secondsAgo, &content->Asset());
    }
    // Seconds from now to the next attempt on the trusted clock, negative once that moment has
    // passed.
    double UntilNextAttempt() {
        return (island->WalkerBalloonSpawner().NextSpawnTime() - AntiCheatDateTime::UtcNow()).TotalSeconds();
    }

    TutorialManager tutorialManager{Testing::InitialTutorialDone()};
    TutorialIntermediary tutorial;
    std::unique_ptr<Testing::PresentsContent> content;
    Presents presents;
    StorageDictionary islandsManagerSave;
    // At most 5 presents in a cycle, a 30 s wave, then a 120 s pause, and the waves switched on.
    // One full cycle is therefore 150 s, which the wave test counts with.
    PresentWalkerBalloonWaveController waves{islandsManagerSave.GetStorageDict("PresentWalkerBalloonWaveController"),
                                             &presents, 5, 30.0, 120.0, true};
    // Declared last so that it is destroyed first, while the tutorial, presents and waves it
    // points to still exist.
    std::unique_ptr<Island> island;
};

TEST_F(WalkerBalloonSpawnerTest, TheFirstBalloonComesTenSecondsAfterTheTutorial) {
    Build(1);
    // One line of 40 roads gives three cars, so a carrier is free and only the tutorial can hold
    // the balloon back.
    ASSERT_EQ(island->RoadAgentManager().ActiveRoadAgentCount(), 3u);
    Seconds(120);
    EXPECT_EQ(Active(), 0u) << "nothing before the initial tutorial ends";
    FinishTutorial();
    // The two steps bracket the delay: nothing at 9.5 s, one balloon at 10.5 s. The 120 s spent
    // before the tutorial ended do not count towards it.
    Seconds(9.5);
    EXPECT_EQ(Active(), 0u);
    Seconds(1);
    ASSERT_EQ(Active(), 1u);
    const auto& balloon = island->WalkerBalloonSpawner().ActiveBalloons()[0];
    // Looks for the agent that holds this very balloon, which shows that the spawner's list and
    // the agent agree and not merely that a balloon was made.
    const auto carrier = island->RoadAgentManager().FindRoadAgent(
        [&](const RoadAgent& a) { return a.WalkerBalloon() == balloon; });
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(balloon->WalkerType(), WalkerType::Car);
    // The balloon appeared up to half a second before this check, so the shortest delay of 5 s may
    // already have shrunk to 4.5 s.
    EXPECT_GE(UntilNextAttempt(), 4.5) << "the normal spawner's delay, 5 to 30 s";
    EXPECT_LE(UntilNextAttempt(), 30.0);
}

TEST_F(WalkerBalloonSpawnerTest, WithoutAFreeAgentItTriesAgainEveryTenSeconds) {
    Build(0);
    FinishTutorial();
    Seconds(10.5);
    // The attempt at 10 s failed and set the next for 20 s. Half a second later 9.5 s remain,
    // which the tolerance of 0.51 lets through. The same holds at 20.5 s.
    EXPECT_NEAR(UntilNextAttempt(), 10.0, 0.51);
    Seconds(10);
    EXPECT_NEAR(UntilNextAttempt(), 10.0, 0.51);
    EXPECT_EQ(Active(), 0u);
}

TEST_F(WalkerBalloonSpawnerTest, FiveBalloonsOutStopTheSpawningUntilOneGoes) {
    Build(2);  // 80 roads: 6 cars
    ASSERT_EQ(island->RoadAgentManager().ActiveRoadAgentCount(), 6u);
    FinishTutorial();
    // The first balloon comes after 10 s and the other four at most 30 s apart, so all five are
    // out by 130 s. The remaining time is slack. With six cars one stays free, so it is the limit
    // that stops a sixth balloon, not a lack of carriers.
    Seconds(10 + 5 * 30 + 1);
    ASSERT_EQ(Active(), 5u);
    Seconds(30);  // past any pause of the last spawn
    // Taken once the last random delay has run out. From here the time moves only by the fixed
    // retry, so 10 s later it must lie one step of 10 s further on.
    const DateTime before = island->WalkerBalloonSpawner().NextSpawnTime();
    Seconds(10);
    EXPECT_NEAR((island->WalkerBalloonSpawner().NextSpawnTime() - before).TotalSeconds(), 10.0, 0.51)
        << "attempts every 10 s, nothing spawned";
    EXPECT_EQ(Active(), 5u);
    island->WalkerBalloonSpawner().ActiveBalloons()[0]->Collect();
    EXPECT_EQ(Active(), 4u);
    // Just over one retry interval, so at least one attempt falls inside it and fills the free
    // place.
    Seconds(10.5);
    EXPECT_EQ(Active(), 5u);
}

TEST_F(WalkerBalloonSpawnerTest, OneCollectedPresentBalloonCountsOnce) {
    // Started zero seconds ago, so the first balloon, due after 10 s, falls inside the opening 30
    // s wave.
    StartPresents(0);
    Build(1);
    FinishTutorial();
    Seconds(10.5);
    ASSERT_EQ(Active(), 1u);
    // Holds its own copy of the pointer, because collecting takes the entry out of the active
    // list.
    const auto balloon = island->WalkerBalloonSpawner().ActiveBalloons()[0];
    ASSERT_EQ(balloon->BalloonType(), WalkerBalloonType::Present) << "the present spawner goes first";
    EXPECT_LE(UntilNextAttempt(), 8.0) << "the wave's delay, 3 to 8 s";
    balloon->Collect();
    EXPECT_EQ(waves.PresentsCollected(), 1);
}

TEST_F(WalkerBalloonSpawnerTest, WavesOpenAndPauseFromTheEventsStartAndLimitTheCollectedPresents) {
    // The cycle is 30 s of wave and 120 s of pause. At 100 s the wave is over and the cycle still
    // has 50 s to go, so WaveEndTime marks the end of the whole cycle, not of its open part.
    StartPresents(100);
    EXPECT_FALSE(waves.CanSpawnMoreBalloons()) << "100 s in: the pause after the first 30 s wave";
    EXPECT_NEAR((waves.WaveEndTime() - AntiCheatDateTime::UtcNow()).TotalSeconds(), 50.0, 1e-6);
    // Two presents counted in the first cycle, so that the zero read after its end shows a reset
    // and not a count that never moved.
    waves.PresentCollected();
    waves.PresentCollected();
    Seconds(51);
    EXPECT_TRUE(waves.CanSpawnMoreBalloons()) << "151 s in: the second wave";
    EXPECT_EQ(waves.PresentsCollected(), 0) << "the stored cycle end passed";
    for (int i = 0; i < 5; ++i) waves.PresentCollected();
    EXPECT_FALSE(waves.CanSpawnMoreBalloons()) << "five collected in this cycle";

    auto stored = waves.Serialize();
    EXPECT_EQ(stored.Get<int>("PresentsCollected", -1), 5);
    // A second controller built from the saved data must carry on in the same cycle. Without the
    // stored end time a reload would hand the player a fresh allowance of five.
    PresentWalkerBalloonWaveController again(stored, &presents, 5, 30.0, 120.0, true);
    EXPECT_EQ(again.PresentsCollected(), 5);
    EXPECT_EQ(again.WaveEndTime(), waves.WaveEndTime());

    PresentWalkerBalloonWaveController off(StorageDictionary(), &presents, 5, 30.0, 120.0, false);
    // Brings the event to 301 s, one second into the third wave, so the time alone would allow a
    // balloon and only the disabled flag refuses it.
    Seconds(150);
    EXPECT_FALSE(off.CanSpawnMoreBalloons()) << "a disabled wave never spawns";
    // 150 s is one full cycle, so a new wave is due. The refusal comes from the missing content.
    presents.Start(150, nullptr);
    EXPECT_FALSE(waves.CanSpawnMoreBalloons()) << "content not loaded";
}

TEST_F(WalkerBalloonSpawnerTest, TheIslandSavesTheFactoryUnderTheSpawnersKey) {
    Build(0);
    auto save = island->Serialize();
    auto cash = save.GetStorageDict("WalkerBalloonSpawner").GetStorageDict("WalkerBalloonFactory").GetStorageDict("Cash");
    // No balloon was shown or tapped here, yet both entries exist: the data of a kind is written
    // even when it was never used.
    EXPECT_TRUE(cash.Contains("MinutesPlayedAtLastClick"));
    EXPECT_TRUE(cash.Contains("MinutesPLayedAtLastShown"));
    EXPECT_TRUE(save.GetStorageDict("WeatherManager").Contains("CurrentState"));
}

// The upgrade balloon is about the first house still at level 0: its message
// shows that house's own picture, and its button first scrolls the island's
// camera to the house over 0.6 s, then opens the house's popup.
TEST_F(WalkerBalloonSpawnerTest, AnUpgradeBalloonShowsItsHouseThenScrollsToItAndOpensItsPopup) {
    // The test keeps this pointer and later compares it with the icon of the message, so the check
    // is for the same sprite and not a similar one.
    const SpritePtr housePicture = Sprite::Create(Testing::SolidTexture(60, 40, Color(0.8f, 0.3f, 0.2f, 1), "House"));
    std::vector<std::optional<GridTileViewTemplate>> templates;
    // Builds the house's view on request. The lambda holds the picture by value, and the renderer
    // gets its sprite before the view gets the renderer.
    templates.emplace_back(GridTileViewTemplate("house", [housePicture](GameObject* parent) -> GridTileView* {
        GameObject* o = GameObject::Create("house", parent);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(housePicture);
        auto* renderer = o->AddComponent<GridObjectSpriteRenderer>();
        renderer->Setup(sprite, nullptr);
        auto* view = o->AddComponent<GridTileView>();
        view->SetRenderer(renderer);
        return view;
    }));
    GameObject::Create("Buildings")->AddComponent<BuildingsAssetCollection>(std::move(templates));

    Build(0);
    auto house = island->PlaceBuilding(Kind<BuildingProperties>("house"), GridIndex(10, 10), true, true, true, false);
    ASSERT_TRUE(house);
    // Placement may leave the house under construction. The test needs it finished, whichever
    // state it starts in.
    if (house->State() != BuildingState::Normal) house->FinishConstruction(true);
    ASSERT_EQ(house->State(), BuildingState::Normal);

    // The island's own factory, which knows the island and its buildings.
    auto balloon = std::dynamic_pointer_cast<UpgradeWalkerBalloon>(island->WalkerBalloonSpawner().Factory().CreateBalloon(
        Properties().GetProperties<WalkerBalloonProperties>("upgradeBalloon"), WalkerType::Pedestrian));
    ASSERT_NE(balloon, nullptr);
    ASSERT_TRUE(balloon->IsAvailable());
    // It is the only building this test places, so the balloon can hold no other.
    EXPECT_EQ(balloon->KeptBuilding(), house.get());

    std::vector<std::pair<GridPoint, float>> scrolls;
    auto scrolled = island->IslandCameraOperator().ScrollToEvent.Subscribe(
        [&](GridPoint at, float seconds) { scrolls.emplace_back(at, seconds); });
    // Shown, then tapped, as a player would do it. The tap grants nothing directly but puts a
    // message on top of the popups.
    balloon->Shown();
    balloon->Collect();
    auto message = std::dynamic_pointer_cast<GenericPopupRequest>(Popups().TopPopupRequest());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->AnalyticsScreenName(), "upgrade_walker_balloon");
    ASSERT_NE(message->GetIconSettings(), nullptr);
    EXPECT_EQ(message->GetIconSettings()->LargeIcon(), housePicture);
    EXPECT_TRUE(scrolls.empty()) << "the camera waits for the button";
    EXPECT_FALSE(Popups().IsPopupRequested<BuildingPopupRequest>());

    ASSERT_NE(message->GreenButton(), nullptr);
    // Action() returns the button's callback and the second pair of parentheses runs it. No frame
    // passes before the checks, so both the scroll and the popup must be requested by the press
    // itself.
    message->GreenButton()->Action()();
    ASSERT_EQ(scrolls.size(), 1u);
    // The camera aims at the centre of the house's area, not at the cell (10, 10) it was placed
    // on.
    EXPECT_EQ(scrolls[0].first, house->Area().Center());
    EXPECT_FLOAT_EQ(scrolls[0].second, 0.6f);
    EXPECT_TRUE(Popups().IsPopupRequested<BuildingPopupRequest>());
}

}  // namespace
}  // namespace Korv
