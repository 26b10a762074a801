/*
 * Draws the tutorials on screen and takes the player's taps on them. The manager view owns one
 * view for each kind of tutorial and, when a tutorial starts, hands the matching view that
 * tutorial together with the shared dialog, the pointer and the scene's views. From then on the
 * view reacts to popups, the world map and island changes: CanShow decides whether its step may
 * appear, and Show speaks through the dialog and points through the pointer. All views share one
 * dialog and one pointer, so a view has to take its own step down before another can use them.
 * Deinitialize ends a view's run, and the same view object can be initialized again later.
 */
#pragma once
// The scene side of the tutorials: the advisor dialog, the pointer with its
// mask, the advisor choice popup, the base of every tutorial's view and the
// views of the tutorials taught so far. A view redraws itself completely on
// every event it follows: it hides, then shows what the tutorial's step asks
// when it may show at all.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "quests/types/TutorialCharacterType.h"
#include "quests/types/TutorialType.h"
#include "shop/ShopMenuTabs.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/ToggleableInteractionPopup.h"

namespace Tweening {
// Declared outside Korv, so the classes below write ::Tweening::Tweener with the leading colons to
// reach this namespace and not one nested in Korv.
class Tweener;
}
namespace Korv {
namespace Translation {
class ILocalizedString;
}
namespace UI {
class Image;
class RectTransform;
}
class BaseIslandView;
class BuildingProperties;
class IGridObject;
class Camera;
class CurrencyConversionManager;
class FeatureFlagProperties;
class GameObject;
class HUDLevelView;
class HUDView;
class IslandPopup;
class IslandsManagerView;
class KorvButton;
class KorvCanvasScaler;
class KorvText;
class Popup;
class PopupManagerView;
class PresentsEventManager;
class QuestItemView;
class QuestPopup;
class ShopPopup;
class Tutorial;
class TutorialManager;
class WorldMap;
class WorldMapIslandView;
class WorldMapView;
class BuildTutorial;
class BigWarehouseTutorial;
class BuildingPopup;
class BuildingWarehousePopup;
class BuyExpansionPopup;
class CurrencyConversionTutorial;
class ExpansionTutorial;
class FinishConstructionTutorial;
class HUDWarehouseButton;
class UpgradeBuildingTutorial;
class WarehouseTutorial;
class StartTutorial;
class WorldMapStartTutorial;
class WorldMapUnlockIslandTutorial;
class WorldMapWrapUpTutorial;
class UncollectedQuestsTutorial;
class TreasureChestTutorial;
class WoodenTreasureChestTutorial;
class PaidTreasureChestTutorial;
class FortuneSpinnerTutorial;
class WheelOfFortunePopup;
// The timed features' views (EventTutorialViews.h).
class FishingEventTutorialView;
class PresentsEventPopupTutorialView;
class PresentsEventConversionTutorialView;
class WeeklyChallengesPopupTutorialView;

using TutorialText = std::shared_ptr<const Translation::ILocalizedString>;

// The four values match the four slots of the dialog's _advisorPositions. A fifth position would
// need a larger array as well as a new value here.
enum class AdvisorPositionType : std::int32_t { Left = 0, Right = 1, BottomRight = 2, TopRight = 3 };

// One place the advisor can stand, with its speech bubble and buttons.
class TutorialAdvisorView : public Component {
public:
    // Tells which place this view stands for; it is a fixed property of the view and does not say
    // whether the advisor is visible.
    AdvisorPositionType PositionType() const { return _positionType; }
    // Starts the position hidden, so that of the four positions only the one a step asks for comes
    // into view.
    void Initialize() { Hide(); }
    // Both animations at their start (hidden) or end (shown).
    void Hide();
    void Show();
    // The offset belongs to one step, while _bubbleY keeps the resting height. Measuring from that
    // height keeps offsets from adding up: with a base of 100, a step of 20 and then one of 30
    // should end at 130, not at 150.
    void SetDialogYOffset(int offset);

