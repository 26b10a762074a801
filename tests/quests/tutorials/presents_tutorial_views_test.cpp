// The presents event's two tutorials as a player meets them in the game
// scene, played by taps: a presents event running from now with the shipped
// winter content (served by the game's own live-ops stand-in), the hand on
// the HUD's presents button, then on the popup's bar and its countdown; and
// the hand on a bakery, then on its present conversion button, with the
// outro once the popup has closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/Building.h"
#include "buildings/BuildingPopup.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CurrencyConversionButton.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Decimal.h"
#include "core/services/StorageController.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"
#include "shop/OneTimeOfferPopup.h"
#include "quests/TutorialManager.h"
#include "quests/tutorials/EventTutorials.h"
#include "quests/tutorials/TutorialViews.h"
#include "support/game/GameChainFixture.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {
namespace {

using T = TutorialType;
using Translation::Localization;

class PresentsTutorialViewsTest : public Testing::GameChainTest {
protected:
    PresentsTutorialViewsTest() { PlayAsShipped(); }

    T Active() {
        Tutorial* t = game->TutorialManager().ActiveTutorial();
        return t ? t->Type() : T::None;
    }
    TutorialManagerView* Views() { return engine->FindActiveComponent<TutorialManagerView>(); }
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
    void TapAt(Vector2 at, int frames = 40) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    static Vector2 CentreOf(GameObject* o) {
        const RectF r = UI::RectTransform::Of(o)->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    std::string Said() {
        TutorialAdvisorView* advisor = Views()->Dialog()->CurrentAdvisorView();
        KorvText* body = advisor ? advisor->_dialogBodyText.Get() : nullptr;
        return body && body->LocalizedString() ? body->LocalizedString()->Translate() : std::string();
    }
    bool ContinueOffered() {
        KorvButton* button = Views()->Dialog()->ContinueButton();
        return button && button->GetGameObject()->ActiveInHierarchy();
    }

    // The island with the stand-in's announcements over it closed, and a
    // presents event of its own running from now with the shipped content
    // loaded.
    void StartWithAPresentsEvent() {
        ASSERT_NE(Start(), nullptr);
        Frames(60, Step);
        game->PopupManager().CloseAllPopups(true);
        Frames(30, Step);
        LiveOpsEventTiming timing;
        timing.id = 5802;
        timing.startDateTime = AntiCheatDateTime::UtcNow();
        // Over before the shipped schedule's presents are announced (a day in).
        timing.endDateTime = timing.startDateTime + TimeSpan::FromHours(20);
        const std::vector<std::string> lines = {"presentsEvent.ticketToGoldPrice = 1.5",
                                                "presentsEvent.notificationDaysBeforeEvent = 7",
                                                "presentsEvent.notificationDaysBeforeEventEnd = 1",
                                                "presentsMilestone1.type = presentsEventMilestone",
                                                "presentsMilestone1.milestone = 10",
                                                "presentsMilestone1.reward = Cash,2500"};
        auto event = std::make_shared<PresentsLiveOpsEvent>(
            timing,
            LiveOpsEventServices{&game->RequestableAssets(), &game->PopupManager(), &game->GameRoutineRunner(), nullptr},
            &game->GameState(), nullptr, "presents_winter", lines);
        game->LiveOpsEventsManager().AddLiveOpsEvent(event, false);
        PresentsEventManager& presents = game->PresentsEventManager();
        ASSERT_TRUE(engine->AdvanceUntil([&] { return presents.CurrentState() == PresentsEvent::State::Enabled; },
                                         Step, 900))
            << "state " << static_cast<int>(presents.CurrentState());
        ASSERT_EQ(Active(), T::None);
    }
    void Give(const Currency& c) {
        game->GameState().EarnCurrencies(c, CurrenciesEarnedReason::Unknown, FlyingCurrenciesData());
        Frames(30, Step);
    }
    TutorialText TicketName() { return game->PresentsEventManager().CurrentPresentsEvent()->GetTicketLocalization(true); }
    TutorialText PresentName() {
        return game->PresentsEventManager().CurrentPresentsEvent()->GetPresentLocalization(true);
    }
    std::string LastTaught(T type) {
        return StorageController::GameRoot()
            .GetStorageDict("TutorialManager")
            .GetStorageDict(std::to_string(static_cast<int>(type)))
            .Get<std::string>(PresentsEventTutorialMemory::LastUniqueIdentifierKey, std::string());
    }
};

// A ticket in hand: the advisor of the presents asks for the HUD's button,
// whose tap through the hole opens the popup; the hand shows its bar while
// the collect text is read, and closing there points back at the button;
// reopened, the bar, then the countdown (the hand's picture hidden), and the
// timer text's continue ends the lesson for this event.
TEST_F(PresentsTutorialViewsTest, ThePopupLessonPointsAtTheButtonThenAtTheBarAndTheCountdown) {
    ASSERT_NO_FATAL_FAILURE(StartWithAPresentsEvent());
    Give(Currency(PresentsEvent::TicketCurrency, 2));
    ASSERT_EQ(Active(), T::PresentsEventPopup);
    auto& lesson = dynamic_cast<PresentsEventPopupTutorial&>(*game->TutorialManager().ActiveTutorial());
    using S = PresentsEventPopupTutorial::TutorialState;
    TutorialDialog* dialog = Views()->Dialog();
    TutorialPointer* pointer = Views()->Pointer();
    auto* button = engine->FindActiveComponent<HUDPresentsEventButton>();
    ASSERT_NE(button, nullptr);

    const auto onTheButton = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(lesson.State(), S::OpenPopup);
        ASSERT_TRUE(pointer->IsShowing());
        EXPECT_EQ(pointer->Target(), button->TutorialMaskArea()->GetGameObject());
        EXPECT_TRUE(dialog->IsDialogShowing());
        EXPECT_EQ(dialog->CurrentAdvisorView()->PositionType(), AdvisorPositionType::Right);
        EXPECT_EQ(Said(), Localization::Format(Localization::Key("tutorial_presents_event_popup_intro"), {TicketName()})
                              ->Translate());
        EXPECT_FALSE(ContinueOffered()) << "the button is the way on";
    };
    const auto openByTheHand = [&]() -> PresentsEventPopup* {
        TapAt(CentreOf(pointer->Target()), 60);
        return dynamic_cast<PresentsEventPopup*>(TopPopup());
    };
    onTheButton("begun");
    PresentsEventPopup* popup = openByTheHand();
    ASSERT_NE(popup, nullptr) << "the tap through the hole opened the presents";
    GameObject* window = popup->GetGameObject()->FindChild("Window");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(lesson.State(), S::CollectText);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), window->FindChild("Bar"));
    EXPECT_EQ(Said(),
              Localization::Format(Localization::Key("tutorial_presents_event_popup_collect"), {TicketName()})->Translate());
    EXPECT_TRUE(ContinueOffered());

    popup->OnCloseClicked();
    Frames(40, Step);
    onTheButton("closed while the bar was shown");
    popup = openByTheHand();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(lesson.State(), S::CollectText);
    TapAt(Centre(dialog->ContinueButton()));
    ASSERT_EQ(lesson.State(), S::TimerText);
    ASSERT_TRUE(pointer->IsShowing()) << "on the countdown";
    auto* countdown = window->GetComponentInChildren<DateTimeTimerView>(true);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(pointer->Target(), countdown->GetGameObject());
    EXPECT_EQ(Said(), Localization::Key("tutorial_presents_event_popup_timer")->Translate());

    TapAt(Centre(dialog->ContinueButton()));
    EXPECT_EQ(Active(), T::None);
    EXPECT_FALSE(pointer->IsShowing());
    EXPECT_FALSE(dialog->IsDialogShowing());
    EXPECT_EQ(TopPopup(), popup) << "the popup stays open";
    EXPECT_EQ(LastTaught(T::PresentsEventPopup), game->PresentsEventManager().CurrentPresentsEvent()->UniqueIdentifier());
}

