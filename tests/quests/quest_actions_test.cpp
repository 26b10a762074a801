// Show-me actions: which kinds get one, and what performing it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengeFactory.h"
#include "content/localization/Localization.h"
#include "quests/QuestPopupRequest.h"
#include "support/quests/QuestTestSupport.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {
namespace {

// Islands the test lays out by hand. Opening an island only records the
// wish (nothing changes for the current one); the test makes it current, as
// the island's loading would some frames later.
class FakeWorld : public IQuestActionWorld {
public:
    // A road agent placed by hand. FindRoadAgent hands back x as the spot, so giving each walker
    // its own x lets a test tell which one was picked.
    struct Walker {
        WalkerType type;
        bool balloon;
        float x;
    };
    // An entry made by islands[id] alone takes these defaults: unlocked, no expansions left, no
    // buildings, no walkers. A test sets just the fields that matter to it.
    struct FakeIsland {
        bool unlocked = true;
        bool expansionsLeft = false;
        std::map<QuestBuildingSearch, float> buildings;  // the first fitting building's x
        std::vector<Walker> walkers;
    };

    // Empty while no island is current. Since OpenIsland leaves it alone, a test decides by
    // assigning it when the awaited island has arrived.
    std::optional<IslandId> current;
    // Covers whichever island is current, so a test that moves from a visited island to an own one
    // has to clear it too.
    bool visiting = false;
    bool mapVisible = false;
    std::map<IslandId, FakeIsland> islands;
    // Kept apart from islands: an id can be unlockable without having an entry there. Being a
    // std::set, it ignores the order in which a test lists the ids.
    std::set<IslandId> unlockable;
    std::vector<std::string> shopBuildings;  // keys offered at every level
    std::int32_t shopLevel = 1;              // the level the shop needs

    // From here on come the records of calls, in call order. They grow until a test clears them,
    // so a size check also proves that nothing was done twice.
    std::vector<IslandId> opened;
    int closed = 0;
    std::vector<IslandId> selected;
    std::vector<std::pair<QuestActionSpot, float>> scrolls;
    std::vector<float> expansionScrolls;
    std::vector<QuestShopFilter> shopQueries;

    std::optional<IslandId> CurrentIslandId() const override { return current; }
    bool CurrentIslandIsOwn() const override { return current && !visiting; }
    // The std::map yields the ids in ascending order, so "the first unlocked island" in the tests
    // means the one with the lowest id.
    std::vector<IslandId> IslandIds() const override {
        std::vector<IslandId> ids;
        for (const auto& [id, island] : islands) ids.push_back(id);
        return ids;
    }
    // An id without an entry counts as locked. The contains check has to come first, because at
    // throws for a missing key.
    bool IsUnlocked(IslandId id) const override { return islands.contains(id) && islands.at(id).unlocked; }
    bool HasExpansionsLeft(IslandId id) const override { return islands.contains(id) && islands.at(id).expansionsLeft; }
    // A request for the island that is already current leaves no entry. An empty list therefore
    // means that no change of island was asked for, not that the method wasn't called.
    void OpenIsland(IslandId id) override {
        if (current != id) opened.push_back(id);
    }
    // Leaves no island current but does not raise mapVisible. A test does that itself, which lets
    // it look at the frames in between.
    void CloseCurrentIsland() override {
        ++closed;
        current.reset();
    }
    bool WorldMapIsVisible() const override { return mapVisible; }
    bool CanBeUnlocked(IslandId id) const override { return unlockable.contains(id); }
    void SelectIsland(IslandId id) override { selected.push_back(id); }
    // An unknown island and a missing building both give nullopt. The spot's x is the number the
    // test stored, which the scroll checks then compare.
    std::optional<QuestActionSpot> FindBuilding(IslandId id, QuestBuildingSearch search) const override {
        if (!islands.contains(id) || !islands.at(id).buildings.contains(search)) return std::nullopt;
        return QuestActionSpot{id, islands.at(id).buildings.at(search), 0};
    }
    // The order of the walkers on the island decides, not the order of types. With strict set, a
    // walker without a balloon is passed over: of a Pedestrian without one at 2 and a Car with one
    // at 3, strict finds 3 and the loose search finds 2.
    std::optional<QuestActionSpot> FindRoadAgent(IslandId id, const std::vector<WalkerType>& types,
                                                 bool strict) const override {
        if (!islands.contains(id)) return std::nullopt;
        for (const Walker& w : islands.at(id).walkers) {
            if (std::find(types.begin(), types.end(), w.type) == types.end() || (strict && !w.balloon)) continue;
            return QuestActionSpot{id, w.x, 0};
        }
        return std::nullopt;
    }
    void ScrollTo(const QuestActionSpot& spot, float duration) override { scrolls.emplace_back(spot, duration); }
    void ScrollToClosestExpansion(float duration) override { expansionScrolls.push_back(duration); }
    // The filter is recorded but not applied, so tests check the query and the outcome separately.
    // A level below shopLevel gets an empty list: with shopLevel 99, level 1 finds nothing.
    std::vector<std::string> ShopBuildings(const QuestShopFilter& filter, std::int32_t level) const override {
        // The interface makes this method const, yet the query has to be recorded. The cast is
        // legal because the fixture creates the object as non-const.
        const_cast<FakeWorld*>(this)->shopQueries.push_back(filter);
        return level >= shopLevel ? shopBuildings : std::vector<std::string>{};
    }
    // Requests named by what they open.
    PopupRequestPtr ShopAtBuilding(const std::string& key) const override { return Named("shop_at_" + key); }
    PopupRequestPtr ShopOnCommercialTab() const override { return Named("shop_commercial"); }
    // The walker type goes into the name, so a test can tell the road selection for one type from
    // the one without a type.
    PopupRequestPtr RoadSelection(std::optional<WalkerType> roadOf) const override {
        return Named(roadOf ? "roads_for_" + std::string(EnumNames<WalkerType>::Name(*roadOf)) : "roads_all");
    }
    Translation::ILocalizedStringPtr WeeklyChallengesTitle() const override {
        return Translation::Localization::Literal("Spring Week");
    }
    SpritePtr LevelUpQuestIcon() const override { return nullptr; }