    AdvisorPositionType _positionType = AdvisorPositionType::Right;
    WeakRef<GameObject> _advisor;
    WeakRef<UI::Image> _advisorImage;
    WeakRef<::Tweening::Tweener> _advisorTweener;
    WeakRef<GameObject> _bubble;
    // Where this position's bubble stands before a step's offset moves it.
    float _bubbleY = 0;
    WeakRef<KorvText> _dialogBodyText;
    WeakRef<::Tweening::Tweener> _dialogTweener;
    WeakRef<KorvButton> _continueButton;
    WeakRef<KorvButton> _quitButton;
};

// Shows one step at a time in one of four places. What the step asked for is kept in fields,
// because the advisor, the bubble and the overlay are moved by tweeners that finish after the call
// has returned. Three separate flags record which of those parts are on screen, so each can come
// or go without the others.
class TutorialDialog : public Component {
public:
    // Builds the overlay and the four advisor positions under the dialog's
    // object (the scene's layout).
    void Build(std::function<void()> onQuitClicked);
    // Takes a raw pointer that the dialog keeps, so the manager has to outlive the dialog.
    void Initialize(TutorialManager* tutorialManager);
    // The three bools stand side by side (overlay, continue button, quit button) and the compiler
    // won't notice if two are swapped. The defaults are positional: a caller that only wants
    // another character still has to pass a callback first, nullptr if there is none.
    void Show(TutorialText text, AdvisorPositionType position, bool useOverlay, bool useContinueButton,
              bool useQuitButton, std::function<void()> continueCallback = nullptr,
              std::optional<TutorialCharacterType> character = std::nullopt, int dialogYOffset = 0,
              TutorialText continueButtonText = nullptr);
    void Hide();
    void OnContinueClicked();
    void OnOverlayClicked();
    TutorialCharacterType GetTutorialCharacterType() const;

    // For tests and scripts: what is on screen.
    bool IsAdvisorShowing() const { return _isAdvisorShowing; }
    bool IsDialogShowing() const { return _isDialogShowing; }
    bool IsOverlayShowing() const { return _isOverlayShowing; }
    // Null as long as no position has been made current, so callers have to check it before they
    // use it.
    TutorialAdvisorView* CurrentAdvisorView() const { return _currentTutorialAdvisorView.Get(); }
    KorvButton* ContinueButton() const;
    KorvButton* QuitButton() const;
    GameObject* Overlay() const { return _overlay.Get(); }

protected:
    void OnDestroy() override;

private:
    void SetTutorialCharacterImages(TutorialCharacterType character);
    void ShowTutorialDialog(AdvisorPositionType position);
    void SetAdvisorPosition(AdvisorPositionType position);
    void ShowAdvisor(AdvisorPositionType position);
    void HideAdvisor();
    void ShowDialog();
    void HideDialog();
    void ShowOverlay();
    void HideOverlay();
    void HideTutorialDialog(bool animated);
    void ShowNow();
    void OnAdvisorFinished(::Tweening::Tweener* tweener);
    void OnDialogFinished(::Tweening::Tweener* tweener);
    void Subscribe(TutorialAdvisorView* view);
    void Unsubscribe();
    bool AnyPositionWithoutSprite() const;

