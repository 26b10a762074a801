// The presents live-ops event (its notices, equality, phases and closing
// popup) and the presents event manager that follows it through the query.
#include <gtest/gtest.h>

#include "content/assets/RequestableAsset.h"
#include "content/assets/RequestableAssets.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsLiveOpsEvent.h"
#include "minigames/presents/PresentsRegistration.h"
#include "privacy/LocalNotificationManager.h"
#include "support/liveops/LiveOpsTestSupport.h"
#include "support/localization/LocalizationFixture.h"
#include "support/minigames/PresentsTestSupport.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "support/uifoundation/UIFoundationFixture.h"
#include "ui/SpawnedParticles.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv::Testing {
namespace {

using PState = PresentsEvent::State;
const TimeSpan Day = TimeSpan::FromDays(1);

// Its end announcement asked for directly, as the base asks at the end.
struct Probe : PresentsLiveOpsEvent {
    using PresentsLiveOpsEvent::PresentsLiveOpsEvent;
    using PresentsLiveOpsEvent::TryGetEndAnnouncementPopupRequest;
    using PresentsLiveOpsEvent::EnterActiveState;
    using PresentsLiveOpsEvent::EnterExpiredState;
    using PresentsLiveOpsEvent::RequestRequestableAssets;
};

class PresentsLiveOpsEventTest : public LiveOpsTest {
protected:
    // The notice texts are compared word for word further down, so the language is fixed to
    // English.
    PresentsLiveOpsEventTest() { UseShippedLocalization("English"); }

    // Content on the device, and the asset service the events ask.
    LiveOpsEventServices Loaded() {
        // The content is made and downloaded once per test, and later calls reuse it. An event
        // given plain Services() instead never gets this asset pointer, which is how the tests
        // make one without content.
        if (!content) {
            content = std::make_unique<PresentsContent>(Runner());
            content->Download();
            EXPECT_TRUE(PumpUntil([&] { return content->Loaded(); }, 0.0));
        }
        LiveOpsEventServices s = Services();
        s.requestableAssets = &content->Assets();
        return s;
    }
    // Times count from now, and the pre-start begins preStartDays before the start. With the
    // default of 1, an event starting in 2 days enters its pre-start in 1 day. The default lines
    // give two milestones, reached at 10 and 20 tickets.
    std::shared_ptr<Probe> Event(std::int64_t id, TimeSpan startsIn, TimeSpan lasts,
                                                const LiveOpsEventServices& services, double preStartDays = 1,
                                                std::vector<std::string> lines = PresentsLines({10, 20})) {
        return std::make_shared<Probe>(TimingOf(id, startsIn, lasts, preStartDays), services, &State(),
                                                      nullptr, PresentsContent::Key, std::move(lines));
    }
    // Earnings go through the game state like real ones, so an event that watches the balance can
    // react within the call.
    void Earn(const char* currency, std::int64_t amount) {
        State().EarnCurrencies(Currency(currency, amount), CurrenciesEarnedReason::PresentsEvent, FlyingCurrenciesData());
    }

