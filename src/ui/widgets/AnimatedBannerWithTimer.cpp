/*
 * Passes a text, an end time and an animation choice on to a label, a timer and a tweener, and
 * skips whichever of them is not set.
 */
#include "ui/widgets/AnimatedBannerWithTimer.h"

#include "engine/GameObject.h"

namespace Korv {

void AnimatedBannerWithTimer::Show(Translation::ILocalizedStringPtr text, DateTime endDateTime, bool skipAnimation) {
    GetGameObject()->SetActive(true);
    if (KorvText* label = _text.Get()) label->SetLocalizedString(std::move(text));
    if (DateTimeTimerView* timer = _dateTimeTimerView.Get()) timer->StartTimer(endDateTime, true);
    Tweening::Tweener* tweener = _tweener.Get();
    if (!tweener) return;
    if (skipAnimation) {
        // The flag picks the resting look: true leaves the banner slid in, false puts it at the
        // start Play needs.
        tweener->StopAndReset(true);
    } else {
        tweener->StopAndReset(false);
        tweener->Play();
    }
}

void AnimatedBannerWithTimer::Hide() {
    if (DateTimeTimerView* timer = _dateTimeTimerView.Get()) timer->StopTimer();
    GetGameObject()->SetActive(false);
}

}  // namespace Korv