    // The name comes back from AnalyticsScreenName, which is how Requested tells the popups apart.
    static PopupRequestPtr Named(const std::string& name) { return GenericPopupRequest::Create(name); }
};

// The constructor makes one weekly challenge from each name, with "c" in front as its id. A kind
// has to be listed here before Challenge or Action can find its properties. The list also holds
// kinds that get no action, so that their absence can be tested.
const std::vector<std::string> ActionKinds = {
    "AllDailyQuests", "OpenGoldChest", "PlayMinutes", "BuildSnowBuildings", "BuildingConstruct", "Population",
    "BuildCommunityBuildings", "BuildDecorationBuildings", "GoldBuildingsBuild", "BuildSpecificBuilding",
    "BuildRoads", "BuildingUpgrade", "LevelTenUpgrades", "Collect", "Speedup", "BuyExpansions", "LevelUp",
    "UnlockIsland", "TapCarBalloons", "TapCitizenBalloons", "FishingEvent", "PlayDaysStreak", "BuildGrassBuildings"};

// Fixture with one challenge per kind and a FakeWorld behind the actions. A test lays out the
// world, performs an action, lets frames pass for its routine and then reads the world's records
// and the popup queue.
class QuestActionsTest : public Testing::QuestTest {
protected:
    QuestActionsTest() {
        // For "Collect" this writes cCollect.type, cCollect.questType and so on. Target and reward
        // are the smallest possible, as these tests look at the actions and not at progress.
        for (const std::string& type : ActionKinds) {
            const std::string id = "c" + type;
            balancing.push_back(id + ".type = weeklyChallenge");
            balancing.push_back(id + ".questType = " + type);
            balancing.push_back(id + ".randomTargets = [1]");
            balancing.push_back(id + ".randomRewards = [Cash,1]");
            balancing.push_back(id + ".eventRewardAmount = [1]");
        }
        // This kind also needs to know its building. The key returns in the tests as the place
        // where the shop opens.
        balancing.push_back("cBuildSpecificBuilding.buildingName = commercialBakery");
        // Has to follow the last balancing line, so that the properties are built from the
        // complete list.
        ResetProperties();
        // Gives a popup for chests alone. Any other type gets null, so a popup seen for another
        // kind can't have come from here.
        showMePopup = [](QuestType type) -> PopupRequestPtr {
            if (type != QuestType::OpenGoldChest) return nullptr;
            return FakeWorld::Named("show_me_chests");
        };
        auto fake = std::make_shared<FakeWorld>();
        // Taken before the move below, which leaves fake empty. From then on actionWorld keeps the
        // object alive and world merely points to it.
        world = fake.get();
        actionWorld = std::move(fake);
    }
    // Builds the whole challenge, for tests that reach the action through Actions() or call
    // Release. That action is a plain pointer, so the challenge has to be kept in a variable while
    // it is used.
    std::unique_ptr<WeeklyChallenge> Challenge(const std::string& type) {
        return CreateWeeklyChallenge(Factory(), {}, Props<WeeklyChallengeQuestProperties>("c" + type), nullptr);
    }
    // Asks the factory for the action directly, without a challenge around it. The caller owns the
    // result, which is null for a kind without an action.
    std::unique_ptr<QuestActions> Action(const std::string& type) {
        return Factory().GetQuestActions(*Props<WeeklyChallengeQuestProperties>("c" + type));
    }
    // The names of the generic requests that reached the popup queue since
    // the last call, in order.
    std::vector<std::string> Requested() {
        std::vector<std::string> names;
        for (const auto& r : RequestsOf<GenericPopupRequest>()) {
            // The insert succeeds just the first time an address turns up, so a popup reported by
            // one call is left out of the next. Tests rely on this to expect an empty list after
            // an earlier popup.
            if (seen_.insert(r.get()).second) names.push_back(r->AnalyticsScreenName());
        }
        return names;
    }
    // The bare islands[id] creates a missing entry with its defaults and leaves an existing one as
    // it is.
    void Islands(std::initializer_list<IslandId> ids) {
        for (IslandId id : ids) world->islands[id];
    }