// A conversion's worth of presents and a bakery: the intro, the hand on the
// bakery through the island's camera, its popup's present conversion button
// under the hand; the conversion tapped there moves to the outro, which
// waits until the popup is closed, and its continue ends the lesson. Below
// and at the level that unlocks the regular conversions: the advisor stands
// on the side away from the button (the popup's conversions sit under its
// picture, on the left), so its bubble never covers what the hand shows.
class PresentsConversionLessonTest : public PresentsTutorialViewsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PresentsConversionLessonTest, PointsAtABakeryThenAtItsPresentButtonLeftInSight) {
    ASSERT_NO_FATAL_FAILURE(StartWithAPresentsEvent());
    // The level-ups shown on the HUD and their popups closed, one after
    // another; the lessons met on the way up (the wheel's, the regular
    // conversions' once a shop stands) taught.
    const auto closeThePopups = [&] {
        auto* level = engine->FindActiveComponent<HUDLevelView>();
        for (int i = 0; i < 60 && (TopPopup() || (level && level->IsLevelingUp())); ++i) {
            // A level-up's one-time offer asks before it is thrown away: the
            // player leaves it unanswered, so it closes as it is.
            if (auto* offer = dynamic_cast<OneTimeOfferPopup*>(TopPopup())) offer->ForceClose();
            else if (TopPopup()) TopPopup()->OnCloseClicked();
            Frames(30, Step);
        }
    };
    const auto teachTheOthers = [&] {
        for (int i = 0; i < 4 && Active() != T::None; ++i) {
            game->TutorialManager().ActiveTutorial()->Finish();
            Frames(30, Step);
        }
    };
    GameState& state = game->GameState();
    if (GetParam() > state.Level()) {
        state.EarnLevels(Decimal(GetParam() - state.Level()));
        Frames(30, Step);
        closeThePopups();
        teachTheOthers();
    }
    Island& own = *game->IslandsManager().GetIsland(IslandId::Island01);
    auto kind = game->Properties().GetProperties<BuildingProperties>("commercialBakery");
    ASSERT_NE(kind, nullptr);
    std::shared_ptr<Building> bakery;
    GridIndex cell{};
    for (int v = 1; v < own.IsometricGrid().Size().v && !bakery; ++v)
        for (int u = 0; u < own.IsometricGrid().Size().u && !bakery; ++u) {
            const Vector2 at = ScreenOf({u, v});
            if (at.x < 200 || at.x > 1080 || at.y < 200 || at.y > 520) continue;  // clear of the HUD
            if (!own.IsOpenArea(GridArea({u, v}, kind->Size()), kind->SurfaceType(), nullptr)) continue;
            bakery = own.PlaceBuilding(kind, {u, v}, true, true, true, false);
            cell = {u, v};
            if (bakery) bakery->FinishConstruction(true);
        }
    ASSERT_NE(bakery, nullptr);
    Frames(30, Step);
    ASSERT_EQ(bakery->State(), BuildingState::Normal);
    const auto& conversion = game->CurrencyConversionManager().PresentConversionProperties();
    ASSERT_NE(conversion, nullptr);
    teachTheOthers();
    ASSERT_EQ(Active(), T::None);
    Give(conversion->FromCurrency());
    closeThePopups();
    ASSERT_EQ(Active(), T::PresentsEventConversion);
    auto& lesson = dynamic_cast<PresentsEventConversionTutorial&>(*game->TutorialManager().ActiveTutorial());
    using S = PresentsEventConversionTutorial::TutorialState;
    TutorialDialog* dialog = Views()->Dialog();
    TutorialPointer* pointer = Views()->Pointer();
    const auto text = [&](const char* key) {
        return Localization::Format(Localization::Key(key), {TicketName(), PresentName()})->Translate();
    };

