#pragma once
// What the audio front end reads of the player's settings: whether music and
// sound effects are on, and the event raised by every setting change. The
// player's device settings provide it.
#include "core/Event.h"

namespace Korv {

class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual bool MusicEnabled() const = 0;
    virtual bool SoundEffectsEnabled() const = 0;
    // Raised (without arguments) by every change of a setting.
    virtual Event<>& SettingChangedEvent() = 0;
};

}  // namespace Korv
