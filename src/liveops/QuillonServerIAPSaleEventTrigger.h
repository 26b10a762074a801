#pragma once
// Starts a store sale the web service announces. No sale is announced yet,
// so it follows nothing.
#include "core/Givens.h"

namespace Korv {

class LiveOpsEventQueryManager;
class LiveOpsEventsManager;
class PopupManager;
class QuillonServerIAPSaleEventTriggerProperties;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;
class WebService;

class QuillonServerIAPSaleEventTrigger
    : public Givens<WebService, LiveOpsEventsManager, LiveOpsEventQueryManager, RequestableAssets, PopupManager,
                    RoutineRunner, QuillonServerIAPSaleEventTriggerProperties, TutorialIntermediary> {
public:
    QuillonServerIAPSaleEventTrigger(WebService& webService, LiveOpsEventsManager& liveOpsEventsManager,
                                     LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                     RequestableAssets& requestableAssets, PopupManager& popupManager,
                                     RoutineRunner& routineRunner, QuillonServerIAPSaleEventTriggerProperties& properties,
                                     TutorialIntermediary& tutorialIntermediary)
        : Givens(webService, liveOpsEventsManager, liveOpsEventQueryManager, requestableAssets, popupManager,
                 routineRunner, properties, tutorialIntermediary) {}

    void Release() {}
};

}  // namespace Korv
