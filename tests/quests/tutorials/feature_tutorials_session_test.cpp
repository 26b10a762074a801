// The shipped feature tutorials sessions played in the game as their
// headless runs play them, each on its fixture made here:
// docs/feature-tutorials-session.txt on a city past the guided start with
// five cottages built and a sixth waiting in the warehouse, in the group
// that is taught expansions; feature-tutorials-chest.txt, -spinner.txt,
// -fishing.txt, -presents.txt and -weekly.txt on the free chest ready,
// level 4, a fishing rod earned, two tickets of a running presents event
// and the weekly walk not yet taught. At each picture the lesson, its step and where the hand points
// are the ones the picture is meant to show; the pictures are written into
// the working folder (docs/feature-tutorials/ keeps them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "buildings/BuildingWarehouseManager.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/CurrencyConversionManager.h"
#include "buildings/CurrencyConversionButton.h"
#include "economy/CurrencyConversionLine.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/BuildingPopup.h"
#include "core/Random.h"
#include "core/services/StorageController.h"
#include "engine/GameObject.h"
#include "game/Game.h"
#include "game/hud/HUDView.h"
#include "game/hud/HUDWarehouseButton.h"
#include "island/BuildingProperties.h"
#include "island/BuyExpansionPopup.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/TutorialViews.h"
#include "quests/tutorials/Tutorials.h"
#include "support/game/GameChainFixture.h"
#include "support/quests/ExpansionGroupSupport.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"
#include "chests/ChestShopItemViews.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopup.h"
#include "content/localization/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "quests/QuestEnumExtensions.h"
#include "quests/tutorials/EventTutorials.h"
#include "shop/popup/ShopPopup.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "game/WelcomeView.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "island/CameraOperator.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingLocationManagerView.h"
#include "quests/tutorials/EventTutorialViews.h"
#include "core/GameVersion.h"
#include "economy/GameState.h"
#include "core/Decimal.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/Device.h"
#include "privacy/Settings.h"
#include "engine/ui/RectTransform.h"

namespace Korv {
namespace {

using T = TutorialType;
using Translation::Localization;

// Base for tests that play a script over a prepared save. A first launch builds the fixture and
// saves, a relaunch follows, and PlayScript then plays the session. Its first callback runs at
// each picture; its second samples the game repeatedly during the run, because the game is gone by
// the time PlayScript returns.
class FeatureTutorialsSessionTest : public Testing::GameChainTest {
protected:
    // The environment variable is set before any Start, so the first session already begins
    // without the guided start. The fixed seed makes random choices repeat from one run to the
    // next.
    FeatureTutorialsSessionTest() {
        ::setenv(TutorialManager::GuidedStartVariable, "off", 1);
        PlayAsShipped();
        Random::SetSeed(58);
    }

