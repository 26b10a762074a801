// The popup queue's ordering rules, one rule per row: what opens when, and
// the order of the manager's events.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/popups/PopupTestSupport.h"
#include "ui/popups/PopupManager.h"

namespace Korv {
namespace {

using Testing::HoldingPopupSequence;
using Testing::Names;
using Testing::PopupEventLog;
using Testing::TestPopupRequest;
using Testing::WaitForClosedPopupSequence;
using Options = TestPopupRequest::Options;

// A row becomes one test: setup brings a fresh Queue to a starting state, the log is emptied, and
// act performs the step whose events, open popups and extra check are compared. Queue lets rows
// speak in names, turning a name into the same request or sequence throughout the row. Much of the
// table turns on what drives the active sequence: closing a popup, requesting that sequence again
// or adding a request that is not enqueued does, while adding an enqueued one does not.
const Options NotEnqueued{.enqueue = false};
// Enqueue keeps its default of true, so such a request moves ahead of those waiting but still
// needs a drive to open.
const Options FirstInQueue{.firstInQueue = true};

struct Queue {
    PopupManager manager;
    // Built from manager and therefore declared after it; members are destroyed in reverse order,
    // so the log goes first.
    PopupEventLog log{manager};
    std::map<std::string, std::shared_ptr<TestPopupRequest>> requests;
    std::map<std::string, PopupSequencePtr> sequences;

