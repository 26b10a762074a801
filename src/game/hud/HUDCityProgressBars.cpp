/*
 * Turns five city numbers into the fills, labels and happiness icon of three bars, and runs each
 * bar's fill animation and tooltips. Calculate does the arithmetic; UpdateHappiness,
 * UpdatePopulation and UpdateJobs pass its results to a bar's UpdateProgress, which stores targets
 * that ApplyTargets either writes at once or leaves to FillRoutine to approach frame by frame. A
 * bar that opens a tooltip fires OnTooltipOpened, and the group then closes the tooltips of the
 * other bars. Setup has to come before Initialize, which works on the references it stores, and
 * Initialize before the first update, since it picks the calculation.
 */
#include "game/hud/HUDCityProgressBars.h"

#include <algorithm>
#include <cmath>

#include "content/FeatureFlagProperties.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {
// Infinity becomes 1, while minus infinity and not-a-number become 0, as not-a-number fails the
// comparison. The finite check comes first because std::clamp can't be relied on to turn
// not-a-number into a number in range.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : (v > 0 ? 1.0f : 0.0f); }
}  // namespace

// ---- one bar ----

void HUDProgressBar::Setup(KorvText* barValueLabel, KorvText* tooltipValueLabel, UI::Image* foregroundBar,
                           UI::Image* backgroundBar, Tweening::Tweener* descriptionTooltip,
                           Tweening::Tweener* valueTooltip) {
    _barValueLabel = barValueLabel;
    _tooltipValueLabel = tooltipValueLabel;
    _foregroundBar = foregroundBar;
    _backgroundBar = backgroundBar;
    _descriptionTooltipTweener = descriptionTooltip;
    _valueTooltipTweener = valueTooltip;
}

// Closes whatever is open and rebuilds the list the button cycles through, so a second call leaves
// no duplicates. The value tooltip goes in first and so opens first; a tooltip that isn't wired up
// is left out.
void HUDProgressBar::Initialize(bool descriptionTooltip, bool valueTooltip) {
    if (Tweening::Tweener* open = _activeTooltipTweener.Get()) open->StopAndReset(false);
    _activeTooltipTweener.Reset();
    _enabledTooltipTweeners.clear();
    if (valueTooltip && _valueTooltipTweener.Get()) _enabledTooltipTweeners.push_back(_valueTooltipTweener);
    if (descriptionTooltip && _descriptionTooltipTweener.Get()) _enabledTooltipTweeners.push_back(_descriptionTooltipTweener);
    // The compact look moves the value into its tooltip.
    if (KorvText* label = _barValueLabel.Get()) label->GetGameObject()->SetActive(!valueTooltip);
}

// One-fill form: hides the back image and sends its target to 0, so ApplyTargets finds both
// targets set whichever form ran last.
void HUDProgressBar::UpdateProgress(float progress, const Translation::ILocalizedStringPtr& label, bool instant) {
    if (UI::Image* back = _backgroundBar.Get()) back->GetGameObject()->SetActive(false);
    if (KorvText* text = _barValueLabel.Get()) text->SetLocalizedString(label);
    if (KorvText* text = _tooltipValueLabel.Get()) text->SetLocalizedString(label);
    _progressBarOneTarget = Clamp01(progress);
    _progressBarTwoTarget = 0;
    ApplyTargets(instant);
}

void HUDProgressBar::UpdateProgress(float progressOne, float progressTwo, const Translation::ILocalizedStringPtr& label,
                                    bool instant) {
    if (UI::Image* back = _backgroundBar.Get()) back->GetGameObject()->SetActive(true);
    if (KorvText* text = _barValueLabel.Get()) text->SetLocalizedString(label);
    if (KorvText* text = _tooltipValueLabel.Get()) text->SetLocalizedString(label);
    // FillRoutine relies on this clamp: a target that is not a number would never come within its
    // tolerance, and the loop would not end.
    _progressBarOneTarget = Clamp01(progressOne);
    _progressBarTwoTarget = Clamp01(progressTwo);
    ApplyTargets(instant);
}

