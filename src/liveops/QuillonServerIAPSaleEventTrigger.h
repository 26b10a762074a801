#pragma once
// Starts a store sale the web service announces in its pull ("saletype",
// "saleseconds"), unless the balancing data ignores server sales (its
// default) or a currency sale is already active.
#include <string>
#include <unordered_map>

#include "core/Event.h"
#include "core/Givens.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class LiveOpsEventsManager;
class PopupManager;
class QuillonServerIAPSaleEventTriggerProperties;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;

// The web service's pull as the trigger reads it (the web service sits
// above live-ops; the game hands over its event and properties).
struct WebServicePull {
    using PropertiesMap = std::unordered_map<std::string, std::string>;
    Event<const PropertiesMap&>* pullRequestCompletedEvent = nullptr;
    const PropertiesMap* properties = nullptr;
};

class QuillonServerIAPSaleEventTrigger
    : public Givens<LiveOpsEventsManager, LiveOpsEventQueryManager, RequestableAssets, PopupManager, RoutineRunner,
                    QuillonServerIAPSaleEventTriggerProperties, TutorialIntermediary> {
public:
    static constexpr const char* CashSale = "cash";
    static constexpr const char* GoldSale = "gold";

    QuillonServerIAPSaleEventTrigger(WebServicePull webService, LiveOpsEventsManager& liveOpsEventsManager,
                                     LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                     RequestableAssets& requestableAssets, PopupManager& popupManager,
                                     RoutineRunner& routineRunner, QuillonServerIAPSaleEventTriggerProperties& properties,
                                     TutorialIntermediary& tutorialIntermediary);

    void OnPullRequestCompleted(const WebServicePull::PropertiesMap& properties);
    // Admitted only while no currency sale is active.
    void SetCurrentSaleEvent(const LiveOpsEventPtr& saleEvent);
    void Release() { _pullCompleted.Reset(); }

private:
    LiveOpsEventsManager& _liveOpsEventsManager;
    LiveOpsEventQuery& _query;
    QuillonServerIAPSaleEventTriggerProperties& _properties;
    LiveOpsEventServices _services;
    Subscription _pullCompleted;
};

}  // namespace Korv
