#pragma once
// Counts down to a UTC date-time, on the trusted clock (which setting the
// device clock does not move) or on the device's own clock. The remaining
// time is negative after the end.
#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "engine/WeakRef.h"
#include "ui/KorvText.h"
#include "ui/widgets/TimerView.h"

namespace Korv {

class DateTimeTimerView : public ::TimerView {
public:
    void StartTimer(DateTime endDateTime, bool useAntiCheatDateTime);
    void SetTimeText(Translation::ILocalizedStringPtr text);

    DateTime EndDateTime() const { return _endDateTime; }
    float TimeLeftSeconds() const override;

    // Design data.
    KorvText* TimerLabel() const { return _timerLabel.Get(); }
    void SetTimerLabel(KorvText* label) { _timerLabel = label; }

protected:
    // The largest unit and the next one, the second shown even when zero.
    void UpdateTime(float seconds) override;

private:
    WeakRef<KorvText> _timerLabel;
    DateTime _endDateTime;
    bool _useAntiCheatDateTime = false;
};

}  // namespace Korv