    // The fixture: a first session builds five cottages, receives a sixth
    // into the warehouse, joins the group taught expansions and saves; the
    // session plays from the next start.
    void MakeFixture() {
        Game* first = Start();
        ASSERT_NE(first, nullptr);
        // Requires all five cottages, so a grid or price change that prevents one from being built
        // fails here and not in a later picture.
        ASSERT_EQ(Testing::FiveCottagesInTheExpansionGroup(*first), 5);
        // A cottage from a chest, waiting in the warehouse.
        ASSERT_TRUE(first->BuildingWarehouseManager().SaveNewBuilding("residentialCottage", WarehouseSource::Chest));
        // The save must come after the last change and before the relaunch, because the scripted
        // session knows just what was stored.
        StorageController::Save();
        Relaunch();
    }
    // Looked up anew on each call instead of being kept, since the tests relaunch the game between
    // making the save and playing it. Null if no such view is active.
    TutorialManagerView* Views() { return engine->FindActiveComponent<TutorialManagerView>(); }
    // Null also when there is no popup view at all, so a test that expects null to mean "nothing
    // covers the island" should check something else on screen too, as the pictures do with the
    // pointer.
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
};

TEST_F(FeatureTutorialsSessionTest, EachPictureShowsWhatTheScriptSays) {
    MakeFixture();
    // Filled by the sampling callback while the game exists and checked after the script has
    // ended.
    bool expansionTaught = false;
    // A failed ASSERT inside this callback leaves the callback only; the script plays on, and the
    // remaining pictures are still checked.
    const int pictures = PlayScript("feature-tutorials-session.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        TutorialManager& manager = game->TutorialManager();
        Tutorial* active = manager.ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        TutorialPointer* pointer = Views()->Pointer();
        TutorialDialog* dialog = Views()->Dialog();
        if (file == "tutorial-warehouse.png") {
            ASSERT_EQ(active->Type(), T::Warehouse);
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(pointer->IsShowing());
            // The hand targets the button's mask area, the object the tutorial highlights, and not
            // the button's own object.
            EXPECT_EQ(pointer->Target(),
                      engine->FindActiveComponent<HUDView>()->WarehouseButton()->MaskTransform()->GetGameObject());
            EXPECT_TRUE(dialog->IsDialogShowing());
            EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
            // The checks below belong to the expansion lesson, which has not begun at this
            // picture.
            return;
        }
        // The other three pictures come after the warehouse has been opened and closed, so by then
        // the warehouse lesson must be finished and the expansion lesson active.
        ASSERT_EQ(active->Type(), T::Expansion) << file;
        EXPECT_TRUE(manager.IsTutorialFinished(T::Warehouse)) << "opening and closing the warehouse ended it";
        auto& lesson = dynamic_cast<ExpansionTutorial&>(*active);
        using S = ExpansionTutorial::TutorialState;
        if (file == "tutorial-expansion.png") {
            EXPECT_EQ(lesson.State(), S::OpenExpansion);
            EXPECT_TRUE(lesson.HasProvidedCurrencies()) << "the gold was gifted";
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(pointer->IsShowing()) << "on the buy sign";
            EXPECT_FALSE(dialog->IsDialogShowing());
        } else if (file == "tutorial-expansion-buy.png") {
            EXPECT_EQ(lesson.State(), S::BuyExpansion);
            // The cast gives null both for no popup and for a popup of another kind, so the
            // assertion covers the two cases.
            auto* buy = dynamic_cast<BuyExpansionPopup*>(TopPopup());
            ASSERT_NE(buy, nullptr) << "the sign's tap opened its popup";
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_EQ(pointer->Target(), buy->BuyWithGoldMaskTransform()->GetGameObject());
        } else if (file == "tutorial-expansion-done.png") {
            EXPECT_EQ(lesson.State(), S::FinishText) << "the block bought";
            EXPECT_TRUE(dialog->IsDialogShowing());
            EXPECT_FALSE(pointer->IsShowing());
        } else {
            // A picture added to the script without a branch here fails the test instead of
            // passing unchecked.
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        // Before the quit takes the game away.
        if (Game* game = CurrentGame()) expansionTaught = game->TutorialManager().IsTutorialFinished(T::Expansion);
    });
    // One warehouse picture and three of the expansion. The count catches a script that stopped
    // early, which the checks inside the callback could not notice.
    EXPECT_EQ(pictures, 4);
    EXPECT_TRUE(expansionTaught) << "the well-done's continue ended it";
}

// ---- the free chest, the wheel, fishing, the presents and the weekly walk,
// each from a fixture of its own ----
class FeatureLessonSessionTest : public FeatureTutorialsSessionTest {
protected:
    // Sent to the background for `seconds`: the game saves.
    void Away(double seconds) {
        // Time is advanced while the engine is paused, so the absence counts by the clock without
        // being played frame by frame. The frames after resuming let the game take in its return.
        engine->SetPaused(true);
        engine->AdvanceRealTime(seconds);
        engine->SetPaused(false);
        Frames(2, Step);
    }
    // A first session past the guided start, in the player's language when
    // one is given (as the settings' language list sets it).
    Game* FirstSession(const std::string& language) {
        // A failed start comes back as null with the language step skipped, and the calling
        // fixture's ASSERT reports it.
        Game* first = Start();
        if (first && !language.empty())
            engine->FindActiveComponent<GameBootstrapper>()->GetModel()->Device().Settings().SwitchLanguage(language,
                                                                                                           false);
        return first;
    }
    // A save begun before 1.8.0 (its free chest opens without a video), back
    // after nine hours: the free chest's eight have run out.
    void ChestFixture(const std::string& language = {}) {
        ASSERT_NE(FirstSession(language), nullptr);
        Away(9 * 3600.0);
        Relaunch();
        // The version is rewritten once the first session is over and then saved by hand, so the
        // next start reads 1.7.0 as the version this save began with. As 1.7.0 is below 1.8.0, the
        // free chest needs no video, which the chest test checks.
        StorageController::GameRoot().Set(Game::FirstVersionStorageKey, KorvGameVersion(1, 7, 0));
        StorageController::Save();
    }
    // A save begun at level one that reached level 4: the wheel's lesson is
    // allowed (decided below level 4) and due.
    void SpinnerFixture(const std::string& language = {}) {
        Game* first = FirstSession(language);
        ASSERT_NE(first, nullptr);
        // Earns the difference to 4 instead of a fixed number: from level 1 that is 4 - 1 = 3
        // levels.
        first->GameState().EarnLevels(Decimal(4 - first->GameState().Level()));
        Away(1);
        Relaunch();
    }
    // A fishing rod earned: the fishing event runs and its quest waits.
    void FishingFixture() {
        Game* first = FirstSession({});
        ASSERT_NE(first, nullptr);
        first->GameState().EarnCurrencies(Currency("FishingRod", 1), CurrenciesEarnedReason::Unknown,
                                          FlyingCurrenciesData());
        Frames(5, Step);
        // Checked in the first session already, so a rod that fails to start the event is reported
        // by the fixture and not by a lesson missing later.
        ASSERT_TRUE(first->FishingEvent().IsActive());
        Away(1);
        Relaunch();
    }
    // Two days on the stand-in's presents event runs: back then, the player
    // holds two of its tickets when the session starts.
    void PresentsFixture(const std::string& language = {}) {
        // The language is chosen in the first session, before the presents event is reached, so it
        // is in place when the lesson is played.
        ASSERT_NE(FirstSession(language), nullptr);
        ASSERT_NO_FATAL_FAILURE(TwoDaysOnHolding(Currency(PresentsEvent::TicketCurrency, 2)));
    }
    // From a first session: two days away, then back with `held` while the
    // presents event runs.
    void TwoDaysOnHolding(Currency held) {
        // 49 hours is two days and one hour more, which puts the return clearly past the second
        // day.
        Away(49 * 3600.0);
        WelcomeView* title = ReachTitle();
        ASSERT_NE(title, nullptr);
        title->OnPlayClick();
        // Coming back goes through the title screen again, so `game` has to be taken anew from the
        // opened island before anything is done with it.
        game = OpenIsland();
        ASSERT_NE(game, nullptr);
        // The event is of use once its content has arrived, which takes a while after the island
        // opens. The wait has a limit, so content that does not come fails here instead of hanging
        // the test.
        ASSERT_TRUE(engine->AdvanceUntil(
            [&] { return game->PresentsEventManager().CurrentState() == PresentsEvent::State::Enabled; }, Step, 900));
        game->PopupManager().CloseAllPopups(true);
        Frames(30, Step);
        // Earned only now that the event is running: a new presents event clears its balances, so
        // tickets or presents given before it would be lost.
        game->GameState().EarnCurrencies(held, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        Frames(30, Step);
        // Going to the background saves the earned balance, and the relaunch makes the scripted
        // session start from it.
        Away(3600);
        Relaunch();
    }
    // The presents fixture with a bakery built in the first session and,
    // instead of the tickets, one trade's worth of snow gifts.
    void ConversionFixture() {
        ASSERT_NE(FirstSession({}), nullptr);
        Island& own = *game->IslandsManager().GetIsland(IslandId::Island01);
        auto bakery = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
        // Ends both loops after the first shop. A place that looks open but yields no building
        // leaves it false, and the search goes on.
        bool placed = false;
        for (int v = 0; v < own.IsometricGrid().Size().v && !placed; ++v)
            for (int u = 0; u < own.IsometricGrid().Size().u && !placed; ++u)
                if (own.IsOpenArea(GridArea(GridIndex{u, v}, bakery->Size()), bakery->SurfaceType(), nullptr)) {
                    if (std::shared_ptr<Building> shop = own.PlaceBuilding(bakery, GridIndex{u, v}, true, true, true, false)) {
                        shop->FinishConstruction(true);
                        placed = true;
                    }
                }
        ASSERT_TRUE(placed);
        Frames(30, Step);
        // The presents to hold are the conversion's own price, so they pay for exactly one trade
        // whatever the properties say.
        ASSERT_NO_FATAL_FAILURE(
            TwoDaysOnHolding(game->CurrencyConversionManager().PresentConversionProperties()->FromCurrency()));
    }
    // One silver chest's worth of keys, the free chest's lesson behind.
    void PaidChestFixture() {
        ASSERT_NE(FirstSession({}), nullptr);
        // Enough for one silver chest, the chest the hand must then point at in the shop.
        game->GameState().EarnCurrencies(Currency("SilverKey", 25), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
        Frames(30, Step);
        Away(1);
        Relaunch();
        // The free chest's lesson is marked completed after the relaunch, directly in the save, so
        // that it cannot take the place of the paid chest's lesson. The path is the tutorial
        // manager's dictionary, then the lesson's number as text, then the flag.
        StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(T::TreasureChest)))
            .Set(Tutorial::IsCompletedKey, true);
        StorageController::Save();
    }
    // A player past the guided start counts as past the weekly walk; this
    // one has not walked through it yet.
    void WeeklyFixture(const std::string& language = {}) {
        ASSERT_NE(FirstSession(language), nullptr);
        // Written as an explicit false: for a player past the guided start a missing flag would
        // not bring the walk back.
        StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(T::WeeklyChallengesPopup)))
            .Set(Tutorial::IsCompletedKey, false);
        StorageController::Save();
        Relaunch();
    }