    // Weak references, since the positions are components in the scene and can be destroyed there
    // before the dialog lets go of them.
    std::array<WeakRef<TutorialAdvisorView>, 4> _advisorPositions;
    WeakRef<GameObject> _overlay;
    WeakRef<UI::Image> _overlayImage;
    WeakRef<::Tweening::Tweener> _overlayTweener;
    TutorialManager* _tutorialManager = nullptr;
    WeakRef<TutorialAdvisorView> _currentTutorialAdvisorView;
    // Optional because every value of the enum is a real place: Left is 0, so zero could not mean
    // that no position is waiting.
    std::optional<AdvisorPositionType> _newPositionType;
    // Holds a share of the text, so it stays alive while the dialog shows it even if the tutorial
    // that supplied it drops its own.
    TutorialText _dialogText;
    TutorialText _continueButtonText;
    // Empty for a step without a callback, as nullptr is the default in Show. Calling an empty
    // std::function throws, so it needs a test before each call.
    std::function<void()> _continueCallback;
    bool _useOverlay = false;
    bool _useContinueButton = false;
    bool _useQuitButton = false;
    int _dialogYOffset = 0;
    // These three flags say what is on screen, whereas _useOverlay and the other flags above say
    // what the step wants. The two sets can differ while an animation runs.
    bool _isAdvisorShowing = false;
    bool _isDialogShowing = false;
    bool _isOverlayShowing = false;
    bool _screenPushed = false;
    // Starts as Unknown, which is neither of the two characters the choice popup offers, so the
    // first character that is set counts as a change.
    TutorialCharacterType _lastSetTutorialCharacterType = TutorialCharacterType::Unknown;
    Subscription _characterChanged;
    Subscription _overlayFinished;
    Subscription _advisorFinished;
    Subscription _dialogFinished;
};

// The shade around the target, with a hole over it: with a clickable mask
// only the hole lets touches through.
class MaskView : public Component {
public:
    void Build();
    // The two kinds of clickable are separate: clickable concerns the shade around the target,
    // isImageClickable the image over the hole. maskAction is kept for taps on that image and may
    // be empty.
    void Show(Vector2 size, bool clickable, bool isImageActive, bool isImageClickable, std::function<void()> maskAction);
    void Hide();
    // Changes only the touch behavior, so a mask that is already up can start or stop blocking
    // without a new size or action.
    void SetClickable(bool clickable);
    void OnClicked();
    Vector2 HoleSize() const { return _size; }
    // Reports the stored flag and not whether the mask is visible, so on its own it doesn't prove
    // that touches are being blocked.
    bool ShadesCatchTouches() const { return _clickable; }

private:
    // Four panels leave a real gap in the middle: a touch inside the hole meets no panel and can
    // reach the target, which a single full-screen image would cover.
    std::array<WeakRef<UI::Image>, 4> _panels;  // top, bottom, left, right
    WeakRef<UI::Image> _mask;
    std::function<void()> _onMaskClicked;
    Vector2 _size{};
    bool _clickable = false;
};

// One pointer serves every view. The three ways to show it differ in the camera through which the
// target is seen, and they share the same settings, mask and owner. The target can move after the
// call, so its place is worked out again while the pointer follows it.
class TutorialPointer : public Component {
public:
    // A default-constructed Settings is the usual case: no rotation, 60 away from the target, and
    // a visible, clickable mask without an action.
    struct Settings {
        float rotation = 0;
        // TutorialViewBase::Point has its own default of 60, so a change here has to be made there
        // too if both are to stay equal.
        float pointerOffset = 60;
        bool clickableMask = true;
        bool isImageActive = true;
        bool isImageClickable = true;
        // Empty unless the caller sets it, and an empty std::function must not be called.
        std::function<void()> maskAction;
    };
    void Build();
    // Without a UI camera or canvas scaler the pointer works in screen
    // pixels at scale 1.
    void Initialize(Camera* uiCamera, KorvCanvasScaler* canvasScaler, WorldMapView* worldMapView);
    // A HUD or popup element.
    void Show(const void* owner, GameObject* target, const Settings& settings);
    // An element of the world map, seen through the map's camera.
    void ShowOnWorldMap(const void* owner, GameObject* target, const Settings& settings);
    // An object on an island, seen through the island's camera.
    void ShowOnIsland(const void* owner, BaseIslandView* islandView, GameObject* target, const Settings& settings);
    // Takes the pointer down whoever shows it. A view that only wants to end its own step should
    // use the version with an owner.
    void Hide();
    // The owner is the address that was passed when showing. It lets a view that hides late leave
    // alone a pointer that another view has put up since.
    void Hide(const void* owner);
    // Blockers are known only by address. Register and unregister have to be paired with the same
    // address, and before the object dies, since a stored address does not notice that its object
    // is gone.
    void RegisterBlocker(const void* blocker);
    void UnregisterBlocker(const void* blocker);

    bool IsShowing() const { return _showing; }
    const void* Owner() const { return _owner; }
    GameObject* Target() const { return _target.Get(); }
    MaskView* Mask() const { return _maskView.Get(); }
    // Where the pointer stands, in screen pixels.
    Vector2 ScreenPosition() const;

protected:
    // Runs late in the frame so that targets and cameras have already moved; placed earlier, the
    // pointer would trail a scrolling target by a frame.
    void LateUpdate() override;

private:
    void ShowAt(const void* owner, GameObject* target, Camera* camera, const Settings& settings);
    bool Follow();

