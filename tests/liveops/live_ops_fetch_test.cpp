/*
 * Checks the live-ops fetch from the HTTP request to the finished events. A loopback server
 * answers the form POST with the body and status a test has set, the web manager parses the
 * answer, and the tests read accepted events back from the events manager's timeline and refusals
 * from the captured log. The answer has to be set before the managers are made, because making
 * them and pumping frames is all it takes to send the request. Parsing rules are also checked
 * without HTTP, by handing single entries straight to the web manager once it exists.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/LiveOpsEventsManager.h"
#include "liveops/LiveOpsEventsWebManager.h"
#include "liveops/LiveOpsTestFixture.h"
#include "liveops/SaleEvents.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/http/LoopbackServer.h"

namespace Korv::Testing {
namespace {

// The live-ops service's stand-in: answers the form POST on "/" with the
// body and status the test sets, or holds it silently.
class ScheduleServer {
public:
    ScheduleServer() {
        // The route is registered before Start, so no request can arrive while the server has no
        // handler for it.
        server_.Raw().Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            std::string body;
            int status;
            bool silent;
            {
                // The handler copies what it needs and drops the lock before it blocks or answers.
                // Were the lock still held during BlockUntilStopped, a test calling Answer or
                // Field would wait for as long as the silence lasts.
                std::lock_guard lock(mutex_);
                form_ = req.params;
                body = body_;
                status = status_;
                silent = silent_;
            }
            if (silent) {
                server_.BlockUntilStopped();
                res.status = 503;
                return;
            }
            res.status = status;
            res.set_content(body, "application/json");
        });
        server_.Start();
    }
    void Answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    void BeSilent() {
        std::lock_guard lock(mutex_);
        silent_ = true;
    }
    // An absent field and an empty one both give an empty string, so only a comparison with a
    // non-empty value proves that the form carried the field.
    std::string Field(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto it = form_.find(name);
        return it == form_.end() ? "" : it->second;
    }
    std::string BaseUrl() const { return server_.BaseUrl(); }
    int Requests() const { return server_.RequestCount(); }
    void Stop() { server_.Stop(); }

private:
    LoopbackServer server_;
    std::mutex mutex_;
    std::string body_ = "{}";
    int status_ = 200;
    bool silent_ = false;
    httplib::Params form_;
};

class FetchTest : public LiveOpsTest {
protected:
    // The web manager is released first because it was built with a reference to the events
    // manager. Either pointer is null when a test stops before making it.
    ~FetchTest() override {
        if (web) web->Release();
        if (manager) manager->Release();
        // Stopping here ends the handler's work while the fields it uses still exist. Left to
        // member destruction, server_ would go last in ScheduleServer, after form_, body_ and
        // mutex_.
        server.Stop();
    }
    // A server time as the schedule writes it: seconds since 1970.
    std::int64_t Seconds(TimeSpan fromNow) const { return (Now() + fromNow - DateTime::UnixEpoch).Ticks() / TimeSpan::TicksPerSecond; }
    // Builds one schedule entry whose window runs from an hour ago to a day ahead, so it is active
    // now. The extra text is pasted in before the closing brace and must bring its own leading
    // comma: ",\"multiplier\":2" with id 2 ends the entry as "id":2,"multiplier":2}.
    std::string Entry(std::int64_t id, const std::string& type, const std::string& extra = "", int minimumDays = 0) {
        return "{\"minimum_days_played\":" + std::to_string(minimumDays) + ",\"event_type\":\"" + type +
               "\",\"start_timestamp\":" + std::to_string(Seconds(-TimeSpan::FromHours(1))) +
               ",\"end_timestamp\":" + std::to_string(Seconds(TimeSpan::FromDays(1))) + ",\"id\":" + std::to_string(id) +
               extra + "}";
    }
    // The answer is set before Start, so the first request cannot meet the default "{}" body
    // instead. The ASSERT returns from this helper only; the calling test carries on after a
    // failure.
    void Fetch(const std::string& body, int status = 200) {
        server.Answer(body, status);
        Start();
        // Done alone is not enough: it is also true before the request has gone out, when nothing
        // is running yet. The request count rules that moment out.
        ASSERT_TRUE(PumpUntil([&] { return server.Requests() > 0 && Done(); }));
    }
    void Start() {
        manager = std::make_unique<LiveOpsEventsManager>(entry, Context(), types);
        // The true in Endpoint lets a plain http address on loopback through. With false the
        // manager sends nothing to the same address, as a later test shows.
        web = std::make_unique<LiveOpsEventsWebManager>(
            entry, *manager, Runner(), LiveOpsEventsWebManager::Endpoint{server.BaseUrl(), true},
            LiveOpsEventsWebManager::Form{"com.example", "PLAYSTORE", "3.6.0", [] { return std::string("install-1"); }});
    }
    bool Done() const { return web && !web->IsRequestRunning(); }
    std::vector<std::int64_t> Ids() {
        std::vector<std::int64_t> ids;
        for (const auto& e : manager->Timeline().LiveOpsEvents()) ids.push_back(e->Id());
        return ids;
    }

    // Members are destroyed in reverse order, so the server and the storage entry, which the
    // managers are built on, are declared before them and outlive them.
    ScheduleServer server;
    StorageDictionary entry;
    std::unique_ptr<LiveOpsEventsManager> manager;
    std::unique_ptr<LiveOpsEventsWebManager> web;
    LogCapture log;
};

// Arrays are taken whatever their member name, and inside them only objects count: the bare 3, the
// object under "ignored" and the number under "n" yield no event and do not stop the entries after
// them.
TEST_F(FetchTest, PostsTheFormAndTakesTheEventsOfEveryArrayInOrder) {
    Fetch("{\"a\":[" + Entry(1, "Announcement") + ",3," + Entry(2, "MultipliedXPEvent", ",\"multiplier\":2") +
          "],\"ignored\":{\"x\":1},\"n\":5,\"b\":[" + Entry(3, "MultipliedXPEvent", ",\"multiplier\":1") + "]}");
    EXPECT_EQ(server.Field("gameId"), "com.example");
    EXPECT_EQ(server.Field("platform"), "PLAYSTORE");
    EXPECT_EQ(server.Field("gameVersion"), "3.6.0");
    EXPECT_EQ(server.Field("installId"), "install-1");
    // The second extra-XP event overlaps the first and is refused by the timeline.
    EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2}));
    // Event 3 carries a multiplier of 1, so reading 2 here shows that event 2 kept its place.
    EXPECT_EQ(manager->QueryManager().GetXPMultiplier(), Decimal(2));
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(FetchTest, EntriesThatFailAreLoggedOrSkippedAsTheFormatSays) {
    struct Case {
        const char* what;
        std::string entry;
        const char* warning;  // null: skipped silently
    };
    // About 10^17 fits a 64-bit integer, so it passes as a whole number and can only fail when
    // turned into a date. As seconds it is some three billion years, while the year 9999 lies near
    // 2.5 * 10^11.
    const std::string big = "99999999999999999";
    // Malformed values and unknown types are worth a warning; an entry whose days-played condition
    // is unmet or absent is ordinary and must leave the log quiet. Each warning is matched as a
    // fragment, so the text after it may vary.
    const std::vector<Case> cases = {
        {"a fractional timestamp", "{\"minimum_days_played\":0,\"event_type\":\"Announcement\",\"start_timestamp\":1.5,"
                                   "\"end_timestamp\":2,\"id\":1}",
         "Invalid live ops event properties:\nminimum_days_played: 0"},
        {"no multiplier", Entry(2, "MultipliedXPEvent"), "Invalid live ops event properties:\n"},
        {"a huge multiplier", Entry(3, "MultipliedXPEvent", ",\"multiplier\":1e40"), "Invalid live ops event properties:\n"},
        {"a timestamp no calendar holds",
         "{\"minimum_days_played\":0,\"event_type\":\"Announcement\",\"start_timestamp\":" + big +
             ",\"end_timestamp\":" + big + ",\"id\":4}",
         "Invalid live ops event properties:\n"},
        {"a huge pre-start", Entry(5, "Announcement", ",\"pre_start_days\":1e300"), "Invalid live ops event properties:\n"},
        {"an unknown type", Entry(6, "SpaceRace"), "Unknown LiveOpsEventType: SpaceRace"},
        {"not enough days played", Entry(7, "Announcement", "", 3), nullptr},
        {"no days played member", "{\"event_type\":\"Announcement\"}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiveOpsEventPtr event;
        log.Clear();
        // Only the first round fetches. The empty answer adds no events, and the web manager it
        // leaves behind serves the remaining cases.
        if (!web) Fetch("{}");
        // Text that does not parse to an object is replaced by an empty object, so the parser is
        // called in every case and no null pointer is dereferenced.
        EXPECT_FALSE(web->TryParseLiveOpsEvent(Json::Deserialize(c.entry).Get<JsonObject>() ? *Json::Deserialize(c.entry).Get<JsonObject>() : JsonObject(), event));
        EXPECT_EQ(event, nullptr);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << (log.Messages(LogLevel::Warning).empty() ? "" : log.Messages(LogLevel::Warning)[0]);
        } else {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        }
    }
    // Three days into the game the same entry is taken.
    Pass(TimeSpan::FromDays(3));
    LiveOpsEventPtr event;
    // Entry 7 asks for 3 days, so it was skipped at the start and passes once three have gone by.
    // It is built anew here, which takes its timestamps from the present clock.
    EXPECT_TRUE(web->TryParseLiveOpsEvent(*Json::Deserialize(Entry(7, "Announcement", "", 3)).Get<JsonObject>(), event));
}

TEST_F(FetchTest, AbGroupsAreRecordedEvenForARejectedEntry) {
    Fetch("{\"a\":[" + Entry(1, "SpaceRace", ",\"ab_data\":{\"test\":12,\"group\":\"b\"}") + "," +
          Entry(2, "Announcement", ",\"ab_data\":{\"test\":15,\"group\":\"a\"}") + "]}");
    // The property can be set more than once during a fetch, so the loop runs to the end and keeps
    // the last value.
    std::string property;
    for (const auto& [name, value] : analytics.service.userProperties)
        if (name == "abgroup_liveops") property = value;
    // Each record is the test number followed by its group, with underscores between and around
    // them: 12 with b and 15 with a give _12b_15a_. The 12b comes from the SpaceRace entry, which
    // never becomes an event.
    EXPECT_EQ(property, "_12b_15a_");
    // Serialize writes the groups into the storage entry the manager was built with, under the
    // test number as text, so it has to run before the lookup.
    web->Serialize();
    EXPECT_EQ(entry.GetStorageDict("AbTests").Get("12", ""), "b");
    EXPECT_EQ(Ids(), std::vector<std::int64_t>{2});
}

TEST_F(FetchTest, FailedAnswersAreOneWarningAndNoEvents) {
    struct Case {
        const char* what;
        std::string body;
        int status;
        const char* warning;
    };
    // Each case isolates one cause. The body sent with status 500 would parse, so the status alone
    // fails it; [1,2] is valid JSON, so its kind fails it and not its syntax.
    for (const Case& c : {Case{"HTTP 500", "{}", 500, "Error pulling Live Ops Events: "},
                          Case{"a body that is no object", "[1,2]", 200, "Can't deserialize LiveOpsEvents JSON"}}) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // Both managers from the previous round are released before Fetch replaces them, again the
        // web manager first.
        if (web) web->Release();
        if (manager) manager->Release();
        Fetch(c.body, c.status);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_TRUE(Ids().empty());
    }
}

TEST_F(FetchTest, ASilentHostTimesOutAfterThirtySeconds) {
    server.BeSilent();
    Start();
    // Zero-length frames bring the request to the server without using up any of the timeout.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests() > 0; }, 0.0));
    // The two waits bracket the timeout: 25 frames of one second must pass without the warning,
    // and up to 200 more must bring it.
    EXPECT_FALSE(PumpUntil([&] { return log.Contains("Error pulling Live Ops Events: "); }, 1.0, 25));
    EXPECT_TRUE(PumpUntil([&] { return log.Contains("Error pulling Live Ops Events: "); }, 1.0, 200));
    EXPECT_TRUE(Ids().empty());
}

TEST_F(FetchTest, OnlyTheGamesOwnLoopbackServiceMayBePlainHttp) {
    manager = std::make_unique<LiveOpsEventsManager>(entry, Context(), types);
    // Built by hand because Start always passes true in Endpoint. The form can stay empty, since
    // no request is ever made from it.
    web = std::make_unique<LiveOpsEventsWebManager>(entry, *manager, Runner(),
                                                    LiveOpsEventsWebManager::Endpoint{server.BaseUrl(), false},
                                                    LiveOpsEventsWebManager::Form{});
    // Frames are pumped before counting, so that a request started later than construction would
    // still be noticed.
    Frames(5);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "must be https"));
}

TEST_F(FetchTest, EachSaleTypeIsBuiltFromItsOwnMembers) {
    Fetch("{\"events\":[" + Entry(11, "SingleIAPSaleEvent", ",\"iap_suffix\":\"gold_2\"") + "," +
          Entry(12, "MultiCurrencyIAPSaleEvent", ",\"iap_type\":\"Gold\"") + "," +
          Entry(13, "ExpansionSaleEvent", ",\"discount_type\":\"Cash, Gold\"") + "," +
          Entry(14, "IslandSaleEvent", ",\"discount_type\":\"Gold\",\"discount_multiplier\":0.5") + "," +
          Entry(15, "BuildingSaleEvent",
                ",\"building_cost_type\":\"Cash\",\"building_type\":\"Residential\","
                "\"discount_type\":\"PurchasePrice\",\"discount_multiplier\":0.7") +
          "," +
          Entry(16, "UpgradeSaleEvent",
                ",\"building_type\":\"CashAndGold\",\"discount_type\":\"PurchaseAndInstantPrice\","
                "\"discount_multiplier\":0.05") +
          "," + Entry(17, "GoldProfitBuildingSaleEvent") + "]}");
    const auto& events = manager->Timeline().LiveOpsEvents();
    // The type cannot be deduced from the id, hence the explicit operator() calls below. Null
    // means either that no event has the id or that the event found is of another class.
    auto find = [&]<typename T>(std::int64_t id) -> std::shared_ptr<T> {
        for (const auto& e : events)
            if (e->Id() == id) return std::dynamic_pointer_cast<T>(e);
        return nullptr;
    };
    ASSERT_NE(find.operator()<SingleIAPSaleEvent>(11), nullptr);
    EXPECT_EQ(find.operator()<SingleIAPSaleEvent>(11)->IAPSuffix(), "gold_2");
    EXPECT_EQ(find.operator()<MultiCurrencyIAPSaleEvent>(12)->ActiveIAPType(), MultiCurrencyIAPSaleEvent::IAPType::Gold);
    EXPECT_EQ(find.operator()<ExpansionSaleEvent>(13)->ActiveDiscountType(), ExpansionDiscountType::CashAndGold)
        << "flag names combine";
    auto island = find.operator()<IslandSaleEvent>(14);
    EXPECT_EQ(island->ActiveDiscountType(), IslandSaleEvent::DiscountType::Gold);
    EXPECT_EQ(island->DiscountMultiplier(), Decimal::Parse("0.5"));
    auto building = find.operator()<BuildingSaleEvent>(15);
    EXPECT_EQ(building->ActiveBuildingType(), BuildingType::Residential);
    EXPECT_EQ(building->DiscountMultiplier(), Decimal::Parse("0.7"));
    auto upgrade = find.operator()<UpgradeSaleEvent>(16);
    EXPECT_EQ(upgrade->ActiveBuildingType(), UpgradeSaleEvent::BuildingType::CashAndGold);
    EXPECT_EQ(upgrade->ActiveDiscountType(), BuildingDiscountType::PurchaseAndInstantPrice);
    // 0.05 is raised to 0.1, while the 0.5 and 0.7 above come through unchanged.
    EXPECT_EQ(upgrade->DiscountMultiplier(), Decimal::Parse("0.1")) << "a fetched multiplier is clamped";
    // All seven share one time window and all are kept, unlike the two overlapping extra-XP events
    // in the first test.
    EXPECT_EQ(events.size(), 7u);

    // Names are matched with their case; a missing member fails the entry.
    for (const std::string& bad : {Entry(21, "MultiCurrencyIAPSaleEvent", ",\"iap_type\":\"gold\""),
                                   Entry(22, "IslandSaleEvent", ",\"discount_type\":\"Gold\""),
                                   Entry(23, "SingleIAPSaleEvent", ",\"iap_suffix\":3")}) {
        SCOPED_TRACE(bad);
        log.Clear();
        LiveOpsEventPtr event;
        // The three entries fail for different reasons: "gold" differs from "Gold" in case, the
        // island sale has no discount_multiplier, and the IAP suffix is a number where text is
        // needed.
        EXPECT_FALSE(web->TryParseLiveOpsEvent(*Json::Deserialize(bad).Get<JsonObject>(), event));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid live ops event properties:\n"));
    }
}

}  // namespace
}  // namespace Korv::Testing
