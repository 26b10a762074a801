// The VIP trial event: parsed from the schedule with its length, claimed
// once (the trial runs its days from the claim and the event follows it),
// ended by a subscription without its end announcement, stored and
// restored, and an unclaimed event that ran out while the game was closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/Paths.h"
#include "core/services/Timing.h"
#include "liveops/LiveOpsTestFixture.h"
#include "shop/ShopRegistration.h"
#include "shop/VIPTrialLiveOpsEvent.h"
#include "support/shop/VIPTestSupport.h"
#include "support/shop/VIPTrialAssets.h"
#include "support/storage/TempFolder.h"

namespace Korv::Testing {
namespace {

// Runs the VIP trial event against a real VIPGameManager, with popups and time driven by the
// live-ops fixture. Parse makes an event from a schedule entry and Restore makes one from stored
// data; both hand it the fixture's assets and manager through TrialContext. A test starts the
// state routine, steps frames so that popups are requested, claims or subscribes, and closes
// popups with CloseAll to let the event go on. An event has to be released before the manager it
// was given is replaced or destroyed.
constexpr double Day = 86400.0;

// Moves the persistent data folder to a temporary one and puts the old path back. The destructor's
// body runs before its members are destroyed, so the path is restored while the temporary folder
// still exists.
struct OwnDataFolder {
    OwnDataFolder() : previous(Paths::PersistentDataDir()) { Paths::SetPersistentDataDir(folder.Path()); }
    ~OwnDataFolder() { Paths::SetPersistentDataDir(previous); }
    TempFolder folder;
    std::string previous;
};

// OwnDataFolder is the first base, so it is constructed before LiveOpsTest and destroyed after it:
// whatever that fixture reads or writes in between uses the temporary folder.
class VIPTrialTest : private OwnDataFolder, public LiveOpsTest {
protected:
    VIPTrialTest() {
        // Adds the row that Parse and Restore look up in types.
        RegisterVIPTrialEvent(types);
        assets = VIPTrialAssets(Runner());
        vipManager = std::make_unique<VIPGameManager>(StorageDictionary(), *vip.subscriptions, timing, *vip.flags,
                                                      Runner(), State());
    }
    ~VIPTrialTest() override {
        // The event was given plain pointers to the assets and the manager, so it is released
        // while both are alive.
        if (event) event->Release();
    }

    LiveOpsEventContext TrialContext() {
        LiveOpsEventContext c = Context();
        c.services.requestableAssets = assets.get();
        // A plain pointer to the current manager: an event keeps the one that was set when its
        // context was made.
        c.vipGameManager = vipManager.get();
        return c;
    }
    // From a schedule entry, as the fetch makes it: running for `lasts` days.
    std::shared_ptr<VIPTrialLiveOpsEvent> Parse(const std::string& entry, double lasts = 7) {
        // Started a minute ago, so the event is already running. This local hides the fixture's
        // clock of the same name.
        LiveOpsEventTiming timing = TimingOf(5501, TimeSpan::FromSeconds(-60), TimeSpan::FromDays(lasts));
        timing.startAnnouncementAssetKey = VIPTrialStartAsset;
        timing.endAnnouncementAssetKey = VIPTrialEndAsset;
        const JsonValue json = Json::Deserialize(entry);
        const auto* row = types.ByServerName("VIPTrialEvent");
        // An entry that is not a JSON object gives null, just like one the parser refuses.
        if (!row || !json.Get<JsonObject>()) return nullptr;
        // The cast passes a null event on as null, which is what the tests for refused entries
        // look for.
        return std::dynamic_pointer_cast<VIPTrialLiveOpsEvent>(row->parse(*json.Get<JsonObject>(), timing, TrialContext()).event);
    }
    std::shared_ptr<VIPTrialLiveOpsEvent> Restore(const StorageDictionary& stored) {
        // Looked up by type, not by server name, and used unchecked: the registration in the
        // constructor has to come first.
        return std::dynamic_pointer_cast<VIPTrialLiveOpsEvent>(types.ByType(LiveOpsEventType::VIPTrial)->restore(stored, TrialContext()));
    }
    // Closes the open requests of one kind and calls their close callbacks by hand, if set. The
    // frames afterwards let the event's routine notice and go on.
    template <typename R>
    void CloseAll() {
        for (const auto& r : RequestsOf<R>()) {
            Popups().ClosePopup(r, true);
            if (r->GetCloseCallback()) r->GetCloseCallback()();
        }
        Frames(2);
    }

