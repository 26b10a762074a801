#pragma once
// Watches the screen's orientation and tells everyone who listens when it
// changes. The event is static, so rectangles in any scene subscribe
// without a reference to the listener, whose object survives scene loads.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/render/Screen.h"

namespace Korv {

class ScreenOrientationListener : public Component {
public:
    using OrientationChangedEventHandler = Event<>::Handler;

    static inline Event<> OrientationChangedEvent;
    static void FireOrientationChangedEvent() { OrientationChangedEvent.Fire(); }

    ScreenOrientation Orientation() const { return _orientation; }

protected:
    void Awake() override;
    void Update() override;

private:
    ScreenOrientation _orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace Korv
