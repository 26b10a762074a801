#include "core/services/AntiCheatDateTimeHost.h"

#include "core/services/AntiCheatDateTime.h"
#include "engine/Time.h"

namespace Korv {

void AntiCheatDateTimeHost::Update() {
    // The first frame after coming back would carry the time spent away,
    // which the confirmation on return already counts.
    if (_skipDelta) {
        _skipDelta = false;
        return;
    }
    AntiCheatDateTime::AddPlayTime(Time::UnscaledDeltaTime());
}

void AntiCheatDateTimeHost::OnApplicationFocus(bool focus) {
    _skipDelta = focus;
    FireFocusChangedEvent(focus);
}

void AntiCheatDateTimeHost::OnApplicationPause(bool paused) {
    if (!paused) _skipDelta = true;
    AntiCheatDateTime::OnPauseChanged(paused);
}

}  // namespace Korv
