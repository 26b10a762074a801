/*
 * Turns remaining seconds into translated label text and relays button presses and sound triggers.
 * Both timer views store their format and then pass the end time to the base class, which hands
 * the seconds back through UpdateTime. BuildingButtonsOverlay distributes flags and callbacks to
 * its OverlayButtons, which run them on a click.
 */
#include "game/hud/TimerWidgets.h"

#include <cmath>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/Log.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"

namespace Korv {

using Translation::Localization;

void DateTimeFormatTimerView::StartTimer(DateTime endTime, std::string formatKey) {
    // Stored before the base call, so an update made while the timer starts already finds the new
    // key.
    _formatKey = std::move(formatKey);
    DateTimeTimerView::StartTimer(endTime, true);
}

void DateTimeFormatTimerView::UpdateTime(float seconds) {
    SetTimeText(Localization::Format(Localization::Key(_formatKey),
                                     Localization::TimeSpan(TimeSpan::FromSeconds(seconds), true)));
}

void DateTimeCustomFormatTimerView::StartTimer(DateTime endTime, Translation::ILocalizedStringPtr formatText,
                                               bool useAntiCheatDateTime) {
    _formatText = std::move(formatText);
    DateTimeTimerView::StartTimer(endTime, useAntiCheatDateTime);
}

void DateTimeCustomFormatTimerView::UpdateTime(float seconds) {
    // Without a format the label keeps its previous text, and the warning is logged on each
    // update.
    if (!_formatText) {
        Log::Warning("[DateTimeCustomFormatTimerView] Could not format timer");
        return;
    }
    SetTimeText(Localization::Format(_formatText, Localization::TimeSpan(TimeSpan::FromSeconds(seconds), true)));
}

void OverlayButton::Initialize(bool active, std::function<void()> onClick) {
    _onClick = std::move(onClick);
    // The flag acts on the button component alone; OnClick does not look at it and runs the
    // callback whenever it is called.
    if (KorvButton* button = _buttonComponent.Get()) button->SetInteractable(active);
}

void OverlayButton::OnClick() {
    if (_onClick) _onClick();
}

void BuildingButtonsOverlay::SetButtons(OverlayButton* info, OverlayButton* move, OverlayButton* upgrade,
                                        OverlayButton* demolish) {
    _infoButton = info;
    _moveButton = move;
    _upgradeButton = upgrade;
    _demolishButton = demolish;
}

void BuildingButtonsOverlay::Initialize(bool infoActive, std::function<void()> infoAction, bool moveActive,
                                        std::function<void()> moveAction, bool upgradeActive,
                                        std::function<void()> upgradeAction, bool demolishActive,
                                        std::function<void()> demolishAction) {
    // A missing button is skipped together with its action, and the others are still set up.
    if (OverlayButton* b = _infoButton.Get()) b->Initialize(infoActive, std::move(infoAction));
    if (OverlayButton* b = _moveButton.Get()) b->Initialize(moveActive, std::move(moveAction));
    if (OverlayButton* b = _upgradeButton.Get()) b->Initialize(upgradeActive, std::move(upgradeAction));
    if (OverlayButton* b = _demolishButton.Get()) b->Initialize(demolishActive, std::move(demolishAction));
}

void AnimationSfxTrigger::TriggerSfx(Clip clip) {
    // Stays silent when switched off or when no audio manager exists, so animations can trigger it
    // in either case.
    if (_active && AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

}  // namespace Korv