    WeakRef<MaskView> _maskView;
    WeakRef<GameObject> _pointerOffset;
    // The camera, the scaler and the map view are plain pointers and have to outlive this
    // component, unlike the target, which is held weakly because it can be destroyed while it is
    // being pointed at.
    Camera* _uiCamera = nullptr;
    KorvCanvasScaler* _canvasScaler = nullptr;
    WorldMapView* _worldMapView = nullptr;
    WeakRef<GameObject> _target;
    // Belongs to _target: the same object lands on a different screen position through another
    // camera, so the two have to change together.
    Camera* _targetCamera = nullptr;
    Settings _settings;
    bool _following = false;
    // Used for comparison only. As a const void pointer it can't be dereferenced, so any kind of
    // object can be an owner.
    const void* _owner = nullptr;
    bool _showing = false;
    std::vector<const void*> _blockers;
};

class TutorialCharacterSelectionPopupRequest : public PopupRequest {
public:
    TutorialCharacterSelectionPopupRequest();
};

// Both buttons end in Choose, so whatever a choice sets off has one place and can't differ between
// the two characters.
class TutorialCharacterSelectionPopup : public ToggleableInteractionPopup {
public:
    std::string AnalyticsScreenName() const override { return "tutorial_character_selection"; }
    void Initialize(Model* model, PopupViewModel* popupViewModel) override;
    void OnChooseFemaleClicked() { Choose(TutorialCharacterType::Female); }
    void OnChooseMaleClicked() { Choose(TutorialCharacterType::Male); }
    static TutorialCharacterSelectionPopup* Create(GameObject* parent);
    KorvButton* FemaleButton() const { return _female.Get(); }
    KorvButton* MaleButton() const { return _male.Get(); }

private:
    void Choose(TutorialCharacterType character);
    // Null until Initialize has run, and a choice needs it, so the buttons must not be used before
    // then.
    TutorialManager* _tutorialManager = nullptr;
    WeakRef<KorvButton> _female;
    WeakRef<KorvButton> _male;
};

// The rules every tutorial view shares; TutorialView<T> names the tutorial.
class TutorialViewBase : public Component {
public:
    void InitializeBase(Tutorial* tutorial, TutorialDialog* dialog, TutorialPointer* pointer,
                        PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                        IslandsManagerView* islandsManagerView, HUDLevelView* hudLevelView);
    // Has to bear being called on a view that was never initialized and more than once:
    // TutorialView::Initialize calls it before each run and OnDestroy calls it again at the end.
    virtual void Deinitialize();
    // A non-null tutorial is the mark of a running view, so the pointer has to be cleared when the
    // run ends.
    bool IsInitialized() const { return _tutorial != nullptr; }

protected:
    // Runs from OnDestroy and not from a destructor, so the virtual call still reaches the most
    // derived Deinitialize.
    void OnDestroy() override { Deinitialize(); }
    virtual bool CanShow() const;
    bool CanShowOnWorldMap() const;
    bool CanShowOnIsland() const;
    bool CanShowOnIslandAndWorldMap() const;
    virtual void Show() = 0;
    // A view that overrides this replaces it, so what is hidden here for all views goes away there
    // only if the override calls this one. It runs before every redraw, so it must do no harm when
    // nothing is showing.
    virtual void Hide();
    // The popup is ignored because the default answer to any popup is a full redraw. An override
    // that does not call UpdateTutorialVisibility leaves the screen as it was.
    virtual void OnPopupShown(Popup* /*popup*/) { UpdateTutorialVisibility(); }
    virtual void OnPopupHidden(Popup* /*popup*/) { UpdateTutorialVisibility(); }
    virtual void OnWorldMapVisibilityChanged(bool /*visible*/) { UpdateTutorialVisibility(); }
    virtual void OnIslandChanged(BaseIslandView* islandView);
    // May run many times within one step, so Show must not count on being called once; anything
    // that should happen a single time needs a flag of its own, such as _requested in the
    // character choice.
    void UpdateTutorialVisibility();
    bool NoPopupShowing() const;
    Popup* TopPopup() const;
    // The dialog at the right with the usual options of a step.
    void Say(TutorialText text, AdvisorPositionType position, bool overlay, bool continueButton,
             std::function<void()> callback = nullptr);
    void Point(GameObject* target, float pointerOffset = 60);
    void PointOnWorldMap(GameObject* target);
    // Shows the island's tiles, points at the object through the island's
    // camera, holds the camera's input and scrolls to the object.
    void FocusOnIsland(const IGridObject* object);
    // Gives the camera's input back; every hide of a focusing view calls it.
    void ReleaseIslandFocus();