// Writes the fills directly when asked to, or when the bar isn't active and enabled and so has no
// animation to show; otherwise makes sure one FillRoutine is running.
void HUDProgressBar::ApplyTargets(bool instant) {
    if (instant || !IsActiveAndEnabled()) {
        if (_fillRoutine.IsValid()) StopRoutine(_fillRoutine);
        _fillRoutine = Routine();
        if (UI::Image* bar = _foregroundBar.Get()) bar->SetFillAmount(_progressBarOneTarget);
        if (UI::Image* bar = _backgroundBar.Get()) bar->SetFillAmount(_progressBarTwoTarget);
        return;
    }
    // A running fill reads the targets afresh on each pass and turns towards the new ones by
    // itself; a second routine would move the images twice per frame.
    if (IsFilling()) return;
    _fillRoutine = FillRoutine();
    // A routine that failed to start is dropped, or IsFilling could stay true and block later
    // animated updates.
    if (!StartRoutine(_fillRoutine).IsValid()) _fillRoutine = Routine();
}

// Moves both images by the same step per frame until both are within 0.001 of their targets, then
// sets the exact values. With _fillTime 1 and frames of 0.02 seconds the step is 0.02, so going
// from 0.2 to 0.5 takes about 15 frames, or 0.3 seconds.
Routine HUDProgressBar::FillRoutine() {
    while (true) {
        // Fetched again on each pass because the weak references can go empty during the wait. A
        // missing image counts as already at its target, so it can't keep the loop alive.
        UI::Image* one = _foregroundBar.Get();
        UI::Image* two = _backgroundBar.Get();
        const float a = one ? one->FillAmount() : _progressBarOneTarget;
        const float b = two ? two->FillAmount() : _progressBarTwoTarget;
        if (std::abs(a - _progressBarOneTarget) <= 0.001f && std::abs(b - _progressBarTwoTarget) <= 0.001f) {
            if (one) one->SetFillAmount(_progressBarOneTarget);
            if (two) two->SetFillAmount(_progressBarTwoTarget);
            co_return;
        }
        // A change of 1.0 takes _fillTime seconds whatever the time scale.
        const float step = _fillTime > 0 ? Time::UnscaledDeltaTime() / _fillTime : 1.0f;
        // Stops at the target in both directions, so a large step can't overshoot: 0.95 plus 0.1
        // towards 1 gives 1. A _fillTime of 0 or less makes the step 1, which covers the whole
        // range in one pass.
        auto towards = [step](float from, float to) {
            return from < to ? std::min(from + step, to) : std::max(from - step, to);
        };
        if (one) one->SetFillAmount(towards(a, _progressBarOneTarget));
        if (two) two->SetFillAmount(towards(b, _progressBarTwoTarget));
        co_yield WaitForEndOfFrame{};
    }
}

// Steps through the enabled tooltips and then back to none. With two of them, the first click
// opens entry 0, the second closes it and opens entry 1, and the third gets next = 2, which is
// past the end, so it only closes.
void HUDProgressBar::OnOpenNextTooltipClicked(bool instant) {
    int next = 0;
    if (Tweening::Tweener* open = _activeTooltipTweener.Get()) {
        for (std::size_t i = 0; i < _enabledTooltipTweeners.size(); ++i)
            if (_enabledTooltipTweeners[i].Get() == open) next = static_cast<int>(i) + 1;
        CloseTooltip(instant);
    }
    if (next >= static_cast<int>(_enabledTooltipTweeners.size())) return;
    Tweening::Tweener* tooltip = _enabledTooltipTweeners[static_cast<std::size_t>(next)].Get();
    if (!tooltip) return;
    _activeTooltipTweener = tooltip;
    tooltip->StopIfPlaying();
    if (instant)
        tooltip->Reset(true);
    else
        tooltip->PlayFromStart();
    // A countdown still waiting from before would close this tooltip early, so it is stopped and a
    // new one gets the full delay.
    if (_closeTooltipRoutine.IsValid()) StopRoutine(_closeTooltipRoutine);
    _closeTooltipRoutine = CloseTooltipRoutine();
    if (!StartRoutine(_closeTooltipRoutine).IsValid()) _closeTooltipRoutine = Routine();
    OnTooltipOpened.Fire(this);
}

