#pragma once
// Ticks the local analytics service once per frame and flushes it when the
// game pauses or quits, so nothing recorded is lost when the process goes.
// Lives on a persistent object made at start-up.
#include "engine/Component.h"

namespace Korv {

class AnalyticsServiceDriver final : public Component {
public:
    // Creates the persistent object carrying the driver.
    static AnalyticsServiceDriver* Create();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace Korv