    // The event a presents lesson last ended for.
    static std::string LastTaught(T lesson) {
        // Empty when the lesson has not ended for any event. The tests also require the event's
        // identifier to be non-empty, so two empty strings cannot pass as a match.
        return StorageController::GameRoot()
            .GetStorageDict(Game::TutorialManagerStorageKey)
            .GetStorageDict(std::to_string(static_cast<int>(lesson)))
            .Get<std::string>(PresentsEventTutorialMemory::LastUniqueIdentifierKey, std::string());
    }
    // Translates the advisor's text afresh and does not read the characters on screen. Gives an
    // empty string when there is no advisor, no body text or no localized string, so a comparison
    // with a real text then fails without a crash.
    std::string Said() {
        TutorialAdvisorView* advisor = Views()->Dialog()->CurrentAdvisorView();
        KorvText* body = advisor ? advisor->_dialogBodyText.Get() : nullptr;
        return body && body->LocalizedString() ? body->LocalizedString()->Translate() : std::string();
    }
    // Empty as well when the button exists but is hidden, which is how the tests show that a step
    // offers no continue and the highlighted button is the way on.
    std::string ContinueLabel() {
        KorvButton* button = Views()->Dialog()->ContinueButton();
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) return {};
        KorvText* label = Kit::ButtonLabel(button);
        return label && label->LocalizedString() ? label->LocalizedString()->Translate() : std::string();
    }
    // Translates in the language current at the call, so the same comparison serves the English,
    // German and Arabic runs.
    static std::string Key(const char* key) { return Localization::Key(key)->Translate(); }
    // The label contains the character's name, so it has to be built with the same formatting and
    // cannot be looked up as a plain key.
    std::string Thanks() {
        return Localization::Format(Localization::Key("thanks_character"),
                                    {EnumExtensions::ToCharacterName(TutorialCharacterType::Female)})
            ->Translate();
    }
    // Null when the shop has no content object for the Chests tab; callers assert on it before
    // using the items.
    ChestsShopContent* ChestsTab(ShopPopup& shop) {
        GameObject* content = shop.ExternalContent(ShopMenuTabs::Chests);
        return content ? content->GetComponentInChildren<ChestsShopContent>(true) : nullptr;
    }
    // What the chest lesson shows with the shop open on the Chests tab.
    void ExpectTheHandOnTheFreeChest(Game& game) {
        // Needs a chest lesson to be running: the active tutorial is dereferenced unchecked, and
        // one of another kind makes the cast throw.
        auto& lesson = dynamic_cast<TreasureChestTutorial&>(*game.TutorialManager().ActiveTutorial());
        EXPECT_EQ(lesson.State(), TreasureChestTutorial::TutorialState::OpenChest);
        auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
        ASSERT_NE(shop, nullptr);
        ChestsShopContent* chests = ChestsTab(*shop);
        ASSERT_NE(chests, nullptr);
        ASSERT_TRUE(Views()->Pointer()->IsShowing());
        // The wooden item is the free chest in the shop's list.
        EXPECT_EQ(Views()->Pointer()->Target(), chests->WoodenItem()->GetGameObject());
        EXPECT_EQ(Views()->Dialog()->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
        EXPECT_EQ(Said(), Key("tutorial.treasure_chest_openable"));
    }
    // A tap where the hand points (its target's middle), as a player's.
    void TapTheHand(int frames = 60) {
        // The place is taken from the pointer's target at the moment of the tap, not from fixed
        // coordinates, so the same steps work when an Arabic layout is mirrored. The pointer must
        // be showing a target.
        const Vector2 at = Centre(UI::RectTransform::Of(Views()->Pointer()->Target()));
        // The mouse is moved to the place first and pressed afterwards. The frames that follow
        // give the opened popup and the lesson's next step time to settle.
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    // A lesson as a German and as an Arabic player meet it: the fixture in
    // that language, the start, the lesson begun, the player's steps and
    // checks, and the picture "tutorial-<name>-<language>.png".
    void InGermanAndArabic(const std::function<void(const std::string&)>& fixture, const std::string& name,
                           T lesson, const std::function<void(Game&, const std::string&)>& steps) {
        // Each pass makes its own fixture, plays the lesson and relaunches at the end, so the
        // second language does not continue the first one's session.
        for (const std::string language : {"German", "Arabic"}) {
            SCOPED_TRACE(language);
            // Without this wrapper a fatal failure inside the fixture would end just the fixture,
            // and the steps would run on a half-made save.
            ASSERT_NO_FATAL_FAILURE(fixture(language));
            // The language is part of the name here and in the picture, as in
            // tutorial-chest-German.png, so the two passes do not overwrite each other's files.
            Game* game = ToTheLesson(name + "-" + language);
            ASSERT_NE(game, nullptr);
            ASSERT_NE(game->TutorialManager().ActiveTutorial(), nullptr);
            ASSERT_EQ(game->TutorialManager().ActiveTutorial()->Type(), lesson);
            ASSERT_NO_FATAL_FAILURE(steps(*game, language));
            EXPECT_TRUE(Picture("tutorial-" + name + "-" + language + ".png"));
            Relaunch();
        }
    }
    // The script's start with the announcements over the island closed.
    Game* ToTheLesson(const std::string& name) {
        // This run is there to reach the island, so its picture callback does nothing; the caller
        // takes its own picture after the steps.
        PlayScriptText(ToTheIsland, name, [](const std::string&, Game*) {});
        Game* current = CurrentGame();
        if (!current) return nullptr;
        // Announcements lying over the island would keep the lesson from its place, so they go
        // first, and the frames after give the lesson time to begin. Null is returned before this
        // if no game is running.
        current->PopupManager().CloseAllPopups(true);
        Frames(60, Step);
        return current;
    }
};

TEST_F(FeatureLessonSessionTest, TheChestLessonLeadsThroughTheShopToTheFreeChest) {
    ASSERT_NO_FATAL_FAILURE(ChestFixture());
    // `opened` collects with || because the chest popup may be gone again by the last sample,
    // while `taught` can simply take the latest answer.
    bool taught = false, opened = false;
    const int pictures = PlayScript("feature-tutorials-chest.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::TreasureChest) << file;
        EXPECT_FALSE(game->TreasureChestManager().ShouldWatchVideoToOpenWoodenChest()) << "begun before 1.8.0";
        if (file == "tutorial-chest-shop.png") {
            EXPECT_EQ(dynamic_cast<TreasureChestTutorial&>(*active).State(), TreasureChestTutorial::TutorialState::Intro);
            EXPECT_EQ(TopPopup(), nullptr);
            ASSERT_TRUE(Views()->Pointer()->IsShowing());
            // In the Intro step the hand is on the shop button's mask area with no popup open. The
            // empty continue label below confirms that tapping the shop is what moves the lesson
            // on.
            EXPECT_EQ(Views()->Pointer()->Target(),
                      engine->FindActiveComponent<HUDView>()->ShopButton()->MaskTransform()->GetGameObject());
            EXPECT_EQ(Views()->Dialog()->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Right);
            EXPECT_EQ(ContinueLabel(), "") << "the shop button is the way on";
        } else if (file == "tutorial-chest.png") {
            // Shared with the German and Arabic run, so the free chest step is held to the same
            // checks in every language.
            ExpectTheHandOnTheFreeChest(*game);
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        if (Game* game = CurrentGame()) {
            taught = game->TutorialManager().IsTutorialFinished(T::TreasureChest);
            opened = opened || Open<TreasureChestPopup>() != nullptr;
        }
    });
    // Two pictures, one before the shop is opened and one inside it.
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(taught) << "the tap on the free chest ended the lesson";
    EXPECT_TRUE(opened) << "and opened the chest";
}

TEST_F(FeatureLessonSessionTest, TheWheelLessonGivesThreeSpinsAndEndsAfterASpin) {
    ASSERT_NO_FATAL_FAILURE(SpinnerFixture());
    bool taught = false;
    std::int64_t spun = 0;
    const int pictures = PlayScript("feature-tutorials-spinner.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::FortuneSpinner) << file;
        auto* wheel = dynamic_cast<WheelOfFortunePopup*>(TopPopup());
        ASSERT_NE(wheel, nullptr) << file << ": the minigames button opened the wheel";
        // Read from the wheel itself, so the gift is checked as a number of spins and not as a
        // fixed amount.
        const Currency price = game->ArcadeManager().WheelOfFortune().NormalCost();
        const std::int64_t held = game->GameState().Balance()->GetValue(*price.Name);
        TutorialDialog* dialog = Views()->Dialog();
        if (file == "tutorial-spinner.png") {
            EXPECT_TRUE(dialog->IsOverlayShowing()) << "the wheel under the shade";
            // A search and not an equality: the advisor's sentence has the wheel's name put into
            // it.
            EXPECT_NE(Said().find(Key("tutorial.fortune_spinner.name")), std::string::npos) << Said();
            // Before the continue the balance must be zero, otherwise the three spins' worth at
            // the next picture could not be put down to the lesson.
            EXPECT_EQ(held, 0) << "nothing given before the continue";
        } else if (file == "tutorial-spinner-spin.png") {
            EXPECT_EQ(held, 3 * price.Value) << "three spins' worth";
            ASSERT_TRUE(Views()->Pointer()->IsShowing());
            EXPECT_EQ(Views()->Pointer()->Target(), wheel->NormalSpinButton()->GetGameObject());
            // Worked out from the balance at the picture, before the spin is made: with a price of
            // 1 the gift is 3 and this becomes 2. It stays 0 if this picture was not reached,
            // which the check after the script would show.
            spun = held - price.Value;
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        if (Game* game = CurrentGame()) taught = game->TutorialManager().IsTutorialFinished(T::FortuneSpinner);
    });
    EXPECT_EQ(pictures, 2);
    EXPECT_GT(spun, 0);
    EXPECT_TRUE(taught) << "closing the wheel after a spin ended the lesson";
}

TEST_F(FeatureLessonSessionTest, TheFishingLessonPointsAtASpotWhoseTapOpensTheGame) {
    ASSERT_NO_FATAL_FAILURE(FishingFixture());
    // Starts true, and a single sample with the camera free turns it false for good.
    bool taught = false, played = false, heldThroughout = true;
    const int pictures = PlayScript("feature-tutorials-fishing.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        ASSERT_EQ(file, "tutorial-fishing.png");
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr);
        ASSERT_EQ(active->Type(), T::FishingEvent);
        EXPECT_EQ(dynamic_cast<FishingEventTutorial&>(*active).State(), FishingEventTutorial::TutorialState::Dialog);
        EXPECT_TRUE(game->FishingEvent().QuestTimerRunning()) << "the quest started";
        auto* view = engine->FindActiveComponent<FishingEventTutorialView>();
        ASSERT_NE(view, nullptr);
        // The view that looked for the spot knows which one it found, so the hand is compared with
        // that spot and not with just any spot in the water.
        FishingLocation* spot = view->FoundLocation();
        ASSERT_NE(spot, nullptr);
        EXPECT_TRUE(spot->IsShown());
        ASSERT_TRUE(Views()->Pointer()->IsShowing());
        EXPECT_EQ(Views()->Pointer()->Target(), spot->GetGameObject());
        // Where the camera brought it: the middle of the screen.
        const Vector2 at = IslandCamera()->WorldToScreenPoint(spot->GetGameObject()->WorldPosition()).XY();
        EXPECT_NEAR(at.x, 640, 40);
        // Screen y grows upwards, so 720 - y turns it into a distance from the top. With 450 and a
        // tolerance of 40, the spot's y has to lie between 230 and 310.
        EXPECT_NEAR(720 - at.y, 450, 40);
        EXPECT_EQ(Said(), Key("fishing_tutorial_text"));
        EXPECT_FALSE(View()->CameraOperatorView()->Operator()->IsEnabled()) << "the camera held";
    }, [&] {
        Game* game = CurrentGame();
        if (!game) return;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        // Sampled just while the lesson is active, since the camera is meant to be free again
        // afterwards. The view is checked first because it may not be up yet when sampling begins.
        if (active && active->Type() == T::FishingEvent && View() && View()->CameraOperatorView()->Operator()->IsEnabled())
            heldThroughout = false;
        taught = game->TutorialManager().IsTutorialFinished(T::FishingEvent);
        // Kept once seen, because the minigame can be over before the last sample.
        played = played || game->FishingEvent().CurrentMinigame() != nullptr;
    });
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(heldThroughout) << "the camera stays held while the lesson runs";
    EXPECT_TRUE(played) << "the tap on the spot's icon opened the game";
    EXPECT_TRUE(taught) << "which ended the lesson";
}

