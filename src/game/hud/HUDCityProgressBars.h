/*
 * Declares a reusable bar and a group that drives three of them. The group is abstract: it asks
 * CurrentValues for the five numbers, so a subclass only decides where they come from and when to
 * update. HUDGameStateCityProgressBars reads them live and updates on changes, while
 * HUDVisitingCityProgressBars keeps a copy it is handed. References to scene objects are weak, and
 * each use checks that the object still exists.
 */
#pragma once
// The city bars: happiness, population and jobs, each a HUD progress bar
// with an animated fill (moving 1.0 in _fillTime seconds of unscaled time)
// and up to two tooltips that one button cycles through. The values come
// from the player's game state or from a visited island.
#include <array>
#include <vector>

#include "content/types/ILocalizedString.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "ui/popups/HUDRegionElement.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

namespace UI {
class Image;
class LayoutElement;
}
class FeatureFlagProperties;
class GameState;
class KorvText;

class HUDProgressBar : public HUDRegionElement {
public:
    // Passes the bar itself, so one listener can serve several bars and tell which one opened.
    Event<HUDProgressBar*> OnTooltipOpened;

    void Initialize(bool descriptionTooltip, bool valueTooltip);
    void UpdateProgress(float progress, const Translation::ILocalizedStringPtr& label, bool instant);
    void UpdateProgress(float progressOne, float progressTwo, const Translation::ILocalizedStringPtr& label,
                        bool instant);
    void OnOpenNextTooltipClicked(bool instant);
    void CloseTooltip(bool instant);

    // The targets are where the fills are heading; during an animation the images still show
    // something in between.
    float TargetOne() const { return _progressBarOneTarget; }
    float TargetTwo() const { return _progressBarTwoTarget; }
    Tweening::Tweener* ActiveTooltip() const { return _activeTooltipTweener.Get(); }
    // Checks Done as well, because the handle stays set after the fill has run to its end.
    bool IsFilling() const { return _fillRoutine.IsValid() && !_fillRoutine.Done(); }

    // Scene data.
    void Setup(KorvText* barValueLabel, KorvText* tooltipValueLabel, UI::Image* foregroundBar, UI::Image* backgroundBar,
               Tweening::Tweener* descriptionTooltip, Tweening::Tweener* valueTooltip);
    void SetFillTime(float seconds) { _fillTime = seconds; }
    void SetCloseTooltipDelay(float seconds) { _closeTooltipDelay = seconds; }
    UI::Image* ForegroundBar() const { return _foregroundBar.Get(); }
    UI::Image* BackgroundBar() const { return _backgroundBar.Get(); }
    KorvText* ValueLabel() const { return _barValueLabel.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTargets(bool instant);
    Routine FillRoutine();
    Routine CloseTooltipRoutine();
    void StopRoutines();

    WeakRef<KorvText> _barValueLabel, _tooltipValueLabel;
    WeakRef<UI::Image> _foregroundBar, _backgroundBar;
    // The active tooltip is one of the other two, or empty when none is open.
    WeakRef<Tweening::Tweener> _descriptionTooltipTweener, _valueTooltipTweener, _activeTooltipTweener;
    // Seconds for a full sweep from 0 to 1; a smaller change takes its share, so 0.25 takes a
    // quarter of it.
    float _fillTime = 1.0f;
    // Real seconds before an open tooltip closes by itself.
    float _closeTooltipDelay = 10.0f;
    float _progressBarOneTarget = 0.0f, _progressBarTwoTarget = 0.0f;
    Routine _fillRoutine, _closeTooltipRoutine;
    // The cycle in opening order, rebuilt by Initialize.
    std::vector<WeakRef<Tweening::Tweener>> _enabledTooltipTweeners;
};

class HUDCityProgressBars : public Component {
public:
    // The fill and label of each bar under both calculations: pure numbers,
    // every fill a finite value in [0, 1].
    enum class HappinessIcon { Low, Medium, High };
    // The raw counts, in the order in which subclasses fill them by position.
    struct Values {
        int happiness = 0, population = 0, housing = 0, employees = 0, jobs = 0;
    };
    // The fills start at 0 and the two-bar flags at false, so Calculate sets only what differs.
    struct Shown {
        float happinessFill = 0;
        HappinessIcon happinessIcon = HappinessIcon::Low;
        // The normal label's ratio (percentage of q), or the alternative's clamped r.
        float happinessPercent = 0;
        // The front fill is the people housed and the back one the housing; the back is used only
        // when populationTwoBars is set.
        float populationFront = 0, populationBack = 0;
        bool populationTwoBars = false;
        int populationOf = 0;  // the number after the "/"
        float jobsFront = 0, jobsBack = 0;
        bool jobsTwoBars = false;
        int jobsOf = 0;
    };
    // Static and free of scene objects, so it can be run on any numbers without building the bars.
    static Shown Calculate(const Values& values, bool alternative);

    // Not virtual: the game state subclass has its own Initialize with other parameters, which
    // hides this one and calls it.
    void Initialize(const FeatureFlagProperties* featureFlags);
    void UpdateHappiness(bool instant);
    void UpdatePopulation(bool instant);
    void UpdateJobs(bool instant);

    HUDProgressBar* HappinessBar() const { return _happinessProgressBar.Get(); }
    HUDProgressBar* PopulationBar() const { return _populationProgressBar.Get(); }
    HUDProgressBar* JobsBar() const { return _jobsProgressBar.Get(); }
    UI::Image* HappinessImage() const { return _happinessImage.Get(); }
    bool UsesAlternativeCalculation() const { return _useAlternativeCalculation; }

    // Scene data.
    void Setup(HUDProgressBar* happiness, HUDProgressBar* population, HUDProgressBar* jobs, UI::Image* happinessImage,
               SpritePtr low, SpritePtr medium, SpritePtr high, UI::LayoutElement* layoutElement);

protected:
    // Read again by each update, so the three updates can run in any order.
    virtual Values CurrentValues() const = 0;
    void OnDestroy() override;

private:
    void OnTooltipOpened(HUDProgressBar* opened);

    WeakRef<HUDProgressBar> _happinessProgressBar, _populationProgressBar, _jobsProgressBar;
    WeakRef<UI::LayoutElement> _layoutElement;
    float _normalWidth = 200.0f, _compactWidth = 150.0f;
    WeakRef<UI::Image> _happinessImage;
    SpritePtr _happinessLowSprite, _happinessMediumSprite, _happinessHighSprite;
    // Fixed by Initialize; an update before that uses the normal calculation.
    bool _useAlternativeCalculation = false;
    std::vector<EventToken> _tooltipTokens;
};

class HUDGameStateCityProgressBars : public HUDCityProgressBars {
public:
    void Initialize(GameState* gameState, const FeatureFlagProperties* featureFlags);

protected:
    Values CurrentValues() const override;
    void OnDestroy() override;

private:
    // Not owned; cleared in OnDestroy, after which CurrentValues returns zeros.
    GameState* _gameState = nullptr;
    // One subscription for each of the five values, held so that OnDestroy can end them.
    std::array<Subscription, 5> _changed;
};

class HUDVisitingCityProgressBars : public HUDCityProgressBars {
public:
    void UpdateValues(int happiness, int population, int housing, int employees, int jobs);

protected:
    Values CurrentValues() const override { return _values; }

private:
    // The last numbers handed over, all 0 until UpdateValues is called.
    Values _values;
};

}  // namespace Korv
