#pragma once
// The trusted clock's scene component: counts play time each frame and
// reports focus changes.
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class AntiCheatDateTimeHost final : public Component {
public:
    using FocusReceivedHandler = std::function<void(bool)>;
    Event<bool> FocusChangedEvent;
    void FireFocusChangedEvent(bool focus) { FocusChangedEvent.Fire(focus); }

protected:
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    bool _skipDelta = false;
};

}  // namespace Korv