TEST_F(FeatureLessonSessionTest, ThePresentsLessonPointsAtTheButtonThenAtTheBarAndTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(PresentsFixture());
    using S = PresentsEventPopupTutorial::TutorialState;
    std::string lastTaught, eventId;
    bool stillOpen = false;
    const int pictures = PlayScript("feature-tutorials-presents.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::PresentsEventPopup) << file;
        auto& lesson = dynamic_cast<PresentsEventPopupTutorial&>(*active);
        PresentsEventManager& presents = game->PresentsEventManager();
        ASSERT_EQ(presents.CurrentState(), PresentsEvent::State::Enabled) << file;
        EXPECT_EQ(game->GameState().Balance()->GetValue(PresentsEvent::TicketCurrency), 2) << "the fixture's tickets";
        // The expected sentence is built with the running event's own ticket name, which comes
        // with the event and is not a fixed text of the game.
        const std::string intro =
            Localization::Format(Localization::Key("tutorial_presents_event_popup_intro"),
                                 {presents.CurrentPresentsEvent()->GetTicketLocalization(true)})
                ->Translate();
        TutorialPointer* pointer = Views()->Pointer();
        ASSERT_TRUE(pointer->IsShowing()) << file;
        if (file == "tutorial-presents-button.png") {
            EXPECT_EQ(lesson.State(), S::OpenPopup);
            EXPECT_EQ(TopPopup(), nullptr);
            auto* button = engine->FindActiveComponent<HUDPresentsEventButton>();
            ASSERT_NE(button, nullptr);
            // The HUD button has an area of its own for the tutorial mask, and the hand must be on
            // that.
            EXPECT_EQ(pointer->Target(), button->TutorialMaskArea()->GetGameObject());
            EXPECT_EQ(Said(), intro);
            EXPECT_EQ(ContinueLabel(), "") << "the button is the way on";
        } else if (file == "tutorial-presents.png") {
            EXPECT_EQ(lesson.State(), S::CollectText);
            auto* popup = dynamic_cast<PresentsEventPopup*>(TopPopup());
            ASSERT_NE(popup, nullptr) << "the tap through the hole opened the presents";
            // Found by name under the popup's Window, so renaming or moving the Bar object breaks
            // this check and not the lesson's logic.
            EXPECT_EQ(pointer->Target(), popup->GetGameObject()->FindChild("Window")->FindChild("Bar"));
            EXPECT_EQ(ContinueLabel(), Key("continue"));
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        Game* game = CurrentGame();
        // Returning early keeps the values of the last sample that still had an event, which are
        // the ones compared after the script.
        if (!game || !game->PresentsEventManager().CurrentPresentsEvent()) return;
        eventId = game->PresentsEventManager().CurrentPresentsEvent()->UniqueIdentifier();
        lastTaught = LastTaught(T::PresentsEventPopup);
        // Overwritten at each sample and not collected, so it ends up telling whether the popup
        // was still open at the last one.
        stillOpen = dynamic_cast<PresentsEventPopup*>(TopPopup()) != nullptr;
    });
    EXPECT_EQ(pictures, 2);
    EXPECT_FALSE(eventId.empty());
    // The presents lessons leave no finished flag to ask for; the proof that one ended is the
    // event's identifier in its stored entry.
    EXPECT_EQ(lastTaught, eventId) << "the countdown's continue ended the lesson for this event";
    EXPECT_TRUE(stillOpen) << "the popup stays open";
}