    // Members are destroyed in reverse order: the event goes first, then the manager, then the
    // assets, the subscriptions and the clock.
    Timing timing{StorageDictionary()};
    VIPState vip;
    std::unique_ptr<RequestableAssets> assets;
    std::unique_ptr<VIPGameManager> vipManager;
    std::shared_ptr<VIPTrialLiveOpsEvent> event;
};

// Counts the event's endings.
struct Ends {
    // The handler captures this, so an Ends has to stay where it was made. count is declared
    // before sub and is therefore set to 0 before an event can arrive.
    explicit Ends(LiveOpsEvent& e) : sub(e.LiveOpsEventEndedEvent.Subscribe([this](LiveOpsEvent*) { ++count; })) {}
    int count = 0;
    Subscription sub;
};

TEST_F(VIPTrialTest, AClaimRunsTheTrialItsDaysFromTheClaimWhateverTheScheduledEndAndOnlyOnce) {
    // One scheduled end before the three-day trial's end and one after it: the claim has to move
    // the first later and the second earlier.
    for (const double scheduled : {1.0, 10.0}) {
        SCOPED_TRACE(scheduled);
        // The first round's event still points at the manager that is replaced next, so it is
        // released before that.
        if (event) event->Release();
        // A new manager without a trial, so that the second round does not start with the first
        // one's trial behind it.
        vipManager = std::make_unique<VIPGameManager>(StorageDictionary(), *vip.subscriptions, timing, *vip.flags,
                                                      Runner(), State());
        auto e = Parse(R"({"trial_duration_days": 3})", scheduled);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->TrialDurationDays(), 3.0);
        // Kept in the fixture too, so that it is released even when an ASSERT leaves the test
        // early.
        event = e;
        Ends ends(*e);
        int timingChanges = 0;
        Subscription changed = e->TimingChangedEvent.Subscribe([&](LiveOpsEvent*) { ++timingChanges; });
        e->StartStateRoutine();
        Frames(3);
        ASSERT_EQ(RequestsOf<VIPTrialEventStartAnnouncementPopupRequest>().size(), 1u) << "the invitation";
        EXPECT_TRUE(e->ShouldShowStartAnnouncement());

        // No frame runs between reading the time and the claim, so the ends can be compared
        // exactly.
        const DateTime claimedAt = Now();
        e->ClaimTrial();
        EXPECT_TRUE(vipManager->IsVIP());
        EXPECT_EQ(vipManager->TrialExpirationDate(), claimedAt + TimeSpan::FromDays(3));
        EXPECT_EQ(e->EndDateTime(), claimedAt + TimeSpan::FromDays(3)) << "the event follows the trial";
        EXPECT_EQ(timingChanges, 1);
        EXPECT_FALSE(e->ShouldShowStartAnnouncement());

        // The button is off once claimed; a second claim changes nothing.
        Frames(1, 60);
        // A minute after the first claim: a second trial would move the end by 60 seconds and
        // raise another timing change.
        e->ClaimTrial();
        EXPECT_EQ(vipManager->TrialExpirationDate(), claimedAt + TimeSpan::FromDays(3));
        EXPECT_EQ(timingChanges, 1);
        CloseAll<VIPTrialEventStartAnnouncementPopupRequest>();

        // Three days from here is a minute past the trial's end, because 60 seconds have gone by
        // since the claim.
        Pass(TimeSpan::FromDays(3));
        EXPECT_FALSE(vipManager->IsVIP());
        EXPECT_TRUE(e->HasExpired()) << "active until the trial's end, then waiting for its thanks";
        ASSERT_EQ(RequestsOf<VIPTrialEventEndAnnouncementPopupRequest>().size(), 1u);
        // Expired is not yet ended: the ending is announced once the thanks popup has been closed.
        EXPECT_EQ(ends.count, 0);
        CloseAll<VIPTrialEventEndAnnouncementPopupRequest>();
        Frames(3);
        EXPECT_TRUE(e->HasEnded());
        EXPECT_EQ(ends.count, 1);
    }
}

TEST_F(VIPTrialTest, SubscribingDuringTheTrialEndsTheEventAtOnceWithoutItsEndAnnouncement) {
    auto e = Parse(R"({"trial_duration_days": 3})");
    ASSERT_NE(e, nullptr);
    event = e;
    Ends ends(*e);
    e->StartStateRoutine();
    Frames(3);
    e->ClaimTrial();
    CloseAll<VIPTrialEventStartAnnouncementPopupRequest>();

    vip.SetSubscribed(true);
    // Checked without a frame in between: the event ends inside the call that reports the
    // subscription.
    EXPECT_EQ(ends.count, 1) << "ended by the subscription";
    EXPECT_FALSE(e->IsValid());
    EXPECT_TRUE(vipManager->IsVIP());
    // Past the trial: no thanks, and no invitation either.
    Pass(TimeSpan::FromDays(4));
    EXPECT_TRUE(vipManager->IsVIP()) << "the subscription keeps the player VIP";
    EXPECT_TRUE(RequestsOf<VIPTrialEventEndAnnouncementPopupRequest>().empty());
    EXPECT_FALSE(e->TryShowStartAnnouncementPopup(nullptr));
    EXPECT_TRUE(RequestsOf<VIPTrialEventStartAnnouncementPopupRequest>().empty());
    // Running past the trial's end must not announce a second ending.
    EXPECT_EQ(ends.count, 1);
}

TEST_F(VIPTrialTest, AnEntryWithoutItsLengthMakesNoEventAndAStoredOneWithoutItHasSevenDays) {
    EXPECT_EQ(Parse(R"({})"), nullptr);
    // A number written as a string is refused, not converted.
    EXPECT_EQ(Parse(R"({"trial_duration_days": "3"})"), nullptr);

    auto e = Parse(R"({"trial_duration_days": 2.5})");
    ASSERT_NE(e, nullptr);
    // Claimed before storing, so that the restored flag differs from its default of false.
    e->ClaimTrial();
    StorageDictionary stored = e->Serialize();
    auto restored = Restore(stored);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->TrialDurationDays(), 2.5);
    EXPECT_TRUE(restored->HasBeenClaimed());
    EXPECT_TRUE(restored->Equals(e.get()));
    EXPECT_FALSE(Parse(R"({"trial_duration_days": 3})")->Equals(e.get())) << "another length is another event";