    std::unique_ptr<PresentsContent> content;
};

TEST_F(PresentsLiveOpsEventTest, NoticesComeBeforeTheStartAndTheEnd) {
    // Each event lasts 7 days and its ending notice falls one day before the end. A start in 8.2
    // days gives notices at 8.2, at 8.2 - 7 = 1.2 and at 8.2 + 6 = 14.2. A start 7.5 days off has
    // just 7 whole days, so it gets no "soon" notice. A start 6.5 days ago would put the ending
    // notice half a day in the past, so none is left.
    struct Case {
        double startsInDays;
        std::vector<double> inDays;  // when each notice fires
    };
    // Start, starting soon (only when more than 7 whole days away), ending soon.
    for (const Case& c : {Case{7.5, {7.5, 7.5 + 6}}, Case{8.2, {8.2, 1.2, 8.2 + 6}}, Case{-1, {5}},
                          Case{-6.5, {}}}) {
        SCOPED_TRACE(c.startsInDays);
        // A pre-start of 30 days puts each case inside its pre-start already, so the presents
        // event exists at once.
        auto e = Event(1, TimeSpan::FromDays(c.startsInDays), Day * 7, Loaded(), 30);
        ASSERT_NE(e->PresentsEvent(), nullptr);
        const auto notices = e->GetNotifications();
        ASSERT_EQ(notices.size(), c.inDays.size());
        for (std::size_t i = 0; i < notices.size(); ++i) {
            // The expected days are turned into seconds at 86400 a day, with one second allowed
            // for rounding.
            EXPECT_NEAR(notices[i].Seconds(), c.inDays[i] * 86400, 1.0) << i;
            EXPECT_EQ(notices[i].NotificationId(), static_cast<int>(NotificationId::PresentsEvent));
            EXPECT_EQ(notices[i].ChannelId(), "Events");
        }
        // Comparing doubles exactly works here because the field still holds the same literal.
        // This is the case with three notices, and rfind with position 0 returning 0 means "begins
        // with".
        if (c.startsInDays == 8.2) {
            EXPECT_EQ(notices[0].Description().rfind("Winter Gifts is on for ", 0), 0u) << notices[0].Description();
            EXPECT_EQ(notices[1].Description().rfind("Winter Gifts starts in ", 0), 0u) << notices[1].Description();
        }
    }
    // The long pre-start is the same as above, so the missing content alone accounts for the empty
    // list.
    auto unloaded = Event(2, Day, Day * 7, Services(), 30);
    EXPECT_TRUE(unloaded->GetNotifications().empty()) << "no content, no notices";
}

TEST_F(PresentsLiveOpsEventTest, EqualityNeedsTheSameContentAndLinesAndBadLinesMakeItInvalid) {
    // These events get no content, since equality and validity depend on the timing, key and lines
    // alone.
    auto a = Event(1, Day, Day, Services());
    EXPECT_TRUE(a->Equals(Event(1, Day, Day, Services()).get()));
    EXPECT_FALSE(a->Equals(Event(1, Day, Day, Services(), 1, PresentsLines({10, 21})).get()));
    // Event() passes a fixed content key, so an event with another key is built directly.
    auto otherContent = std::make_shared<PresentsLiveOpsEvent>(TimingOf(1, Day, Day, 1), Services(), &State(), nullptr,
                                                               "presents_other", PresentsLines({10, 20}));
    EXPECT_FALSE(a->Equals(otherContent.get()));
    EXPECT_TRUE(a->IsValid());
    LogCapture log;
    // The first set gives one key two values and the second is empty. Construction must survive
    // both and leave the verdict to IsValid().
    EXPECT_FALSE(Event(3, Day, Day, Services(), 1, {"presentsEvent.a = 1", "presentsEvent.a = 2"})->IsValid());
    EXPECT_FALSE(Event(4, Day, Day, Services(), 1, {})->IsValid());
}

TEST_F(PresentsLiveOpsEventTest, ThePresentsEventComesAtThePreStartAndIsStoredWithTheLiveOpsEvent) {
    // Presents held from before the event show below when the balance is wiped: not at
    // construction, but once the presents event is created.
    Earn(GameState::PresentCurrency, 9);
    auto e = Event(1, Day * 2, Day * 7, Loaded());
    EXPECT_EQ(e->PresentsEvent(), nullptr) << "before the pre-start";
    EXPECT_FALSE(e->Serialize().Contains(PresentsLiveOpsEvent::PresentEventKey));
    EXPECT_EQ(State().Balance()->GetValue(GameState::PresentCurrency), 9);
    // The start is 2 days off and the pre-start 1 day long, so after 1.5 days the event is halfway
    // through its pre-start.
    Pass(Day * 1.5);
    ASSERT_NE(e->PresentsEvent(), nullptr);
    EXPECT_EQ(State().Balance()->GetValue(GameState::PresentCurrency), 0) << "a new event wipes";
    // Twelve tickets reach the first milestone at 10 but not the second at 20.
    Earn(PresentsEvent::TicketCurrency, 12);
    e->PresentsEvent()->Milestones()[0]->Collect(nullptr);
    const StorageDictionary stored = e->Serialize();
    EXPECT_EQ(stored.Get<std::string>(PresentsLiveOpsEvent::ContentRequestableAssetKeyKey, std::string()),
              PresentsContent::Key);

    // This constructor takes no key, lines or timing, as they come from the stored dictionary. The
    // presents event has to be back at once, with its collected milestone.
    auto restored = std::make_shared<PresentsLiveOpsEvent>(stored, Loaded(), &State(), nullptr);
    ASSERT_NE(restored->PresentsEvent(), nullptr);
    EXPECT_TRUE(restored->PresentsEvent()->Milestones()[0]->IsCollected());
    // A new presents event empties the balance, and a restored one must not, or each restart would
    // cost the player their tickets. The 12 also shows that collecting a milestone does not spend
    // them.
    EXPECT_EQ(State().Balance()->GetValue(PresentsEvent::TicketCurrency), 12) << "restored: kept";
    EXPECT_EQ(restored->EventProperties(), e->EventProperties());

    // A copy is stripped so that the full dictionary stays as it was. Loading one without key and
    // lines must still give an event, with "Unknown" as its key, that reports itself invalid.
    StorageDictionary bare = stored;
    bare.Remove(PresentsLiveOpsEvent::ContentRequestableAssetKeyKey);
    bare.Remove(PresentsLiveOpsEvent::EventPropertiesKey);
    auto without = std::make_shared<PresentsLiveOpsEvent>(bare, Services(), &State(), nullptr);
    EXPECT_EQ(without->ContentAssetKey(), "Unknown");
    EXPECT_FALSE(without->IsValid());
}

TEST_F(PresentsLiveOpsEventTest, CollectingEverythingEarlyBringsTheEndForwardAndAnEndedEventShowsTheClosingPopup) {
    // It started a day ago and lasts 7, so its planned end is 6 days away until the milestones are
    // collected.
    auto e = Event(1, -Day, Day * 7, Loaded());
    // The routine moves the event through its states over frames, so a few have to run before the
    // presents event can be expected to be enabled.
    e->StartStateRoutine();
    Frames(2);
    ASSERT_NE(e->PresentsEvent(), nullptr);
    ASSERT_EQ(e->PresentsEvent()->CurrentState(), PState::Enabled);
    PopupRequestPtr request;
    // The return value and the popup are separate answers: true with a null request means there is
    // nothing to show.
    EXPECT_TRUE(e->TryGetEndAnnouncementPopupRequest(nullptr, request));
    EXPECT_EQ(request, nullptr) << "not ended: true with no popup";
    // Twenty tickets reach both milestones, so the loop below can collect them in one go.
    Earn(PresentsEvent::TicketCurrency, 20);
    for (const auto& m : e->PresentsEvent()->Milestones()) m->Collect(nullptr);
    // Without the early end this difference would be about 6 days. An end slightly in the past
    // passes as well.
    EXPECT_LE((e->EndDateTime() - Now()).TotalSeconds(), 1.0) << "the end moved to now";
    EXPECT_TRUE(e->TryGetEndAnnouncementPopupRequest(nullptr, request));
    auto closing = std::dynamic_pointer_cast<GenericPopupRequest>(request);
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->AnalyticsScreenName(), "presents_event_end");
    EXPECT_FALSE(closing->Dismissable());
    EXPECT_EQ(closing->Title()->Translate(), Translation::Localization::Key("special_event_ended")->Translate());

