// The tutorials as a new player meets them in the game scene: the advisor
// choice, the advisor's dialog with its taps, the pointer and its mask on
// the HUD's shop button and in the shop; and the pointer's own rules.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorialViews.h"
#include "quests/tutorials/EventTutorials.h"
#include "quests/tutorials/TutorialViews.h"
#include "island/CameraOperator.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingLocationManagerView.h"
#include "quests/TimedQuest.h"
#include "quests/QuestEnumExtensions.h"
#include "core/services/AntiCheatDateTime.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "content/localization/Localization.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "quests/tutorials/Tutorials.h"
#include "shop/ShopPopupRequest.h"
#include "shop/popup/ShopPopup.h"
#include "ui/popups/PopupManager.h"
#include "support/engine/EngineTestSupport.h"
#include "support/game/GameChainFixture.h"
#include "support/quests/ExpansionGroupSupport.h"
#include "buildings/Building.h"
#include "buildings/BuildingPopup.h"
#include "core/services/StorageController.h"
#include "economy/GameStats.h"
#include "island/BuildingProperties.h"
#include "island/BuyExpansionPopup.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/WarehousePopup.h"
#include "game/hud/HUDView.h"
#include "game/hud/HUDWarehouseButton.h"
#include "economy/GameState.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "engine/input/Input.h"
#include "analytics/VideoAds3Manager.h"
#include "chests/ChestShopItemViews.h"
#include "game/hud/HUDFeatureButtons.h"
#include "minigames/ArcadeManager.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "minigames/wheel/WheelOfFortunePopup.h"
#include "ui/popups/HUDRegion.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/GenericPopupRequest.h"
#include "game/hud/HUDQuestButtons.h"
#include "quests/QuestPopup.h"
#include "game/hud/HUDLevelView.h"
#include "content/localization/Localization.h"
#include "core/Decimal.h"
#include <optional>

namespace Korv {
namespace {

using T = TutorialType;
using Translation::Localization;

class TutorialViewsTest : public Testing::GameChainTest {
protected:
    TutorialViewsTest() { ::setenv(TutorialManager::GuidedStartVariable, "on", 1); }
    ~TutorialViewsTest() override { ::setenv(TutorialManager::GuidedStartVariable, "off", 1); }

    TutorialManager& Manager() { return game->TutorialManager(); }
    T Active() { return Manager().ActiveTutorial() ? Manager().ActiveTutorial()->Type() : T::None; }
    TutorialManagerView* Views() { return engine->FindActiveComponent<TutorialManagerView>(); }
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
    void TapAt(Vector2 at, int frames = 20) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    void Tap(const Component* c, int frames = 20) { TapAt(Centre(c), frames); }
    static Vector2 CentreOf(GameObject* o) {
        const RectF r = UI::RectTransform::Of(o)->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    StartTutorial& Start() { return dynamic_cast<StartTutorial&>(*Manager().GetTutorial(T::Start)); }
    // The advisor chosen and the start read: the first house is asked for.
    BuildTutorial* ToTheFirstHouse() {
        if (!GameChainTest::Start()) return nullptr;
        Frames(30, Step);
        auto* choice = dynamic_cast<TutorialCharacterSelectionPopup*>(TopPopup());
        if (!choice) return nullptr;
        Tap(choice->FemaleButton());
        for (int i = 0; i < 3; ++i) Tap(Views()->Dialog()->ContinueButton(), 40);
        return Active() == T::BuildResidential ? dynamic_cast<BuildTutorial*>(Manager().ActiveTutorial()) : nullptr;
    }
    // The middle of the named button under `root` (the first found).
    std::optional<Vector2> ButtonNamed(const std::string& name, const GameObject* root = nullptr) {
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>())
            if (button->GetGameObject()->Name() == name && (!root || Under(button->GetGameObject(), root)))
                return Centre(button);
        return std::nullopt;
    }
    bool TapButton(const std::string& name, const GameObject* root = nullptr, int frames = 40) {
        const auto at = ButtonNamed(name, root);
        if (at) TapAt(*at, frames);
        return at.has_value();
    }
    void SpendAllCash() {
        GameState& state = game->GameState();
        state.SpendCurrencies(state.Balance()->GetCurrency("Cash"), CurrenciesSpentReason::Unknown);
    }
    std::int64_t Cash() { return game->GameState().Balance()->GetValue("Cash"); }
    GameObject* ShopButton() {
        return engine->FindActiveComponent<HUDView>()->ShopButton()->MaskTransform()->GetGameObject();
    }
};

TEST_F(TutorialViewsTest, ANewPlayerChoosesAnAdvisorReadsTheStartAndIsPointedThroughTheShopByTaps) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_EQ(Active(), T::CharacterSelect);
    auto* choice = dynamic_cast<TutorialCharacterSelectionPopup*>(TopPopup());
    ASSERT_NE(choice, nullptr) << "the advisor choice opens over the island";
    Tap(choice->MaleButton());
    EXPECT_EQ(Manager().GetTutorialCharacterType(), TutorialCharacterType::Male);
    ASSERT_EQ(Active(), T::Start);