// Waits in real seconds, so a changed time scale doesn't stretch the time a tooltip stays open.
Routine HUDProgressBar::CloseTooltipRoutine() {
    co_yield WaitForSecondsRealtime{_closeTooltipDelay};
    // Cleared first because CloseTooltip stops any valid close routine, which here would be the
    // very one that is running.
    _closeTooltipRoutine = Routine();
    CloseTooltip(false);
}

// Does nothing when no tooltip is open, and fires no event, so the group can call it from its
// OnTooltipOpened handler without setting off another round.
void HUDProgressBar::CloseTooltip(bool instant) {
    Tweening::Tweener* open = _activeTooltipTweener.Get();
    if (!open) return;
    open->StopIfPlaying();
    if (instant || !open->GetGameObject()->ActiveInHierarchy()) {
        open->Reset(false);
    } else {
        // Lets the closing start from where the opening had got to: 0.1 seconds into a 0.3 second
        // animation, the reverse begins at offset 0.2. A tooltip that is already playing backwards
        // keeps its own time.
        const float offset = open->IsPlaybackReversed() ? open->Time() : open->AnimationTime() - open->Time();
        open->PlayReverseWithOffset(offset);
    }
    _activeTooltipTweener.Reset();
    if (_closeTooltipRoutine.IsValid()) StopRoutine(_closeTooltipRoutine);
    _closeTooltipRoutine = Routine();
}

void HUDProgressBar::StopRoutines() {
    if (_fillRoutine.IsValid()) StopRoutine(_fillRoutine);
    if (_closeTooltipRoutine.IsValid()) StopRoutine(_closeTooltipRoutine);
    _fillRoutine = Routine();
    _closeTooltipRoutine = Routine();
}

// Resets both tooltips, including one that Initialize left out of the cycle.
void HUDProgressBar::OnEnable() {
    for (const auto& ref : {_descriptionTooltipTweener, _valueTooltipTweener})
        if (Tweening::Tweener* t = ref.Get()) t->StopAndReset(false);
}

// Leaves the bar in its final state: no routine, no open tooltip and both fills on their targets,
// so an interrupted animation isn't picked up halfway when the bar is enabled again.
void HUDProgressBar::OnDisable() {
    StopRoutines();
    CloseTooltip(true);
    if (UI::Image* bar = _foregroundBar.Get()) bar->SetFillAmount(_progressBarOneTarget);
    if (UI::Image* bar = _backgroundBar.Get()) bar->SetFillAmount(_progressBarTwoTarget);
}

// ---- the group ----

HUDCityProgressBars::Shown HUDCityProgressBars::Calculate(const Values& v, bool alternative) {
    Shown s;
    // Converted to float so that the divisions below keep their fractions.
    const float H = static_cast<float>(v.happiness), P = static_cast<float>(v.population),
                Ho = static_cast<float>(v.housing), E = static_cast<float>(v.employees), J = static_cast<float>(v.jobs);
    if (!alternative) {
        // The three bars share one scale, the largest of the four numbers. Happiness 60,
        // population 80, housing 100, employees 40 and jobs 50 give a scale of 100 and fills of
        // 0.6, 0.8 and 0.4, while the labels read 80/100 and 40/50.
        const float max = std::max({Ho, J, H, P});
        s.happinessFill = max == 0 ? 0.0f : Clamp01(std::min(1.0f, H / max));
        // The percentage is measured against housing, not the shared scale, and may pass 1:
        // happiness 150 with housing 100 gives 1.5 and the High icon. Exactly 1 is still Medium,
        // which is also the result with no housing.
        const float q = Ho == 0 ? 1.0f : std::max(0.0f, H / Ho);
        s.happinessPercent = q;
        s.happinessIcon = q < 0.75f ? HappinessIcon::Low : (q <= 1.0f ? HappinessIcon::Medium : HappinessIcon::High);
        s.populationFront = max == 0 ? 0.0f : Clamp01(P / max);
        s.populationOf = v.housing;
        s.jobsFront = max == 0 ? 0.0f : Clamp01(E / max);
        s.jobsOf = v.jobs;
        return s;
    }
    // Here happiness is measured against the larger of housing and jobs, and the other two bars
    // against happiness. Happiness 80, population 60, housing 100, employees 40 and jobs 50 give r
    // = 0.8 and the Medium icon.
    const float larger = std::max(Ho, J);
    // With no housing and no jobs, any happiness counts as above 1; with
    // nothing at all the bar is empty (0/0 would be no number).
    const float r = larger == 0 ? (H > 0 ? 1.0f : 0.0f) : H / larger;
    const float clamped = Clamp01(r);
    s.happinessFill = clamped;
    s.happinessPercent = clamped;
    // High starts at exactly 1 here, whereas the normal calculation needs more than 1.
    s.happinessIcon = r >= 1.0f ? HappinessIcon::High : (r < 0.75f ? HappinessIcon::Low : HappinessIcon::Medium);
    s.populationTwoBars = s.jobsTwoBars = true;
    // With the numbers above the front is 60/80 = 0.75 and the back 100/80, clamped to 1. Below 1
    // happiness both stay 0, which also avoids dividing by zero.
    if (H >= 1) {
        s.populationFront = Clamp01(P / H);
        s.populationBack = Clamp01(Ho / H);
    }
    s.populationOf = v.happiness;
    // Jobs are scaled by happiness or housing, whichever is smaller. Here m = 80, so the front is
    // 40/80 = 0.5, the back 50/80 = 0.625 and the label 40/80.
    const float m = std::min(H, Ho);
    if (m >= 1) {
        s.jobsFront = Clamp01(E / m);
        s.jobsBack = Clamp01(J / m);
    }
    s.jobsOf = static_cast<int>(m);
    return s;
}