    // Its button closes the thanks under confetti, then runs what follows;
    // the confetti's canvas goes once the pieces have fallen.
    ASSERT_TRUE(closing->GreenButton() && closing->GreenButton()->Action());
    // The request is asked for again, this time with a follow-up action, because the first one was
    // made without any.
    int followed = 0;
    ASSERT_TRUE(e->TryGetEndAnnouncementPopupRequest([&] { ++followed; }, request));
    // The button's action is called directly, without opening the popup, and the count right after
    // it shows that the follow-up runs within the call and once.
    std::dynamic_pointer_cast<GenericPopupRequest>(request)->GreenButton()->Action()();
    EXPECT_EQ(followed, 1);
    // Eight frames of 0.1 give the fountain 0.8 seconds, enough to have pieces out and too short
    // for them to be gone.
    Frames(8, 0.1);
    std::vector<ParticleSystem*> confetti;
    for (ParticleSystem* system : engine->FindActiveComponents<ParticleSystem>())
        if (system->GetGameObject()->Name() == "ConfettiFountain") confetti.push_back(system);
    ASSERT_EQ(confetti.size(), 1u);
    EXPECT_GT(confetti[0]->ParticleCount(), 50) << "the pieces are in the air";
    {
        // The screen gets the size of the offscreen device, and the canvases are laid out again
        // before drawing so that they take up the new size.
        Screen::SetSize(1280, 720);
        UI::Canvas::ForceUpdateCanvases();
        auto device = SdlGraphicsDevice::CreateOffscreen(1280, 720);
        ASSERT_NE(device, nullptr);
        device->Clear(Color(0.25f, 0.55f, 0.78f, 1));
        UI::UIRenderer::RenderOverlays(*device);
        device->Present();
        const std::string path = TestOutputPath("presents_confetti.png");
        ASSERT_TRUE(device->SaveScreenshot(path));
        std::printf("The confetti saved to %s\n", path.c_str());
    }
    // Another 6 seconds let the pieces finish, after which the object that holds them must have
    // removed itself.
    Frames(60, 0.1);
    EXPECT_EQ(engine->FindActiveComponent<SpawnedParticles>(), nullptr) << "gone when done";
}