    ASSERT_EQ(lesson.State(), S::IntroText);
    EXPECT_TRUE(dialog->IsOverlayShowing());
    EXPECT_EQ(Said(), text("tutorial_presents_event_conversion_intro"));
    TapAt(Centre(dialog->ContinueButton()));
    ASSERT_EQ(lesson.State(), S::OpenBuilding);
    EXPECT_EQ(Said(), text("tutorial_presents_event_conversion_exchange"));
    EXPECT_FALSE(ContinueOffered());
    ASSERT_TRUE(pointer->IsShowing()) << "on the bakery";
    Frames(30, Step);  // the camera scrolls there in 0.6 s

    // A new bakery's first tap cuts its opening ribbon (whose XP may bring
    // a level-up's popups), a later one opens its popup.
    BuildingPopup* popup = nullptr;
    for (int tap = 0; tap < 4 && !popup; ++tap) {
        TapAt(ScreenOf(cell), 60);
        popup = dynamic_cast<BuildingPopup*>(TopPopup());
        for (int i = 0; i < 10 && !popup && TopPopup(); ++i) {
            TopPopup()->OnCloseClicked();
            Frames(60, Step);
        }
    }
    ASSERT_NE(popup, nullptr) << "a tap on the bakery opened its popup";
    ASSERT_EQ(lesson.State(), S::HighlightButton);
    CurrencyConversionButton* presentsButton = nullptr;
    for (auto* b : engine->FindActiveComponents<CurrencyConversionButton>())
        if (b->Properties() && b->Properties()->FromCurrency().IsMatchingName(*conversion->FromCurrency().Name))
            presentsButton = b;
    ASSERT_NE(presentsButton, nullptr);
    ASSERT_TRUE(pointer->IsShowing());
    EXPECT_EQ(pointer->Target(), presentsButton->TutorialMaskArea());
    EXPECT_EQ(Said(), text("tutorial_presents_event_conversion_convert_presents"));
    EXPECT_EQ(game->CurrencyConversionManager().Unlocked(), GetParam() >= 15);
    Frames(30, Step);  // the bubble grown
    const RectF bubble = UI::RectTransform::Of(dialog->CurrentAdvisorView()->_bubble.Get())->WorldRect();
    const RectF shown = UI::RectTransform::Of(presentsButton->Button()->GetGameObject())->WorldRect();
    EXPECT_FALSE(bubble.x < shown.x + shown.width && shown.x < bubble.x + bubble.width &&
                 bubble.y < shown.y + shown.height && shown.y < bubble.y + bubble.height)
        << "the bubble covers the button the hand shows";
    EXPECT_TRUE(ContinueOffered());