    TutorialDialog* dialog = Views()->Dialog();
    ASSERT_NE(dialog->ContinueButton(), nullptr);
    EXPECT_TRUE(dialog->ContinueButton()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(dialog->QuitButton()->GetGameObject()->ActiveInHierarchy()) << "the start may be quit";
    EXPECT_TRUE(dialog->IsDialogShowing());
    EXPECT_TRUE(dialog->IsOverlayShowing());
    // A tap on the shade continues, as the continue button is offered.
    Tap(dialog->Overlay()->GetComponent<KorvButton>(), 40);
    EXPECT_EQ(Start().State(), StartTutorial::TutorialState::IntroductionText);
    Tap(dialog->ContinueButton(), 40);
    EXPECT_EQ(Start().State(), StartTutorial::TutorialState::BuildCityText);
    Tap(dialog->ContinueButton(), 40);
    ASSERT_EQ(Active(), T::BuildResidential);

    // The shop button, through the hole of a mask whose shade catches taps.
    TutorialPointer* pointer = Views()->Pointer();
    ASSERT_TRUE(pointer->IsShowing());
    ASSERT_NE(pointer->Target(), nullptr);
    EXPECT_TRUE(pointer->Mask()->ShadesCatchTouches());
    EXPECT_FALSE(dialog->ContinueButton()->GetGameObject()->ActiveInHierarchy()) << "no continue: build it";
    auto& build = dynamic_cast<BuildTutorial&>(*Manager().ActiveTutorial());
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::OpenShop);
    // A tap beside the hole lands on the shade and opens nothing.
    TapAt(CentreOf(pointer->Target()) + Vector2{300, 250});
    EXPECT_EQ(TopPopup(), nullptr);
    TapAt(CentreOf(pointer->Target()), 60);
    auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
    ASSERT_NE(shop, nullptr) << "the tap through the hole reached the shop button";
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::SelectTab) << "a new player's shop opens on Gold";
    EXPECT_EQ(pointer->Target(), shop->GetTutorialTabTarget(ShopMenuTabs::Residential));
    TapAt(CentreOf(pointer->Target()), 30);  // the homes tab, through the hole
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::SelectBuilding);
    EXPECT_TRUE(pointer->IsShowing()) << "on the first house";

    // Closing the shop points at the shop button again.
    shop->OnCloseClicked();
    Frames(60, Step);
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::OpenShop);
    EXPECT_TRUE(pointer->IsShowing());
}

// The shop opened on the wrong tab: the hand moves to the wanted tab, stays
// there on a third one, and the wanted tab tapped through the hole tops the
// cash up to the first house.
TEST_F(TutorialViewsTest, TheWrongAndThirdTabPointAtTheHomesTabWhichGrantsTheShortfall) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_EQ(Active(), T::CharacterSelect);
    Tap(dynamic_cast<TutorialCharacterSelectionPopup*>(TopPopup())->FemaleButton());
    TutorialDialog* dialog = Views()->Dialog();
    for (int i = 0; i < 3; ++i) Tap(dialog->ContinueButton(), 40);
    ASSERT_EQ(Active(), T::BuildResidential);
    auto& build = dynamic_cast<BuildTutorial&>(*Manager().ActiveTutorial());
    TutorialPointer* pointer = Views()->Pointer();
    // The shop opened on the businesses (a quest's show-me, say): the hand
    // moves to the homes tab.
    game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Commercial));
    Frames(60, Step);
    auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::SelectTab);
    EXPECT_EQ(pointer->Target(), shop->GetTutorialTabTarget(ShopMenuTabs::Residential));
    // A third tab keeps it there.
    shop->Tabs()->SelectTab(ShopMenuTabs::Community);
    Frames(10, Step);
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::SelectTab);
    EXPECT_EQ(pointer->Target(), shop->GetTutorialTabTarget(ShopMenuTabs::Residential));
    // Penniless, back on homes: the first house becomes affordable.
    GameState& state = game->GameState();
    const Currency cash = state.Balance()->GetCurrency("Cash");
    state.SpendCurrencies(cash, CurrenciesSpentReason::Unknown);
    ASSERT_EQ(state.Balance()->GetCurrency("Cash").Value, 0);
    TapAt(CentreOf(pointer->Target()), 30);  // the homes tab, through the hole
    EXPECT_EQ(build.State(), BuildTutorial::TutorialState::SelectBuilding);
    EXPECT_GT(state.Balance()->GetCurrency("Cash").Value, 0) << "the shortfall as a gift";
    ASSERT_TRUE(pointer->IsShowing());
}