    // Not owned; valid as long as actionWorld holds the fake.
    FakeWorld* world;

private:
    // The addresses serve as identities and are not dereferenced.
    std::set<const PopupRequest*> seen_;
};

using Names = std::vector<std::string>;

// Checks the class chosen for each kind and the settings it was given, without performing
// anything.
TEST_F(QuestActionsTest, KindsGetTheActionOfTheirPlace) {
    auto all = Challenge("AllDailyQuests");
    auto* action = dynamic_cast<ShowPopupQuestActions*>(all->Actions());
    ASSERT_NE(action, nullptr);
    auto request = std::dynamic_pointer_cast<QuestPopupRequest>(action->PopupRequest());
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->ShowDailyQuests());
    EXPECT_EQ(static_cast<std::uint32_t>(request->HiddenHudRegion()), 0x7FFD7FF8u);

    // The actions passed in below are temporaries that die at the end of their statement. Reducing
    // the pointer to a bool there means none outlives its object.
    auto is = [](const auto* p) { return p != nullptr; };
    // Returns a copy of the filter because the action is destroyed on return. A kind with another
    // class fails the expectation, which names the type.
    auto shop = [&](const std::string& type) {
        auto a = Action(type);
        auto* s = dynamic_cast<ShowShopPopupQuestActions*>(a.get());
        EXPECT_NE(s, nullptr) << type;
        return s ? std::optional<QuestShopFilter>(s->BuildingPredicate()) : std::nullopt;
    };
    EXPECT_EQ(shop("BuildSnowBuildings")->surface, SurfaceType::Snow);
    EXPECT_EQ(shop("BuildGrassBuildings")->surface, SurfaceType::Grass);
    EXPECT_EQ(shop("BuildingConstruct")->type, BuildingType::Commercial);
    EXPECT_EQ(shop("Population")->type, BuildingType::Residential);
    EXPECT_EQ(shop("BuildCommunityBuildings")->type, BuildingType::Community);
    EXPECT_EQ(shop("BuildDecorationBuildings")->type, BuildingType::Decoration);
    EXPECT_EQ(shop("GoldBuildingsBuild")->rarity, BuildingRarity::Rare);
    // Held in a variable so that the action outlives the cast. Casting to a reference throws
    // std::bad_cast if the class is another one.
    auto specific = Action("BuildSpecificBuilding");
    EXPECT_EQ(dynamic_cast<ShowShopPopupQuestActions&>(*specific).BuildingProperties(), "commercialBakery");