void HUDCityProgressBars::Setup(HUDProgressBar* happiness, HUDProgressBar* population, HUDProgressBar* jobs,
                                UI::Image* happinessImage, SpritePtr low, SpritePtr medium, SpritePtr high,
                                UI::LayoutElement* layoutElement) {
    _happinessProgressBar = happiness;
    _populationProgressBar = population;
    _jobsProgressBar = jobs;
    _happinessImage = happinessImage;
    _happinessLowSprite = std::move(low);
    _happinessMediumSprite = std::move(medium);
    _happinessHighSprite = std::move(high);
    _layoutElement = layoutElement;
}

// Without flags the bars get the normal calculation, the normal width and no tooltips.
void HUDCityProgressBars::Initialize(const FeatureFlagProperties* featureFlags) {
    const bool alternative = featureFlags && featureFlags->HudBarsAlternativeCalculation();
    const bool compact = featureFlags && featureFlags->HudBarsCompactView();
    const bool tooltips = featureFlags && featureFlags->HudBarsEnableTooltips();
    _useAlternativeCalculation = alternative;
    if (UI::LayoutElement* layout = _layoutElement.Get()) layout->SetPreferredWidth(compact ? _compactWidth : _normalWidth);
    for (HUDProgressBar* bar : {HappinessBar(), PopulationBar(), JobsBar()}) {
        if (!bar) continue;
        // The compact flag alone decides on the value tooltip, so a compact bar can still show its
        // number when the tooltips flag is off.
        bar->Initialize(tooltips, compact);
        _tooltipTokens.push_back(bar->OnTooltipOpened.Add([this](HUDProgressBar* opened) { OnTooltipOpened(opened); }, this));
    }
}

void HUDCityProgressBars::OnTooltipOpened(HUDProgressBar* opened) {
    for (HUDProgressBar* bar : {HappinessBar(), PopulationBar(), JobsBar()})
        if (bar && bar != opened) bar->CloseTooltip(false);
}

// The normal label is the percentage alone; the alternative puts the happiness number before it,
// as in 80 (80%).
void HUDCityProgressBars::UpdateHappiness(bool instant) {
    const Values v = CurrentValues();
    const Shown s = Calculate(v, _useAlternativeCalculation);
    if (HUDProgressBar* bar = HappinessBar()) {
        auto percent = Localization::Percentage(s.happinessPercent, 0);
        bar->UpdateProgress(s.happinessFill,
                            _useAlternativeCalculation ? Localization::Format("{0} ({1})", Localization::Integer(v.happiness), percent)
                                                       : percent,
                            instant);
    }
    if (UI::Image* image = _happinessImage.Get()) {
        image->SetSprite(s.happinessIcon == HappinessIcon::Low      ? _happinessLowSprite
                         : s.happinessIcon == HappinessIcon::Medium ? _happinessMediumSprite
                                                                    : _happinessHighSprite);
    }
}