// The first house's popup backed out of, penniless: the shop's tab is
// checked again and the missing cash given again. Placing the house holds the
// hint off, a popup over the placement included; the cancel points at the
// shop again and a placed house ends the tutorial.
TEST_F(TutorialViewsTest, BackingOutOfTheHousePopupChecksTheTabAgainAndAPlacementHoldsTheHintOff) {
    using S = BuildTutorial::TutorialState;
    BuildTutorial* build = ToTheFirstHouse();
    ASSERT_NE(build, nullptr);
    TutorialPointer* pointer = Views()->Pointer();
    TutorialDialog* dialog = Views()->Dialog();
    TapAt(CentreOf(pointer->Target()), 60);
    ASSERT_EQ(build->State(), S::SelectTab) << "the shop opens on Gold";
    TapAt(CentreOf(pointer->Target()), 30);  // the homes tab
    ASSERT_EQ(build->State(), S::SelectBuilding);
    ASSERT_NE(dynamic_cast<ShopPopup*>(TopPopup()), nullptr);
    ASSERT_TRUE(TapButton("BuyButton", pointer->Target(), 60)) << "the first house's price, in the hole";
    auto* house = dynamic_cast<BuildingPopup*>(TopPopup());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(build->State(), S::ConfirmBuilding);
    EXPECT_FALSE(pointer->IsShowing()) << "the house's popup guides by itself";

    SpendAllCash();
    house->OnCloseClicked();
    Frames(60, Step);
    ASSERT_NE(dynamic_cast<ShopPopup*>(TopPopup()), nullptr) << "back in the shop";
    EXPECT_EQ(build->State(), S::SelectBuilding);
    EXPECT_GT(Cash(), 0) << "the shortfall once more";
    ASSERT_TRUE(pointer->IsShowing());

    ASSERT_TRUE(TapButton("BuyButton", pointer->Target(), 60));
    ASSERT_TRUE(TapButton("CashButton", nullptr, 60)) << "bought for cash";
    ASSERT_EQ(build->State(), S::ConfirmBuild);
    ASSERT_TRUE(build->IsBuilding());
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(dialog->IsDialogShowing());
    // A popup over the placement, closed again, brings no hint back.
    auto notice = GenericPopupRequest::Create("tutorial_quit_confirm", false);
    notice->SetTexts(Localization::Key("quit_tutorial"), Localization::Key("tutorial_quit_confirm")).SetDismissable(true);
    game->PopupManager().RequestInActiveSequence(notice);
    Frames(30, Step);
    ASSERT_NE(TopPopup(), nullptr);
    TopPopup()->OnCloseClicked();
    Frames(30, Step);
    EXPECT_EQ(build->State(), S::ConfirmBuild);
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(dialog->IsDialogShowing());

    ASSERT_TRUE(TapButton("CancelButton", nullptr, 60));
    EXPECT_EQ(build->State(), S::OpenShop);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), ShopButton());

    TapAt(CentreOf(pointer->Target()), 60);
    ASSERT_TRUE(TapButton("BuyButton", pointer->Target(), 60));
    ASSERT_TRUE(TapButton("CashButton", nullptr, 60));
    ASSERT_TRUE(TapButton("ConfirmButton", nullptr, 60));
    EXPECT_TRUE(Manager().IsTutorialFinished(T::BuildResidential)) << "the house stands";
    EXPECT_EQ(Active(), T::BuildRoad);
}

