// The save the window session (docs/window-session.sh) plays by mouse: a
// player past the guided start who began before 1.8.0 (the free wooden
// chest opens without a video), whose free chest's eight hours ran out, with
// keys for a silver chest, a fishing rod (the fishing event runs, its quest
// waits), tokens for the wheel and the XP of level four, so the wooden-chest,
// spinner and fishing lessons all lie ahead. Unlike the headless sessions'
// fixtures it is made on the wall clock's own time: the windowed game runs
// on the real clock, and a save from the test clock's 2021 would meet a
// jump of years. With HF_WINDOW_FIXTURE naming a folder the save is copied
// there for the window session; with HF_WINDOW_SAVE naming the folder the
// session played in, the second test checks what the session saved.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameVersion.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "game/Game.h"
#include "minigames/ArcadeManager.h"
#include "minigames/FishingEvent.h"
#include "minigames/WheelOfFortune.h"
#include "buildings/CommercialBuilding.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorials.h"
#include "support/game/GameChainFixture.h"
#include "support/quests/ExpansionGroupSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

class WindowSessionFixture : public Testing::GameChainTest {
protected:
    static constexpr double HoursAway = 9;

    WindowSessionFixture() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        Random::SetSeed(7);
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        wallNow = DateTime::FromUnixTimeMilliseconds(now);
        // The session starts a little after the save's last moment.
        deviceClock.SetUtcNow(wallNow.AddHours(-HoursAway).AddMinutes(-5));
    }
    DateTime wallNow;
    ~WindowSessionFixture() override { ::unsetenv(TutorialManager::GuidedStartVariable); }
    // The save copied where HF_WINDOW_FIXTURE names, for a window session.
    static void CopyForTheWindowSession() {
        if (const char* out = std::getenv("HF_WINDOW_FIXTURE"))
            std::filesystem::copy(Paths::PersistentDataDir(), out,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
    }
    // The folder a window session played in (HF_WINDOW_SAVE), loaded as
    // the save at the wall clock's now; false when none is named.
    bool LoadTheWindowSessionsSave() {
        const char* played = std::getenv("HF_WINDOW_SAVE");
        if (!played) return false;
        std::filesystem::copy(played, Paths::PersistentDataDir(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        deviceClock.SetUtcNow(wallNow);
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        return true;
    }
};

TEST_F(WindowSessionFixture, APlayerWithKeysARodTokensAndLevelFourLessonsAhead) {
    Game* first = Start();
    ASSERT_NE(first, nullptr);
    auto earned = std::make_shared<Currencies>("SilverKey", 25);
    earned->SetValue("GoldKey", 6);
    earned->SetValue("FishingRod", 1);
    earned->SetValue("Token", 2);
    earned->SetValue(GameState::XPCurrency, 570);
    first->GameState().EarnCurrencies(earned, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    Frames(5, Step);
    EXPECT_EQ(first->GameState().Level(), 4);
    EXPECT_TRUE(first->FishingEvent().IsActive()) << "the rod started the event";
    EXPECT_FALSE(first->FishingEvent().QuestTimerRunning()) << "its quest waits for the player";
    // Sent to the background, the game saves; the hours pass away.
    engine->SetPaused(true);
    engine->AdvanceRealTime(HoursAway * 3600.0);
    Relaunch();
    StorageController::GameRoot().Set(Game::FirstVersionStorageKey, KorvGameVersion(1, 7, 0));
    StorageController::Save();
    CopyForTheWindowSession();

    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the save loads";
    EXPECT_EQ(next->GameState().Balance()->GetValue("SilverKey"), 25);
    EXPECT_TRUE(next->FishingEvent().IsActive());
    TutorialManager& lessons = next->TutorialManager();
    for (TutorialType type : {TutorialType::TreasureChest, TutorialType::FortuneSpinner, TutorialType::FishingEvent})
        EXPECT_FALSE(lessons.IsTutorialFinished(type)) << static_cast<int>(type);
}

// What the window session played by mouse is in its save: each lesson met
// on the way ended, the wheel's prize collected, a game fished, keys spent
// on the silver chest and the rod used.
TEST_F(WindowSessionFixture, TheWindowSessionsSaveHoldsWhatWasPlayed) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/window-session.sh sets it)";
    Relaunch();
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";
    TutorialManager& lessons = next->TutorialManager();
    // (The paid chest's lesson comes back with each new chest's worth of keys.)
    for (TutorialType type : {TutorialType::FortuneSpinner, TutorialType::TreasureChest, TutorialType::Warehouse,
                              TutorialType::FishingEvent})
        EXPECT_TRUE(lessons.IsTutorialFinished(type)) << "lesson " << static_cast<int>(type);
    EXPECT_FALSE(next->ArcadeManager().WheelOfFortune().PendingReward()) << "the wheel's prize was collected";
    EXPECT_EQ(next->FishingEvent().TimesPlayed(), 1);
    EXPECT_TRUE(next->FishingEvent().QuestTimerRunning()) << "the fishing quest runs";
    // Only the chest spends keys; its rewards, key balloons and buildings
    // finished on the wall clock add a few more the slower the machine runs
    // the session (8 once on a loaded one), so the bound is the start.
    EXPECT_LT(next->GameState().Balance()->GetValue("SilverKey"), 25)
        << "20 spent on the silver chest (whose rewards may hold a few)";
    // The wheel's one spin may land on a rod (its first streak holds one);
    // the fixture's own rod went to the quest either way.
    EXPECT_LE(next->GameState().Balance()->GetValue("FishingRod"), 1) << "the rod started the quest";
}

// ---- the events session (docs/window-events-session.sh) ----

// The live-ops stand-in's events reach the windowed game: a player who
// first asked the stand-in two days ago (its presents event runs now, its
// weekly challenges since the first day), past the guided start, at level
// 15 (conversions unlocked), with five cottages and two bakeries (the
// expansion group's lesson and shops free to convert), two tickets and one
// conversion's worth of presents. The lessons ahead, in the manager's order:
// the presents conversion, the presents popup, the currency conversion, the
// expansion and the weekly walk; the other feature lessons count as taught,
// so none of them comes between.
class WindowEventsFixture : public WindowSessionFixture {
protected:
    static constexpr double HoursBefore = 50;
    WindowEventsFixture() {
        PlayAsShipped();
        deviceClock.SetUtcNow(wallNow.AddHours(-HoursBefore));
    }
    static StorageDictionary Lesson(TutorialType type) {
        return StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(type)));
    }
};

