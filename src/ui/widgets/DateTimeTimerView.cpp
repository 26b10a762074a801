/*
 * Supplies the base timer with the time left to a fixed end and writes that time into a label.
 */
#include "ui/widgets/DateTimeTimerView.h"

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"

namespace Korv {

void DateTimeTimerView::StartTimer(DateTime endDateTime, bool useAntiCheatDateTime) {
    // End and clock are stored before the base starts, so TimeLeftSeconds already answers for the
    // new countdown.
    _endDateTime = endDateTime;
    _useAntiCheatDateTime = useAntiCheatDateTime;
    ::TimerView::StartTimer();
}

float DateTimeTimerView::TimeLeftSeconds() const {
    const DateTime now = _useAntiCheatDateTime ? AntiCheatDateTime::UtcNow() : DateTime::UtcNow();
    // Taken afresh from the clock at each call, so no error adds up; 90 seconds past the end gives
    // -90.
    return static_cast<float>((_endDateTime - now).TotalSeconds());
}

void DateTimeTimerView::UpdateTime(float seconds) {
    SetTimeText(Translation::Localization::TimeSpan(TimeSpan::FromSeconds(seconds), false));
}

void DateTimeTimerView::SetTimeText(Translation::ILocalizedStringPtr text) {
    if (KorvText* label = _timerLabel.Get()) label->SetLocalizedString(std::move(text));
}

}  // namespace Korv