// While the level bar fills or a cinematic plays nothing of the tutorial
// shows; it comes back after.
TEST_F(TutorialViewsTest, LevelUpsAndCinematicsHideTheHint) {
    BuildTutorial* build = ToTheFirstHouse();
    ASSERT_NE(build, nullptr);
    TutorialPointer* pointer = Views()->Pointer();
    TutorialDialog* dialog = Views()->Dialog();
    ASSERT_TRUE(pointer->IsShowing());
    HUDLevelView* level = engine->FindActiveComponent<HUDView>()->GetHUDLevelView();
    game->GameState().EarnLevels(Decimal(1));
    ASSERT_TRUE(engine->AdvanceUntil([&] { return level->IsLevelingUp(); }, Step, 300));
    EXPECT_FALSE(pointer->IsShowing());
    Frames(10, Step);  // the bubble shrinks away
    ASSERT_TRUE(level->IsLevelingUp());
    EXPECT_FALSE(dialog->IsDialogShowing());
    // The level-up's popups, closed one after another.
    for (int i = 0; i < 12 && (level->IsLevelingUp() || TopPopup()); ++i) {
        Frames(60, Step);
        if (Popup* top = TopPopup()) top->OnCloseClicked();
    }
    Frames(60, Step);
    ASSERT_EQ(build->State(), BuildTutorial::TutorialState::OpenShop);
    EXPECT_TRUE(pointer->IsShowing()) << "back after the level-up";

    View()->SetCinematicPlaying(true);
    Frames(10, Step);
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(dialog->IsDialogShowing());
    View()->SetCinematicPlaying(false);
    Frames(30, Step);
    EXPECT_TRUE(pointer->IsShowing());
    EXPECT_TRUE(dialog->IsDialogShowing());
}

// A player past the guided start who reached a second island last session
// and left the islands quest uncollected: the hand on the HUD's quests
// button, a shaded wait while the list scrolls, then the whole row framed;
// its collect button ends the tutorial.
TEST_F(TutorialViewsTest, AQuestLeftUncollectedIsPointedAtFromTheHUDToItsWholeRowAndCollectingItEndsTheTutorial) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    StorageDictionary entries = StorageController::GameRoot().GetStorageDict("TutorialManager");
    for (T t : {T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial,
                T::FinishConstruction, T::UpgradeBuilding, T::BuildCommunity, T::StartingCurrencies, T::AboutYou,
                T::WorldMapStart, T::WorldMapUnlockIsland, T::WorldMapWrapUp})
        entries.GetStorageDict(std::to_string(static_cast<int>(t))).Set(Tutorial::IsCompletedKey, true);
    entries.Set(TutorialManager::TutorialCharacterKey, 1);
    game->IslandsManager().UnlockIsland(IslandId::Island03, true);
    StorageController::Save();
    Relaunch();
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(60, Step);
    // The live-ops announcements of a new day, closed.
    for (int i = 0; i < 6 && TopPopup(); ++i) {
        TopPopup()->OnCloseClicked();
        Frames(30, Step);
    }
    ASSERT_EQ(Active(), T::UncollectedQuests);
    auto& tutorial = dynamic_cast<UncollectedQuestsTutorial&>(*Manager().ActiveTutorial());
    TutorialPointer* pointer = Views()->Pointer();
    ASSERT_TRUE(pointer->IsShowing());
    HUDQuestButtons* buttons = engine->FindActiveComponent<HUDView>()->QuestButtons();
    EXPECT_EQ(pointer->Target(), buttons->GetParts().ongoingQuestsButton->GetGameObject());
    TapAt(CentreOf(pointer->Target()), 20);
    auto* popup = dynamic_cast<QuestPopup*>(TopPopup());
    ASSERT_NE(popup, nullptr) << "the tap through the hole opened the quests";
    EXPECT_EQ(tutorial.State(), UncollectedQuestsTutorial::TutorialState::ScrollingToItem);
    EXPECT_TRUE(Views()->Dialog()->IsOverlayShowing()) << "a shaded wait";
    ASSERT_TRUE(engine->AdvanceUntil(
        [&] { return tutorial.State() == UncollectedQuestsTutorial::TutorialState::CollectQuest; }, Step, 300));
    Frames(30, Step);
    ASSERT_TRUE(pointer->IsShowing());
    QuestItemView* row = popup->GetFirstCollectableQuestItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(pointer->Target(), row->GetGameObject());
    const RectF frame = UI::RectTransform::Of(row->GetGameObject()->FindChild("Background"))->WorldRect();
    EXPECT_GE(pointer->Mask()->HoleSize().x, frame.width) << "the whole row is framed";
    ASSERT_TRUE(TapButton("CollectButton", row->GetGameObject(), 60));
    EXPECT_TRUE(Manager().IsTutorialFinished(T::UncollectedQuests));
}

// A received building past the guided start: the advisor at the left, the
// hand on the warehouse button with its first-time badge; the tap through the
// hole opens the warehouse and closing it ends the tutorial.
class FeatureTutorialViewsTest : public TutorialViewsTest {
protected:
    // Past the guided start, as the test programs play.
    FeatureTutorialViewsTest() { ::setenv(TutorialManager::GuidedStartVariable, "off", 1); }
    // Two fishing rods: the fishing event starts, its quest waits.
    bool FishingRods() {
        game->GameState().EarnCurrencies(Currency("FishingRod", 2), CurrenciesEarnedReason::Unknown,
                                         FlyingCurrenciesData());
        Frames(5, Step);
        return game->FishingEvent().IsActive() && game->FishingEvent().FishingQuest();
    }
    // The popups a gained level shows, closed one after another.
    void CloseLevelUps() {
        // The level-up popup comes after its animation.
        for (int i = 0; i < 12; ++i) {
            Frames(60, Step);
            if (Popup* top = TopPopup()) top->OnCloseClicked();
        }
        Frames(60, Step);
    }
};

