/*
 * Declares four views, each tied to one tutorial class through the TutorialView template and each
 * deciding by CanShow whether Show may present the tutorial's current state. Three of them are
 * handed their managers, buttons and popups through SetScene, so that call has to come before they
 * have anything to point at. The fishing view has no SetScene: it keeps the spot its search found
 * and follows island changes itself. Scene objects are held as WeakRef because they can go away
 * during a run, while managers are plain pointers that the views do not own.
 */
#pragma once
// The views of the timed features' tutorials: the fishing spot, the presents
// event's popup and present conversion, and the weekly challenges popup.
#include <cstdint>
#include <memory>

#include "engine/WeakRef.h"
#include "quests/tutorials/TutorialViews.h"

namespace Korv {

class BuildingPopup;
class CurrencyConversionManager;
class FishingEventTutorial;
class FishingLocation;
class HUDPresentsEventButton;
class IslandCameraOperatorView;
class PresentsEventConversionTutorial;
class PresentsEventManager;
class PresentsEventPopup;
class PresentsEventPopupTutorial;
class WeeklyChallengesEventButton;
class WeeklyChallengesEventPopup;
class WeeklyChallengesPopupTutorial;

// Holds the island's camera still for the whole run and points at the spot
// the island's fishing spots focus on.
class FishingEventTutorialView final : public TutorialView<FishingEventTutorial> {
public:
    void Deinitialize() override;
    // Can be null, before a spot is found or once it is gone, so callers check the result each
    // time and do not keep the pointer.
    FishingLocation* FoundLocation() const { return _fishingLocation.Get(); }

protected:
    bool CanShow() const override;
    void Show() override;
    void OnIslandChanged(BaseIslandView* islandView) override;

private:
    void OnFocussedOnLocation(FishingLocation* location);
    void HoldCamera(BaseIslandView* islandView);
    void ReleaseCamera();
    WeakRef<FishingLocation> _fishingLocation;
    // ReleaseCamera takes no island, so the one whose camera was held is remembered here, even if
    // the current island has changed since.
    WeakRef<BaseIslandView> _heldIsland;
    // Tells a late callback from one of this run.
    std::uint32_t _search = 0;
};

class PresentsEventPopupTutorialView final : public TutorialView<PresentsEventPopupTutorial> {
public:
    void SetScene(PresentsEventManager* presentsEventManager, HUDPresentsEventButton* button, PresentsEventPopup* popup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    // Null until SetScene has run. Not owned, so the manager must outlive its use by this view.
    PresentsEventManager* _presentsEventManager = nullptr;
    WeakRef<HUDPresentsEventButton> _presentsEventButton;
    WeakRef<PresentsEventPopup> _presentsEventPopup;
};

class PresentsEventConversionTutorialView final : public TutorialView<PresentsEventConversionTutorial> {
public:
    void SetScene(PresentsEventManager* presentsEventManager, CurrencyConversionManager* currencyConversionManager,
                  BuildingPopup* buildingPopup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    AdvisorPositionType ConversionButtonAdvisorPosition() const;
    void SayAsPresents(TutorialText text, AdvisorPositionType position, bool overlay, bool continueButton);
    PresentsEventManager* _presentsEventManager = nullptr;
    CurrencyConversionManager* _currencyConversionManager = nullptr;
    // Weak, unlike the two managers above: a popup may be closed and destroyed while the tutorial
    // still runs.
    WeakRef<BuildingPopup> _buildingPopup;
};

class WeeklyChallengesPopupTutorialView final : public TutorialView<WeeklyChallengesPopupTutorial> {
public:
    // Before the base initialization: the advisor chosen now speaks.
    void SetScene(TutorialCharacterType character, WeeklyChallengesEventButton* button,
                  WeeklyChallengesEventPopup* popup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    void SayAsCircle(TutorialText text, AdvisorPositionType position, bool overlay, TutorialText buttonText);
    void PointInPopup(GameObject* target, float offset);
    GameObject* SkipTasksTutorialMaskArea() const;
    // Female is the value before SetScene passes the chosen advisor.
    TutorialCharacterType _selectedTutorialCharacter = TutorialCharacterType::Female;
    WeakRef<WeeklyChallengesEventButton> _eventButton;
    WeakRef<WeeklyChallengesEventPopup> _eventPopup;
    TutorialText _greetingsBodyText;
    TutorialText _thanksCharacterText;
};

}  // namespace Korv