TEST_F(FeatureLessonSessionTest, TheWeeklyWalkGoesThroughThePopupToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(WeeklyFixture());
    using S = WeeklyChallengesPopupTutorial::TutorialState;
    bool taught = false, sawTheButton = false;
    const int pictures = PlayScript("feature-tutorials-weekly.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::WeeklyChallengesPopup) << file;
        auto& walk = dynamic_cast<WeeklyChallengesPopupTutorial&>(*active);
        TutorialDialog* dialog = Views()->Dialog();
        TutorialPointer* pointer = Views()->Pointer();
        if (file == "tutorial-weekly-button.png") {
            sawTheButton = true;
            EXPECT_EQ(walk.State(), S::OpenPopup);
            EXPECT_FALSE(dialog->IsDialogShowing()) << "the hand alone";
            ASSERT_TRUE(pointer->IsShowing());
            auto* button = engine->FindActiveComponent<WeeklyChallengesEventButton>();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(pointer->Target(), button->GetGameObject());
            // The checks below need the weekly popup and the advisor's dialog, and neither is up
            // at this first step.
            return;
        }
        ASSERT_NE(dynamic_cast<WeeklyChallengesEventPopup*>(TopPopup()), nullptr) << file;
        ASSERT_TRUE(dialog->IsDialogShowing()) << file;
        if (file == "tutorial-weekly.png") {
            EXPECT_EQ(walk.State(), S::GreetingsText);
            EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::BottomRight);
            EXPECT_EQ(ContinueLabel(), Thanks());
        } else if (file == "tutorial-weekly-tasks.png") {
            EXPECT_EQ(walk.State(), S::ShowTasksText);
            // The advisor changes from the bottom right to the top right for this step, so the
            // position tells the two texts apart as well as the state does.
            EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::TopRight);
            EXPECT_EQ(ContinueLabel(), Key("cool"));
            EXPECT_TRUE(pointer->IsShowing()) << "on the tasks";
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        if (Game* game = CurrentGame())
            taught = game->TutorialManager().IsTutorialFinished(T::WeeklyChallengesPopup);
    });
    // The button, the greeting and the tasks. The texts between and after them have no picture;
    // that the walk got through them shows in `taught`.
    EXPECT_EQ(pictures, 3);
    EXPECT_TRUE(sawTheButton);
    EXPECT_TRUE(taught) << "the last continue ended the walk";
}