    // Both upgrade kinds share one search, while Collect and Speedup each have their own.
    const std::map<std::string, QuestBuildingSearch> searches = {{"BuildingUpgrade", QuestBuildingSearch::Upgradable},
                                                                 {"LevelTenUpgrades", QuestBuildingSearch::Upgradable},
                                                                 {"Collect", QuestBuildingSearch::CollectsProfit},
                                                                 {"Speedup", QuestBuildingSearch::Speedable}};
    for (const auto& [type, search] : searches) {
        auto a = Action(type);
        auto* b = dynamic_cast<ShowBuildingOnIslandQuestActions*>(a.get());
        ASSERT_NE(b, nullptr) << type;
        EXPECT_EQ(b->Predicate(), search) << type;
    }
    // The comparison includes the order, which matters: when no walker is found, the first type
    // decides which road is offered, here the pedestrian's.
    auto citizens = Action("TapCitizenBalloons");
    EXPECT_EQ(dynamic_cast<ShowRoadAgentOnIslandQuestActions&>(*citizens).WalkerTypes(),
              (std::vector<WalkerType>{WalkerType::Pedestrian, WalkerType::Car, WalkerType::Boat}));
    auto cars = Action("TapCarBalloons");
    EXPECT_EQ(dynamic_cast<ShowRoadAgentOnIslandQuestActions&>(*cars).WalkerTypes(),
              std::vector<WalkerType>{WalkerType::Car});
    EXPECT_TRUE(is(dynamic_cast<ShowPopupOnIslandQuestActions*>(Action("BuildRoads").get())));
    EXPECT_TRUE(is(dynamic_cast<ShowExpansionOnIslandQuestAction*>(Action("BuyExpansions").get())));
    EXPECT_TRUE(is(dynamic_cast<ShowEarnXpPopupQuestActions*>(Action("LevelUp").get())));
    EXPECT_TRUE(is(dynamic_cast<ShowIslandOnWorldMapQuestActions*>(Action("UnlockIsland").get())));
    EXPECT_TRUE(is(dynamic_cast<ShowPopupQuestActions*>(Challenge("OpenGoldChest")->Actions())));
    // Null is the regular answer for these kinds, so code that uses Actions() has to check for it.
    for (const char* none : {"PlayMinutes", "FishingEvent", "PlayDaysStreak"}) {
        EXPECT_EQ(Challenge(none)->Actions(), nullptr) << none;
    }
}

TEST_F(QuestActionsTest, WithoutTheIslandsOnlyThePopupKindsGetAnAction) {
    // The action world is dropped before any action is asked for, so the factory has to decide
    // without it. The raw pointer is cleared as well, so that it doesn't point to a world the
    // fixture has given up.
    actionWorld.reset();
    world = nullptr;
    EXPECT_NE(Action("AllDailyQuests"), nullptr);
    EXPECT_NE(Action("OpenGoldChest"), nullptr);
    for (const char* type : {"BuildingUpgrade", "UnlockIsland", "BuildRoads", "LevelUp"}) {
        EXPECT_EQ(Action(type), nullptr) << type;
    }
}

// Perform merely starts a routine; the popup follows when frames run. The second half shows the
// other way a routine ends, through the challenge's Release.
TEST_F(QuestActionsTest, PerformRequestsThePopupOnceItsRoutineRunsAndReleaseStopsIt) {
    auto chests = Challenge("OpenGoldChest");
    QuestActions& action = *chests->Actions();
    action.Perform();
    Frames(2);
    EXPECT_EQ(Requested(), Names{"show_me_chests"});
    EXPECT_FALSE(action.IsPerforming());  // the routine forgot itself at its end
    action.Perform();
    // No frame passes after Perform, so the routine has had no chance to finish by itself and it
    // is Release that ends it.
    chests->Release();
    EXPECT_FALSE(action.IsPerforming());
}