TEST_F(WindowEventsFixture, APlayerTwoDaysIntoThePresentsEventWithTheConversionExpansionAndWeeklyLessonsAhead) {
    Game* first = Start();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(Testing::FiveCottagesInTheExpansionGroup(*first), 5);
    Island& own = *first->IslandsManager().GetIsland(IslandId::Island01);
    auto bakery = first->Properties().GetProperties<BuildingProperties>("commercialBakery");
    // Two: the one whose presents the session trades is busy for the
    // regular conversions' lesson after it.
    for (int shops = 0; shops < 2; ++shops) {
        std::shared_ptr<Building> shop;
        for (int v = 0; v < own.IsometricGrid().Size().v && !shop; ++v)
            for (int u = 0; u < own.IsometricGrid().Size().u && !shop; ++u)
                if (own.IsOpenArea(GridArea(GridIndex{u, v}, bakery->Size()), bakery->SurfaceType(), nullptr))
                    shop = own.PlaceBuilding(bakery, GridIndex{u, v}, true, true, true, false);
        ASSERT_NE(shop, nullptr);
        shop->FinishConstruction(true);
    }  // (the island holds them; a handle here would outlive the session)
    first->GameState().EarnLevels(Decimal(15 - first->GameState().Level()));
    Frames(30, Step);
    first->PopupManager().CloseAllPopups(true);
    Frames(30, Step);
    StorageController::Save();
    // Two days on, the presents event has begun; its tickets and presents
    // are earned while it runs (its start empties them).
    engine->SetPaused(true);
    engine->AdvanceRealTime((HoursBefore - 1) * 3600.0);
    Relaunch();
    game = Start();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(engine->AdvanceUntil(
        [&] { return game->PresentsEventManager().CurrentState() == PresentsEvent::State::Enabled; }, Step, 900));
    game->PopupManager().CloseAllPopups(true);
    Frames(30, Step);
    auto earned = std::make_shared<Currencies>(PresentsEvent::TicketCurrency, 2);
    earned->SetValue(PresentsEvent::PresentCurrency, 5);
    game->GameState().EarnCurrencies(earned, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
    Frames(30, Step);
    engine->SetPaused(true);
    engine->AdvanceRealTime(600);
    Relaunch();
    for (TutorialType type : {TutorialType::FortuneSpinner, TutorialType::TreasureChest,
                              TutorialType::PaidTreasureChest, TutorialType::BigWarehouse,
                              TutorialType::UncollectedQuests})
        Lesson(type).Set(Tutorial::IsCompletedKey, true);
    Lesson(TutorialType::WeeklyChallengesPopup).Set(Tutorial::IsCompletedKey, false);
    StorageController::Save();
    CopyForTheWindowSession();

    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the save loads";
    EXPECT_EQ(next->GameState().Level(), 15);
    EXPECT_EQ(next->GameState().Balance()->GetValue(PresentsEvent::TicketCurrency), 2);
    EXPECT_EQ(next->GameState().Balance()->GetValue(PresentsEvent::PresentCurrency), 5);
}

// What the events session played by mouse is in its save: both presents
// lessons ended for the running event, the snow gifts traded, the currency
// conversion, expansion and weekly lessons taught (the expansion's
// well-done follows only a block bought), its gold gifted once.
TEST_F(WindowEventsFixture, TheEventsSessionsSaveHoldsWhatWasPlayed) {
    if (!LoadTheWindowSessionsSave())
        GTEST_SKIP() << "HF_WINDOW_SAVE names no window session's folder (docs/window-events-session.sh sets it)";
    const auto taughtFor = [](TutorialType type) {
        return Lesson(type).Get<std::string>(PresentsEventTutorialMemory::LastUniqueIdentifierKey, std::string());
    };
    EXPECT_FALSE(taughtFor(TutorialType::PresentsEventConversion).empty()) << "the conversion lesson ended";
    EXPECT_EQ(taughtFor(TutorialType::PresentsEventPopup), taughtFor(TutorialType::PresentsEventConversion))
        << "both for the one running event";
    Relaunch();
    Game* next = Start();
    ASSERT_NE(next, nullptr) << "the session's save loads";
    TutorialManager& lessons = next->TutorialManager();
    for (TutorialType type : {TutorialType::CurrencyConversion, TutorialType::Expansion,
                              TutorialType::WeeklyChallengesPopup})
        EXPECT_TRUE(lessons.IsTutorialFinished(type)) << "lesson " << static_cast<int>(type);
    EXPECT_TRUE(Lesson(TutorialType::Expansion).Get<bool>(ExpansionTutorial::HasGiftedCurrenciesKey, false));
    EXPECT_EQ(next->GameState().Balance()->GetValue(PresentsEvent::PresentCurrency), 0)
        << "the five snow gifts traded at the button the hand showed";
}

}  // namespace
}  // namespace Korv