    Tutorial* _tutorialBase = nullptr;
    TutorialDialog* _dialog = nullptr;
    TutorialPointer* _pointer = nullptr;
    PopupManagerView* _popupManagerView = nullptr;
    WorldMapView* _worldMapView = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    HUDLevelView* _hudLevelView = nullptr;
    // Remembers which island the view listens to, so that a change of island can be told apart
    // from a repeat of the same one.
    BaseIslandView* _subscribedIsland = nullptr;

private:
    // Private, so derived views read the tutorial through _tutorialBase or TypedTutorial() and
    // can't upset IsInitialized.
    Tutorial* _tutorial = nullptr;
    std::vector<Subscription> _subscriptions;
    Subscription _cinematic;
    // Weak because the focused island can be unloaded before the focus is released. Empty means
    // there is no input to give back.
    WeakRef<BaseIslandView> _focusedIsland;
};

// Adds the tutorial's own type to the shared rules, which spares each view a cast. T has to derive
// from Tutorial, since the pointer is also passed on to InitializeBase.
template <typename T>
class TutorialView : public TutorialViewBase {
public:
    void Initialize(T* tutorial, TutorialDialog* dialog, TutorialPointer* pointer, PopupManagerView* popupManagerView,
                    WorldMapView* worldMapView, IslandsManagerView* islandsManagerView, HUDLevelView* hudLevelView) {
        // Ends the previous run first. The call also clears _typed, so it has to come before the
        // assignment below; the other way round the new tutorial would be lost at once.
        Deinitialize();
        // Set before InitializeBase, so that an override reached from there already finds its
        // typed tutorial.
        _typed = tutorial;
        InitializeBase(tutorial, dialog, pointer, popupManagerView, worldMapView, islandsManagerView, hudLevelView);
    }
    void Deinitialize() override {
        // The base goes first while _typed is still set, so an override reached during the
        // teardown can still read the tutorial.
        TutorialViewBase::Deinitialize();
        _typed = nullptr;
    }

protected:
    // Null before Initialize and after Deinitialize, so overrides that may run then have to check
    // it or IsInitialized first.
    T* TypedTutorial() const { return _typed; }

private:
    T* _typed = nullptr;
};

// Asks for the choice popup as its step, so it keeps the request and the subscription to its
// closing between redraws.
class CharacterSelectTutorialView final : public TutorialView<Tutorial> {
protected:
    bool CanShow() const override { return IsInitialized() && CanShowOnIsland(); }
    void Show() override;

private:
    std::shared_ptr<TutorialCharacterSelectionPopupRequest> _request;
    // Show can run again on each event the view follows. This flag keeps a second run from asking
    // for the popup again.
    bool _requested = false;
    Subscription _closed;
};

class StartTutorialView final : public TutorialView<StartTutorial> {
protected:
    bool CanShow() const override;
    void Show() override;
};

// Never draws: CanShow is false, so a redraw stops after hiding. The empty Show is there because
// the base declares it pure virtual.
class StartingCurrenciesTutorialView final : public TutorialView<Tutorial> {
protected:
    bool CanShow() const override { return false; }
    void Show() override {}
};

// The shop, its tab and its first cash building, for one kind.
class BuildingTutorialView : public TutorialView<BuildTutorial> {
public:
    // Hides the template's Initialize by name. A call with the usual seven arguments doesn't
    // compile for these views; the shop button has to be passed as the eighth.
    void Initialize(BuildTutorial* tutorial, TutorialDialog* dialog, TutorialPointer* pointer,
                    PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                    IslandsManagerView* islandsManagerView, HUDLevelView* hudLevelView, GameObject* shopButton);
    void Deinitialize() override;

protected:
    virtual TutorialText Text() const = 0;
    virtual ShopMenuTabs ShopMenuTab() const = 0;
    bool CanShow() const override;
    void Show() override;
    void OnPopupShown(Popup* popup) override;
    void OnPopupHidden(Popup* popup) override;

private:
    void ShopOpened();
    void OnTabChanged(ShopMenuTabs tab);
    // Gives two results: the object to point at as the return value and the building's properties
    // through the out parameter, so the text or checks can refer to the same building that is
    // pointed at.
    GameObject* FirstVisibleCashBuilding(const BuildingProperties** properties) const;
    // The popup reference, the waiting flag and the two subscriptions describe one open shop and
    // have to be dropped together, or a late event could act on a shop that has closed.
    void ForgetShop();