TEST_F(FeatureTutorialViewsTest, TheHandOnTheWarehouseButtonOpensItAndClosingItEndsTheTutorial) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    TutorialManager& manager = game->TutorialManager();
    ASSERT_EQ(manager.ActiveTutorial(), nullptr);
    ASSERT_TRUE(game->BuildingWarehouseManager().SaveNewBuilding("residentialCottage", WarehouseSource::Chest));
    Frames(30, Step);
    ASSERT_NE(manager.ActiveTutorial(), nullptr);
    ASSERT_EQ(manager.ActiveTutorial()->Type(), T::Warehouse);
    auto* views = engine->FindActiveComponent<TutorialManagerView>();
    TutorialPointer* pointer = views->Pointer();
    EXPECT_TRUE(views->Dialog()->IsDialogShowing());
    EXPECT_EQ(views->Dialog()->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
    EXPECT_FALSE(views->Dialog()->QuitButton()->GetGameObject()->ActiveInHierarchy()) << "it cannot be quit";
    ASSERT_TRUE(pointer->IsShowing());
    HUDWarehouseButton* button = engine->FindActiveComponent<HUDView>()->WarehouseButton();
    EXPECT_EQ(pointer->Target(), button->MaskTransform()->GetGameObject());

    const RectF r = UI::RectTransform::Of(pointer->Target())->WorldRect();
    const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
    Frames(60, Step);
    auto* host = engine->FindActiveComponent<PopupManagerView>();
    auto* warehouse = dynamic_cast<BuildingWarehousePopup*>(host ? host->TopPopup() : nullptr);
    ASSERT_NE(warehouse, nullptr) << "the tap through the hole opened the warehouse";
    EXPECT_FALSE(pointer->IsShowing());
    warehouse->OnCloseClicked();
    Frames(60, Step);
    EXPECT_TRUE(manager.IsTutorialFinished(T::Warehouse));
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(views->Dialog()->IsDialogShowing());
}

// Begun while a build runs, the step is set once from the building: nothing
// shows while it builds nor once it waits for its tap (the step stays), and
// the finishing tap ends the tutorial.
TEST_F(TutorialViewsTest, AFinishConstructionBegunDuringTheBuildShowsNothingAndEndsWithTheFinishingTap) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    StorageDictionary entry = StorageController::GameRoot().GetStorageDict("TutorialManager");
    for (T t : {T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad, T::BuildCommercial})
        entry.GetStorageDict(std::to_string(static_cast<int>(t))).Set(Tutorial::IsCompletedKey, true);
    entry.Set(TutorialManager::TutorialCharacterKey, 1);
    StorageController::Save();
    Relaunch();
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_EQ(Active(), T::None) << "nothing to finish yet";
    Island& own = *game->IslandsManager().GetIsland(IslandId::Island01);
    auto kind = game->Properties().GetProperties<BuildingProperties>("residentialCottage");
    ASSERT_GT(kind->ConstructionDurationSeconds(), 1);
    std::shared_ptr<Building> cottage;
    GridIndex at{};
    for (int v = 0; v < own.IsometricGrid().Size().v && !cottage; ++v)
        for (int u = 0; u < own.IsometricGrid().Size().u && !cottage; ++u)
            if (own.IsOpenArea(GridArea(GridIndex{u, v}, kind->Size()), kind->SurfaceType(), nullptr)) {
                cottage = own.PlaceBuilding(kind, GridIndex{u, v}, false, true, true, false);
                at = GridIndex{u, v};
            }
    ASSERT_NE(cottage, nullptr);
    if (cottage->State() == BuildingState::Preview) cottage->StartConstructing(false);
    Frames(3, Step);
    ASSERT_EQ(cottage->State(), BuildingState::Constructing);
    Manager().TryStartTutorial();
    Frames(30, Step);
    ASSERT_EQ(Active(), T::FinishConstruction);
    auto& tutorial = dynamic_cast<FinishConstructionTutorial&>(*Manager().ActiveTutorial());
    using S = FinishConstructionTutorial::TutorialState;
    EXPECT_EQ(tutorial.State(), S::WaitForConstruction);
    EXPECT_FALSE(Views()->Pointer()->IsShowing());
    EXPECT_FALSE(Views()->Dialog()->IsDialogShowing());

    Frames(1, kind->ConstructionDurationSeconds() + 1.0);
    Frames(30, Step);
    ASSERT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(tutorial.State(), S::WaitForConstruction) << "set once, at the begin";
    EXPECT_FALSE(Views()->Pointer()->IsShowing());
    for (int tap = 0; tap < 3 && cottage->State() != BuildingState::Normal; ++tap) TapAt(ScreenOf(at), 40);
    EXPECT_EQ(cottage->State(), BuildingState::Normal) << "the tap finished the building";
    EXPECT_TRUE(Manager().IsTutorialFinished(T::FinishConstruction));
}