TEST_F(FeatureLessonSessionTest, TheConversionLessonTradesAtTheButtonUnderTheHand) {
    ASSERT_NO_FATAL_FAILURE(ConversionFixture());
    using S = PresentsEventConversionTutorial::TutorialState;
    std::string lastTaught, eventId;
    bool trading = false;
    const int pictures = PlayScript("feature-tutorials-conversion.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::PresentsEventConversion) << file;
        auto& lesson = dynamic_cast<PresentsEventConversionTutorial&>(*active);
        TutorialPointer* pointer = Views()->Pointer();
        TutorialDialog* dialog = Views()->Dialog();
        if (file == "tutorial-conversion.png") {
            EXPECT_EQ(lesson.State(), S::IntroText);
            EXPECT_TRUE(dialog->IsDialogShowing());
        } else if (file == "tutorial-conversion-bakery.png") {
            // The hand is now over the island and not over a popup, so the camera has to be held,
            // or the bakery could slide away from under it.
            EXPECT_EQ(lesson.State(), S::OpenBuilding);
            ASSERT_TRUE(pointer->IsShowing());
            EXPECT_FALSE(View()->CameraOperatorView()->Operator()->IsEnabled()) << "the camera held on the bakery";
        } else if (file == "tutorial-conversion-button.png") {
            EXPECT_EQ(lesson.State(), S::HighlightButton);
            ASSERT_NE(dynamic_cast<BuildingPopup*>(TopPopup()), nullptr) << "the tap on the bakery opened it";
            ASSERT_TRUE(pointer->IsShowing());
            CurrencyConversionButton* button = nullptr;
            // A shop's popup can show several conversions, so the button is found by its mask area
            // being the hand's target. None matching leaves null and fails the assertion below.
            for (auto* b : engine->FindActiveComponents<CurrencyConversionButton>())
                if (b->TutorialMaskArea() == pointer->Target()) button = b;
            ASSERT_NE(button, nullptr) << "the hand on a conversion button";
            // The button under the hand must be the one that takes presents, not another of the
            // shop's conversions.
            EXPECT_TRUE(button->Properties()->FromCurrency().IsMatchingName(PresentsEvent::PresentCurrency));
            EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Right) << "away from it";
        } else if (file == "tutorial-conversion-outro.png") {
            EXPECT_EQ(lesson.State(), S::OutroText);
            EXPECT_EQ(TopPopup(), nullptr);
            EXPECT_TRUE(dialog->IsDialogShowing());
            // Noted at this picture because the trade is running at that moment. The lesson's
            // building is checked for null first, and then the flag stays false.
            trading = lesson.GetBuilding() && lesson.GetBuilding()->IsConverting();
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        Game* game = CurrentGame();
        // Samples without a running presents event are skipped, so the last identifiers seen are
        // kept for the comparison at the end.
        if (!game || !game->PresentsEventManager().CurrentPresentsEvent()) return;
        eventId = game->PresentsEventManager().CurrentPresentsEvent()->UniqueIdentifier();
        lastTaught = LastTaught(T::PresentsEventConversion);
    });
    EXPECT_EQ(pictures, 4);
    EXPECT_TRUE(trading) << "the tap under the hand started the trade";
    EXPECT_FALSE(eventId.empty());
    EXPECT_EQ(lastTaught, eventId) << "the outro's continue ended the lesson for this event";
}