    WeakRef<GameObject> _shopButton;
    WeakRef<ShopPopup> _shopPopup;
    // The shop opens with an animation, so being shown and being ready to point into are two
    // moments. This marks the time between them.
    bool _waitingForOpen = false;
    Subscription _shopTweener;
    Subscription _tabChanged;
};

// One view per kind of building the guided start asks for: its text and tab.
template <ShopMenuTabs Tab>
class BuildKindTutorialView final : public BuildingTutorialView {
protected:
    // The tab is all that tells the three kinds apart, so the text has to be chosen by it too.
    TutorialText Text() const override;
    ShopMenuTabs ShopMenuTab() const override { return Tab; }
};
using BuildResidentialTutorialView = BuildKindTutorialView<ShopMenuTabs::Residential>;
using BuildCommercialTutorialView = BuildKindTutorialView<ShopMenuTabs::Commercial>;
using BuildCommunityTutorialView = BuildKindTutorialView<ShopMenuTabs::Community>;

class BuildRoadTutorialView final : public TutorialView<Tutorial> {
public:
    // Only stores the button and doesn't redraw. If it is set after the view has drawn, it takes
    // effect at the next event that causes a redraw.
    void SetRoadsButton(GameObject* roadsButton) { _roadsButton = roadsButton; }

protected:
    bool CanShow() const override;
    void Show() override;

private:
    WeakRef<GameObject> _roadsButton;
};

// ---- construction, upgrades, the warehouse, conversion and expansions ----

class FinishConstructionTutorialView final : public TutorialView<FinishConstructionTutorial> {
protected:
    bool CanShow() const override;
    void Show() override;
};

// Also needs the building popup, which the shared Initialize has no parameter for, so it arrives
// through a setter of its own.
class UpgradeBuildingTutorialView final : public TutorialView<UpgradeBuildingTutorial> {
public:
    void SetBuildingPopup(BuildingPopup* popup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    WeakRef<BuildingPopup> _buildingPopup;
};

class WarehouseTutorialView final : public TutorialView<WarehouseTutorial> {
public:
    void SetWarehouseButton(HUDWarehouseButton* button);

protected:
    bool CanShow() const override;
    void Show() override;
    void OnPopupShown(Popup* popup) override;
    void OnPopupHidden(Popup* popup) override;

private:
    WeakRef<HUDWarehouseButton> _warehouseButton;
};

class BigWarehouseTutorialView final : public TutorialView<BigWarehouseTutorial> {
public:
    // Takes all three scene objects in one call, so that the view is never left with some of them
    // from one scene and some from another.
    void SetScene(HUDWarehouseButton* button, BuildingPopup* buildingPopup, BuildingWarehousePopup* warehousePopup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    void OnContinueClicked();
    WeakRef<HUDWarehouseButton> _warehouseButton;
    WeakRef<BuildingPopup> _buildingPopup;
    WeakRef<BuildingWarehousePopup> _buildingWarehousePopup;
};

class CurrencyConversionTutorialView final : public TutorialView<CurrencyConversionTutorial> {
protected:
    bool CanShow() const override;
    void Show() override;
};

class ExpansionTutorialView final : public TutorialView<ExpansionTutorial> {
public:
    void SetBuyExpansionPopup(BuyExpansionPopup* popup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    WeakRef<BuyExpansionPopup> _buyExpansionPopup;
};

// ---- chests and the wheel of fortune ----

// Through the shop's chests tab to the chest the run teaches.
class TreasureChestTutorialView : public TutorialView<TreasureChestTutorial> {
public:
    // Only stores the button; a view that has already drawn keeps its old target until it redraws.
    void SetShopButton(GameObject* shopButton) { _shopButton = shopButton; }
    void Deinitialize() override;
    // The shop showed: on the chests tab or not.
    void ShopPopupOpened();

protected:
    // The run has three stages, each with its own key: the shop is closed, the shop is open on
    // another tab, and the chest is in view. The derived views choose the words while the order of
    // the stages stays here.
    virtual const char* OpenShopPopupDialogKey() const = 0;
    virtual const char* OpenChestTabDialogKey() const = 0;
    virtual const char* OpenChestDialogKey() const = 0;
    virtual AdvisorPositionType OpenChestDialogAdvisorPosition() const = 0;
    // The base finds the chest and the derived view decides how to point at it, so pointer
    // settings can differ by kind without repeating the search.
    virtual void ShowOpenChestTutorialPointer(GameObject* openableChestMaskArea) = 0;
    bool CanShow() const override;
    void Show() override;
    void OnPopupShown(Popup* popup) override;
    void OnPopupHidden(Popup* popup) override;
    void OnContinueClicked();
    GameObject* GetOpenableChestMaskArea() const;

private:
    // The player can leave the chests tab while the shop stays open, so the stage has to be chosen
    // again on each tab change and not only when the shop opens.
    void OnTabChanged(ShopMenuTabs tab);
    void ForgetShop();
    WeakRef<GameObject> _shopButton;
    WeakRef<ShopPopup> _shopPopup;
    Subscription _tabChanged;
};

// Uses the same key for all three stages: the words stay the same while the pointer moves on from
// shop button to tab to chest.
class WoodenTreasureChestTutorialView final : public TreasureChestTutorialView {
protected:
    const char* OpenShopPopupDialogKey() const override { return "tutorial.treasure_chest_openable"; }
    const char* OpenChestTabDialogKey() const override { return "tutorial.treasure_chest_openable"; }
    const char* OpenChestDialogKey() const override { return "tutorial.treasure_chest_openable"; }
    AdvisorPositionType OpenChestDialogAdvisorPosition() const override { return AdvisorPositionType::Left; }
    void ShowOpenChestTutorialPointer(GameObject* openableChestMaskArea) override;
};

// Shares one key for the shop and tab stages and changes it at the chest, so the player reads a
// new line only at the last stage.
class PaidTreasureChestTutorialView final : public TreasureChestTutorialView {
protected:
    const char* OpenShopPopupDialogKey() const override { return "tutorial.paid_treasure_chest_openable"; }
    const char* OpenChestTabDialogKey() const override { return "tutorial.paid_treasure_chest_openable"; }
    const char* OpenChestDialogKey() const override { return "tutorial.paid_treasure_chest_click"; }
    AdvisorPositionType OpenChestDialogAdvisorPosition() const override;
    void ShowOpenChestTutorialPointer(GameObject* openableChestMaskArea) override;
};

class FortuneSpinnerTutorialView final : public TutorialView<FortuneSpinnerTutorial> {
public:
    void SetScene(GameObject* spinnerButton, WheelOfFortunePopup* wheelOfFortunePopup);

protected:
    bool CanShow() const override;
    void Show() override;

private:
    // Takes the same parameters as Say, so a step can switch between the two without changing its
    // arguments.
    void SayAsWheel(TutorialText text, AdvisorPositionType position, bool overlay, bool continueButton,
                    std::function<void()> callback = nullptr);
    WeakRef<GameObject> _spinnerButtonMaskTransform;
    WeakRef<WheelOfFortunePopup> _wheelOfFortunePopup;
};

class WorldMapStartTutorialView final : public TutorialView<WorldMapStartTutorial> {
protected:
    bool CanShow() const override;
    void Show() override;
};

class WorldMapWrapUpTutorialView final : public TutorialView<WorldMapWrapUpTutorial> {
protected:
    bool CanShow() const override;
    void Show() override;
};

// Leads from the HUD's map button to an island's popup, so it needs targets from both sides and
// overrides Hide to undo more than the shared dialog and pointer.
class WorldMapUnlockIslandTutorialView final : public TutorialView<WorldMapUnlockIslandTutorial> {
public:
    void SetHudMapButton(GameObject* mapButton) { _hudMapButton = mapButton; }
    void SetIslandPopup(IslandPopup* islandPopup);

protected:
    bool CanShow() const override;
    void Show() override;
    void OnPopupShown(Popup* popup) override;
    void Hide() override;

private:
    WeakRef<GameObject> _hudMapButton;
    WeakRef<IslandPopup> _islandPopup;
    bool _focused = false;
};

// Its target is one item of the quest popup, which can move or vanish while the step is up. The
// item is therefore held weakly and scrolling is followed.
class UncollectedQuestsTutorialView final : public TutorialView<UncollectedQuestsTutorial> {
public:
    void SetQuestPopup(QuestPopup* questPopup);
    void SetOngoingQuestButton(GameObject* button) { _ongoingQuestButton = button; }

protected:
    bool CanShow() const override;
    void Show() override;
    void Hide() override;

private:
    AdvisorPositionType GetAdvisorPosition() const;
    WeakRef<QuestPopup> _questPopup;
    WeakRef<GameObject> _ongoingQuestButton;
    WeakRef<QuestItemView> _questItem;
    Subscription _scrolled;
};

// Points at an island the airship has just unlocked until it is opened.
class WorldMapNewIslandTutorialView final : public Component {
public:
    // Takes a pointer but no dialog and no tutorial: this view only points, and it is started by
    // the world map and not by the tutorial manager.
    void Initialize(WorldMap* worldMap, WorldMapView* worldMapView, PopupManagerView* popupManagerView,
                    TutorialPointer* tutorialPointer);
    void Deinitialize();

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    // The island comes as a number, and its map view is looked up and kept weakly in
    // _worldMapIsland for as long as the pointer stands there.
    void Begin(std::int32_t island);
    void Stop();
    void ToggleMask();