// Calls the choice directly, so no frames are needed. Each step takes away the reason for the
// previous answer and so exposes the next rule.
TEST_F(QuestActionsTest, IslandChoiceTakesTheCurrentOwnIslandThenTheFirstUnlockedThenTheFallback) {
    Islands({IslandId::Island01, IslandId::Island02, IslandId::Island03});
    // With Island01 locked, the first unlocked island is Island02, and the fallback at the end can
    // be told from it.
    world->islands[IslandId::Island01].unlocked = false;
    // Stands for a condition that Island02 fails. Being current is then not enough, and the search
    // moves on to Island03.
    const auto second = [](IslandId id) { return id != IslandId::Island02; };

    world->current = IslandId::Island02;
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world), IslandId::Island02);
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world, second), IslandId::Island03);
    // The answer stays Island02 but for another reason: it is now the first unlocked one in the
    // list, no longer the current own island.
    world->visiting = true;  // a friend's island is never the answer
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world), IslandId::Island02);
    world->islands[IslandId::Island02].unlocked = false;
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world), IslandId::Island03);
    // Nothing is unlocked any more, so the fallback applies: the current island even though it is
    // locked and visited, and Island01 once there is no current one.
    world->islands[IslandId::Island03].unlocked = false;
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world), IslandId::Island02);  // the current one
    world->current.reset();
    EXPECT_EQ(QuestActionUtilities::GetUnlockedIsland(*world), IslandId::Island01);
}

// Both islands have a fitting building, and Island01 comes first in the list. Seeing x 7 and not 4
// proves that the current island is searched before the others.
TEST_F(QuestActionsTest, ABuildingOnTheCurrentIslandIsScrolledToWithoutAnIslandChange) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->islands[IslandId::Island01].buildings[QuestBuildingSearch::Upgradable] = 4;
    world->islands[IslandId::Island02].buildings[QuestBuildingSearch::Upgradable] = 7;
    world->current = IslandId::Island02;
    auto action = Action("BuildingUpgrade");
    action->Perform();
    Frames(2);
    EXPECT_TRUE(world->opened.empty());
    ASSERT_EQ(world->scrolls.size(), 1u);
    EXPECT_EQ(world->scrolls[0].first.island, IslandId::Island02);
    EXPECT_EQ(world->scrolls[0].first.x, 7);
    EXPECT_FLOAT_EQ(world->scrolls[0].second, 0.6f);
    // The shop is the answer to finding no building, so it must stay closed here.
    EXPECT_TRUE(Requested().empty());
}

// Two conditions hold the scroll back, the island being current and the map being hidden. The test
// meets them one at a time, so dropping either wait would show up as an early scroll.
TEST_F(QuestActionsTest, ABuildingOnAnotherIslandOpensItAndWaitsForItAndTheHiddenMap) {
    Islands({IslandId::Island01, IslandId::Island02, IslandId::Island03});
    world->islands[IslandId::Island02].unlocked = false;  // locked islands are passed over
    world->islands[IslandId::Island02].buildings[QuestBuildingSearch::CollectsProfit] = 2;
    world->islands[IslandId::Island03].buildings[QuestBuildingSearch::CollectsProfit] = 5;
    world->current = IslandId::Island01;
    auto action = Action("Collect");
    action->Perform();
    Frames(3);
    EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island03});
    EXPECT_TRUE(world->scrolls.empty());
    EXPECT_TRUE(action->IsPerforming());

    // The first condition is met and the second is not, so the routine still has to wait.
    world->current = IslandId::Island03;
    world->mapVisible = true;  // still flying away from the map
    Frames(3);
    EXPECT_TRUE(world->scrolls.empty());
    world->mapVisible = false;
    Frames(2);
    ASSERT_EQ(world->scrolls.size(), 1u);
    EXPECT_EQ(world->scrolls[0].first.x, 5);
    EXPECT_FALSE(action->IsPerforming());
}

// Without a building the action falls back to a popup, but still needs an island to be current
// before it opens. The same action is performed twice, with and without one.
TEST_F(QuestActionsTest, NoBuildingAnywhereKeepsTheIslandAndOpensTheCommercialShop) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->current = IslandId::Island02;
    auto action = Action("Speedup");
    action->Perform();
    Frames(2);
    EXPECT_TRUE(world->opened.empty());
    EXPECT_EQ(Requested(), Names{"shop_commercial"});

    // With no island current, Island01 opens first.
    world->current.reset();
    action->Perform();
    Frames(2);
    EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island01});
    EXPECT_TRUE(Requested().empty());  // the second shop waits for the island
    world->current = IslandId::Island01;
    Frames(2);
    EXPECT_EQ(Requested(), Names{"shop_commercial"});
    EXPECT_TRUE(world->scrolls.empty());
}

