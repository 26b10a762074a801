#pragma once
// Small view components other screens place (the countdown balloon over an
// island object is island/CountdownOverlay.h): two countdown labels whose text is a translated sentence
// with the time left in it, a button of an in-world overlay with the
// four-button building overlay, and the switch that lets animations play
// sound effects.
#include <functional>
#include <optional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "engine/WeakRef.h"
#include "island/CountdownOverlay.h"
#include "ui/audio/Clip.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

class KorvButton;
class KorvText;

class DateTimeFormatTimerView : public DateTimeTimerView {
public:
    void StartTimer(DateTime endTime, std::string formatKey);

protected:
    void UpdateTime(float seconds) override;

private:
    std::string _formatKey;
};

class DateTimeCustomFormatTimerView : public DateTimeTimerView {
public:
    void StartTimer(DateTime endTime, Translation::ILocalizedStringPtr formatText, bool useAntiCheatDateTime);

protected:
    void UpdateTime(float seconds) override;

private:
    Translation::ILocalizedStringPtr _formatText;
};

class OverlayButton : public Component {
public:
    void Initialize(bool active, std::function<void()> onClick);
    void OnClick();
    void SetButton(KorvButton* button) { _buttonComponent = button; }
    KorvButton* Button() const { return _buttonComponent.Get(); }

private:
    WeakRef<KorvButton> _buttonComponent;
    std::function<void()> _onClick;
};

class BuildingButtonsOverlay : public Component {
public:
    void Initialize(bool infoActive, std::function<void()> infoAction, bool moveActive, std::function<void()> moveAction,
                    bool upgradeActive, std::function<void()> upgradeAction, bool demolishActive,
                    std::function<void()> demolishAction);
    void SetButtons(OverlayButton* info, OverlayButton* move, OverlayButton* upgrade, OverlayButton* demolish);

private:
    WeakRef<OverlayButton> _infoButton, _moveButton, _upgradeButton, _demolishButton;
};

class AnimationSfxTrigger : public Component {
public:
    void SetActive(bool active) { _active = active; }
    void TriggerSfx(Clip clip);

private:
    bool _active = true;
};

}  // namespace Korv