    WorldMap* _worldMap = nullptr;
    WorldMapView* _worldMapView = nullptr;
    PopupManagerView* _popupManagerView = nullptr;
    TutorialPointer* _tutorialPointer = nullptr;
    WeakRef<WorldMapIslandView> _worldMapIsland;
    Subscription _newIsland;
    Subscription _visibility;
    Subscription _shown;
    Subscription _hidden;
};

// Connects the tutorial manager to the scene. Build has to run before Initialize, because the
// views, the dialog and the pointer must exist before a started tutorial can be given to one of
// them.
class TutorialManagerView : public Component {
public:
    // Builds the dialog, the pointer and the views under this object (the
    // tutorial canvas over the screen).
    void Build();
    void Initialize(TutorialManager* tutorialManager, WorldMap* worldMap,
                    CurrencyConversionManager* currencyConversionManager, PresentsEventManager* presentsEventManager,
                    PopupManagerView* popupManagerView, WorldMapView* worldMapView,
                    IslandsManagerView* islandsManagerView, HUDView* hudView,
                    const FeatureFlagProperties* featureFlagProperties, KorvCanvasScaler* canvasScaler,
                    Camera* uiCamera);
    TutorialManager* GetTutorialManager() const { return _tutorialManager; }
    TutorialPointer* Pointer() const { return _pointer.Get(); }
    TutorialDialog* Dialog() const { return _dialog.Get(); }
    // Fits the callback that the dialog's Build takes for its quit button, so the dialog needs no
    // knowledge of this class.
    void OnQuitTutorialClicked();

protected:
    void OnDestroy() override;

private:
    void OnTutorialStarted(Tutorial* tutorial);
    // The base set of a view: the dialog, the pointer and the scene's views.
    template <typename View, typename Typed>
    void InitializeView(View* view, Typed* tutorial);
    // Has to find the same view that the start chose, or the old view would stay subscribed to the
    // scene after its tutorial has ended.
    void DeinitializeTutorial(Tutorial* tutorial);
    // Returns the base type, which is enough for ending a run because Deinitialize is virtual.
    // Starting one needs the concrete view and the typed tutorial. A new tutorial type needs an
    // entry here as well as a member below.
    TutorialViewBase* ViewOf(TutorialType type) const;