// The x values name the walkers: 1 is the boat on the other island, 2 the pedestrian here and 3
// the car with a balloon here.
TEST_F(QuestActionsTest, CitizenBalloonsPreferABalloonHereThenAnyWalkerHereThenOtherIslands) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->current = IslandId::Island02;
    // These references stay valid through the loop, because a std::map doesn't move its elements.
    auto& here = world->islands[IslandId::Island02].walkers;
    auto& there = world->islands[IslandId::Island01].walkers;
    there = {{WalkerType::Boat, true, 1}};
    here = {{WalkerType::Pedestrian, false, 2}, {WalkerType::Car, true, 3}};
    auto action = Action("TapCitizenBalloons");

    // Each case takes away the walker that won the one before: first the car at 3 goes, then the
    // pedestrian at 2, which leaves the boat at 1.
    const struct {
        const char* what;
        std::vector<FakeWorld::Walker> here;
        float x;
    } cases[] = {
        {"a balloon walker here beats one without", {{WalkerType::Pedestrian, false, 2}, {WalkerType::Car, true, 3}}, 3},
        {"a walker here beats a balloon elsewhere", {{WalkerType::Pedestrian, false, 2}}, 2},
        {"nothing here: another island's balloon", {}, 1},
    };
    for (const auto& c : cases) {
        here = c.here;
        world->scrolls.clear();
        world->opened.clear();
        action->Perform();
        Frames(2);
        // The one case that leaves the island, so the test has to make Island01 current before the
        // scroll can happen. It comes last because Island02 is not current afterwards.
        if (c.x == 1) {
            EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island01}) << c.what;
            world->current = IslandId::Island01;
            Frames(2);
        }
        ASSERT_EQ(world->scrolls.size(), 1u) << c.what;
        EXPECT_EQ(world->scrolls[0].first.x, c.x) << c.what;
    }
}

// The island is there but empty, so neither the strict nor the loose search finds a walker and the
// road selection takes the place of the scroll.
TEST_F(QuestActionsTest, NoWalkerOffersTheRoadOfTheFirstWalkerType) {
    Islands({IslandId::Island01});
    world->current = IslandId::Island01;
    for (const auto& [type, road] : std::vector<std::pair<std::string, std::string>>{
             {"TapCarBalloons", "roads_for_Car"}, {"TapCitizenBalloons", "roads_for_Pedestrian"}}) {
        auto action = Action(type);
        action->Perform();
        Frames(2);
        EXPECT_EQ(Requested(), Names{road}) << type;
    }
}

// Island02 is current and unlocked but visited, so it doesn't count as an own island and the first
// unlocked one, Island01, is opened.
TEST_F(QuestActionsTest, BuildRoadsOpensAnOwnIslandThenTheRoadSelection) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->current = IslandId::Island02;
    world->visiting = true;
    auto action = Action("BuildRoads");
    action->Perform();
    Frames(2);
    EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island01});
    EXPECT_TRUE(Requested().empty());
    world->current = IslandId::Island01;
    // Without this, Island01 would count as visited too, since the flag belongs to whatever is
    // current.
    world->visiting = false;
    Frames(2);
    EXPECT_EQ(Requested(), Names{"roads_all"});
}

// Island01 is current and unlocked but has no expansions left, so being current doesn't win here.
// The scroll has to wait until Island02 is current.
TEST_F(QuestActionsTest, ExpansionsOpenAnIslandWithSomeLeftAndScrollToTheClosest) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->islands[IslandId::Island02].expansionsLeft = true;
    world->current = IslandId::Island01;
    auto action = Action("BuyExpansions");
    action->Perform();
    Frames(2);
    EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island02});
    world->current = IslandId::Island02;
    Frames(2);
    EXPECT_EQ(world->expansionScrolls, std::vector<float>{0.6f});
}