TEST_F(PresentsLiveOpsEventTest, AnExpiredEventWaitsForTheLastChanceAnswer) {
    // It started 7 days ago and lasted 6.5, so it has been over for half a day.
    auto e = Event(1, -Day * 7, Day * 6.5, Loaded());
    // The expired state is entered directly, with no active state before it, as when the game is
    // started again after the end.
    e->EnterExpiredState();
    ASSERT_NE(e->PresentsEvent(), nullptr);
    EXPECT_EQ(e->PresentsEvent()->CurrentState(), PState::Expired) << "restarted past the end: straight to the last chance";
    EXPECT_TRUE(Popups().IsPopupRequested(e->PresentsEvent()->GetPopupRequest()));
    // CanEnd() is read before the answer, because ignoring the reward changes it. Despite the
    // variable's name, false is the value that means the event is still waiting.
    const bool waits = e->CanEnd();
    e->PresentsEvent()->IgnoreLastChanceReward();
    EXPECT_EQ(e->PresentsEvent()->CurrentState(), PState::Ended);
    EXPECT_FALSE(waits) << "it waited while the answer was open";
}

// The manager's three notices go into one log as short strings, so a test can compare both their
// content and their order. In the state entries 0 is None, 2 is Enabled and 5 is LoadingAssets, so
// "state 5>2" means the content came and the event runs.
class PresentsEventManagerTest : public PresentsLiveOpsEventTest {
protected:
    PresentsEventManagerTest() {
        auto s = manager.StateChangedEvent.Subscribe([this](PState a, PState b) {
            log.push_back("state " + std::to_string(static_cast<int>(a)) + ">" + std::to_string(static_cast<int>(b)));
        });
        subscriptions.push_back(std::move(s));
        subscriptions.push_back(manager.AttentionRequiredChangedEvent.Subscribe(
            [this](bool b) { log.push_back(std::string("attention ") + (b ? "1" : "0")); }));
        subscriptions.push_back(manager.LoadedAssetsChangedEvent.Subscribe(
            [this](const PresentsEventAssetsPtr& a) { log.push_back(a ? "assets" : "no assets"); }));
    }
    // Dropping the event can raise notices, and the callbacks write to the log, so it is done here
    // while the members still exist.
    ~PresentsEventManagerTest() override { SetActiveEvent(queries, LiveOpsEventType::Presents, nullptr); }

    LiveOpsEventQueryManager queries;
    PresentsEventManager manager{queries};
    std::vector<std::string> log;
    // Declared last and so destroyed first: the callbacks use the log, which has to outlive the
    // subscriptions.
    std::vector<Subscription> subscriptions;
};

TEST_F(PresentsEventManagerTest, ItFollowsTheTrackedPresentsEventFromItsPreStart) {
    // With a start in 3 days and one day of pre-start, nothing is due for 2 more days, so the
    // manager must neither follow it nor raise anything.
    auto waiting = Event(1, Day * 3, Day * 7, Loaded());
    SetActiveEvent(queries, LiveOpsEventType::Presents, waiting);
    EXPECT_EQ(manager.CurrentState(), PState::None) << "waiting for its pre-start";
    EXPECT_TRUE(log.empty());

    // This one starts in half a day, so it is already inside its one-day pre-start and can be
    // followed at once.
    auto earlier = Event(2, Day * 0.5, Day * 7, Loaded());
    SetActiveEvent(queries, LiveOpsEventType::Presents, earlier);
    ASSERT_NE(manager.CurrentPresentsEvent(), nullptr) << "an earlier pre-start replaces it";
    // The size is asserted first because end() - 3 would be invalid on a shorter log. Comparing
    // just the last three entries leaves room for earlier notices.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"state 0>0", "attention 0", "assets"}))
        << "started at once: its state (None before its pre-start entry), the mark, the content";
}