    // The components belong to the scene, so this class refers to them weakly. They are built once
    // and used again for later runs, which is why Initialize on a view first ends the run before
    // it.
    WeakRef<TutorialPointer> _pointer;
    WeakRef<TutorialDialog> _dialog;
    WeakRef<WorldMapNewIslandTutorialView> _newIslandView;
    WeakRef<BuildCommercialTutorialView> _buildCommercial;
    WeakRef<BuildCommunityTutorialView> _buildCommunity;
    WeakRef<BuildResidentialTutorialView> _buildResidential;
    WeakRef<BuildRoadTutorialView> _buildRoad;
    WeakRef<StartTutorialView> _start;
    WeakRef<WorldMapStartTutorialView> _worldMapStart;
    WeakRef<WorldMapUnlockIslandTutorialView> _worldMapUnlockIsland;
    WeakRef<WorldMapWrapUpTutorialView> _worldMapWrapUp;
    WeakRef<CharacterSelectTutorialView> _characterSelect;
    WeakRef<StartingCurrenciesTutorialView> _startingCurrencies;
    WeakRef<UncollectedQuestsTutorialView> _uncollectedQuests;
    WeakRef<FinishConstructionTutorialView> _finishConstruction;
    WeakRef<UpgradeBuildingTutorialView> _upgradeBuilding;
    WeakRef<WarehouseTutorialView> _warehouse;
    WeakRef<BigWarehouseTutorialView> _bigWarehouse;
    WeakRef<CurrencyConversionTutorialView> _currencyConversion;
    WeakRef<ExpansionTutorialView> _expansion;
    WeakRef<WoodenTreasureChestTutorialView> _woodenTreasureChest;
    WeakRef<PaidTreasureChestTutorialView> _paidTreasureChest;
    WeakRef<FortuneSpinnerTutorialView> _fortuneSpinner;
    // The timed features' views and what they read.
    void InitializeEventTutorial(Tutorial* tutorial);
    // These four types are known here by name only, so code that calls their methods needs their
    // full definitions.
    WeakRef<FishingEventTutorialView> _fishingEvent;
    WeakRef<PresentsEventPopupTutorialView> _presentsEventPopup;
    WeakRef<PresentsEventConversionTutorialView> _presentsEventConversion;
    WeakRef<WeeklyChallengesPopupTutorialView> _weeklyChallengesPopup;
    // Kept from Initialize because a timed feature's tutorial can start much later, and its view
    // needs these managers then.
    PresentsEventManager* _presentsEventManager = nullptr;
    CurrencyConversionManager* _currencyConversionManager = nullptr;

    TutorialManager* _tutorialManager = nullptr;
    PopupManagerView* _popupManagerView = nullptr;
    WorldMapView* _worldMapView = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    HUDView* _hudView = nullptr;
    Subscription _started;
    Subscription _stopped;
    Subscription _finished;
};

}  // namespace Korv
