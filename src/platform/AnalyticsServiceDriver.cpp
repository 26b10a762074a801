/*
 * Forwards the engine's frame, pause, quit and destroy callbacks to whatever
 * LocalAnalyticsServices::Current() returns at that moment, keeping no state of its own.
 */
#include "platform/AnalyticsServiceDriver.h"

#include "engine/GameObject.h"
#include "platform/AnalyticsService.h"

namespace Korv {

AnalyticsServiceDriver* AnalyticsServiceDriver::Create() {
    GameObject* object = GameObject::Create("AnalyticsServiceDriver");
    object->DontDestroyOnLoad();
    return object->AddComponent<AnalyticsServiceDriver>();
}

void AnalyticsServiceDriver::Update() { LocalAnalyticsServices::Current().Update(); }

void AnalyticsServiceDriver::OnApplicationPause(bool paused) {
    // The callback also arrives with paused false on resume, when nothing is flushed.
    if (paused) LocalAnalyticsServices::Current().Flush();
}

void AnalyticsServiceDriver::OnApplicationQuit() { LocalAnalyticsServices::Current().Flush(); }

void AnalyticsServiceDriver::OnDestroy() { LocalAnalyticsServices::Current().Flush(); }

}  // namespace Korv