TEST_F(PresentsEventManagerTest, ContentArrivesBeforeTheStateItHidAndTheEndLetsGo) {
    // The package is created but not downloaded, so the event can be followed while its assets are
    // still missing. Loaded() is not used here because it expects finished content.
    content = std::make_unique<PresentsContent>(Runner());
    LiveOpsEventServices s = Services();
    s.requestableAssets = &content->Assets();
    auto e = Event(1, -Day, Day * 7, s);
    SetActiveEvent(queries, LiveOpsEventType::Presents, e);
    ASSERT_NE(manager.CurrentPresentsEvent(), nullptr);
    EXPECT_EQ(manager.CurrentState(), PState::LoadingAssets);
    EXPECT_EQ(log, (std::vector<std::string>{"state 0>5", "attention 0"})) << "no assets yet";
    log.clear();
    // The event itself is enabled while its content is missing. The manager passes that change on
    // with the event's own values, 0 to 2, although it has been reporting LoadingAssets itself.
    e->PresentsEvent()->Enable();
    EXPECT_EQ(log, std::vector<std::string>{"state 0>2"}) << "raised with the field's values while loading";
    log.clear();
    e->RequestRequestableAssets();
    ASSERT_TRUE(PumpUntil([&] { return manager.LoadedAssets() != nullptr; }, 0.0));
    // The order is part of the contract: the assets are announced before the state leaves
    // LoadingAssets, so whoever reacts to Enabled can already use them.
    EXPECT_EQ(log, (std::vector<std::string>{"assets", "state 5>2"}));
    EXPECT_EQ(manager.CurrentState(), PState::Enabled);

    log.clear();
    // Twenty tickets make both milestones collectable, which raises the attention mark. Collecting
    // the last one ends the event and makes the manager let go of it inside the loop.
    Earn(PresentsEvent::TicketCurrency, 20);
    EXPECT_TRUE(manager.AttentionRequired());
    for (const auto& m : e->PresentsEvent()->Milestones()) m->Collect(nullptr);
    EXPECT_EQ(manager.CurrentState(), PState::None) << "not Ended: let go";
    EXPECT_EQ(manager.CurrentPresentsEvent(), nullptr);
    EXPECT_EQ(log.back(), "state 4>0");

    log.clear();
    SetActiveEvent(queries, LiveOpsEventType::Presents, nullptr);
    // Clearing an event that was already let go may stay silent or repeat None to None, and the
    // test accepts either.
    EXPECT_TRUE(log.empty() || log.back() == "state 0>0");
}

TEST_F(PresentsEventManagerTest, AnEventOfAnotherTypeCountsAsNone) {
    auto e = Event(1, -Day, Day * 7, Loaded());
    SetActiveEvent(queries, LiveOpsEventType::Presents, e);
    ASSERT_NE(manager.CurrentPresentsEvent(), nullptr);
    // The scripted event carries the presents type but is not a presents event object, so the
    // manager has to check what the event really is and not trust its type value.
    auto other = Scripted(9, -Day, Day);
    other->type = LiveOpsEventType::Presents;
    SetActiveEvent(queries, LiveOpsEventType::Presents, other);
    EXPECT_EQ(manager.CurrentPresentsEvent(), nullptr);
    EXPECT_EQ(manager.CurrentState(), PState::None);
}

TEST_F(PresentsLiveOpsEventTest, TheScheduleBuildsItFromItsContentKeyAndLines) {
    FeatureRegistry registry;
    RegisterLiveops(registry);
    RegisterPresents(registry);
    const auto* row = registry.Get<LiveOpsEventTypeTable>().ByServerName("PresentsEvent");
    ASSERT_NE(row, nullptr);
    JsonObject entry;
    // At first the entry has a content key and no lines. That must give no event, and the result
    // must be marked silent.
    entry.Set("content_asset_key", JsonValue(std::string("presents_winter")));
    LiveOpsEventContext c = Context();
    EXPECT_EQ(row->parse(entry, TimingOf(1, Day, Day), c).event, nullptr) << "no lines: skipped";
    EXPECT_TRUE(row->parse(entry, TimingOf(1, Day, Day), c).silent);
    JsonArray lines;
    for (const auto& line : PresentsLines({10})) lines.push_back(JsonValue(line));
    entry.Set("properties", JsonValue(std::move(lines)));
    auto parsed = std::dynamic_pointer_cast<PresentsLiveOpsEvent>(row->parse(entry, TimingOf(1, Day, Day), c).event);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->ContentAssetKey(), "presents_winter");
    // This is the full round trip: parsed from the schedule, serialized, restored and compared.
    // Equality covers the content key and the lines, so losing either in storage would show here.
    auto restored = row->restore(parsed->Serialize(), c);
    EXPECT_TRUE(restored && restored->Equals(parsed.get()));
}

}  // namespace
}  // namespace Korv::Testing
