#pragma once
// A live-ops session on the manual trusted clock: the game routine runner,
// a popup queue and the economy, an event kind whose announcement assets the
// test scripts (none, still downloading, or loaded), and the event types of
// the liveops registration.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/LiveopsRegistration.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/economy/EconomyTestSupport.h"
#include "ui/FeatureRegistry.h"
#include "ui/popups/PopupRequest.h"

namespace Korv::Testing {

class ScriptedAnnouncementPopup {};

// A request that stands for an opened announcement popup.
class ScriptedAnnouncementRequest : public PopupRequest {
public:
    explicit ScriptedAnnouncementRequest(LiveOpsEvent::Callback close)
        : PopupRequest(typeid(ScriptedAnnouncementPopup)), closeCallback(std::move(close)) {}
    LiveOpsEvent::Callback closeCallback;
};

enum class Asset { None, Downloading, Loaded };

// An event whose three announcement assets the test sets.
class ScriptedEvent : public LiveOpsEvent {
public:
    using LiveOpsEvent::LiveOpsEvent;
    Korv::LiveOpsEventType LiveOpsEventType() const override { return type; }
    Korv::LiveOpsEventType type = Korv::LiveOpsEventType::Announcement;
    Asset assets[3] = {Asset::None, Asset::None, Asset::None};
    int preStarted = 0, started = 0, expired = 0, ended = 0;
    std::vector<Subscription> subscriptions;

    void Count() {
        subscriptions.push_back(LiveOpsEventPreStartedEvent.Subscribe([this](LiveOpsEvent*) { ++preStarted; }));
        subscriptions.push_back(LiveOpsEventStartedEvent.Subscribe([this](LiveOpsEvent*) { ++started; }));
        subscriptions.push_back(LiveOpsEventExpiredEvent.Subscribe([this](LiveOpsEvent*) { ++expired; }));
        subscriptions.push_back(LiveOpsEventEndedEvent.Subscribe([this](LiveOpsEvent*) { ++ended; }));
    }
    // The asset arrives: as the downloaded callback does.
    void Arrive(int which) {
        assets[which] = Asset::Loaded;
        if (which == 0) ShowPreStartAnnouncementPopup();
        if (which == 1) ShowStartAnnouncementPopup();
        if (which == 2) ShowEndAnnouncementPopup(false);
    }

protected:
    bool TryGetPreStartAnnouncementPopupRequest(Callback close, PopupRequestPtr& request) override {
        return Make(0, std::move(close), request);
    }
    bool TryGetStartAnnouncementPopupRequest(Callback close, PopupRequestPtr& request) override {
        return Make(1, std::move(close), request);
    }
    bool TryGetEndAnnouncementPopupRequest(Callback close, PopupRequestPtr& request) override {
        return Make(2, std::move(close), request);
    }

private:
    bool Make(int which, Callback close, PopupRequestPtr& request) {
        request = assets[which] == Asset::Loaded ? std::make_shared<ScriptedAnnouncementRequest>(std::move(close)) : nullptr;
        return assets[which] != Asset::None;
    }
};

class LiveOpsTest : public EconomyTest {
protected:
    LiveOpsTest() {
        FeatureRegistry registry;
        RegisterLiveops(registry);
        types = registry.Get<LiveOpsEventTypeTable>();
    }

    DateTime Now() const { return AntiCheatDateTime::UtcNow(); }
    // Moves the trusted clock on, a frame at a time of at most an hour.
    void Pass(TimeSpan span) {
        double left = span.TotalSeconds();
        while (left > 0) {
            const double step = std::min(left, 3600.0);
            Frames(1, step);
            left -= step;
        }
        Frames(2);
    }

    LiveOpsEventServices Services() { return {nullptr, &Popups(), &Runner(), nullptr}; }
    LiveOpsEventContext Context() {
        LiveOpsEventContext c;
        c.services = Services();
        c.gameState = &State();
        c.gameStats = &Stats();
        return c;
    }
    LiveOpsEventTiming TimingOf(std::int64_t id, TimeSpan startsIn, TimeSpan lasts, double preStartDays = 0) {
        LiveOpsEventTiming t;
        t.id = id;
        t.preStartDays = preStartDays;
        t.startDateTime = Now() + startsIn;
        t.endDateTime = t.startDateTime + lasts;
        return t;
    }
    std::shared_ptr<ScriptedEvent> Scripted(std::int64_t id, TimeSpan startsIn, TimeSpan lasts, double preStartDays = 0) {
        auto e = std::make_shared<ScriptedEvent>(TimingOf(id, startsIn, lasts, preStartDays), Services());
        e->Count();
        return e;
    }

    // The open or queued announcement requests, oldest first.
    std::vector<std::shared_ptr<ScriptedAnnouncementRequest>> Announcements() const {
        return RequestsOf<ScriptedAnnouncementRequest>();
    }
    // Closes one, as its popup's close does.
    void Close(const std::shared_ptr<ScriptedAnnouncementRequest>& request) {
        Popups().ClosePopup(request, true);
        if (request->closeCallback) request->closeCallback();
    }

    AnalyticsTestScope analytics;
    LiveOpsEventTypeTable types;
};

}  // namespace Korv::Testing