    // Options count only the first time a name is used. Later calls return the stored request and
    // ignore them, so after R("B", NotEnqueued) a plain R("B") in a check gives that same request.
    std::shared_ptr<TestPopupRequest> R(const std::string& name, Options options = {}) {
        auto& r = requests[name];
        if (!r) r = Testing::MakeRequest(name, options);
        return r;
    }
    // A new sequence is followed by the log under its name, which is where entries such as
    // "disposed S" come from. Sequences behind single popups do not pass through here, so their
    // disposal is not logged.
    template <typename T = PopupSequence>
    std::shared_ptr<T> S(const std::string& name) {
        auto& s = sequences[name];
        if (!s) {
            s = std::make_shared<T>();
            log.Follow(s, name);
        }
        // The cast is unchecked. A name's first use must create the most derived type the row
        // needs; asking for it later as plain PopupSequence is fine, the reverse is not.
        return std::static_pointer_cast<T>(s);
    }
    // A sequence holding enqueued requests, requested from the manager.
    template <typename T = PopupSequence>
    std::shared_ptr<T> Run(const std::string& name, const std::vector<std::string>& queued) {
        auto s = S<T>(name);
        // Requests are added before the sequence is handed over, because an empty one is retired
        // at once. R keeps requests that setup has already changed, such as those marked invalid.
        for (const auto& r : queued) s->AddRequest(R(r));
        manager.RequestSequence(s);
        return s;
    }
    void Single(const std::string& name, Options options = {}) { manager.RequestSinglePopup(R(name, options)); }
    // The outcome depends on the sequence's state: an active one may open the request, a waiting
    // one only queues it, and after retirement the request runs as a single popup.
    void Add(const std::string& sequence, const std::string& name, Options options = {}) {
        manager.RequestInSequence(S(sequence), R(name, options));
    }
    // A name not used before gives a new request that was never open. The row that closes "Z"
    // relies on this.
    void Close(const std::string& name, bool instant = true) { manager.ClosePopup(R(name), instant); }
    std::vector<std::string> Open() const { return Names(manager.OpenedPopupRequests()); }
};

struct Row {
    // Also serves as the gtest parameter name, so it must be unique and made up of letters and
    // digits.
    const char* rule;
    std::function<void(Queue&)> setup;
    std::function<void(Queue&)> act;
    std::vector<std::string> events;  // during act
    std::vector<std::string> open;    // afterwards, bottom first
    // Runs last, after events and open popups are compared, and may be left out.
    std::function<void(Queue&)> check = nullptr;
};
// Test lists show the rule, not a dump of the row's bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.rule; }

// Rows keep no state between tests: the lambdas work on the Queue they are given, so a row can run
// alone or in a different order.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"SingleOpensAtOnceOpenedBeforeCurrent", [](Queue&) {}, [](Queue& q) { q.Single("A"); },
         {"open A", "current A"}, {"A"}},
        {"SecondSingleOpensWithinTheCloseOfTheFirst", [](Queue& q) { q.Single("A"); q.Single("B"); },
         [](Queue& q) { q.Close("A"); }, {"closed A instant", "open B", "current B"}, {"B"}},
        {"SecondSingleWaitsWhileTheFirstIsOpen", [](Queue& q) { q.Single("A"); }, [](Queue& q) { q.Single("B"); },
         {"current A"}, {"A"}, [](Queue& q) { EXPECT_EQ(q.manager.WaitingPopupSequences().size(), 1u); }},
        {"NotEnqueuedAddToActiveOpensOnTop", [](Queue& q) { q.Run("S", {"A"}); },
         [](Queue& q) { q.Add("S", "B", NotEnqueued); }, {"current A", "open B", "current B"}, {"A", "B"}},
        {"ClosingTheTopReannouncesTheOneBelow", [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B", NotEnqueued); },
         [](Queue& q) { q.Close("B"); }, {"closed B instant", "current A"}, {"A"}},
        {"NotEnqueuedAddOpensTheOldestQueuedFirst",
         [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B"); },
         [](Queue& q) { q.Add("S", "C", NotEnqueued); }, {"current A", "open B", "current B"}, {"A", "B"},
         [](Queue& q) { EXPECT_EQ(Names(q.S("S")->Queue()), std::vector<std::string>{"C"}); }},
        {"TheWaitingRequestOpensAfterTheReannounce",
         [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B"); q.Add("S", "C", NotEnqueued); },
         [](Queue& q) { q.Close("B"); }, {"closed B instant", "current A", "open C", "current C"}, {"A", "C"}},
        {"EnqueuedAddToActiveWaitsForTheNextDrive", [](Queue& q) { q.Run("S", {"A"}); },
         [](Queue& q) { q.Add("S", "B"); }, {}, {"A"}},
        {"RequestSequenceOfTheActiveOnlyDrives", [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B"); },
         [](Queue& q) { q.manager.RequestSequence(q.S("S")); }, {"current A", "open B", "current B"}, {"A", "B"},
         [](Queue& q) { EXPECT_TRUE(q.manager.WaitingPopupSequences().empty()); }},
        {"ClosingAnyPopupLetsTheNextQueuedOpenOnTop",
         [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B", NotEnqueued); q.Add("S", "C"); },
         [](Queue& q) { q.Close("A"); }, {"closed A instant", "current B", "open C", "current C"}, {"B", "C"}},
        {"FirstInQueueGoesBeforeEverythingQueued", [](Queue& q) { q.Run("S", {"A", "B", "C"}); },
         [](Queue& q) {
             // The queue goes from B, C to D, B, C. Nothing opens yet, as adding an enqueued
             // request does not drive; closing A does, and it opens D alone.
             q.Add("S", "D", FirstInQueue);
             q.Close("A");
         },
         {"closed A instant", "open D", "current D"}, {"D"},
         [](Queue& q) { EXPECT_EQ(Names(q.S("S")->Queue()), (std::vector<std::string>{"B", "C"})); }},
        {"OfTwoFirstInQueueTheLaterGoesFirst", [](Queue& q) { q.Run("S", {"A", "B"}); },
         [](Queue& q) {
             // The queue grows from B to D, B and then E, D, B. Closing A opens E and leaves D, B,
             // so several requests of this kind come out in reverse order of adding.
             q.Add("S", "D", FirstInQueue);
             q.Add("S", "E", FirstInQueue);
             q.Close("A");
         },
         {"closed A instant", "open E", "current E"}, {"E"},
         [](Queue& q) { EXPECT_EQ(Names(q.S("S")->Queue()), (std::vector<std::string>{"D", "B"})); }},
        {"InvalidHeadIsSkippedSilently",
         [](Queue& q) {
             // Marked before the sequence exists. Run later picks up these same objects, passes
             // over A and B without an event and opens C in the same drive.
             q.R("A")->valid = false;
             q.R("B")->valid = false;
         },
         [](Queue& q) { q.Run("S", {"A", "B", "C"}); }, {"open C", "current C"}, {"C"}},
        {"EmptySequenceIsRetiredAtOnce", [](Queue&) {}, [](Queue& q) { q.Run("S", {}); }, {"disposed S"}, {},
         [](Queue& q) {
             // The map in Queue still holds the sequence after the manager has let it go, which is
             // why it can be asked here.
             EXPECT_TRUE(q.S("S")->IsDisposed());
             EXPECT_EQ(q.manager.ActivePopupSequence(), nullptr);
         }},
        {"RetiredEmptySequenceLetsTheNextStartInTheSameCall",
         [](Queue& q) {
             // Empty and T both wait behind A. Closing A retires Empty without a popup, and the
             // same call must go on to T, or the queue would stall until another request came.
             q.Single("A");
             q.Run("Empty", {});
             q.Run("T", {"B"});
         },
         [](Queue& q) { q.Close("A"); }, {"closed A instant", "disposed Empty", "open B", "current B"}, {"B"}},
        {"SequencesRunInRequestOrder",
         [](Queue& q) {
             q.Single("A");
             q.Run("T", {"B", "C"});
             q.Run("U", {"D"});
         },
         [](Queue& q) {
             // Closing A starts T with B, and closing B opens C. Only when C closes, with T's
             // queue empty, is T disposed; that comes before U opens D.
             q.Close("A");
             q.Close("B");
             q.Close("C");
         },
         {"closed A instant", "open B", "current B", "closed B instant", "open C", "current C", "closed C instant",
          "disposed T", "open D", "current D"},
         {"D"}},
        {"SingleWaitsUntilTheActiveSequenceIsRetired",
         [](Queue& q) { q.Run<HoldingPopupSequence>("S", {"A"}); q.Single("X"); },
         [](Queue& q) { q.Close("A"); }, {"closed A instant"}, {},
         [](Queue& q) { EXPECT_EQ(q.manager.ActivePopupSequence(), q.S("S")); }},
        {"DisposableAgainOnlyAfterTheNextDrive",
         [](Queue& q) {
             // While hold is set, the sequence stays active with nothing open or queued, so X
             // keeps waiting after A closes.
             q.Run<HoldingPopupSequence>("S", {"A"});
             q.Single("X");
             q.Close("A");
             // Clearing the flag has no effect by itself. The sequence is disposed, and X opens,
             // when act requests it again and so drives it.
             q.S<HoldingPopupSequence>("S")->hold = false;
         },
         [](Queue& q) { q.manager.RequestSequence(q.S("S")); }, {"disposed S", "open X", "current X"}, {"X"}},
        {"CanProgressHoldsTheQueueWhilePopupsAreOpen",
         [](Queue& q) { q.Run<WaitForClosedPopupSequence>("S", {"A"}); },
         [](Queue& q) { q.Add("S", "B", NotEnqueued); }, {"current A"}, {"A"}},
        {"CanProgressLetsTheQueueGoOnceAllAreClosed",
         [](Queue& q) {
             q.Run<WaitForClosedPopupSequence>("S", {"A"});
             // B is not enqueued, yet it waits: this sequence lets its queue progress only when
             // none of its popups is open.
             q.Add("S", "B", NotEnqueued);
         },
         [](Queue& q) { q.Close("A"); }, {"closed A instant", "open B", "current B"}, {"B"}},
        {"ClosingARequestThatIsNotOpenStillRecordsAndDrives", [](Queue& q) { q.Single("A"); },
         [](Queue& q) { q.Close("Z", false); }, {"closed Z", "current A"}, {"A"},
         [](Queue& q) { EXPECT_EQ(Testing::NameOf(q.manager.PreviousPopupRequest()), "Z"); }},
        {"CloseAllOpenPopupsClosesBottomFirstAndTheQueueMoves",
         [](Queue& q) { q.Run("S", {"A"}); q.Add("S", "B", NotEnqueued); q.Add("S", "C"); },
         [](Queue& q) { q.manager.CloseAllOpenPopups(true); },
         {"closed A instant", "current B", "open C", "current C", "closed B instant", "current C"}, {"C"}},
        {"CloseAllPopupsLeavesNothingOpen",
         [](Queue& q) {
             q.Run("S", {"A"});
             q.Add("S", "B", NotEnqueued);
             q.Run("W", {"D"});
             // C is queued behind open popups and D sits in a waiting sequence. Closing only the
             // open popups would let C through, as the CloseAllOpenPopups row shows; here neither
             // C nor D may open.
             q.Add("S", "C");
         },
         [](Queue& q) { q.manager.CloseAllPopups(true); },
         {"closed A instant", "current B", "closed B instant", "disposed S"}, {},
         [](Queue& q) {
             // W is dropped without a "disposed W" entry, although the log follows it. Only the
             // active sequence, S, reports its disposal.
             EXPECT_TRUE(q.manager.WaitingPopupSequences().empty());
             EXPECT_EQ(q.manager.ActivePopupSequence(), nullptr);
             EXPECT_FALSE(q.manager.IsPopupRequested(q.R("C")));
             EXPECT_FALSE(q.manager.IsPopupRequested(q.R("D")));
         }},
        {"CloseAllPopupsOpensWhatACloseHandlerRequested",
         [](Queue& q) {
             q.Single("A");
             q.manager.PopupClosedEvent.Add([&q](PopupRequestPtr r, bool) {
                 // The name check matters: without it, closing Follow would request Follow again.
                 // Requested in the middle of CloseAllPopups, it is not swept away with the rest
                 // but opens afterwards.
                 if (Testing::NameOf(r) == "A") q.Single("Follow");
             });
         },
         [](Queue& q) { q.manager.CloseAllPopups(true); }, {"closed A instant", "open Follow", "current Follow"},
         {"Follow"}},
        {"ClearAllPopupsForgetsWithoutEvents",
         [](Queue& q) {
             q.Run("S", {"A"});
             q.Single("X");
         },
         [](Queue& q) { q.manager.ClearAllPopups(); }, {}, {},
         [](Queue& q) {
             EXPECT_TRUE(q.manager.WaitingPopupSequences().empty());
             // Clearing forgets the open and waiting popups but does not retire S, so it remains
             // the active sequence and no disposal is logged.
             EXPECT_EQ(q.manager.ActivePopupSequence(), q.S("S"));
         }},
        {"RequestInRetiredSequenceBecomesASinglePopup",
         [](Queue& q) {
             q.Run("S", {"A"});
             // Closing its last popup retires S, and adding to it later does not revive it.
             q.Close("A");
         },
         [](Queue& q) { q.Add("S", "B", NotEnqueued); }, {"open B", "current B"}, {"B"}},
        {"RequestInWaitingSequenceOnlyQueues",
         [](Queue& q) {
             q.Single("A");
             // W waits behind A, so C lines up after B even though it is not enqueued; that option
             // opens a popup at once only in the active sequence.
             q.Run("W", {"B"});
         },
         [](Queue& q) { q.Add("W", "C", NotEnqueued); }, {}, {"A"},
         [](Queue& q) { EXPECT_EQ(Names(q.S("W")->Queue()), (std::vector<std::string>{"B", "C"})); }},
        {"RequestInActiveSequenceWithoutOneIsASinglePopup", [](Queue&) {},
         [](Queue& q) { q.manager.RequestInActiveSequence(q.R("A")); }, {"open A", "current A"}, {"A"}},
        {"RequestInActiveSequenceJoinsTheActiveOne", [](Queue& q) { q.Run("S", {"A"}); },
         [](Queue& q) { q.manager.RequestInActiveSequence(q.R("B", NotEnqueued)); },
         {"current A", "open B", "current B"}, {"A", "B"},
         [](Queue& q) { EXPECT_EQ(q.R("B")->ParentPopupSequence(), q.S("S")); }},
        {"NullRequestsAndSequencesAreIgnored", [](Queue& q) { q.Single("A"); },
         [](Queue& q) {
             q.manager.RequestSinglePopup(nullptr);
             q.manager.RequestSequence(nullptr);
             // S("S") makes a real sequence here, so the null request is the only thing wrong with
             // this call; the next one passes null for both.
             q.manager.RequestInSequence(q.S("S"), nullptr);
             q.manager.RequestInSequence(nullptr, nullptr);
             q.manager.RequestInActiveSequence(nullptr);
         },
         {}, {"A"}, [](Queue& q) { EXPECT_TRUE(q.manager.WaitingPopupSequences().empty()); }},
    };
    return rows;
}

class PopupQueueRule : public ::testing::TestWithParam<Row> {};

TEST_P(PopupQueueRule, Holds) {
    const Row& row = GetParam();
    Queue q;
    row.setup(q);
    // Drops what setup logged, so events covers act alone. Open popups and the check still see the
    // result of both.
    q.log.entries.clear();
    row.act(q);
    EXPECT_EQ(q.log.entries, row.events);
    EXPECT_EQ(q.Open(), row.open);
    if (row.check) row.check(q);
}

// Rows added to the table become tests by themselves, listed under their rule text.
INSTANTIATE_TEST_SUITE_P(Rules, PopupQueueRule, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.rule); });

}  // namespace
}  // namespace Korv