// A player in the expansion group with five buildings: four texts, the gold
// gift, then the hand on the chosen block's buy sign seen through the
// island's camera; the sign's popup moves the hand to its gold button.
TEST_F(FeatureTutorialViewsTest, TheExpansionTutorialPointsAtTheBuySignThenAtTheGoldButton) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    ASSERT_EQ(Testing::FiveCottagesInTheExpansionGroup(*game), 5);
    StorageController::Save();
    Relaunch();
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    TutorialManager& manager = game->TutorialManager();
    ASSERT_NE(manager.ActiveTutorial(), nullptr)
        << "group " << manager.ExpansionWarehouseTutorialsEnabled() << ", built "
        << game->GameStats().TotalNumberOfBuildingsBuilt().Value() << ", done "
        << manager.IsTutorialFinished(T::Expansion);
    ASSERT_EQ(manager.ActiveTutorial()->Type(), T::Expansion);
    auto& tutorial = dynamic_cast<ExpansionTutorial&>(*manager.ActiveTutorial());
    auto* views = engine->FindActiveComponent<TutorialManagerView>();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(views->Dialog()->IsDialogShowing());
        Tap(views->Dialog()->ContinueButton(), 40);
    }
    ASSERT_EQ(tutorial.State(), ExpansionTutorial::TutorialState::OpenExpansion);
    EXPECT_TRUE(tutorial.HasProvidedCurrencies());
    TutorialPointer* pointer = views->Pointer();
    ASSERT_TRUE(pointer->IsShowing()) << "on the buy sign";
    EXPECT_FALSE(views->Dialog()->IsDialogShowing());
    Frames(30, Step);  // the camera scrolls there in 0.6 s

    TapAt(pointer->ScreenPosition(), 60);
    ASSERT_EQ(tutorial.State(), ExpansionTutorial::TutorialState::BuyExpansion) << "the sign's popup opened";
    auto* buy = dynamic_cast<BuyExpansionPopup*>(TopPopup());
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), buy->BuyWithGoldMaskTransform()->GetGameObject());
}

// ---- the chest and the wheel of fortune ----

// The free chest ready past the guided start: the hand on the shop button,
// the shop opened on another tab moves it to the chests tab, that tab to the
// wooden chest, and a tap on the chest ends the tutorial.
TEST_F(FeatureTutorialViewsTest, TheWoodenChestTutorialLeadsByTapsThroughTheChestsTabToTheChest) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_EQ(Active(), T::None);
    game->GameState().EarnLevels(Decimal(1));
    game->VideoAds3Manager().SetVideoReady(true);
    CloseLevelUps();
    ASSERT_EQ(Active(), T::TreasureChest);
    TutorialPointer* pointer = Views()->Pointer();
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), engine->FindActiveComponent<HUDView>()->ShopButton()->MaskTransform()->GetGameObject());
    EXPECT_TRUE(Views()->Dialog()->IsDialogShowing());

    game->PopupManager().RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold));
    Frames(60, Step);
    auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
    ASSERT_NE(shop, nullptr);
    auto& tutorial = dynamic_cast<TreasureChestTutorial&>(*Manager().ActiveTutorial());
    EXPECT_EQ(tutorial.State(), TreasureChestTutorial::TutorialState::OpenChestTab);
    EXPECT_EQ(pointer->Target(), shop->GetTutorialTabTarget(ShopMenuTabs::Chests));
    TapAt(CentreOf(pointer->Target()), 30);
    EXPECT_EQ(tutorial.State(), TreasureChestTutorial::TutorialState::OpenChest);
    auto* chests = shop->ExternalContent(ShopMenuTabs::Chests)->GetComponentInChildren<ChestsShopContent>(true);
    ASSERT_NE(chests, nullptr);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), chests->WoodenItem()->GetGameObject());
    EXPECT_EQ(Views()->Dialog()->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Left);
    TapAt(CentreOf(pointer->Target()), 30);
    EXPECT_TRUE(Manager().IsTutorialFinished(T::TreasureChest));
}