    // Parsing refuses an entry without a length, while restoring fills in defaults: seven days,
    // not claimed.
    stored.Remove(VIPTrialLiveOpsEvent::TrialDurationDaysKey);
    stored.Remove(VIPTrialLiveOpsEvent::HasBeenClaimedKey);
    auto defaults = Restore(stored);
    EXPECT_EQ(defaults->TrialDurationDays(), 7.0);
    EXPECT_FALSE(defaults->HasBeenClaimed());
    // These three were not put into the fixture's event, so the test releases them itself.
    e->Release();
    restored->Release();
    defaults->Release();
}

TEST_F(VIPTrialTest, AnUnclaimedEventWhoseEndPassedWhileClosedEndsAtTheNextStartWithoutAPopup) {
    // Ends in two days; the three that pass below take it a day beyond its end.
    auto e = Parse(R"({"trial_duration_days": 3})", 2);
    ASSERT_NE(e, nullptr);
    // Stored unclaimed. Releasing the event and letting time pass stands for the closed game.
    const StorageDictionary stored = e->Serialize();
    e->Release();
    Pass(TimeSpan::FromDays(3));

    auto later = Restore(stored);
    ASSERT_NE(later, nullptr);
    event = later;
    Ends ends(*later);
    later->StartStateRoutine();
    Frames(3);
    // Without a claim there is no trial to give thanks for, so the event ends within these frames
    // instead of waiting for a popup to close.
    EXPECT_TRUE(later->HasEnded());
    EXPECT_EQ(ends.count, 1);
    EXPECT_TRUE(RequestsOf<VIPTrialEventStartAnnouncementPopupRequest>().empty());
    EXPECT_TRUE(RequestsOf<VIPTrialEventEndAnnouncementPopupRequest>().empty());
}

}  // namespace
}  // namespace Korv::Testing