TEST_F(FeatureLessonSessionTest, ThePaidChestLessonLeadsToTheChestTheKeysOpen) {
    ASSERT_NO_FATAL_FAILURE(PaidChestFixture());
    bool pointedAtTheChest = false, ended = false;
    const int pictures = PlayScript("feature-tutorials-paid-chest.txt", [&](const std::string& file, Game* game) {
        ASSERT_NE(game, nullptr) << file;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        ASSERT_NE(active, nullptr) << file;
        ASSERT_EQ(active->Type(), T::PaidTreasureChest) << file;
        // The free and the paid chest share one tutorial class and its states; the type asserted
        // above is what tells them apart.
        auto& lesson = dynamic_cast<TreasureChestTutorial&>(*active);
        ASSERT_TRUE(Views()->Pointer()->IsShowing()) << file;
        if (file == "tutorial-paid-chest-shop.png") {
            EXPECT_EQ(lesson.State(), TreasureChestTutorial::TutorialState::Intro);
            EXPECT_EQ(TopPopup(), nullptr);
            EXPECT_EQ(Views()->Pointer()->Target(),
                      engine->FindActiveComponent<HUDView>()->ShopButton()->MaskTransform()->GetGameObject());
            EXPECT_EQ(Said(), Key("tutorial.paid_treasure_chest_openable"));
        } else if (file == "tutorial-paid-chest.png") {
            EXPECT_EQ(lesson.State(), TreasureChestTutorial::TutorialState::OpenChest);
            auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
            ASSERT_NE(shop, nullptr);
            ChestsShopContent* chests = ChestsTab(*shop);
            ASSERT_NE(chests, nullptr);
            // The free chest stands in the same list, so the target is compared with the silver
            // item by its chest type.
            EXPECT_EQ(Views()->Pointer()->Target(), chests->PaidItem(TreasureChestType::Silver)->GetGameObject())
                << "the chest 25 silver keys open";
            EXPECT_EQ(Said(), Key("tutorial.paid_treasure_chest_click"));
            pointedAtTheChest = true;
        } else {
            ADD_FAILURE() << "a picture the test does not know: " << file;
        }
    }, [&] {
        Game* game = CurrentGame();
        // Before the hand was seen on the chest, no active lesson may simply mean that it has not
        // begun. Without this condition `ended` would turn true in the first samples.
        if (!game || !pointedAtTheChest) return;
        Tutorial* active = game->TutorialManager().ActiveTutorial();
        // Ended means here that another lesson or none is active, and it is kept once seen, so a
        // lesson that begins afterwards does not matter.
        ended = ended || !active || active->Type() != T::PaidTreasureChest;
    });
    EXPECT_EQ(pictures, 2);
    EXPECT_TRUE(ended) << "the tap on the silver chest ended the lesson";
}