// The map has to be showing before an island can be selected on it, so the action first closes the
// current island and then waits.
TEST_F(QuestActionsTest, UnlockIslandSelectsTheFirstUnlockableOnTheMapOrDoesNothing) {
    Islands({IslandId::Island01});
    world->current = IslandId::Island01;
    auto action = Action("UnlockIsland");

    action->Perform();  // every visible island unlocked
    Frames(3);
    EXPECT_EQ(world->closed, 0);
    EXPECT_TRUE(world->selected.empty());
    EXPECT_FALSE(action->IsPerforming());

    // Listed in reverse to show that the lower id wins whatever the order. Neither island has an
    // entry in islands, so the candidates can't come from IslandIds.
    world->unlockable = {IslandId::Island05, IslandId::Island03};
    EXPECT_EQ(ShowIslandOnWorldMapQuestActions::GetUnlockableIslandId(*world), IslandId::Island03);
    action->Perform();
    Frames(2);
    EXPECT_EQ(world->closed, 1);
    EXPECT_TRUE(world->selected.empty());  // waits for the map
    world->mapVisible = true;
    Frames(2);
    EXPECT_EQ(world->selected, std::vector<IslandId>{IslandId::Island03});
}

// The shop is asked for candidates at the player's level, and the popup opens at one of them. With
// no candidates, nothing opens.
TEST_F(QuestActionsTest, ShopKindsOpenTheShopAtAnUnlockedCandidateOrDoNothing) {
    auto snow = Action("BuildSnowBuildings");
    world->shopLevel = 99;  // no snow building unlocked at the player's level
    world->shopBuildings = {"snowHut"};
    snow->Perform();
    Frames(2);
    EXPECT_TRUE(Requested().empty());
    // The query was made even though nothing opened, which shows that the empty result stopped the
    // action and not a missing search.
    ASSERT_EQ(world->shopQueries.size(), 1u);
    EXPECT_EQ(world->shopQueries[0].surface, SurfaceType::Snow);

    world->shopLevel = 1;
    world->shopBuildings = {"snowHut", "igloo"};
    snow->Perform();
    Frames(2);
    // Requested reports a popup once, so the result is stored for the checks below. Either
    // candidate is accepted, as the test doesn't fix which one is taken.
    const Names drawn = Requested();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0] == "shop_at_snowHut" || drawn[0] == "shop_at_igloo") << drawn[0];

    // The bakery isn't among shopBuildings, so its key has to come from the challenge's balancing
    // line.
    auto specific = Action("BuildSpecificBuilding");
    specific->Perform();
    Frames(2);
    EXPECT_EQ(Requested(), Names{"shop_at_commercialBakery"});
}

// Needs no island: none is laid out, and the popup still comes.
TEST_F(QuestActionsTest, LevelUpExplainsHowExperienceIsEarned) {
    auto action = Action("LevelUp");
    action->Perform();
    Frames(2);
    // Requested gives names alone, so the requests are fetched here as well to look into the popup
    // itself.
    auto requests = RequestsOf<GenericPopupRequest>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Requested(), Names{"weekly_challenges_show_me_xp_popup"});
    EXPECT_EQ(requests[0]->AnalyticsScreenName(), "weekly_challenges_show_me_xp_popup");
    EXPECT_FALSE(requests[0]->Enqueue());
    // The title has to contain the world's title for the weekly challenges, which the fake sets to
    // "Spring Week".
    EXPECT_NE(requests[0]->Title()->ToString().find("Spring Week"), std::string::npos);
}

// The x values tell the routines apart: 9 is the spot the first press was after and 3 the one the
// second press finds.
TEST_F(QuestActionsTest, PerformAgainWhileWaitingForAnIslandStartsOver) {
    Islands({IslandId::Island01, IslandId::Island02});
    world->islands[IslandId::Island02].buildings[QuestBuildingSearch::Upgradable] = 9;
    world->current = IslandId::Island01;
    auto action = Action("BuildingUpgrade");
    action->Perform();
    Frames(2);
    // The building moves home before the second press: the first routine,
    // still waiting for Island02, must not scroll there.
    world->islands[IslandId::Island01].buildings[QuestBuildingSearch::Upgradable] = 3;
    action->Perform();
    Frames(2);
    ASSERT_EQ(world->scrolls.size(), 1u);
    EXPECT_EQ(world->scrolls[0].first.x, 3);
    // Supplies just what the first routine was waiting for. Were it still alive, these frames
    // would add a second scroll, to x 9.
    world->current = IslandId::Island02;
    Frames(2);
    EXPECT_EQ(world->scrolls.size(), 1u);
    // The one entry is from the first press. The second found its building on the current island
    // and asked for no other.
    EXPECT_EQ(world->opened, std::vector<IslandId>{IslandId::Island02});
}

}  // namespace
}  // namespace Korv
