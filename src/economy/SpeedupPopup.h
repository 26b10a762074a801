#pragma once
// The popup that shows a running timed process: its time left, the gold
// price of finishing it now, and an optional second (red) button such as
// "wait" or "stop". It closes by itself once the process has ended in any
// way.
#include <functional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "economy/UpspeedableProcessBase.h"
#include "engine/WeakRef.h"
#include "ui/popups/Popup.h"

namespace Korv {

class CurrencyView;
class GameObject;
class GenericPopupImage;
class KorvButton;
class KorvText;
class UpspeedableProcessView;

class SpeedupPopup : public Popup {
public:
    std::string AnalyticsScreenName() const override { return _analyticsScreenName; }
    void Open(const PopupRequestPtr& request) override;
    void Closed() override;
    void OnCancelClicked();

    static SpeedupPopup* Create(GameObject* parent);

    KorvText* TimerLabel() const { return _timerLabel.Get(); }
    KorvText* BodyLabel() const { return _bodyLabel.Get(); }
    KorvButton* RedButton() const { return _redButton.Get(); }
    KorvButton* SpeedupButton() const { return _speedupButton.Get(); }
    GenericPopupImage* IconArea() const { return _genericPopupImage.Get(); }
    // The time left as shown: whole seconds, a zero second part hidden.
    static Translation::ILocalizedStringPtr TimeLeftText(double secondsLeft);

private:
    void OnProcessUpdated(const UpspeedableProcessPtr& process);

    std::string _analyticsScreenName;
    std::function<void()> _cancelAction;
    WeakRef<KorvText> _titleLabel, _subtitleLabel, _bodyLabel, _timerLabel, _redLabel, _redUpperLabel;
    WeakRef<CurrencyView> _speedupCurrencyView;
    WeakRef<KorvButton> _redButton, _speedupButton;
    WeakRef<GenericPopupImage> _genericPopupImage;
    WeakRef<UpspeedableProcessView> _upspeedableProcessView;
};

}  // namespace Korv
