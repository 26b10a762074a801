#pragma once
// A countdown balloon over an object of the island or the world map: the
// time left until its end, on the trusted clock. It does not stop at zero;
// its owner replaces or removes it when what it counts down to changes.
#include <cstdint>
#include <optional>

#include "core/DateTime.h"
#include "engine/WeakRef.h"
#include "island/GridTileIcon.h"

namespace Korv {

class KorvText;

class CountdownOverlay : public GridTileIcon {
public:
    void SetEndTime(DateTime endTime) { _endTime = endTime; }
    DateTime EndTime() const { return _endTime; }
    void SetTimerText(KorvText* text) { _timerText = text; }
    KorvText* TimerText() const { return _timerText.Get(); }
    // How often the text was set (it changes only with the shown second).
    int TextUpdates() const { return _textUpdates; }

protected:
    void Update() override;

private:
    WeakRef<KorvText> _timerText;
    DateTime _endTime;
    std::optional<std::int64_t> _shownSecond;
    int _textUpdates = 0;
};

}  // namespace Korv