// Level four past the guided start: the wheel's advisor points at the HUD's
// minigames button; the wheel's popup explains, the continue gives three
// spins' worth and the hand moves to the spin button.
TEST_F(FeatureTutorialViewsTest, TheSpinnerTutorialPointsAtTheWheelAndItsSpinButton) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_TRUE(dynamic_cast<FortuneSpinnerTutorial&>(*Manager().GetTutorial(T::FortuneSpinner)).IsAllowedToStart());
    game->GameState().EarnLevels(Decimal(4 - game->GameState().Level()));
    CloseLevelUps();
    Manager().TryStartTutorial(T::FortuneSpinner);
    Frames(10, Step);
    ASSERT_EQ(Active(), T::FortuneSpinner);
    TutorialPointer* pointer = Views()->Pointer();
    ASSERT_TRUE(pointer->IsShowing());
    auto* button = engine->FindActiveComponent<HUDMinigamesButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(pointer->Target(), button->GetGameObject());

    game->PopupManager().RequestSinglePopup(std::make_shared<WheelOfFortunePopupRequest>());
    Frames(60, Step);
    auto* wheel = dynamic_cast<WheelOfFortunePopup*>(TopPopup());
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(Views()->Dialog()->IsOverlayShowing());
    const Currency price = game->ArcadeManager().WheelOfFortune().NormalCost();
    const std::int64_t before = game->GameState().Balance()->GetValue(*price.Name);
    Tap(Views()->Dialog()->ContinueButton(), 30);
    EXPECT_EQ(game->GameState().Balance()->GetValue(*price.Name), before + 3 * price.Value);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), wheel->NormalSpinButton()->GetGameObject());
}

// The fishing quest starting: the island's camera held for the whole run,
// the spots' focus finds one, the hand stands on it, and the minigame the
// spot opens completes the tutorial and gives the camera back.
TEST_F(FeatureTutorialViewsTest, TheFishingTutorialHoldsTheCameraPointsAtTheFoundSpotAndTheMinigameCompletesIt) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    TutorialManager& manager = game->TutorialManager();
    ASSERT_TRUE(FishingRods());
    ASSERT_TRUE(game->FishingEvent().FishingQuest()->StartQuest());
    Frames(5, Step);
    ASSERT_NE(manager.ActiveTutorial(), nullptr);
    ASSERT_EQ(manager.ActiveTutorial()->Type(), T::FishingEvent);
    CameraOperator* camera = View()->CameraOperatorView()->Operator();
    EXPECT_FALSE(camera->IsEnabled()) << "held from the start, through the focus";
    Frames(static_cast<int>(FishingLocation::ZoomDuration / Step) + 5, Step);
    auto& tutorial = dynamic_cast<FishingEventTutorial&>(*manager.ActiveTutorial());
    ASSERT_EQ(tutorial.State(), FishingEventTutorial::TutorialState::Dialog);
    Frames(30, Step);
    auto* views = engine->FindActiveComponent<TutorialManagerView>();
    auto* view = engine->FindActiveComponent<FishingEventTutorialView>();
    ASSERT_NE(view, nullptr);
    FishingLocation* spot = view->FoundLocation();
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->IsShown());
    ASSERT_TRUE(views->Pointer()->IsShowing());
    EXPECT_EQ(views->Pointer()->Target(), spot->GetGameObject());
    EXPECT_TRUE(views->Dialog()->IsDialogShowing());
    EXPECT_FALSE(camera->IsEnabled());

    spot->OnClicked();
    Frames(30, Step);
    EXPECT_TRUE(manager.IsTutorialFinished(T::FishingEvent));
    EXPECT_FALSE(views->Pointer()->IsShowing());
    // The minigame popup holds the camera itself while its game plays.
    game->PopupManager().CloseAllPopups(true);
    Frames(30, Step);
    EXPECT_TRUE(camera->IsEnabled()) << "given back";
}

// With every spot gone before the search, no callback would ever come: the
// run ends at once and the camera is free.
TEST_F(FeatureTutorialViewsTest, WithNoSpotShownTheFishingRunEndsAndFreesTheCamera) {
    ASSERT_NE(GameChainTest::Start(), nullptr);
    TutorialManager& manager = game->TutorialManager();
    FishingEvent& fishing = game->FishingEvent();
    ASSERT_TRUE(FishingRods());
    for (FishingLocation* spot : View()->FishingLocationManager()->ActiveLocations()) spot->SetActive(false);
    ASSERT_TRUE(fishing.FishingQuest()->StartQuest());
    Frames(30, Step);
    EXPECT_EQ(manager.ActiveTutorial(), nullptr);
    EXPECT_FALSE(manager.IsTutorialFinished(T::FishingEvent));
    EXPECT_TRUE(View()->CameraOperatorView()->Operator()->IsEnabled());
}