// The chest, wheel and weekly lessons as a German and an Arabic player
// meet them, led by taps where the hand points (an Arabic layout mirrors):
// the same steps, the advisor's texts in the player's language.
TEST_F(FeatureLessonSessionTest, TheChestLessonReadsInGermanAndArabic) {
    InGermanAndArabic([&](const std::string& language) { ChestFixture(language); }, "chest", T::TreasureChest,
                      [&](Game& game, const std::string&) {
                          // Said() and Key() translate in the same language, so they would agree
                          // even if the switch had failed. Comparing with the English sentence
                          // shows that it took effect.
                          EXPECT_NE(Key("tutorial.treasure_chest_openable"),
                                    "Your free chest is ready! You'll find it in the shop.")
                              << "the player's language is current";
                          TapTheHand();     // the shop
                          // Twice the usual frames, so that the tab's content is in place before
                          // the hand is checked.
                          TapTheHand(120);  // its Chests tab
                          ExpectTheHandOnTheFreeChest(game);
                      });
}

TEST_F(FeatureLessonSessionTest, TheWheelLessonReadsInGermanAndArabic) {
    InGermanAndArabic([&](const std::string& language) { SpinnerFixture(language); }, "spinner", T::FortuneSpinner,
                      [&](Game&, const std::string&) {
                          TapTheHand();  // the minigames button
                          ASSERT_NE(dynamic_cast<WheelOfFortunePopup*>(TopPopup()), nullptr);
                          // The shade over the wheel belongs to the text before the gift; the
                          // steps stop there and do not spin.
                          EXPECT_TRUE(Views()->Dialog()->IsOverlayShowing());
                          EXPECT_NE(Said().find(Key("tutorial.fortune_spinner.name")), std::string::npos) << Said();
                          EXPECT_EQ(ContinueLabel(), Key("continue"));
                          // The comparison with the key above holds in any language, so this one
                          // makes sure that the label is not the English word.
                          EXPECT_NE(ContinueLabel(), "Continue") << "the player's language is current";
                      });
}

TEST_F(FeatureLessonSessionTest, TheWeeklyWalkReadsInGermanAndArabic) {
    InGermanAndArabic([&](const std::string& language) { WeeklyFixture(language); }, "weekly",
                      T::WeeklyChallengesPopup, [&](Game& game, const std::string& language) {
                          TapTheHand();  // the event's button
                          ASSERT_NE(dynamic_cast<WeeklyChallengesEventPopup*>(TopPopup()), nullptr);
                          auto& walk =
                              dynamic_cast<WeeklyChallengesPopupTutorial&>(*game.TutorialManager().ActiveTutorial());
                          EXPECT_EQ(walk.State(), WeeklyChallengesPopupTutorial::TutorialState::GreetingsText);
                          // Looks for the word of thanks alone, since the character's name is part
                          // of the same label. This also proves that the expected text itself is
                          // in the player's language.
                          EXPECT_NE(Thanks().find(language == "German" ? "Danke" : "شكر"), std::string::npos)
                              << Thanks();
                          EXPECT_EQ(ContinueLabel(), Thanks());
                      });
}

TEST_F(FeatureLessonSessionTest, ThePresentsLessonReadsInGermanAndArabic) {
    InGermanAndArabic(
        [&](const std::string& language) {
            // Keeps a fatal failure in the fixture from passing unnoticed through this lambda;
            // InGermanAndArabic then stops before the steps.
            ASSERT_NO_FATAL_FAILURE(PresentsFixture(language));
        },
        "presents", T::PresentsEventPopup, [&](Game& game, const std::string&) {
            TapTheHand();  // the HUD's presents button
            ASSERT_NE(dynamic_cast<PresentsEventPopup*>(TopPopup()), nullptr);
            EXPECT_EQ(dynamic_cast<PresentsEventPopupTutorial&>(*game.TutorialManager().ActiveTutorial()).State(),
                      PresentsEventPopupTutorial::TutorialState::CollectText);
            const std::string collect =
                Localization::Format(Localization::Key("tutorial_presents_event_popup_collect"),
                                     {game.PresentsEventManager().CurrentPresentsEvent()->GetTicketLocalization(true)})
                    ->Translate();
            // After the tap the lesson is at CollectText, so the advisor must say that text with
            // the event's ticket name in it, not the introduction shown at the button.
            EXPECT_EQ(Said(), collect);
            EXPECT_EQ(ContinueLabel(), Key("continue"));
            EXPECT_NE(ContinueLabel(), "Continue") << "the player's language is current";
            // The package was first fetched in English, before the switch.
            PresentsEvent& presents = *game.PresentsEventManager().CurrentPresentsEvent();
            // These names belong to the event's package and not to the game's own texts, so they
            // need a check of their own: the game could be in German while the event still showed
            // its English names.
            EXPECT_NE(presents.GetTicketLocalization(true)->Translate(), "Frost tickets");
            EXPECT_NE(presents.GetPresentLocalization(true)->Translate(), "Snow gifts");
        });
}

}  // namespace
}  // namespace Korv
