#pragma once
// A banner with a text and a countdown on the trusted clock that slides in
// through a tweener.
#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

class AnimatedBannerWithTimer : public Component {
public:
    // Activates the banner, sets the text, starts the countdown and slides
    // in (or, skipping the animation, shows the slid-in look at once).
    virtual void Show(Translation::ILocalizedStringPtr text, DateTime endDateTime, bool skipAnimation);
    // Stops the countdown and deactivates the banner.
    virtual void Hide();

    // Design data.
    KorvText* Text() const { return _text.Get(); }
    void SetText(KorvText* text) { _text = text; }
    DateTimeTimerView* TimerView() const { return _dateTimeTimerView.Get(); }
    void SetTimerView(DateTimeTimerView* timerView) { _dateTimeTimerView = timerView; }
    Tweening::Tweener* GetTweener() const { return _tweener.Get(); }
    void SetTweener(Tweening::Tweener* tweener) { _tweener = tweener; }

private:
    WeakRef<KorvText> _text;
    WeakRef<DateTimeTimerView> _dateTimeTimerView;
    WeakRef<Tweening::Tweener> _tweener;
};

}  // namespace Korv