// A player not yet past the weekly walk meets a new weekly challenges event:
// the hand alone on the HUD's event button, whose tap opens the popup; the
// advisor in its circle greets with the event's name and thanks by name,
// and each text carries its own continue label up to the walk's end.
TEST_F(FeatureTutorialViewsTest, TheWeeklyWalkPointsAtTheEventButtonAndSpeaksWithItsOwnContinueTexts) {
    using Translation::Localization;
    ASSERT_NE(GameChainTest::Start(), nullptr);
    StorageController::GameRoot()
        .GetStorageDict("TutorialManager")
        .GetStorageDict(std::to_string(static_cast<int>(T::WeeklyChallengesPopup)))
        .Set(Tutorial::IsCompletedKey, false);
    StorageController::Save();
    Relaunch();
    ASSERT_NE(GameChainTest::Start(), nullptr);
    Frames(30, Step);
    ASSERT_EQ(Active(), T::None);
    LiveOpsEventTiming timing;
    timing.id = 56;
    timing.startDateTime = AntiCheatDateTime::UtcNow();
    timing.endDateTime = WeeklyChallengesEvent::GetEventEndTime(timing.startDateTime, 4);
    LiveOpsEventPtr removed;
    ASSERT_TRUE(game->LiveOpsEventsManager().QueryManager().Timeline().TryAddLiveOpsEvent(
        std::make_shared<WeeklyChallengesLiveOpsEvent>(
            timing, LiveOpsEventServices{nullptr, &game->PopupManager(), &game->GameRoutineRunner(), nullptr}, 4),
        removed));
    Frames(60, Step);
    ASSERT_EQ(Active(), T::WeeklyChallengesPopup);
    TutorialDialog* dialog = Views()->Dialog();
    TutorialPointer* pointer = Views()->Pointer();
    auto* button = engine->FindActiveComponent<WeeklyChallengesEventButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(dialog->IsDialogShowing()) << "no dialog in the first step";
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), button->GetGameObject());

    TapAt(CentreOf(pointer->Target()), 60);
    auto* popup = dynamic_cast<WeeklyChallengesEventPopup*>(TopPopup());
    ASSERT_NE(popup, nullptr) << "the tap through the hole opened the event's popup";
    auto& walk = dynamic_cast<WeeklyChallengesPopupTutorial&>(*Manager().ActiveTutorial());
    using S = WeeklyChallengesPopupTutorial::TutorialState;
    const auto label = [&] { return Kit::ButtonLabel(dialog->ContinueButton())->LocalizedString()->Translate(); };
    const std::string thanks = Localization::Format(Localization::Key("thanks_character"),
                                                    {EnumExtensions::ToCharacterName(TutorialCharacterType::Female)})
                                   ->Translate();
    struct Text {
        S state;
        std::string continueLabel;
        AdvisorPositionType position;
    };
    const Text steps[] = {
        {S::GreetingsText, thanks, AdvisorPositionType::BottomRight},
        {S::ShowWeeklyRewardText, Localization::Key("tutorial.weekly_challenges.show_reward_button")->Translate(),
         AdvisorPositionType::BottomRight},
        {S::ShowTasksText, Localization::Key("cool")->Translate(), AdvisorPositionType::TopRight},
        {S::SkipTasksText, Localization::Key("ah_i_see")->Translate(), AdvisorPositionType::TopRight},
        {S::TasksRewardText, Localization::Key("got_it")->Translate(), AdvisorPositionType::BottomRight},
        {S::FinishText, thanks, AdvisorPositionType::BottomRight},
    };
    for (const Text& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        Frames(40, Step);
        ASSERT_EQ(walk.State(), step.state);
        EXPECT_TRUE(dialog->IsDialogShowing());
        EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), step.position);
        EXPECT_EQ(label(), step.continueLabel);
        if (step.state == S::ShowWeeklyRewardText) {
            EXPECT_TRUE(pointer->IsShowing()) << "on the week's reward";
        }
        Tap(dialog->ContinueButton(), 40);
    }
    EXPECT_TRUE(Manager().IsTutorialFinished(T::WeeklyChallengesPopup));
    EXPECT_FALSE(dialog->IsDialogShowing());
}

}  // namespace
}  // namespace Korv