    TapAt(Centre(presentsButton->Button()));
    EXPECT_TRUE(dynamic_cast<CommercialBuilding&>(*bakery).IsConverting()) << "the tap under the hand converted";
    EXPECT_EQ(lesson.State(), S::OutroText);
    if (TopPopup() == popup) {
        EXPECT_FALSE(dialog->IsDialogShowing()) << "the outro waits for the popup to close";
        popup->OnCloseClicked();
        Frames(40, Step);
    }
    ASSERT_EQ(lesson.State(), S::OutroText);
    ASSERT_TRUE(dialog->IsDialogShowing());
    EXPECT_TRUE(dialog->IsOverlayShowing());
    EXPECT_EQ(Said(), Localization::Format(Localization::Key("tutorial_presents_event_conversion_outro"),
                                           {Localization::Key("tutorial.fortune_spinner.name"), PresentName()})
                          ->Translate());
    TapAt(Centre(dialog->ContinueButton()));
    EXPECT_EQ(Active(), T::None);
    EXPECT_EQ(LastTaught(T::PresentsEventConversion),
              game->PresentsEventManager().CurrentPresentsEvent()->UniqueIdentifier());
}

INSTANTIATE_TEST_SUITE_P(BelowAndAtTheRegularConversionsLevel, PresentsConversionLessonTest, ::testing::Values(1, 15));

}  // namespace
}  // namespace Korv