void HUDCityProgressBars::UpdatePopulation(bool instant) {
    const Values v = CurrentValues();
    const Shown s = Calculate(v, _useAlternativeCalculation);
    HUDProgressBar* bar = PopulationBar();
    if (!bar) return;
    auto label = Localization::Format("{0}/{1}", Localization::Integer(v.population), Localization::Integer(s.populationOf));
    // The choice of overload also shows or hides the back image.
    if (s.populationTwoBars)
        bar->UpdateProgress(s.populationFront, s.populationBack, label, instant);
    else
        bar->UpdateProgress(s.populationFront, label, instant);
}

void HUDCityProgressBars::UpdateJobs(bool instant) {
    const Values v = CurrentValues();
    const Shown s = Calculate(v, _useAlternativeCalculation);
    HUDProgressBar* bar = JobsBar();
    if (!bar) return;
    auto label = Localization::Format("{0}/{1}", Localization::Integer(v.employees), Localization::Integer(s.jobsOf));
    if (s.jobsTwoBars)
        bar->UpdateProgress(s.jobsFront, s.jobsBack, label, instant);
    else
        bar->UpdateProgress(s.jobsFront, label, instant);
}

// The listeners capture this object, so they are taken off the bars, which may outlive it.
void HUDCityProgressBars::OnDestroy() {
    for (HUDProgressBar* bar : {HappinessBar(), PopulationBar(), JobsBar()})
        if (bar) bar->OnTooltipOpened.RemoveOwner(this);
    _tooltipTokens.clear();
}

void HUDGameStateCityProgressBars::Initialize(GameState* gameState, const FeatureFlagProperties* featureFlags) {
    _gameState = gameState;
    HUDCityProgressBars::Initialize(featureFlags);
    if (gameState) {
        // One handler serves all five values because Calculate mixes them: a change in jobs alone
        // can move the shared scale and with it each fill.
        auto changed = [this](std::int32_t, std::int32_t) {
            UpdatePopulation(false);
            UpdateHappiness(false);
            UpdateJobs(false);
        };
        _changed[0] = gameState->GlobalEmployees().ValueChangedEvent.Subscribe(changed);
        _changed[1] = gameState->GlobalJobs().ValueChangedEvent.Subscribe(changed);
        _changed[2] = gameState->GlobalHousing().ValueChangedEvent.Subscribe(changed);
        _changed[3] = gameState->GlobalPopulation().ValueChangedEvent.Subscribe(changed);
        _changed[4] = gameState->GlobalHappiness().ValueChangedEvent.Subscribe(changed);
    }
    // The first values are set instantly, so the bars don't count up from empty.
    UpdateHappiness(true);
    UpdatePopulation(true);
    UpdateJobs(true);
}

// The order must match the fields of Values, since five plain ints would swap without a compile
// error. Without a game state all are 0.
HUDCityProgressBars::Values HUDGameStateCityProgressBars::CurrentValues() const {
    if (!_gameState) return {};
    return {_gameState->GlobalHappiness().Value(), _gameState->GlobalPopulation().Value(),
            _gameState->GlobalHousing().Value(), _gameState->GlobalEmployees().Value(), _gameState->GlobalJobs().Value()};
}

void HUDGameStateCityProgressBars::OnDestroy() {
    for (Subscription& s : _changed) s.Reset();
    _gameState = nullptr;
    HUDCityProgressBars::OnDestroy();
}

// Call after Initialize: an earlier call draws with the normal calculation, and Initialize doesn't
// redraw.
void HUDVisitingCityProgressBars::UpdateValues(int happiness, int population, int housing, int employees, int jobs) {
    _values = {happiness, population, housing, employees, jobs};
    UpdateHappiness(true);
    UpdatePopulation(true);
    UpdateJobs(true);
}

}  // namespace Korv
